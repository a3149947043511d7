// The two rules of play: a tile can be taken only while it is free, and two tiles go
// together only when they match. CountMoves counts the pairs that are open on the board.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"

namespace kw {

// The free-tile rule for the tile anchored at (x, y, layer) on any grid of the board's
// shape. Free: nothing anchored on the layer above within one cell of the anchor, and no
// tile touching its left side or no tile touching its right side. Column 1 has an open left
// side, column 33 an open right side, and a tile on layer 5 is never covered. An anchor
// outside columns 1..33, rows 1..19, layers 1..5 is never free.
bool IsTileFree(int x, int y, int layer, const Grid& grid);

// The match rule: the same suit letter and the same rank, or both flowers ("F"), or both
// seasons ("S"). A code without a letter matches nothing.
bool TilesMatch(const TileCode& a, const TileCode& b);

// The number of unordered pairs among codes[1..N] that match (entry 0 is not read).
int16_t CountMoves(const std::vector<TileCode>& codes);

}  // namespace kw
