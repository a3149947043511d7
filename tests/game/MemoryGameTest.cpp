// "Geheugenspelletje": the memory start of both levels, the turning of cards, the matches by
// exact code and the end into the level's score table.
#include <gtest/gtest.h>

#include <array>

#include "render/ClickTargets.h"
#include "store/Ranking.h"
#include "store/ScoreFile.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

// The hard layout has six cards, so that the two levels are told apart by their boards.
const std::vector<Anchor> kSixCards{{1, 1, 1}, {5, 1, 1}, {9, 1, 1}, {13, 1, 1}, {17, 1, 1}, {21, 1, 1}};

// Writes both layouts before the program is loaded. The helpers name a card by its index in
// kFourFreeTiles, so they fit only a board laid out from those four anchors.
class MemoryGame : public GameTest {
public:
    MemoryGame() {
        WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
        WriteLayout("Memory Moeilijk.lay", kSixCards);
    }
    // Level 0 starts the easy layout and level 1 the hard one.
    void Start(int level = 0) {
        Load();
        MenuClick(p, MenuCommand::Memory, level);
    }
    // Codes of the four cards of the easy layout, chosen by the test.
    void SetCodes(const std::array<const char*, 4>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const Anchor& a = kFourFreeTiles[i];
            // Must follow Start, whose deal would replace these codes, and come before the first
            // Turn, since the record of a turned card carries a code of its own.
            p.board.TileGrid.at(a.x, a.y, a.layer) = codes[i];
        }
    }
    // Gives the click target at the centre of the card's face, or 0 when nothing is hit there.
    int TargetOf(int card) const {
        const auto [x, y] = FaceCentre(kFourFreeTiles[static_cast<std::size_t>(card)]);
        return HitTest(p.play.imgBlokje, x, y);
    }
    void Turn(int card) { Click(kFourFreeTiles[static_cast<std::size_t>(card)]); }
    const MemoryCard& First() const { return p.game.MemoryTurn.First; }
    const MemoryCard& Second() const { return p.game.MemoryTurn.Second; }
    // A single card lying face up is kept in First, whichever click turned it, while Second stays
    // empty. Position, code and target are checked together because the next click is judged
    // against this record.
    void ExpectFaceUp(int card) const {
        const Anchor& a = kFourFreeTiles[static_cast<std::size_t>(card)];
        EXPECT_EQ(First().Turned, kTrue);
        EXPECT_EQ(First().X, a.x);
        EXPECT_EQ(First().Y, a.y);
        EXPECT_EQ(First().Layer, a.layer);
        EXPECT_EQ(First().Code, p.board.TileGrid.at(a.x, a.y, a.layer));
        EXPECT_EQ(First().Target, TargetOf(card));
        EXPECT_EQ(Second().Turned, kFalse);
    }
};

struct LevelCase {
    int index;
    int16_t tiles;
};

class MemoryLevel : public MemoryGame, public ::testing::WithParamInterface<LevelCase> {};

// The expected board size tells the levels apart, and the remaining checks hold for both.
TEST_P(MemoryLevel, StartsOnItsLayoutWithoutAMoveCountOrTimeBar) {
    Load();
    // A timed game runs first, so its time bar, chances and extra timer are really there for the
    // memory start to switch off.
    MenuClick(p, MenuCommand::Tijdslimiet, 2);
    MenuClick(p, MenuCommand::Memory, GetParam().index);
    const MainWindowModel& m = p.frmKwintel;
    EXPECT_EQ(p.game.GameMode, kModeMemory);
    EXPECT_EQ(p.game.MemoryDifficulty, GetParam().index);
    EXPECT_EQ(p.board.TilesLeft, GetParam().tiles);
    // Element 0 belongs to no card, as 0 is the answer for a miss; four cards therefore give five
    // elements.
    EXPECT_EQ(p.play.imgBlokje.size(), static_cast<std::size_t>(GetParam().tiles + 1));
    EXPECT_FALSE(m.lblAantalZetten.visible || m.lblAantalZetten2.visible);
    EXPECT_TRUE(m.lblAantalBlokjes.visible && m.lblTijd.visible);
    EXPECT_FALSE(m.picTijdbalk.visible || m.lblKansen.visible || m.lblKansen2.visible);
    EXPECT_TRUE(m.tmrSpelen.enabled && m.tmrTijd.enabled);
    EXPECT_EQ(m.tmrSpelen.interval, 50);
    EXPECT_FALSE(m.tmrTijdSpel.enabled);
    EXPECT_EQ(p.game.GameChances, 30);  // left as the timed game set them
    EXPECT_EQ(p.game.TimeLimitCode, 0);
    Tick();
    EXPECT_TRUE(MessagesTitled("SPEL UIT !").empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, MemoryLevel, ::testing::Values(LevelCase{0, 4}, LevelCase{1, 6}));

// Card 2 has the code of card 0. As card 0 was turned back before, turning card 2 must not make a
// pair, and all four cards stay.
TEST_F(MemoryGame, TheFaceUpCardClickedAgainTurnsBackAndTheNextClickStartsANewTurn) {
    Start();
    SetCodes({"A1", "B2", "A1", "B2"});
    Turn(0);
    ExpectFaceUp(0);
    Turn(0);
    EXPECT_EQ(First().Turned, kFalse);
    EXPECT_EQ(Second().Turned, kFalse);
    Turn(2);
    ExpectFaceUp(2);
    EXPECT_EQ(p.board.TilesLeft, 4);
}

// Two cards of one code in one column are two cards: the second takes both off the board.
TEST_F(MemoryGame, TwoEqualCardsInOneColumnAreAPair) {
    const std::vector<Anchor> columns{{3, 1, 1}, {3, 5, 1}, {9, 1, 1}, {9, 5, 1}};
    // Replaces the easy layout before Start reads it.
    WriteLayout("Memory Gemakkelijk.lay", columns);
    Start();
    const char* codes[] = {"A1", "A1", "B2", "B2"};
    for (std::size_t i = 0; i < columns.size(); ++i)
        p.board.TileGrid.at(columns[i].x, columns[i].y, columns[i].layer) = codes[i];
    Click(columns[0]);
    // The two cards share x = 3 and layer 1 and differ only in y, 1 against 5. A check for "the
    // same card again" that left out y would turn the first one back here instead of taking the
    // pair.
    Click(columns[1]);
    EXPECT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.board.CellGrid.at(3, 1, 1), 0);
    EXPECT_EQ(p.board.CellGrid.at(3, 5, 1), 0);
    EXPECT_EQ(First().Turned, kFalse);
}

// After a mismatch the second card moves into First and the earlier one is face down again, so the
// next click is compared with the newer card.
TEST_F(MemoryGame, ACardOfAnotherCodeBecomesTheOnlyFaceUpCard) {
    Start();
    SetCodes({"A1", "B2", "A1", "B2"});
    Turn(0);
    Turn(1);
    ExpectFaceUp(1);
    EXPECT_EQ(p.board.TilesLeft, 4);
    for (std::size_t i = 1; i < p.play.imgBlokje.size(); ++i) EXPECT_TRUE(p.play.imgBlokje[i].visible) << i;
}

TEST_F(MemoryGame, TurningCardsPlaysNoSound) {
    Start();
    SetCodes({"A1", "B2", "A1", "B2"});
    // Cleared after the start, so only sounds of the turns are counted.
    fakes.audio.waves.clear();
    Turn(0);
    Turn(1);
    // Covers the third way a turn can end: up, mismatch, and now back down.
    Turn(1);
    EXPECT_TRUE(fakes.audio.waves.empty());
}

struct MatchCase {
    const char* first;
    const char* second;
    bool match;
};

// Each case puts its two codes on cards 0 and 2 of the easy layout.
class MemoryMatch : public MemoryGame, public ::testing::WithParamInterface<MatchCase> {};

// Only equal codes match: flowers and seasons, which pair by suit in the normal game, do not.
TEST_P(MemoryMatch, TwoCardsMatchOnlyByTheirExactCode) {
    Start();
    // X1 and X2 differ from each other and from the tested codes, so cards 1 and 3 cannot take
    // part in a match.
    SetCodes({GetParam().first, "X1", GetParam().second, "X2"});
    fakes.audio.waves.clear();
    Turn(0);
    Turn(2);
    const Anchor& a = kFourFreeTiles[0];
    const Anchor& b = kFourFreeTiles[2];
    if (!GetParam().match) {
        // Without a match the second card is the one left face up, and nothing leaves the board.
        ExpectFaceUp(2);
        EXPECT_EQ(p.board.TilesLeft, 4);
        EXPECT_EQ(p.board.CellGrid.at(a.x, a.y, a.layer), 1);
        EXPECT_TRUE(fakes.audio.waves.empty());
        return;
    }
    EXPECT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.board.CellGrid.at(a.x, a.y, a.layer), 0);
    EXPECT_EQ(p.board.CellGrid.at(b.x, b.y, b.layer), 0);
    // Taken after the removal: the targets of the pair no longer answer, while those of the other
    // two cards still do.
    const std::array<int, 4> targets{TargetOf(0), TargetOf(1), TargetOf(2), TargetOf(3)};
    EXPECT_EQ(targets[0], 0);  // hidden: nothing is hit there any more
    EXPECT_EQ(targets[2], 0);
    EXPECT_GT(targets[1], 0);
    EXPECT_GT(targets[3], 0);
    EXPECT_EQ(First().Turned, kFalse);
    EXPECT_EQ(Second().Turned, kFalse);
    EXPECT_EQ(p.board.TileGrid.at(a.x, a.y, a.layer), GetParam().first);  // the codes stay
    // One sound for the pair, not one per card.
    ASSERT_EQ(fakes.audio.waves.size(), 1u);
    EXPECT_EQ(fakes.audio.waves[0].filename(), "Verwijder.wav");
    Turn(0);  // the taken card's target is gone: a click there turns nothing
    EXPECT_EQ(First().Turned, kFalse);
}

// F1 with F1 matches while F1 with F3 does not, and "a1" against "A1" shows that upper and lower
// case count as different codes.
INSTANTIATE_TEST_SUITE_P(Codes, MemoryMatch,
                         ::testing::Values(MatchCase{"A1", "A1", true}, MatchCase{"F1", "F3", false},
                                           MatchCase{"S2", "S4", false}, MatchCase{"F1", "F1", true},
                                           MatchCase{"A1", "A2", false}, MatchCase{"a1", "A1", false}));

// The pair is turned and taken with the pause switched on, so the pause does not block clicks in
// this mode.
TEST_F(MemoryGame, ClicksDuringAPauseStillTurnCards) {
    Start();
    SetCodes({"A1", "B2", "A1", "B2"});
    MenuClick(p, MenuCommand::Pauze);
    Turn(0);
    Turn(2);
    EXPECT_EQ(p.board.TilesLeft, 2);
}

TEST_F(MemoryGame, UndoAndHintDoNothing) {
    Start();
    SetCodes({"A1", "B2", "A1", "B2"});
    Turn(0);
    Turn(2);
    Tick();
    // A pair has just been taken, so an undo that worked would bring the count back from 2 to 4.
    MenuClick(p, MenuCommand::Ongedaan);
    MenuClick(p, MenuCommand::Hint);
    EXPECT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.play.HintsUsed, 0);
    EXPECT_EQ(p.play.HintPair.shown, kFalse);
}

struct EndCase {
    int level;
};

class MemoryEnd : public MemoryGame, public ::testing::WithParamInterface<EndCase> {};

// The tables begin with different times, 61 and 62, so the first time in the list shows which of
// them was opened.
TEST_P(MemoryEnd, TheLastPairEndsTheGameIntoTheLevelsTable) {
    WriteScoreValue(p.paths.ScoreFile(), "Memory Gemakkelijk", PlaceKey(1), ScoreValue("Ans", 61, "0", "01/01/2026"));
    WriteScoreValue(p.paths.ScoreFile(), "Memory Moeilijk", PlaceKey(1), ScoreValue("Bob", 62, "0", "01/01/2026"));
    // The hard layout gets the same four cards here, so that SetCodes and Turn work for both
    // levels.
    WriteLayout("Memory Moeilijk.lay", kFourFreeTiles);
    Start(GetParam().level);
    SetCodes({"A1", "B2", "A1", "B2"});
    Turn(0);
    Turn(2);
    Tick();
    // With one pair left, a pass of the play loop must not open the score window yet.
    EXPECT_TRUE(fakes.dialogs.modals.empty());
    Turn(3);
    // Card 1 is turned last, so the mouse is left resting on its place for the check below.
    Turn(1);
    ASSERT_EQ(p.board.TilesLeft, 0);
    Tick();
    // The mouse rests where the last card lay: the empty field shows no mark there.
    ASSERT_EQ(p.play.Hover.valid, kTrue);
    // A valid hover and a colour other than 0 are required first, so that the check for unmarked
    // tiles does not pass merely because no mark was due.
    ASSERT_NE(p.settings.SelectionColour, 0);
    for (const TileLook& look : p.sprites.painted) ASSERT_EQ(look.parts, 0);
    EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmScores2});
    EXPECT_EQ(p.scores.TopTimes[0], GetParam().level == 0 ? 61 : 62);
    EXPECT_FALSE(GameTimersRunning());
}

INSTANTIATE_TEST_SUITE_P(Levels, MemoryEnd,
                         ::testing::Values(EndCase{0}, EndCase{1}));

}  // namespace
}  // namespace kw::test
