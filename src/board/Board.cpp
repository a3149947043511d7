/*
 * Sets up a board and turns pair numbers into tile codes. InitBoard puts the floor at -1, empties
 * layers 1 to 5 and fills the pool; the numbers in that pool are what PairCode later looks up in
 * the deck.
 */
#include "board/Board.h"

#include <algorithm>
#include <numeric>

namespace kw {

const char* const kPairDeck =
    ",A1,A1,A2,A2,A3,A3,A4,A4,A5,A5,A6,A6,A7,A7,A8,A8,A9,A9"
    ",V1,V1,V2,V2,V3,V3,V4,V4,V5,V5,V6,V6,V7,V7,V8,V8,V9,V9"
    ",R1,R1,R2,R2,R3,R3,R4,R4,R5,R5,R6,R6,R7,R7,R8,R8,R9,R9"
    ",F1,F2,F3,F4"
    ",S1,S2,S3,S4"
    ",W1,W2,W3,W4"
    ",D1,D1,D2,D2,D3,D3";

void Grid::FillLayer(int layer, int16_t value) {
    auto first = cells.begin() + kLayerCells * layer;
    std::fill(first, first + kLayerCells, value);
}

void RefillPairPool(std::vector<int16_t>& pool) {
    pool.resize(kPairCount);
    std::iota(pool.begin(), pool.end(), int16_t{1});
}

void InitBoard(Board& board, PlayFieldSize fieldSize) {
    board.FieldSize = fieldSize;
    for (int layer = 1; layer <= kTopLayer; ++layer) board.CellGrid.FillLayer(layer, 0);
    board.CellGrid.FillLayer(0, -1);
    board.TilesLeft = 0;
    board.PairDeck = kPairDeck;
    RefillPairPool(board.PairPool);
}

// Walks from comma to comma, so number 3 stops at offset 6 and yields "A2". A number beyond the
// last comma gives an empty code.
TileCode PairCode(const std::string& deck, int pairNumber) {
    std::size_t pos = std::string::npos;
    for (int n = 0; n < pairNumber; ++n) {
        pos = deck.find(',', pos == std::string::npos ? 0 : pos + 1);
        if (pos == std::string::npos) return {};
    }
    return deck.substr(pos + 1, 2);
}

int16_t CountLayerTiles(const Grid& grid, int layer) {
    int16_t count = 0;
    for (int i = 0; i < kLayerCells; ++i) {
        // Counts any value above 0, not just 1.
        if (grid.cells[kLayerCells * layer + i] > 0) ++count;
    }
    return count;
}

}  // namespace kw
