// Windows that the player cannot move: the layout chooser and the tile overview.
#pragma once

class QWidget;

namespace kw::ui {

// Asks the window manager to keep a window where the program put it: on X11 the window's
// Motif hints leave out the move function (and resizing, minimising, maximising and closing
// from the frame), and keep a title bar and a border. Call it once the window exists as a
// native window and before it is mapped (from showEvent). On another platform, and under a
// window manager that ignores the hints, nothing changes.
void AskForFixedPlace(QWidget& window);

}  // namespace kw::ui
