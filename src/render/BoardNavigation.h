// Moving the keyboard mark over the board: the tiles it can stand on, the nearest of them
// in an arrow's direction on screen, and the reading order that Tab steps through.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/Board.h"

namespace kw {

struct TilePos {
    int16_t x = 0, y = 0, layer = 0;
    bool operator==(const TilePos&) const = default;
};

enum class Direction { Left, Right, Up, Down };

// The tiles the mark can stand on in the normal game: every anchor of layers 1..5 whose four
// cells are not all under tiles of the layer above (a stack is reached at its top).
std::vector<TilePos> MarkableTiles(const Grid& cells);
// The memory game's cards: every anchor of layer 1.
std::vector<TilePos> MemoryCards(const Grid& cells);
// The free tiles of the normal game.
std::vector<TilePos> FreeTilePositions(const Grid& cells);

// The tile of `tiles` nearest to `from` in the direction, measured between the centres of
// the faces on screen: only tiles ahead of `from` that lie no more than twice as far aside as
// ahead count, and a step aside counts double. Ties go to the higher layer, then to the earlier
// tile in reading order. Nothing when no tile lies that way.
std::optional<TilePos> NearestInDirection(const std::vector<TilePos>& tiles, TilePos from,
                                          Direction d);

// `tiles` in reading order on screen: face tops from the top down, then lefts left to right.
std::vector<TilePos> ReadingOrder(std::vector<TilePos> tiles);

// The tile after `from` (before it when `backwards`) in the reading order of `tiles`, round
// from the end to the start; `from` need not be one of them. Nothing when `tiles` is empty.
std::optional<TilePos> StepInReadingOrder(const std::vector<TilePos>& tiles, TilePos from,
                                          bool backwards);

}  // namespace kw
