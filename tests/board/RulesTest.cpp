/*
 * Tests the three board rules one by one: whether a tile is free, whether two codes match, and how
 * many matching pairs a list of codes holds. The freedom rule runs as one parameterized test over
 * tables of cell layouts, mostly built so that a single cell decides the result. The pair count is
 * checked against worked examples, then against a slow count that relies on TilesMatch, so a fault
 * in the match rule can affect both sides of that comparison.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/Rules.h"
#include "TestBoards.h"

namespace kw {
namespace {

using test::Anchor;

// A value to write into the grid beside the tile under test. It defaults to 1, an ordinary tile;
// cases give other digits to check which values count as occupied.
struct Cell {
    int x, y, layer;
    int16_t value = 1;
};

struct FreeCase {
    const char* name;
    Anchor tile;
    std::vector<Cell> others;
    bool free;
};

// Lets GoogleTest print a failing case by its name instead of dumping its bytes. It must stay in
// the namespace of FreeCase to be found.
std::ostream& operator<<(std::ostream& out, const FreeCase& c) { return out << c.name; }

class FreeTileRule : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeTileRule, DecidesAsTheRuleSays) {
    const FreeCase& c = GetParam();
    Grid grid;
    grid.FillLayer(0, -1);
    // Written even where no tile may stand, such as row 0 or layer 6, so those cases are refused
    // for their position and not for an empty cell. The other cells come later and would overwrite
    // this one if they shared its place.
    grid.at(c.tile.x, c.tile.y, c.tile.layer) = 1;
    for (const Cell& o : c.others) grid.at(o.x, o.y, o.layer) = o.value;
    EXPECT_EQ(IsTileFree(c.tile.x, c.tile.y, c.tile.layer, grid), c.free);
}

// The tile under test stands at (11, 9) on layer 2 unless a case says otherwise.
constexpr Anchor kMid{11, 9, 2};

// A side is blocked by an occupied cell two columns away in the same row or one row off: for (11,
// 9) that is column 9 or 13 in rows 8 to 10. The tile is stuck when both sides are blocked, so
// most cases block one side for certain and vary the other. At the edge, column 1 minus 2 gives
// -1, which in a flat grid would land on column 34 of row 8.
INSTANTIATE_TEST_SUITE_P(
    SameLayer, FreeTileRule,
    ::testing::Values(
        FreeCase{"alone", kMid, {}, true},
        FreeCase{"neighbours left and right in its row", kMid, {{9, 9, 2}, {13, 9, 2}}, false},
        FreeCase{"left neighbour half a tile higher", kMid, {{9, 8, 2}, {13, 9, 2}}, false},
        FreeCase{"left neighbour half a tile lower", kMid, {{9, 10, 2}, {13, 9, 2}}, false},
        FreeCase{"right neighbour half a tile higher", kMid, {{9, 9, 2}, {13, 8, 2}}, false},
        FreeCase{"right neighbour half a tile lower", kMid, {{9, 9, 2}, {13, 10, 2}}, false},
        FreeCase{"left one a whole tile higher does not touch", kMid, {{9, 7, 2}, {13, 9, 2}}, true},
        FreeCase{"left one a whole tile lower does not touch", kMid, {{9, 11, 2}, {13, 9, 2}}, true},
        FreeCase{"right one a whole tile higher does not touch", kMid, {{9, 9, 2}, {13, 7, 2}}, true},
        FreeCase{"right one a whole tile lower does not touch", kMid, {{9, 9, 2}, {13, 11, 2}}, true},
        FreeCase{"overlap at x-1 does not block the left side", kMid, {{10, 9, 2}, {13, 9, 2}}, true},
        FreeCase{"overlap at x+1 does not block the right side", kMid, {{9, 9, 2}, {12, 9, 2}}, true},
        FreeCase{"neighbours one layer down do not block", kMid, {{9, 9, 1}, {13, 9, 1}}, true},
        FreeCase{"neighbours one layer up beside it do not block", kMid, {{9, 9, 3}, {13, 9, 3}}, true},
        FreeCase{"column 1 with a right neighbour", {1, 9, 2}, {{3, 9, 2}}, true},
        FreeCase{"column 33 with a left neighbour", {33, 9, 2}, {{31, 9, 2}}, true},
        // Past the edges the flat grid would wrap into the neighbouring row.
        FreeCase{"column 1 reads nothing left of the grid", {1, 9, 2}, {{3, 9, 2}, {34, 8, 2, 5}}, true},
        FreeCase{"column 33 reads nothing right of the grid", {33, 9, 2}, {{31, 9, 2}, {0, 10, 2, 5}}, true},
        FreeCase{"a digit in column 34 blocks a tile of column 32", {32, 9, 2}, {{30, 9, 2}, {34, 9, 2, 7}}, false},
        FreeCase{"any digit above 0 occupies a cell", kMid, {{9, 9, 2, 7}, {13, 9, 2, 2}}, false},
        FreeCase{"0 and below are empty", kMid, {{9, 9, 2, -1}, {13, 9, 2, 0}}, true},
        FreeCase{"row 0 beside a tile of row 1 is read", {11, 1, 2}, {{9, 0, 2, 3}, {13, 0, 2, 3}}, false},
        FreeCase{"row 20 beside a tile of row 19 is read", {11, 19, 2}, {{9, 20, 2, 3}, {13, 20, 2, 3}},
                 false}));

// One occupied cell in the 3 by 3 block directly above is enough to cover the tile, with both
// sides open. For (11, 9) on layer 2 that is columns 10 to 12 and rows 8 to 10 on layer 3; a
// distance of 2 merely touches. Columns 0 and 34 are skipped here, although column 34 does count
// as a side neighbour.
INSTANTIATE_TEST_SUITE_P(
    LayerAbove, FreeTileRule,
    ::testing::Values(
        FreeCase{"above at x-1, y-1", kMid, {{10, 8, 3}}, false},
        FreeCase{"above at x, y-1", kMid, {{11, 8, 3}}, false},
        FreeCase{"above at x+1, y-1", kMid, {{12, 8, 3}}, false},
        FreeCase{"above at x-1, y", kMid, {{10, 9, 3}}, false},
        FreeCase{"directly above", kMid, {{11, 9, 3}}, false},
        FreeCase{"above at x+1, y", kMid, {{12, 9, 3}}, false},
        FreeCase{"above at x-1, y+1", kMid, {{10, 10, 3}}, false},
        FreeCase{"above at x, y+1", kMid, {{11, 10, 3}}, false},
        FreeCase{"above at x+1, y+1", kMid, {{12, 10, 3}}, false},
        FreeCase{"above at x+2 does not cover", kMid, {{13, 9, 3}}, true},
        FreeCase{"above at x-2 does not cover", kMid, {{9, 9, 3}}, true},
        FreeCase{"above at y+2 does not cover", kMid, {{11, 11, 3}}, true},
        FreeCase{"above at y-2 does not cover", kMid, {{11, 7, 3}}, true},
        FreeCase{"two layers up does not cover", kMid, {{11, 9, 4}}, true},
        FreeCase{"a digit 2 above covers", kMid, {{11, 9, 3, 2}}, false},
        FreeCase{"column 1: directly above covers", {1, 9, 2}, {{1, 9, 3}}, false},
        FreeCase{"column 1: above at x+1 covers", {1, 9, 2}, {{2, 10, 3}}, false},
        FreeCase{"column 1: column 0 above is not read", {1, 9, 2}, {{0, 9, 3, 5}}, true},
        FreeCase{"column 33: directly above covers", {33, 9, 2}, {{33, 8, 3}}, false},
        FreeCase{"column 33: above at x-1 covers", {33, 9, 2}, {{32, 8, 3}}, false},
        FreeCase{"column 33: column 34 above is not read", {33, 9, 2}, {{34, 9, 3, 5}}, true}));

// Layer 5 has nothing above it that counts, so digits on layer 6 are ignored, while layer 4 still
// looks up at layer 5.
INSTANTIATE_TEST_SUITE_P(
    TopLayer, FreeTileRule,
    ::testing::Values(
        FreeCase{"layer 5 with both sides blocked", {11, 9, 5}, {{9, 9, 5}, {13, 9, 5}}, false},
        FreeCase{"layer 5 with one side open", {11, 9, 5}, {{9, 9, 5}, {11, 9, 6}, {12, 10, 6}}, true},
        FreeCase{"layer 4 under a layer-5 tile", {11, 9, 4}, {{12, 10, 5}}, false}));

// These tiles have no neighbours and no cover, so the position alone makes them not free. Anchors
// run over columns 1 to 33, rows 1 to 19 and layers 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    NotAnAnchor, FreeTileRule,
    ::testing::Values(FreeCase{"column 34", {34, 9, 1}, {}, false}, FreeCase{"column 0", {0, 9, 1}, {}, false},
                      FreeCase{"row 20", {11, 20, 1}, {}, false}, FreeCase{"row 0", {11, 0, 1}, {}, false},
                      FreeCase{"the floor", {11, 9, 0}, {}, false},
                      FreeCase{"layer 6", {11, 9, 6}, {}, false}));

TEST(MatchRule, MatchesSameCodeAndAnyTwoFlowersOrSeasons) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    for (const Case c : {Case{"A1", "A1", true}, {"A1", "A2", false}, {"A3", "V3", false},
                         {"R9", "R9", true}, {"D2", "D2", true}, {"D1", "D3", false},
                         {"F2", "F4", true}, {"F1", "F1", true}, {"S1", "S3", true},
                         {"F1", "S1", false}, {"W2", "W4", false}, {"W3", "W3", true},
                         {"a1", "A1", false}, {"", "", false}, {"A", "A1", false}}) {
        EXPECT_EQ(TilesMatch(c.a, c.b), c.match) << c.a << " / " << c.b;
        // The swapped call checks that the order of the two codes makes no difference, which the
        // halving in PairwiseCount depends on.
        EXPECT_EQ(TilesMatch(c.b, c.a), c.match) << c.b << " / " << c.a;
    }
}

// Entry 0 of the lists is a placeholder and never read.
std::vector<TileCode> Listed(std::vector<TileCode> codes, const TileCode& entry0 = "") {
    // Shifts the real codes to index 1 and up. The list was passed by value, so the caller's own
    // codes stay unchanged for the failure message.
    codes.insert(codes.begin(), entry0);
    return codes;
}

TEST(CountMoves, CountsTheMatchingPairs) {
    struct Case {
        std::vector<TileCode> codes;
        int16_t moves;
    };
    // A group of n codes that match each other gives n * (n - 1) / 2 pairs: four D1 make 6 and two
    // W1 make 1, together 7. Tiles may appear in several pairs, so three A1 count as 3.
    const std::vector<Case> cases = {
        {{}, 0},
        {{"A1"}, 0},
        {{"F1", "F3", "S2"}, 1},
        {{"A1", "A1", "A1"}, 3},
        {{"W1", "W2"}, 0},
        {{"R5", "R5", "F2", "F4", "S1", "S2"}, 3},
        {{"F1", "F2", "F3", "F4"}, 6},
        {{"A3", "V3", "R3", "D3"}, 0},
        {{"D1", "D1", "D1", "D1", "W1", "W1"}, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountMoves(Listed(c.codes)), c.moves) << ::testing::PrintToString(c.codes);
    }
}

TEST(CountMoves, NeverReadsEntryZero) {
    // Entry 0 holds a code that would match the one real tile, so reading it would give 1.
    EXPECT_EQ(CountMoves(Listed({"A1"}, "A1")), 0);
    EXPECT_EQ(CountMoves({}), 0);
    EXPECT_EQ(CountMoves({"F1"}), 0);
}

// The count by the rule itself: every ordered pair i != j, halved.
int PairwiseCount(const std::vector<TileCode>& codes) {
    int count = 0;
    for (std::size_t i = 1; i < codes.size(); ++i) {
        for (std::size_t j = 1; j < codes.size(); ++j) {
            if (i != j && TilesMatch(codes[i], codes[j])) ++count;
        }
    }
    // Each pair was met twice, as (i, j) and as (j, i): three equal codes give 6 hits and 3 pairs.
    return count / 2;
}

TEST(CountMoves, AgreesWithThePairwiseRuleOnRandomBoards) {
    // The fixed seed repeats the same boards on every run with one standard library; another
    // library may draw different numbers from the same generator.
    std::mt19937 rng(20261218);
    for (int round = 0; round < 300; ++round) {
        const int length = std::uniform_int_distribution<int>(0, 144)(rng);
        std::vector<TileCode> codes{TileCode{}};
        for (int i = 0; i < length; ++i) {
            codes.push_back(PairCode(kPairDeck, std::uniform_int_distribution<int>(1, kPairCount)(rng)));
        }
        ASSERT_EQ(CountMoves(codes), PairwiseCount(codes)) << "round " << round;
    }
}

TEST(CountMoves, StaysAtTheLargest16BitCountInsteadOfWrapping) {
    // Entry 0 is an F1 too but does not count, so the sum is 300 * 299 / 2. Wrapped to 16 bits,
    // 44850 would become -20686.
    std::vector<TileCode> codes(1 + 300, "F1");  // 300 flowers: 44850 pairs
    EXPECT_EQ(CountMoves(codes), 32767);
}

}  // namespace
}  // namespace kw
