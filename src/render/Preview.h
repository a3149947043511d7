// The layout chooser's miniature of a layout: every tile of layers 1..5 as a small tile from
// the sheet picPreviewBlokjes, whose face and body show the layer, not the tile.
#pragma once

#include <cstdint>

#include "board/Board.h"
#include "render/Surface.h"

namespace kw {

inline constexpr int kPreviewWidth = 220;  // the preview surface, pixels
inline constexpr int kPreviewHeight = 152;

// A mini tile is 2 x 2 preview cells of 6 x 7 pixels; each layer lies 2 pixels further right
// and 2 pixels higher than the one below it.
inline constexpr int kMiniCellWidth = 6, kMiniCellHeight = 7, kMiniLayerShift = 2;
inline constexpr int kMiniFaceWidth = 12, kMiniFaceHeight = 14;
inline constexpr int kMiniBodyWidth = 14, kMiniBodyHeight = 16, kMiniBodyOffset = 2;
inline constexpr int kMiniMaskTop = 30, kMiniBodyTop = 14;

struct MiniPos {
    int left, top;
};
MiniPos MiniTilePosition(int x, int y, int layer);

// The three transfers of one mini tile from the sheet onto the work surface: the mask
// (AND) and the layer's body (OR) at (left - 2, top), the layer's face (copy) at (left, top).
void DrawMiniTile(Surface& work, const Surface& sheet, int left, int top, int layer);

struct PreviewCounts {
    int16_t tiles = 0;
    int16_t freeTiles = 0;
};

// Copies the background onto the work surface, then draws every tile of the grid (value 1)
// on layers 1..5 in the board painter's order, and counts the tiles and those that the
// free-tile rule reports free.
PreviewCounts DrawPreview(Surface& work, const Surface& background, const Surface& sheet,
                          const Grid& grid);

}  // namespace kw
