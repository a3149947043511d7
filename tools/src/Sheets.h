#pragma once

#include <QColor>
#include <QImage>

#include <array>

namespace gen {

// Body colour of each layer, 1..5 at index 0..4.
std::array<QColor, 5> layerColours();

// Every sheet comes at scale 1 and at scale 2, twice as large with the same cells in
// the same places times two.

// 320 x 156: five 64 x 78 bodies in row 0, the body mask at (0, 78).
QImage drawBodySheet(int scale = 1);

// The back of a memory card, 54 x 68.
QImage drawCardBack(int scale = 1);

// 505 x 10: the 24 label cells, 20 x 8 at (1 + 21i, 1).
QImage drawLabelSheet(int scale = 1);

// The text of label cell i (0..23): every face's own.
const char* labelText(int i);

// 54 x 68 selection tint; which is 0 red, 1 green, 2 blue.
QImage drawSelectionTint(int which, int scale = 1);

// 70 x 46: mini faces, mini bodies and the mini mask of the layout chooser.
QImage drawMiniTileSheet(int scale = 1);

// 220 x 152 calm preview background.
QImage drawBlankPreview();

// True when pixel (x, y) of a body rectangle lies inside the body outline.
// The face covers (offset .. w-1, 0 .. h-1-offset) of the w x h rectangle.
bool insideBody(int x, int y, int w, int h, int offset);

}  // namespace gen
