#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/Hint.h"
#include "support/Fakes.h"
#include "TestBoards.h"

namespace kw {
namespace {

// Free tiles in a row on layer 1, entry i at column 2i + 1.
FreeTileList FreeTilesOf(const std::vector<TileCode>& codes) {
    FreeTileList free;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        free.Append(codes[i], static_cast<int16_t>(2 * (i + 1) + 1), 5, 1);
    }
    return free;
}

// The list entry of a marked tile, from its column.
int EntryAt(int16_t x) { return (x - 1) / 2; }

struct HintCase {
    std::vector<TileCode> codes;
    double r;
    int first, second;  // list entries of the marked tiles
};

TEST(ShowHint, MarksARandomTileWithAnIdenticalPartnerAndTheFirstSuchPartner) {
    const std::vector<HintCase> cases = {
        {{"A1", "A1", "A1"}, 0.0, 1, 2},
        {{"A1", "A1", "A1"}, 0.4, 2, 1},
        {{"A1", "A1", "A1"}, 0.7, 3, 1},
        {{"F1", "F3", "R2", "R2"}, 0.0, 3, 4},
        {{"F1", "F3", "R2", "R2"}, 0.49, 3, 4},
        {{"F1", "F3", "R2", "R2"}, 0.5, 4, 3},
        {{"F1", "F3", "R2", "R2"}, 0.999, 4, 3},
        {{"W1", "D2", "W2", "D2", "W1", "D2"}, 0.0, 1, 5},
        {{"W1", "D2", "W2", "D2", "W1", "D2"}, 0.5, 4, 2},
        {{"W1", "D2", "W2", "D2", "W1", "D2"}, 0.99, 6, 2},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes) + " r " + std::to_string(c.r));
        PlayState play;
        play.FreeTiles = FreeTilesOf(c.codes);
        test::ScriptedRandom random({c.r});
        int32_t elapsed = 100;
        ASSERT_TRUE(ShowHint(play, random, elapsed));
        EXPECT_EQ(EntryAt(play.HintPair.x1), c.first);
        EXPECT_EQ(EntryAt(play.HintPair.x2), c.second);
        EXPECT_EQ(play.HintPair.y1, 5);
        EXPECT_EQ(play.HintPair.layer2, 1);
        EXPECT_EQ(play.HintPair.shown, kTrue);
        EXPECT_EQ(elapsed, 120);
        EXPECT_EQ(play.HintsUsed, 1);
    }
}

// Free tiles whose columns, rows and layers all differ: each of the six coordinates of the
// mark comes from its own tile.
TEST(ShowHint, MarksBothTilesWithAllTheirCoordinates) {
    struct Case {
        double r;
        std::array<int16_t, 6> mark;  // x1, y1, layer1, x2, y2, layer2
    };
    PlayState play;
    play.FreeTiles.Append("B7", 3, 2, 1);
    play.FreeTiles.Append("C5", 11, 6, 2);
    play.FreeTiles.Append("D1", 17, 12, 3);
    play.FreeTiles.Append("C5", 25, 16, 4);
    for (const Case& c : {Case{0.0, {11, 6, 2, 25, 16, 4}}, Case{0.9, {25, 16, 4, 11, 6, 2}}}) {
        SCOPED_TRACE(c.r);
        play.HintPair = HintPair{};
        test::ScriptedRandom random({c.r});
        int32_t elapsed = 0;
        ASSERT_TRUE(ShowHint(play, random, elapsed));
        const HintPair& h = play.HintPair;
        EXPECT_EQ((std::array<int16_t, 6>{h.x1, h.y1, h.layer1, h.x2, h.y2, h.layer2}), c.mark);
    }
}

TEST(ShowHint, ThreeHintsInARowCostSixtySecondsAndCountThree) {
    PlayState play;
    play.FreeTiles = FreeTilesOf({"A1", "A1", "A1"});
    test::SeededRandom random(3);
    int32_t elapsed = 0;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(ShowHint(play, random, elapsed));
        EXPECT_NE(play.HintPair.x1, play.HintPair.x2);
    }
    EXPECT_EQ(elapsed, 60);
    EXPECT_EQ(play.HintsUsed, 3);
}

TEST(ShowHint, WithoutTwoIdenticalFreeTilesChangesNothing) {
    for (const std::vector<TileCode>& codes :
         {std::vector<TileCode>{}, {"F1", "F3"}, {"S1", "S2", "W1", "W2"}, {"A1"}}) {
        SCOPED_TRACE(::testing::PrintToString(codes));
        PlayState play;
        play.FreeTiles = FreeTilesOf(codes);
        play.HintPair = {1, 2, 3, 4, 5, 1, kFalse};
        play.HintsUsed = 2;
        test::ScriptedRandom random;
        int32_t elapsed = 50;
        EXPECT_FALSE(ShowHint(play, random, elapsed));
        EXPECT_EQ(play.HintPair.x1, 1);
        EXPECT_EQ(play.HintPair.layer2, 1);
        EXPECT_EQ(play.HintPair.shown, kFalse);
        EXPECT_EQ(elapsed, 50);
        EXPECT_EQ(play.HintsUsed, 2);
    }
}

TEST(ShowHint, NeverReadsEntryZero) {
    PlayState play;
    play.FreeTiles = FreeTilesOf({"A1"});
    play.FreeTiles.code[0] = "A1";
    test::ScriptedRandom random;
    int32_t elapsed = 0;
    EXPECT_FALSE(ShowHint(play, random, elapsed));
}

}  // namespace
}  // namespace kw
