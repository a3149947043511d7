// Every window of the program takes the scale that the main window chose: its size, the places
// of its controls, its fonts, its pictures and the margins of its layouts, all times that scale.
// At scale 1 (and below: a window that fits the screen at 1 needs no shrinking) nothing changes.
//
// WindowScaler, an event filter on the application, scales each window once, at its first
// showing: the splash, the goodbye, the about and help windows, the modal windows and the
// message boxes alike. The main window scales its own client area.
#pragma once

#include <QObject>

class QImage;
class QLabel;
class QWidget;

namespace kw::ui {

// A label whose picture came from a file names the file under this property: scaled, the label
// shows the file's picture (or its NAME@2x file from kFineArtFrom up) resampled to its size.
inline constexpr const char* kSourceFileProperty = "sourceFile";
// A window that was scaled has this property set; a window that sets it itself before its first
// showing is left alone (the layout editor, which scales itself to fit the screen).
inline constexpr const char* kScaledProperty = "windowScaled";
// The main window keeps the scale it chose under this property.
inline constexpr const char* kChosenScaleProperty = "chosenScale";

// The scale for the program's windows: the main window's chosen scale, or before it exists
// the scale it will take on the program's screen; never below 1.
double ProgramWindowScale();

// Scales a window and everything on it by `scale` (1: nothing changes).
void ScaleWindow(QWidget& window, double scale);

// Shows a picture drawn at scale 1 on a label that may have been scaled since: the picture
// resampled smoothly to the label's size (aspect kept), or as it is where the sizes agree.
void ShowPicture(QLabel& label, const QImage& picture);

class WindowScaler final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kw::ui
