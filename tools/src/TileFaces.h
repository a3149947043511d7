#pragma once

#include "Draw.h"

#include <QImage>

namespace gen {

constexpr int kFaceW = 54;
constexpr int kFaceH = 68;

// The 486 x 340 sheet of 42 faces (9 x 5 cells) drawn in the given theme; at scale 2 the
// same sheet drawn at twice the size (972 x 680).
QImage drawTileSet(const Theme& theme, int scale = 1);

// One face; suit is one of R V A S W F D, rank from 1.
QImage drawFace(const Theme& theme, char suit, int rank, int scale = 1);

// Paints one face into the painter's kFaceW x kFaceH units, at whatever scale it is set to.
void paintFace(QPainter& p, const Theme& theme, char suit, int rank);

// A face without a symbol, for the unused cells.
QImage drawBlankFace(const Theme& theme, int scale = 1);

}  // namespace gen
