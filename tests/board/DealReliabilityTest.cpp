// Thousands of deals with fixed seeds, on the classic turtle and on generated layouts of
// up to five layers: every successful deal is the backward game, replayed through the
// click handler it clears the board, and its codes come from the pair deck; every failed
// deal had to fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/Deal.h"
#include "board/Layout.h"
#include "board/Moves.h"
#include "support/Fakes.h"
#include "TestBoards.h"

namespace kw {
namespace {

using test::Anchor;

// Removes the pairs in dealing order through ClickTile; returns the first refused click.
std::string ClickThrough(Board& board, const std::vector<DealtPair>& order) {
    PlayState play;
    const auto target = test::GiveClickTargets(board, play);
    for (std::size_t n = 0; n < order.size(); ++n) {
        test::HoverOver(play, test::First(order[n]));
        if (ClickTile(board, play, target.at(test::First(order[n]))) != ClickOutcome::Selected)
            return "pair " + std::to_string(n + 1) + ": first tile not selected";
        test::HoverOver(play, test::Second(order[n]));
        if (ClickTile(board, play, target.at(test::Second(order[n]))) != ClickOutcome::Removed)
            return "pair " + std::to_string(n + 1) + ": not removed";
    }
    if (board.TilesLeft != 0) return std::to_string(board.TilesLeft) + " tiles left";
    for (std::size_t i = 1; i < play.imgBlokje.size(); ++i) {
        if (play.imgBlokje[i].visible) return "a click target is still visible";
    }
    return {};
}

// The same, with the board's tiles put back afterwards for the next deal.
std::string ReplayThroughClicks(Board& board, const std::vector<DealtPair>& order) {
    const Grid cells = board.CellGrid;
    const int16_t tilesLeft = board.TilesLeft;
    const std::string fault = ClickThrough(board, order);
    board.CellGrid = cells;
    board.TilesLeft = tilesLeft;
    return fault;
}

// The pair codes a deal drew, with what is left in the pool, are what was in the pool
// before plus a full deck per refill.
std::string CheckDrawnFromPool(const test::CodeCount& poolBefore, std::size_t poolSizeBefore,
                               const std::vector<DealtPair>& order, const Board& after) {
    test::CodeCount drawnAndLeft = test::CodesOfPool(after);
    for (const DealtPair& p : order) ++drawnAndLeft[p.code];
    const long refills = static_cast<long>(order.size() + after.PairPool.size()) - static_cast<long>(poolSizeBefore);
    if (refills < 0 || refills % kPairCount != 0) return "pool sizes do not add up";
    test::CodeCount expected = poolBefore;
    test::Add(expected, test::FullDeck(), static_cast<int>(refills / kPairCount));
    test::DropZeros(expected);
    test::DropZeros(drawnAndLeft);
    return expected == drawnAndLeft ? std::string{} : "codes not from the pair deck";
}

struct DealTally {
    int dealt = 0;
    int failed = 0;
};

// One deal on the board's current grid, checked whichever way it ends.
void DealAndCheck(Board& board, RandomSource& random, DealTally& tally, const std::string& what) {
    test::RecordingDialogs dialogs;
    const test::CodeCount poolBefore = test::CodesOfPool(board);
    const std::size_t poolSizeBefore = board.PairPool.size();
    std::vector<DealtPair> order;
    const bool dealt = DealTiles(board, random, dialogs, &order);

    std::string fault;
    const Grid rest = test::ReplayDeal(board.CellGrid, order, fault);
    ASSERT_EQ(fault, "") << what;
    ASSERT_EQ(dialogs.messages.size(), dealt ? 0u : 1u) << what;
    if (!dealt) {
        ASSERT_TRUE(test::DealHadToStop(rest)) << what << ": failed while it could go on";
        ++tally.failed;
        return;
    }
    ++tally.dealt;
    ASSERT_EQ(static_cast<int>(order.size()) * 2, board.TilesLeft) << what;
    for (const DealtPair& p : order) {
        ASSERT_EQ(board.TileGrid.at(p.x1, p.y1, p.layer1), p.code) << what;
        ASSERT_EQ(board.TileGrid.at(p.x2, p.y2, p.layer2), p.code) << what;
    }
    ASSERT_EQ(CheckDrawnFromPool(poolBefore, poolSizeBefore, order, board), "") << what;
    ASSERT_EQ(ReplayThroughClicks(board, order), "") << what;
}

TEST(DealReliability, EveryClassicDealClearsTheBoardInDealingOrder) {
    Board board = test::BoardWith(test::ClassicTurtle());
    test::SeededRandom random(19680);
    DealTally tally;
    for (int n = 0; n < 1000 && !HasFatalFailure(); ++n) {
        DealAndCheck(board, random, tally, "classic deal " + std::to_string(n));
    }
    // The turtle cannot end in a stacked last pair often; most deals must succeed.
    EXPECT_GT(tally.dealt, 950) << tally.failed << " failed";
}

TEST(DealReliability, TheShippedClassicLayoutDealsAsTheTurtle) {
    const std::filesystem::path layouts = std::filesystem::path(KWINTEL_DATA_DIR) / "Data2";
    Board board = test::BoardWith({});
    PlayerText error;
    ASSERT_TRUE(LoadLayout(board, layouts, "Klassiek.lay", error)) << error;
    ASSERT_EQ(board.TilesLeft, 144);
    const int perLayer[] = {87, 36, 16, 4, 1};
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        EXPECT_EQ(CountLayerTiles(board.CellGrid, layer), perLayer[layer - 1]) << "layer " << layer;
    }
    test::SeededRandom random(1444);
    DealTally tally;
    for (int n = 0; n < 200 && !HasFatalFailure(); ++n) {
        DealAndCheck(board, random, tally, "Klassiek.lay deal " + std::to_string(n));
    }
    EXPECT_GT(tally.dealt, 190) << tally.failed << " failed";
}

bool Overlaps(const std::vector<Anchor>& tiles, int x, int y, int layer) {
    for (const Anchor& t : tiles) {
        if (t.layer == layer && std::abs(t.x - x) <= 1 && std::abs(t.y - y) <= 1) return true;
    }
    return false;
}

// A generated layout: on each layer random anchors whose footprints do not overlap, each
// tile above layer 1 resting on a tile of the layer below; an even number of tiles.
std::vector<Anchor> GeneratedLayout(std::mt19937& rng) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int layers = pick(1, kTopLayer);
    int wanted = pick(2, 160);
    std::vector<Anchor> tiles;
    for (int layer = 1; layer <= layers && wanted > 0; ++layer) {
        const int quota = layer == layers ? wanted : std::max(1, wanted * pick(40, 80) / 100);
        int placed = 0;
        for (int tries = 0; tries < 3000 && placed < quota; ++tries) {
            const int x = pick(kFirstAnchorColumn, kLastAnchorColumn);
            const int y = pick(kFirstAnchorRow, kLastAnchorRow);
            if (Overlaps(tiles, x, y, layer)) continue;
            if (layer > 1 && !Overlaps(tiles, x, y, layer - 1)) continue;
            tiles.push_back({x, y, layer});
            ++placed;
        }
        wanted -= placed;
    }
    // The last tile placed lies on the highest layer, with nothing on it.
    if (tiles.size() % 2 == 1) tiles.pop_back();
    return tiles;
}

TEST(DealReliability, GeneratedLayoutsDealOrFailOnlyWhereTheyMust) {
    std::mt19937 layouts(5150);
    test::SeededRandom random(77);
    DealTally tally;
    for (int n = 0; n < 300 && !HasFatalFailure(); ++n) {
        const std::vector<Anchor> tiles = GeneratedLayout(layouts);
        Board board = test::BoardWith(tiles);
        board.PairPool.resize(static_cast<std::size_t>(n % kPairCount) + 1);  // pools of every size
        for (int deal = 0; deal < 4 && !HasFatalFailure(); ++deal) {
            DealAndCheck(board, random, tally, "layout " + std::to_string(n) + " deal " + std::to_string(deal));
        }
    }
    EXPECT_GT(tally.dealt, 800) << tally.failed << " failed";
    // Some of these layouts end in a stacked pair: the check of a failed deal runs too.
    EXPECT_GT(tally.failed, 0);
}

}  // namespace
}  // namespace kw
