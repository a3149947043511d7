#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/Deal.h"
#include "support/Fakes.h"
#include "TestBoards.h"

namespace kw {
namespace {

using test::Anchor;

TEST(QuickSort, SortsTheGivenRangeAscending) {
    struct Case {
        std::vector<int16_t> list;
        int low, high;
        std::vector<int16_t> sorted;
    };
    const std::vector<Case> cases = {
        {{}, 0, -1, {}},
        {{5}, 0, 0, {5}},
        {{3, 1, 2}, 0, 2, {1, 2, 3}},
        {{1, 2, 3, 4}, 0, 3, {1, 2, 3, 4}},
        {{9, 7, 5, 3, 1}, 0, 4, {1, 3, 5, 7, 9}},
        {{4, 4, 1, 4, 1}, 0, 4, {1, 1, 4, 4, 4}},
        {{-1, 2, 3, 5, 8}, 0, 4, {-1, 2, 3, 5, 8}},
        {{2, 3, -1, 5, 8}, 0, 4, {-1, 2, 3, 5, 8}},
        {{9, 8, 3, 1, 2, 0}, 1, 4, {9, 1, 2, 3, 8, 0}},  // only entries 1..4
        {{5, 4, 3}, 0, 10, {3, 4, 5}},                   // a range past the end is clipped
    };
    for (Case c : cases) {
        QuickSort(c.list, c.low, c.high);
        EXPECT_EQ(c.list, c.sorted);
    }
}

TEST(QuickSort, AgreesWithTheStandardSortOnRandomLists) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<int16_t> list(std::uniform_int_distribution<int>(0, 100)(rng));
        for (auto& v : list) v = static_cast<int16_t>(std::uniform_int_distribution<int>(-20, 20)(rng));
        std::vector<int16_t> expected = list;
        std::sort(expected.begin(), expected.end());
        QuickSort(list, 0, static_cast<int>(list.size()) - 1);
        ASSERT_EQ(list, expected) << "round " << round;
    }
}

TEST(DrawPair, TakesTheNumberAtPositionKAndKeepsThePoolAscending) {
    Board board = test::BoardWith({});
    EXPECT_EQ(DrawPair(board, 1), "A1");
    EXPECT_EQ(DrawPair(board, 71), "D3");
    EXPECT_EQ(DrawPair(board, 36), "R1");  // pool 2..71: position 36 holds 37
    ASSERT_EQ(board.PairPool.size(), 69u);
    EXPECT_TRUE(std::is_sorted(board.PairPool.begin(), board.PairPool.end()));
    EXPECT_EQ(std::count(board.PairPool.begin(), board.PairPool.end(), 37), 0);
    EXPECT_EQ(board.PairPool.front(), 2);
    EXPECT_EQ(board.PairPool.back(), 71);
}

TEST(DrawPair, RefillsThePoolTheMomentTheLastNumberGoes) {
    Board board = test::BoardWith({});
    std::vector<TileCode> codes;
    for (int n = 0; n < kPairCount; ++n) {
        codes.push_back(DrawPair(board, static_cast<int>(board.PairPool.size())));
        ASSERT_EQ(board.PairPool.size(), n + 1 < kPairCount ? std::size_t(kPairCount - n - 1) : std::size_t(72));
    }
    EXPECT_EQ(codes.front(), "D3");
    EXPECT_EQ(codes.back(), "A1");
    for (int n = 1; n <= kPairCount; ++n) EXPECT_EQ(board.PairPool[n - 1], n);
}

// The tiles of a board, each exactly once, against the pairs of its deal.
void ExpectEveryTileDealtOnceWithItsPairsCode(const Board& board, const std::vector<DealtPair>& order) {
    std::map<Anchor, int> dealt;
    for (const DealtPair& p : order) {
        ++dealt[test::First(p)];
        ++dealt[test::Second(p)];
        EXPECT_EQ(board.TileGrid.at(p.x1, p.y1, p.layer1), p.code);
        EXPECT_EQ(board.TileGrid.at(p.x2, p.y2, p.layer2), p.code);
    }
    int tiles = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = 0; y < kGridRows; ++y) {
            for (int x = 0; x < kGridColumns; ++x) {
                if (board.CellGrid.at(x, y, layer) != 1) continue;
                ++tiles;
                EXPECT_EQ((dealt[{x, y, layer}]), 1) << x << "," << y << "," << layer;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(order.size()) * 2, tiles);
}

test::CodeCount CodesOf(const std::vector<DealtPair>& order, std::size_t from, std::size_t to) {
    test::CodeCount count;
    for (std::size_t i = from; i < to && i < order.size(); ++i) ++count[order[i].code];
    return count;
}

TEST(Deal, TwoFreeTilesAreOnePairWithOneDrawFromThePool) {
    Board board = test::BoardWith({{3, 3, 1}, {9, 3, 1}});
    test::ScriptedRandom random({0.5});
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    EXPECT_EQ(random.draws, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].code, "R1");  // floor(0.5 * 72 + 1) = 37, the first "R1"
    EXPECT_EQ(board.TileGrid.at(3, 3, 1), "R1");
    EXPECT_EQ(board.TileGrid.at(9, 3, 1), "R1");
    EXPECT_EQ(std::count(board.PairPool.begin(), board.PairPool.end(), 37), 0);
    EXPECT_EQ(board.CellGrid.at(3, 3, 1), 1);  // the board itself keeps its tiles
    EXPECT_EQ(board.CellGrid.at(9, 3, 1), 1);
}

TEST(Deal, AnEmptyLayoutNeedsNoDraw) {
    Board board = test::BoardWith({});
    test::ScriptedRandom random;
    test::RecordingDialogs dialogs;
    EXPECT_TRUE(DealTiles(board, random, dialogs));
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(board.PairPool.size(), 72u);
}

// A cell that is occupied without being a tile (a layout digit 2..9).
struct Digit {
    Anchor at;
    int16_t value;
};

struct FailureCase {
    const char* name;
    std::vector<Anchor> tiles;
    std::vector<Digit> digits;
    std::size_t pairsBeforeFailure;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class DealFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DealFailure, ShowsTheMessageAndKeepsWhatWasDealt) {
    const FailureCase& c = GetParam();
    Board board = test::BoardWith(c.tiles);
    for (const Digit& d : c.digits) board.CellGrid.at(d.at.x, d.at.y, d.at.layer) = d.value;
    const Grid before = board.CellGrid;
    test::SeededRandom random(11);
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;

    EXPECT_FALSE(DealTiles(board, random, dialogs, &order));

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Er ging iets fout bij het maken van de blokjes.");
    EXPECT_EQ(dialogs.messages[0].title, "OEPS ! EEN FOUT !");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(order.size(), c.pairsBeforeFailure);
    EXPECT_EQ(board.PairPool.size(), kPairCount - c.pairsBeforeFailure);
    for (const DealtPair& p : order) {
        EXPECT_EQ(board.TileGrid.at(p.x1, p.y1, p.layer1), p.code);
        EXPECT_EQ(board.TileGrid.at(p.x2, p.y2, p.layer2), p.code);
    }
    EXPECT_EQ(board.CellGrid.cells, before.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DealFailure,
    ::testing::Values(
        FailureCase{"three tiles fail on the second pair", {{1, 1, 1}, {5, 1, 1}, {9, 1, 1}}, {}, 1},
        FailureCase{"two stacked tiles: only the upper one is free", {{5, 5, 1}, {5, 5, 2}}, {}, 0},
        FailureCase{"an odd count fails on its last tile", test::Rectangle(7, 1, 1), {}, 3},
        FailureCase{"a stack of four tiles", {{5, 5, 1}, {5, 5, 2}, {5, 5, 3}, {5, 5, 4}}, {}, 0},
        FailureCase{"tiles under digits that are no tiles", {{5, 5, 1}, {9, 5, 1}},
                    {{{5, 5, 2}, 2}, {{9, 5, 2}, 3}}, 0}));

// Layer 1 holds two tiles, A and B; layer 2 holds C and D. The free tiles in dealing order
// are C, D, A, B, and a draw r picks candidate floor(3r + 2): r < 1/3 gives D, r < 2/3 A,
// else B.
const std::vector<Anchor> kTwoOnLayerOne = {{1, 1, 1}, {5, 1, 1}, {9, 1, 2}, {13, 1, 2}};

TEST(DealLayerOneRule, RejectsCandidatesOnALayerOneOfTwoTilesUntilOneIsAbove) {
    Board board = test::BoardWith(kTwoOnLayerOne);
    test::ScriptedRandom random({0.5, 0.9, 0.1, 0.0, 0.0});
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    // Three attempts and a code for the first pair; the second pair is the last two tiles.
    EXPECT_EQ(random.draws, 5);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(test::First(order[0]), (Anchor{9, 1, 2}));
    EXPECT_EQ(test::Second(order[0]), (Anchor{13, 1, 2}));
    EXPECT_EQ(test::First(order[1]), (Anchor{1, 1, 1}));
    EXPECT_EQ(test::Second(order[1]), (Anchor{5, 1, 1}));
    EXPECT_EQ(order[0].code, "A1");
    EXPECT_EQ(order[1].code, "A1");  // the second "A1", now first in the pool
}

TEST(DealLayerOneRule, TheNineHundredNinetyNinthRejectionEndsTheDeal) {
    struct Case {
        int rejections;
        bool dealt;
        int draws;
    };
    for (const Case c : {Case{998, true, 998 + 1 + 1 + 1}, Case{999, false, 999}}) {
        Board board = test::BoardWith(kTwoOnLayerOne);
        test::ScriptedRandom random(std::vector<double>(c.rejections, 0.5), 0.0);
        test::RecordingDialogs dialogs;
        EXPECT_EQ(DealTiles(board, random, dialogs), c.dealt) << c.rejections;
        EXPECT_EQ(random.draws, c.draws) << c.rejections;
        EXPECT_EQ(dialogs.messages.size(), c.dealt ? 0u : 1u) << c.rejections;
        EXPECT_EQ(board.PairPool.size(), c.dealt ? 70u : 72u) << c.rejections;
    }
}

TEST(DealLayerOneRule, ATileOnTopOfTheOtherLayerOneTilesLeavesNoCandidate) {
    // Free: the layer-3 tile and the two layer-1 tiles; every candidate lies on layer 1.
    Board board = test::BoardWith({{1, 1, 1}, {5, 1, 1}, {9, 1, 2}, {9, 1, 3}});
    test::SeededRandom random(3);
    test::RecordingDialogs dialogs;
    EXPECT_FALSE(DealTiles(board, random, dialogs));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST(DealLayerOneRule, DoesNotApplyWhileLayerOneHoldsMoreThanTwoTiles) {
    std::vector<Anchor> tiles = kTwoOnLayerOne;
    tiles.push_back({17, 1, 1});
    tiles.push_back({21, 1, 1});
    Board board = test::BoardWith(tiles);
    test::ScriptedRandom random({0.3}, 0.0);  // six free: candidate floor(0.3 * 5 + 2) = 3, tile A
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(test::First(order[0]), (Anchor{9, 1, 2}));
    EXPECT_EQ(test::Second(order[0]), (Anchor{1, 1, 1}));
}

// Six free tiles in a row on layer 1, entries 1..6 from left to right: a draw r picks the
// second tile floor(5r + 2), from entry 2 for r = 0 up to the last entry for r near 1.
TEST(DealCandidates, TheSecondTileIsDrawnFromTheWholeRestOfTheFreeTiles) {
    const std::vector<Anchor> row{{1, 1, 1}, {5, 1, 1}, {9, 1, 1}, {13, 1, 1}, {17, 1, 1}, {21, 1, 1}};
    struct Case {
        double r;
        std::size_t entry;
    };
    for (const Case c : {Case{0.0, 2}, Case{0.19, 2}, Case{0.2, 3}, Case{0.5, 4}, Case{0.79, 5},
                         Case{0.8, 6}, Case{0.9999, 6}}) {
        Board board = test::BoardWith(row);
        test::ScriptedRandom random({c.r}, 0.0);
        test::RecordingDialogs dialogs;
        std::vector<DealtPair> order;
        ASSERT_TRUE(DealTiles(board, random, dialogs, &order)) << c.r;
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(test::First(order[0]), row[0]) << c.r;
        EXPECT_EQ(test::Second(order[0]), row[c.entry - 1]) << c.r;
    }
}

// With one tile on layer 1 the rule for two does not hold: that tile may be taken at once.
// Free in dealing order: C, D, E on layer 2, then A; r = 0.9 picks floor(2.7 + 2) = 4, A.
TEST(DealLayerOneRule, DoesNotApplyToASingleTileOnLayerOne) {
    Board board = test::BoardWith({{1, 1, 1}, {9, 1, 2}, {13, 1, 2}, {17, 1, 2}});
    test::ScriptedRandom random({0.9}, 0.0);
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(test::First(order[0]), (Anchor{9, 1, 2}));
    EXPECT_EQ(test::Second(order[0]), (Anchor{1, 1, 1}));
    EXPECT_EQ(random.draws, 1 + 1 + 1);  // one attempt and a code; the last pair needs no attempt
}

TEST(DealPool, TheFirstFullDealUsesEveryPairNumberOnce) {
    Board board = test::BoardWith(test::ClassicTurtle());
    ASSERT_EQ(board.TilesLeft, 144);
    test::SeededRandom random(144);
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    ExpectEveryTileDealtOnceWithItsPairsCode(board, order);
    EXPECT_EQ(CodesOf(order, 0, 72), test::FullDeck());
    std::map<TileCode, int> tiles;
    for (const DealtPair& p : order) tiles[p.code] += 2;
    for (const auto& [code, n] : tiles) {
        EXPECT_EQ(n, (code[0] == 'F' || code[0] == 'S' || code[0] == 'W') ? 2 : 4) << code;
    }
    ASSERT_EQ(board.PairPool.size(), 72u);  // the 72nd draw refilled it
    for (int n = 1; n <= kPairCount; ++n) EXPECT_EQ(board.PairPool[n - 1], n);
}

TEST(DealPool, ASmallDealLeavesTheRestOfThePoolToTheNextDeal) {
    Board board = test::BoardWith(test::Rectangle(10, 10, 1));
    test::SeededRandom random(100);
    test::RecordingDialogs dialogs;
    ASSERT_TRUE(DealTiles(board, random, dialogs));
    ASSERT_EQ(board.PairPool.size(), 22u);
    const test::CodeCount leftOver = test::CodesOfPool(board);

    Board next = test::BoardWith(test::ClassicTurtle());
    next.PairPool = board.PairPool;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(next, random, dialogs, &order));
    ASSERT_EQ(order.size(), 72u);
    EXPECT_EQ(CodesOf(order, 0, 22), leftOver);
    test::CodeCount refilled = CodesOf(order, 22, 72);
    test::Add(refilled, test::CodesOfPool(next));
    EXPECT_EQ(refilled, test::FullDeck());
    EXPECT_EQ(next.PairPool.size(), 22u);
}

TEST(DealPool, ALargeDealDrawsOnPastARefill) {
    Board board = test::BoardWith(test::Rectangle(15, 10, 1));
    ASSERT_EQ(board.TilesLeft, 150);
    test::SeededRandom random(150);
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
    ExpectEveryTileDealtOnceWithItsPairsCode(board, order);
    ASSERT_EQ(order.size(), 75u);
    EXPECT_EQ(CodesOf(order, 0, 72), test::FullDeck());
    test::CodeCount refilled = CodesOf(order, 72, 75);
    test::Add(refilled, test::CodesOfPool(board));
    EXPECT_EQ(refilled, test::FullDeck());
    EXPECT_EQ(board.PairPool.size(), 69u);
}

}  // namespace
}  // namespace kw
