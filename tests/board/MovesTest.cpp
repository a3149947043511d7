/*
 * Checks clicking, undo and redo on small boards laid by hand. A test places coded tiles by
 * anchor, drives ClickTile through a hover and a click target, then reads back what has to stay in
 * step: the cell grid, the visible targets, the tile count and the undo stack. The cell grid tells
 * whether a tile still stands, since the code grid keeps a removed tile's code. Undo marks a
 * record as spent instead of popping it, so the expected stack sizes grow with removals and redos
 * and do not shrink after an undo. The redo tests share one eight-tile board and compare snapshots
 * of it.
 */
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
    // Starts over with a new board and a new play state, so a loop can call it once per case. The
    // play state is reset before GiveClickTargets runs, because that call fills play.imgBlokje.
    // The anchors must be distinct: a repeated one would count twice in TilesLeft but stand once
    // in the cell grid.
    void Lay(const std::vector<PlacedTile>& tiles) {
        std::vector<Anchor> anchors;
        for (const PlacedTile& t : tiles) anchors.push_back(t.at);
        board = test::BoardWith(anchors);
        play = PlayState{};
        for (const PlacedTile& t : tiles) board.TileGrid.at(t.at.x, t.at.y, t.at.layer) = t.code;
        target = test::GiveClickTargets(board, play);
    }
    // Sets the hover before the click, because the tile is taken from the hover while the index
    // names its click target. The index map is not changed by removals, so a test can still click
    // where a tile used to be. An anchor that was never laid makes at() throw.
    ClickOutcome Click(const Anchor& a) {
        test::HoverOver(play, a);
        return ClickTile(board, play, target.at(a));
    }
    bool OnBoard(const Anchor& a) const { return board.CellGrid.at(a.x, a.y, a.layer) == 1; }
    bool TargetVisible(const Anchor& a) const { return play.imgBlokje[target.at(a)].visible; }

    Board board;
    PlayState play;
    // Index into play.imgBlokje per laid tile. GiveClickTargets puts a placeholder in entry 0, so
    // the first tile gets index 1.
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
    // Two F codes or two S codes match whatever their digits, but F and S do not mix. The other
    // codes must be identical: A3 and V3 share the digit, W2 and W4 the letter, and both pairs are
    // refused.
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
        // The selection ends in both outcomes: a refused second tile does not become the new
        // selection.
        EXPECT_EQ(play.Selection.active, kFalse);
        EXPECT_EQ(OnBoard(kP), !removed);
        EXPECT_EQ(OnBoard(kQ), !removed);
        EXPECT_EQ(TargetVisible(kP), !removed);
        EXPECT_EQ(TargetVisible(kQ), !removed);
        EXPECT_EQ(board.TilesLeft, removed ? 0 : 2);
        // The stack holds one placeholder entry from the start, so a single removal makes its size
        // 2 and a refusal leaves it at 1.
        EXPECT_EQ(play.UndoStack.size(), removed ? 2u : 1u);
        // A removed pair keeps its codes in the code grid.
        EXPECT_EQ(board.TileGrid.at(kP.x, kP.y, kP.layer), c.first);
    }
}

TEST_F(Hand, SelectingTakesTheTileFromHoverAndItsCode) {
    Lay({{kP, "V7"}, {kQ, "V7"}});
    // Both tiles carry the same code, so only the position and the target index can show that the
    // second tile was taken and not the first.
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
    // The tile with the higher target index is clicked first: kP has index 1 and kQ index 2. A
    // record sorted by position or index would therefore fail the checks below; click order
    // passes.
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
    // kL, kB and kLow all carry A1, so the refusals below come from the missing freedom and not
    // from a mismatch. kL itself is free because its left side is open.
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

// The hint pair stays marked through every click until one of its own tiles comes off.
TEST_F(Hand, TheHintMarkStaysUntilOneOfItsTilesIsRemoved) {
    struct Case {
        const char* name;
        std::vector<Anchor> clicks;
        bool marked;
    };
    for (const Case& c : {Case{"select the first hinted tile", {kP}, true},
                          Case{"refused second tile", {kP, kS}, true},
                          Case{"deselect", {kP, kP}, true},
                          Case{"a hinted tile refused after another", {kS, kQ}, true},
                          Case{"another pair removed", {kS, kT}, true},
                          Case{"the hinted pair removed", {kP, kQ}, false},
                          Case{"a hinted tile with another partner", {kR, kQ}, false}}) {
        SCOPED_TRACE(c.name);
        // kR carries the same code as the hinted pair, so a hinted tile can also leave with a
        // partner from outside the hint. kS and kT form a pair that has nothing to do with it.
        Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "A1"}, {kS, "V1"}, {kT, "V1"}});
        // Must follow Lay, which replaces the whole play state and would wipe a hint set earlier.
        play.HintPair = HintPair{kP.x, kP.y, kP.layer, kQ.x, kQ.y, kQ.layer, kTrue};
        for (const Anchor& a : c.clicks) Click(a);
        EXPECT_EQ(play.HintPair.shown, c.marked ? kTrue : kFalse);
    }
}

TEST_F(Hand, AClickOnARemovedTileUnderAStaleHoverIsRefused) {
    Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "A1"}});
    Click(kP);
    ASSERT_EQ(Click(kQ), ClickOutcome::Removed);
    // The removed kQ keeps its A1 in the code grid and would match kR by code alone, so the
    // refusal has to come from the tile no longer standing. The count stays at 3 - 2 = 1.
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
    // Puts the cover pair back, so the count returns from 2 to 4 while kUnder remains selected
    // under its cover. The click on kW must then test the freedom of kW alone, which brings the
    // count to 2 again.
    ASSERT_TRUE(UndoLastMove(board, play));  // the cover is back on the selected tile
    EXPECT_EQ(play.Selection.active, kTrue);
    EXPECT_EQ(Click(kW), ClickOutcome::Removed);
    EXPECT_FALSE(OnBoard(kUnder));
    EXPECT_FALSE(OnBoard(kW));
    EXPECT_TRUE(OnBoard(kCover));
    EXPECT_EQ(board.TilesLeft, 2);
}

TEST_F(Hand, UndoTakesBackTheNewestPairNotUndoneYet) {
    Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "V2"}, {kS, "V2"}, {kT, "F1"}, {kU, "F4"}, {kV, "D3"}, {kW, "D3"}});
    // A failed ASSERT leaves just this lambda, not the test, so the steps after it would still
    // run. ASSERT also requires the lambda to return void.
    auto remove = [&](const Anchor& a, const Anchor& b) {
        ASSERT_EQ(Click(a), ClickOutcome::Selected);
        ASSERT_EQ(Click(b), ClickOutcome::Removed);
    };
    remove(kP, kQ);
    remove(kR, kS);
    remove(kT, kU);
    ASSERT_TRUE(UndoLastMove(board, play));  // kT, kU back
    ASSERT_TRUE(UndoLastMove(board, play));  // kR, kS back
    // This removal is appended as record 4, behind the spent records 2 and 3. The next undo takes
    // back record 4, and the one after that has to skip 3 and 2 to reach record 1.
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
    // The placeholder plus four removals; the three undos took nothing off the stack. The tile
    // count went 8, 2, 6, 4 and back to 6.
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
    // Wiping both codes proves that undo restores them from the record, not merely by leaving the
    // code grid alone.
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
    // The stack holds just its placeholder entry, which must not be taken for a move.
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

// What undo and redo leave on the board: anchors, targets, codes, counters and the pool.
struct BoardPicture {
    std::vector<bool> onBoard, visible;
    std::vector<TileCode> codes;
    int16_t tilesLeft;
    std::vector<int16_t> pool;
    bool operator==(const BoardPicture&) const = default;
};

class UndoRedo : public Hand {
protected:
    void SetUp() override {
        Lay({{kP, "A1"}, {kQ, "A1"}, {kR, "V2"}, {kS, "V2"}, {kT, "F1"}, {kU, "F4"}, {kV, "D3"}, {kW, "D3"}});
        // Set after Lay, which builds a new board. Clicks, undo and redo should leave these pair
        // numbers alone, and a picture would show a change.
        board.PairPool = {3, 9, 40};
    }
    // A failed ASSERT ends this helper but not the calling test.
    void Remove(const Anchor& a, const Anchor& b) {
        ASSERT_EQ(Click(a), ClickOutcome::Selected);
        ASSERT_EQ(Click(b), ClickOutcome::Removed);
    }
    BoardPicture Picture() const {
        BoardPicture pic{{}, {}, {}, board.TilesLeft, board.PairPool};
        // The fixed order of anchors lets two pictures be compared entry by entry.
        for (const Anchor& a : {kP, kQ, kR, kS, kT, kU, kV, kW}) {
            pic.onBoard.push_back(OnBoard(a));
            pic.visible.push_back(TargetVisible(a));
            pic.codes.push_back(board.TileGrid.at(a.x, a.y, a.layer));
        }
        return pic;
    }
};

TEST_F(UndoRedo, RedoTakesTheUndonePairsOffAgainNewestUndoFirst) {
    Remove(kP, kQ);
    Remove(kR, kS);
    const BoardPicture afterTwo = Picture();
    Remove(kT, kU);
    const BoardPicture afterThree = Picture();
    ASSERT_TRUE(UndoLastMove(board, play));  // kT, kU back
    ASSERT_TRUE(UndoLastMove(board, play));  // kR, kS back
    EXPECT_EQ(board.TilesLeft, 6);
    ASSERT_EQ(play.RedoList.size(), 2u);

    // The pair undone last comes off first, so the board passes through the same states as in the
    // original play: afterTwo, then afterThree.
    ASSERT_TRUE(RedoLastUndo(board, play));  // kR, kS off again
    EXPECT_EQ(Picture(), afterTwo);
    ASSERT_TRUE(RedoLastUndo(board, play));  // kT, kU off again
    EXPECT_EQ(Picture(), afterThree);
    EXPECT_FALSE(RedoLastUndo(board, play));
    EXPECT_EQ(Picture(), afterThree);

    // Each redo is a removal on the history: undo takes the redone pairs back in turn.
    ASSERT_EQ(play.UndoStack.size(), 6u);
    const UndoRecord& last = play.UndoStack.back();
    EXPECT_EQ((Anchor{last.x1, last.y1, last.layer1}), kT);
    EXPECT_EQ((Anchor{last.x2, last.y2, last.layer2}), kU);
    EXPECT_EQ(last.code1, "F1");
    EXPECT_EQ(last.code2, "F4");
    EXPECT_EQ(last.target1, target.at(kT));
    ASSERT_TRUE(UndoLastMove(board, play));
    EXPECT_TRUE(OnBoard(kT));
    EXPECT_TRUE(OnBoard(kU));
    EXPECT_EQ(board.TilesLeft, 4);
    EXPECT_EQ(board.TileGrid.at(kU.x, kU.y, kU.layer), "F4");
}

TEST_F(UndoRedo, ANewRemovalEmptiesTheRedoList) {
    Remove(kP, kQ);
    Remove(kR, kS);
    ASSERT_TRUE(UndoLastMove(board, play));
    ASSERT_TRUE(UndoLastMove(board, play));
    // Removes a pair that was not among the undone ones. Play has now branched, so the two pairs
    // waiting for redo are dropped, and the count is 8 - 4 + 4 - 2 = 6.
    Remove(kV, kW);
    EXPECT_TRUE(play.RedoList.empty());
    const BoardPicture before = Picture();
    EXPECT_FALSE(RedoLastUndo(board, play));
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(board.TilesLeft, 6);
}

TEST_F(UndoRedo, ClicksThatRemoveNothingKeepTheRedoList) {
    Remove(kP, kQ);
    ASSERT_TRUE(UndoLastMove(board, play));
    // Selecting, refusing and deselecting leave the board as it was, so the undone pair must still
    // be there to redo afterwards.
    Click(kR);  // select
    Click(kT);  // refused
    Click(kV);  // select
    Click(kV);  // deselect
    ASSERT_TRUE(RedoLastUndo(board, play));
    EXPECT_FALSE(OnBoard(kP));
    EXPECT_FALSE(OnBoard(kQ));
}

TEST_F(UndoRedo, RedoEndsTheSelectionAndDropsAHintOnItsPair) {
    Remove(kP, kQ);
    ASSERT_TRUE(UndoLastMove(board, play));
    // kR is not part of the pair about to be redone, yet its selection must end. Undo differs
    // here: it keeps the selection.
    ASSERT_EQ(Click(kR), ClickOutcome::Selected);
    // Just one hinted tile, kQ, belongs to the redone pair; that is enough to drop the hint.
    play.HintPair = HintPair{kQ.x, kQ.y, kQ.layer, kW.x, kW.y, kW.layer, kTrue};
    ASSERT_TRUE(RedoLastUndo(board, play));
    EXPECT_EQ(play.Selection.active, kFalse);
    EXPECT_EQ(play.HintPair.shown, kFalse);
    ASSERT_TRUE(UndoLastMove(board, play));
    play.HintPair = HintPair{kV.x, kV.y, kV.layer, kW.x, kW.y, kW.layer, kTrue};
    ASSERT_TRUE(RedoLastUndo(board, play));
    EXPECT_EQ(play.HintPair.shown, kTrue);  // a hint on other tiles stays
}

}  // namespace
}  // namespace kw
