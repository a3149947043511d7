#pragma once

#include "Layouts.h"

#include <QImage>

namespace gen {

enum class RasterOp { Copy, And, Or };

// Block transfer of a w x h rectangle, clipped to both pictures.
void blit(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op);

struct BoardArt {
    QImage faces;       // 486 x 340 tile set
    QImage bodies;      // 320 x 156 bodies and mask
    QImage labels;      // 505 x 10, or null for no labels
    QImage background;  // 981 x 677
    QImage cardBack;    // 54 x 68, used when faceDown
    QImage tint;        // selection tint drawn over the first tile, or null
    bool faceDown = false;
};

// The play field as the game paints it: per tile body mask AND, body OR,
// face COPY (and label AND), layers from low to high, diagonals top-right first.
QImage composeBoard(const LayoutSpec& layout, const BoardArt& art, unsigned seed);

// The layout chooser's miniature of a layout on a 220 x 152 background.
QImage composePreview(const LayoutSpec& layout, const QImage& miniSheet, const QImage& background);

// Several pictures side by side with gaps, on a grey ground.
QImage montage(const std::vector<QImage>& pictures, int columns, int gap, int scale);

}  // namespace gen
