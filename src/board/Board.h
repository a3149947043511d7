// The board model: the cell grid that says where tiles stand, the parallel grid of tile
// codes, the deck of 72 pair codes, the pool of pair numbers not drawn yet, the tile count
// and the size of the play field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

inline constexpr int kGridColumns = 35;  // x 0..34
inline constexpr int kGridRows = 21;     // y 0..20
inline constexpr int kGridLayers = 7;    // layer 0 (floor) .. 6 (always empty)
inline constexpr int kLayerCells = kGridColumns * kGridRows;  // 735

// Tiles are anchored only inside these bounds, so that the footprint and the cells the
// free-tile rule inspects stay inside the grid.
inline constexpr int kFirstAnchorColumn = 1, kLastAnchorColumn = 33;
inline constexpr int kFirstAnchorRow = 1, kLastAnchorRow = 19;
inline constexpr int kTopLayer = 5;

constexpr int CellIndex(int x, int y, int layer) { return x + kGridColumns * y + kLayerCells * layer; }

// One grid type for every 35 x 21 x n grid: the live board, the deal's working copy and
// the layout chooser's preview. A value above 0 counts as occupied; only 1 is a tile.
struct Grid {
    std::array<int16_t, kLayerCells * kGridLayers> cells{};

    int16_t& at(int x, int y, int layer) { return cells[CellIndex(x, y, layer)]; }
    int16_t at(int x, int y, int layer) const { return cells[CellIndex(x, y, layer)]; }
    void FillLayer(int layer, int16_t value);
};

// A tile code: suit letter and rank digit, e.g. "A7".
using TileCode = std::string;

// Codes by anchor, layers 0..5. Only cells that are current anchors are ever read.
struct CodeGrid {
    std::array<TileCode, kLayerCells * 6> codes{};

    TileCode& at(int x, int y, int layer) { return codes[CellIndex(x, y, layer)]; }
    const TileCode& at(int x, int y, int layer) const { return codes[CellIndex(x, y, layer)]; }
};

struct PlayFieldSize {
    int32_t width = 0;
    int32_t height = 0;
};

inline constexpr int kPairCount = 72;

// The 72 pair codes, each preceded by a comma; pair number n is the two characters after
// the n-th comma.
extern const char* const kPairDeck;

struct Board {
    Grid CellGrid;
    CodeGrid TileGrid;
    std::string PairDeck;
    std::vector<int16_t> PairPool;  // pair numbers not drawn yet, ascending
    int16_t TilesLeft = 0;
    PlayFieldSize FieldSize;
};

// Empty board with the floor at -1, the deck set and a full pool 1..72.
void InitBoard(Board& board, PlayFieldSize fieldSize);

// The pool refilled with 1..72 in ascending order.
void RefillPairPool(std::vector<int16_t>& pool);

// The code of pair number n (1..72) in the deck.
TileCode PairCode(const std::string& deck, int pairNumber);

// Cells of one layer (all columns and rows) whose value is above 0.
int16_t CountLayerTiles(const Grid& grid, int layer);

}  // namespace kw
