#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/Moves.h"
#include "TestBoards.h"

namespace kw {
namespace {

using test::Anchor;

struct PlacedTile {
    Anchor at;
    TileCode code;
};

// A board of coded tiles with a visible click target on each, and clicks by anchor.
class Hand : public ::testing::Test {
protected:
    void Lay(const std::vector<PlacedTile>& tiles) {
        std::vector<Anchor> anchors;
        for (const PlacedTile& t : tiles) anchors.push_back(t.at);
        board = test::BoardWith(anchors);
        play = PlayState{};
        for (const PlacedTile& t : tiles) board.TileGrid.at(t.at.x, t.at.y, t.at.layer) = t.code;
        target = test::GiveClickTargets(board, play);
    }
    ClickOutcome Click(const Anchor& a) {
        test::HoverOver(play, a);
        return ClickTile(board, play, target.at(a));
    }
    bool OnBoard(const Anchor& a) const { return board.CellGrid.at(a.x, a.y, a.layer) == 1; }
    bool TargetVisible(const Anchor& a) const { return play.imgBlokje[target.at(a)].visible; }

    Board board;
    PlayState play;
    std::map<Anchor, int> target;
};

// Far apart on layer 1, so every one of them is free.
constexpr Anchor kP{3, 3, 1}, kQ{9, 3, 1}, kR{15, 3, 1}, kS{21, 3, 1};
constexpr Anchor kT{3, 11, 1}, kU{9, 11, 1}, kV{15, 11, 1}, kW{21, 11, 1};

struct SecondClickCase {
    const char* first;
    const char* second;
    ClickOutcome outcome;
};

TEST_F(Hand, TheSecondTileIsRemovedOnlyWhenItMatches) {
    for (const SecondClickCase c : {SecondClickCase{"F2", "F4", ClickOutcome::Removed},
                                    {"S1", "S3", ClickOutcome::Removed},
                                    {"A3", "A3", ClickOutcome::Removed},
                                    {"D2", "D2", ClickOutcome::Removed},
                                    {"W2", "W4", ClickOutcome::Refused},
                                    {"A3", "V3", ClickOutcome::Refused},
                                    {"R1", "R2", ClickOutcome::Refused},
                                    {"F1", "S1", ClickOutcome::Refused}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        Lay({{kP, c.first}, {kQ, c.second}});
        ASSERT_EQ(Click(kP), ClickOutcome::Selected);
        EXPECT_EQ(Click(kQ), c.outcome);
        const bool removed = c.outcome == ClickOutcome::Removed;
        EXPECT_EQ(play.Selection.active, kFalse);
        EXPECT_EQ(OnBoard(kP), !removed);
        EXPECT_EQ(OnBoard(kQ), !removed);
        EXPECT_EQ(TargetVisible(kP), !removed);
        EXPECT_EQ(TargetVisible(kQ), !removed);
        EXPECT_EQ(board.TilesLeft, removed ? 0 : 2);
        EXPECT_EQ(play.UndoStack.size(), removed ? 2u : 1u);
        // A removed pair keeps its codes in the code grid.
        EXPECT_EQ(board.TileGrid.at(kP.x, kP.y, kP.layer), c.first);
    }
}

TEST_F(Hand, SelectingTakesTheTileFromHoverAndItsCode) {
    Lay({{kP, "V7"}, {kQ, "V7"}});
    ASSERT_EQ(Click(kQ), ClickOutcome::Selected);
    EXPECT_EQ(play.Selection.x, kQ.x);
    EXPECT_EQ(play.Selection.y, kQ.y);
    EXPECT_EQ(play.Selection.layer, kQ.layer);
    EXPECT_EQ(play.Selection.suit, "V");
    EXPECT_EQ(play.Selection.rank, 7);
    EXPECT_EQ(play.Selection.target, target.at(kQ));
    EXPECT_EQ(play.Selection.active, kTrue);
}

TEST_F(Hand, ARemovalIsRecordedSelectedTileFirst) {
    Lay({{kP, "F1"}, {kQ, "F3"}});
    Click(kQ);
    ASSERT_EQ(Click(kP), ClickOutcome::Removed);
    ASSERT_EQ(play.UndoStack.size(), 2u);
    const UndoRecord& r = play.UndoStack[1];
    EXPECT_EQ((Anchor{r.x1, r.y1, r.layer1}), kQ);
    EXPECT_EQ((Anchor{r.x2, r.y2, r.layer2}), kP);
    EXPECT_EQ(r.target1, target.at(kQ));
    EXPECT_EQ(r.target2, target.at(kP));
    EXPECT_EQ(r.code1, "F3");
    EXPECT_EQ(r.code2, "F1");
}

TEST_F(Hand, ClickingTheSelectedTileAgainDeselectsIt) {
    Lay({{kP, "A1"}, {kQ, "A1"}});
    Click(kP);
    EXPECT_EQ(Click(kP), ClickOutcome::Deselected);
    EXPECT_EQ(play.Selection.active, kFalse);
    EXPECT_TRUE(OnBoard(kP));
    EXPECT_EQ(board.TilesLeft, 2);
    EXPECT_EQ(Click(kP), ClickOutcome::Selected);  // and a third click selects it again
}

TEST_F(Hand, ATileThatIsNotFreeIsRefusedAndEndsTheSelection) {
    // kB is boxed in between kL and kRt; kTop covers kLow.
    const Anchor kL{3, 7, 1}, kB{5, 7, 1}, kRt{7, 7, 1}, kLow{15, 7, 1}, kTop{15, 7, 2};
    Lay({{kL, "A1"}, {kB, "A1"}, {kRt, "V1"}, {kLow, "A1"}, {kTop, "V1"}});
    EXPECT_EQ(Click(kB), ClickOutcome::Refused);
    EXPECT_EQ(play.Selection.active, kFalse);
    ASSERT_EQ(Click(kL), ClickOutcome::Selected);
    EXPECT_EQ(Click(kB), ClickOutcome::Refused);
    EXPECT_EQ(play.Selection.active, kFalse);
    ASSERT_EQ(Click(kL), ClickOutcome::Selected);
    EXPECT_EQ(Click(kLow), ClickOutcome::Refused);
    EXPECT_EQ(play.Selection.active, kFalse);
    EXPECT_EQ(board.TilesLeft, 5);
    EXPECT_EQ(play.UndoStack.size(), 1u);
}

TEST_F(Hand, EveryClickClearsTheHintMark) {
    Lay({{kP, "A1"}, {kQ, "V1"}, {kR, "A1"}});
    for (const Anchor& a : {kP, kQ, kP, kP, kR}) {  // select, refuse, select, deselect, select
        play.HintPair.shown = kTrue;
        Click(a);
        EXPECT_EQ(play.HintPair.shown, kFalse);
    }
}

TEST_F(Hand, AClickOnARemovedTileUnderAStaleHoverIsRefused) {
    Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "A1"}});
    Click(kP);
    ASSERT_EQ(Click(kQ), ClickOutcome::Removed);
    ASSERT_EQ(Click(kR), ClickOutcome::Selected);
    EXPECT_EQ(Click(kQ), ClickOutcome::Refused);  // the mouse never left the removed tile
    EXPECT_EQ(board.TilesLeft, 1);
    EXPECT_EQ(play.UndoStack.size(), 2u);
}

TEST_F(Hand, TheSelectedTilesFreedomIsTestedOnlyWhenItIsSelected) {
    // kCover lies on kUnder; taking the cover pair off frees kUnder.
    const Anchor kUnder{9, 9, 1}, kCover{9, 9, 2};
    Lay({{kUnder, "R2"}, {kCover, "D1"}, {kS, "D1"}, {kW, "R2"}});
    Click(kCover);
    ASSERT_EQ(Click(kS), ClickOutcome::Removed);
    ASSERT_EQ(Click(kUnder), ClickOutcome::Selected);
    ASSERT_TRUE(UndoLastMove(board, play));  // the cover is back on the selected tile
    EXPECT_EQ(play.Selection.active, kTrue);
    EXPECT_EQ(Click(kW), ClickOutcome::Removed);
    EXPECT_FALSE(OnBoard(kUnder));
    EXPECT_FALSE(OnBoard(kW));
    EXPECT_TRUE(OnBoard(kCover));
    EXPECT_EQ(board.TilesLeft, 2);
}

// The cover that an undo puts back on the selected tile has the tile's column and row: it
// is another tile all the same, so a click on it does not take the selection back.
TEST_F(Hand, TheCoverOfTheSelectedTileIsAnotherTile) {
    const Anchor kUnder{9, 9, 1}, kCover{9, 9, 2};
    Lay({{kUnder, "R2"}, {kCover, "D1"}, {kS, "D1"}, {kW, "R2"}});
    Click(kCover);
    ASSERT_EQ(Click(kS), ClickOutcome::Removed);
    ASSERT_EQ(Click(kUnder), ClickOutcome::Selected);
    ASSERT_TRUE(UndoLastMove(board, play));
    EXPECT_EQ(Click(kCover), ClickOutcome::Refused);  // a free D1 after a selected R2
    EXPECT_EQ(play.Selection.active, kFalse);
    EXPECT_TRUE(OnBoard(kUnder));
    EXPECT_TRUE(OnBoard(kCover));
}

TEST_F(Hand, UndoTakesBackTheNewestPairNotUndoneYet) {
    Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "V2"}, {kS, "V2"}, {kT, "F1"}, {kU, "F4"}, {kV, "D3"}, {kW, "D3"}});
    auto remove = [&](const Anchor& a, const Anchor& b) {
        ASSERT_EQ(Click(a), ClickOutcome::Selected);
        ASSERT_EQ(Click(b), ClickOutcome::Removed);
    };
    remove(kP, kQ);
    remove(kR, kS);
    remove(kT, kU);
    ASSERT_TRUE(UndoLastMove(board, play));  // kT, kU back
    ASSERT_TRUE(UndoLastMove(board, play));  // kR, kS back
    remove(kV, kW);
    ASSERT_TRUE(UndoLastMove(board, play));  // kV, kW back

    for (const Anchor& a : {kP, kQ}) {
        EXPECT_FALSE(OnBoard(a));
        EXPECT_FALSE(TargetVisible(a));
    }
    for (const Anchor& a : {kR, kS, kT, kU, kV, kW}) {
        EXPECT_TRUE(OnBoard(a));
        EXPECT_TRUE(TargetVisible(a));
    }
    EXPECT_EQ(board.TilesLeft, 6);
    ASSERT_EQ(play.UndoStack.size(), 5u);
    EXPECT_NE(play.UndoStack[1].x1, -1);
    for (std::size_t i = 2; i <= 4; ++i) EXPECT_EQ(play.UndoStack[i].x1, -1) << "record " << i;
    // The codes are where they were, flowers with their own ranks.
    EXPECT_EQ(board.TileGrid.at(kT.x, kT.y, kT.layer), "F1");
    EXPECT_EQ(board.TileGrid.at(kU.x, kU.y, kU.layer), "F4");

    ASSERT_TRUE(UndoLastMove(board, play));  // the first pair at last
    EXPECT_TRUE(OnBoard(kP));
    EXPECT_EQ(board.TilesLeft, 8);
    EXPECT_FALSE(UndoLastMove(board, play));
    EXPECT_EQ(board.TilesLeft, 8);
}

TEST_F(Hand, UndoWritesTheRecordedCodesBack) {
    Lay({{kP, "S2"}, {kQ, "S4"}});
    Click(kP);
    ASSERT_EQ(Click(kQ), ClickOutcome::Removed);
    board.TileGrid.at(kP.x, kP.y, kP.layer) = "";  // whatever stands there meanwhile
    board.TileGrid.at(kQ.x, kQ.y, kQ.layer) = "";
    ASSERT_TRUE(UndoLastMove(board, play));
    EXPECT_EQ(board.TileGrid.at(kP.x, kP.y, kP.layer), "S2");
    EXPECT_EQ(board.TileGrid.at(kQ.x, kQ.y, kQ.layer), "S4");
}

TEST_F(Hand, UndoWithNothingToUndoChangesNothing) {
    Lay({{kP, "A1"}, {kQ, "A1"}});
    Click(kP);
    play.HintPair.shown = kTrue;
    EXPECT_FALSE(UndoLastMove(board, play));
    EXPECT_EQ(board.TilesLeft, 2);
    EXPECT_EQ(play.Selection.active, kTrue);
    EXPECT_EQ(play.HintPair.shown, kTrue);
    play.UndoStack.clear();  // not even the unused entry 0
    EXPECT_FALSE(UndoLastMove(board, play));
}

TEST_F(Hand, UndoLeavesSelectionAndHintAsTheyAre) {
    Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "V1"}});
    Click(kP);
    ASSERT_EQ(Click(kQ), ClickOutcome::Removed);
    ASSERT_EQ(Click(kR), ClickOutcome::Selected);
    play.HintPair.shown = kTrue;
    ASSERT_TRUE(UndoLastMove(board, play));
    EXPECT_EQ(play.Selection.active, kTrue);
    EXPECT_EQ((Anchor{play.Selection.x, play.Selection.y, play.Selection.layer}), kR);
    EXPECT_EQ(play.HintPair.shown, kTrue);
}

}  // namespace
}  // namespace kw
