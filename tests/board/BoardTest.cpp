#include <gtest/gtest.h>

#include <map>

#include "board/Board.h"

namespace kw {
namespace {

TEST(InitBoard, GivesAnEmptyBoardOnAFloorWithAFullPool) {
    Board board;
    board.CellGrid.at(5, 5, 3) = 1;
    board.TilesLeft = 12;
    InitBoard(board, {981, 677});

    EXPECT_EQ(board.FieldSize.width, 981);
    EXPECT_EQ(board.FieldSize.height, 677);
    EXPECT_EQ(board.TilesLeft, 0);
    for (int i = 0; i < kLayerCells; ++i) EXPECT_EQ(board.CellGrid.cells[i], -1);
    for (int layer = 1; layer <= 6; ++layer) EXPECT_EQ(CountLayerTiles(board.CellGrid, layer), 0);
    ASSERT_EQ(board.PairPool.size(), 72u);
    for (int n = 1; n <= 72; ++n) EXPECT_EQ(board.PairPool[n - 1], n);
}

TEST(PairDeck, HoldsTheSeventyTwoCodesInDeckOrder) {
    const std::string deck = kPairDeck;
    EXPECT_EQ(deck.size(), 216u);
    struct Case {
        int pair;
        const char* code;
    };
    for (const Case c : {Case{1, "A1"}, {2, "A1"}, {18, "A9"}, {19, "V1"}, {37, "R1"}, {54, "R9"},
                         {55, "F1"}, {58, "F4"}, {59, "S1"}, {63, "W1"}, {66, "W4"}, {67, "D1"},
                         {72, "D3"}}) {
        EXPECT_EQ(PairCode(deck, c.pair), c.code) << "pair " << c.pair;
    }
}

TEST(PairDeck, GivesEachCodeAsOftenAsAFullSetHasIt) {
    std::map<std::string, int> tiles;
    for (int n = 1; n <= 72; ++n) tiles[PairCode(kPairDeck, n)] += 2;
    EXPECT_EQ(tiles.size(), 42u);
    for (const auto& [code, count] : tiles) {
        const char suit = code[0];
        const int expected = (suit == 'F' || suit == 'S' || suit == 'W') ? 2 : 4;
        EXPECT_EQ(count, expected) << code;
    }
}

TEST(Grid, IndexesColumnsFastestThenRowsThenLayers) {
    EXPECT_EQ(CellIndex(0, 0, 0), 0);
    EXPECT_EQ(CellIndex(1, 0, 0), 1);
    EXPECT_EQ(CellIndex(0, 1, 0), 35);
    EXPECT_EQ(CellIndex(0, 0, 1), 735);
    EXPECT_EQ(CellIndex(34, 20, 6), 35 * 21 * 7 - 1);
}

}  // namespace
}  // namespace kw
