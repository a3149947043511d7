// The normal start, the one-way switch of the game controls, the play loop with its messages
// and its end, the clock and the start prompt.
#include <gtest/gtest.h>

#include "render/BoardPainter.h"
#include "board/Deal.h"
#include "store/Ranking.h"
#include "store/ScoreFile.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

using NormalGame = GameTest;

// Checks everything the first start switches on, and also that the start prompt and its timer are
// gone. Tests call it after starts, failed starts and finished games alike, because none of these
// may switch the controls back.
void ExpectGameControlsOn(const MainWindowModel& m) {
    for (const MenuItem* item : {&m.mnuInstellingen, &m.mnuKeuzeMuziek2, &m.mnuOngedaan, &m.mnuOpnieuw, &m.mnuHint,
                                 &m.mnuTekstTonen, &m.mnuPauze, &m.mnuScores, &m.mnuHelp}) {
        EXPECT_TRUE(item->enabled) << item->caption;
    }
    for (const Button* b : {&m.cmdOngedaan, &m.cmdTekstTonen, &m.cmdHint, &m.cmdPauze, &m.cmdHelp, &m.cmdScores}) {
        EXPECT_TRUE(b->visible && b->enabled) << b->toolTip;
    }
    EXPECT_TRUE(m.Line1.visible);
    EXPECT_TRUE(m.Line2.visible);
    EXPECT_FALSE(m.lblStart.visible);
    EXPECT_FALSE(m.tmrNieuwSpel.enabled);
}

// A normal start must set every value a game of another kind could have left behind.
TEST_F(NormalGame, StartDealsTheLayoutAndRunsTheGame) {
    Load();
    // These values differ from what a normal start sets, so each check below proves a reset: 0
    // becomes 999, 30 becomes 0, 77 becomes 0 and the flag is cleared.
    p.game.TimeLimitCode = 0;
    p.game.GameChances = 30;
    p.game.ElapsedSeconds = 77;
    p.game.NoMovesShown = kTrue;
    MenuClick(p, MenuCommand::NieuwSpel);
    const MainWindowModel& m = p.frmKwintel;
    ExpectGameControlsOn(m);
    EXPECT_EQ(p.game.GameMode, kModeNormal);
    EXPECT_EQ(p.game.TimeLimitCode, 999);
    EXPECT_EQ(p.game.GameChances, 0);
    EXPECT_EQ(p.game.ChancesLeft, 0);
    EXPECT_EQ(p.game.ElapsedSeconds, 0);
    EXPECT_EQ(p.game.NoMovesShown, kFalse);
    EXPECT_EQ(p.board.TilesLeft, 4);
    for (const Anchor& a : kFourFreeTiles) EXPECT_FALSE(p.board.TileGrid.at(a.x, a.y, a.layer).empty());
    // Four tiles and element 0, which belongs to no tile.
    EXPECT_EQ(p.play.imgBlokje.size(), 5u);
    EXPECT_TRUE(m.tmrSpelen.enabled);
    EXPECT_EQ(m.tmrSpelen.interval, 50);
    EXPECT_TRUE(m.tmrTijd.enabled);
    EXPECT_FALSE(m.tmrTijdSpel.enabled);
    for (const Label* l : {&m.lblAantalBlokjes, &m.lblAantalBlokjes2, &m.lblAantalZetten, &m.lblAantalZetten2,
                           &m.lblTijd, &m.lblTijd2}) {
        EXPECT_TRUE(l->visible) << l->caption;
    }
    // The time bar and the chances belong to the timed game and stay hidden here.
    EXPECT_FALSE(m.picTijdbalk.visible);
    EXPECT_FALSE(m.lblKansen.visible);
    EXPECT_FALSE(m.lblKansen2.visible);
}

// A new game over a running one stops the clock and the play loop and starts them again in
// the same handler: the timers behind them start their intervals anew (the stop is counted),
// so the new game's first second is a whole one.
TEST_F(NormalGame, ANewGameOverARunningOneRestartsTheClock) {
    Load();
    MenuClick(p, MenuCommand::NieuwSpel);
    const MainWindowModel& m = p.frmKwintel;
    // These are copies taken before the second start, whereas m refers to the live window; that is
    // what makes the comparison of the counts below possible.
    const Timer clock = m.tmrTijd, loop = m.tmrSpelen;
    ASSERT_TRUE(clock.enabled && loop.enabled);
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_TRUE(m.tmrTijd.enabled && m.tmrSpelen.enabled);
    // Being enabled looks the same for a timer that was restarted and one that was never touched.
    // Only the higher count of stops tells them apart.
    EXPECT_GT(m.tmrTijd.stops, clock.stops);
    EXPECT_GT(m.tmrSpelen.stops, loop.stops);
}

TEST_F(NormalGame, StartEndsAPauseAndTheOldGameState) {
    Load();
    MenuClick(p, MenuCommand::NieuwSpel);
    // The state of a pause is set by hand in all four places that show it, so that a start which
    // forgot one of them would be noticed.
    p.game.Paused = kTrue;
    p.frmKwintel.lblPauze.visible = true;
    p.frmKwintel.tmrPauze.enabled = true;
    p.frmKwintel.mnuPauze.checked = true;
    // The selection comes from a real click and is required to exist, so that its disappearance
    // after the new start means something.
    Click(kFourFreeTiles[0]);
    ASSERT_EQ(p.play.Selection.active, kTrue);
    p.play.HintPair.shown = kTrue;
    p.play.HintsUsed = 3;
    p.game.MemoryTurn.First.Turned = kTrue;
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_EQ(p.game.Paused, kFalse);
    EXPECT_FALSE(p.frmKwintel.lblPauze.visible);
    EXPECT_FALSE(p.frmKwintel.tmrPauze.enabled);
    EXPECT_FALSE(p.frmKwintel.mnuPauze.checked);
    EXPECT_EQ(p.play.Selection.active, kFalse);
    EXPECT_EQ(p.play.HintPair.shown, kFalse);
    EXPECT_EQ(p.play.HintsUsed, 0);
    EXPECT_EQ(p.game.MemoryTurn.First.Turned, kFalse);
    // A fresh game begins with exactly one entry on the undo stack, whatever the old game had put
    // there.
    EXPECT_EQ(p.play.UndoStack.size(), 1u);
    EXPECT_EQ(p.play.imgBlokje.size(), 5u);  // the old targets replaced, not added to
}

// A start that fails leaves no game behind: messages shown, timers off, no click targets,
// the bare background on the field.
class FailedStart : public GameTest {
protected:
    // A game runs and has drawn a frame; then the layout file is replaced and a new start made.
    void RunningGameThenStart(const std::string& layoutBytes) {
        Load();
        MenuClick(p, MenuCommand::NieuwSpel);
        Tick();
        // The field must differ from the bare background here, or finding the background after the
        // failed start would prove nothing. A failing ASSERT in this helper ends only the helper;
        // the calling test goes on.
        ASSERT_NE(ComposeField(p.sprites).pixels, p.sprites.picWissen.pixels);
        // The first start is over, so a box found later belongs to the failed one.
        fakes.dialogs.messages.clear();
        // The file is replaced on disk while the game runs, and the second start has to read it
        // again to fail.
        WriteFile("Data2/Klassiek.lay", layoutBytes);
        MenuClick(p, MenuCommand::NieuwSpel);
    }
    void ExpectNoGameRunning() {
        EXPECT_FALSE(GameTimersRunning());
        // Only element 0 remains, so no place on the field can be hit.
        EXPECT_EQ(p.play.imgBlokje.size(), 1u);
        EXPECT_EQ(ComposeField(p.sprites).pixels, p.sprites.picWissen.pixels);
        EXPECT_EQ(p.play.FreeTiles.size(), 0);
        // The first start succeeded and switched the controls on; the failure of the second must
        // leave them so.
        ExpectGameControlsOn(p.frmKwintel);
        // Help and its resume start nothing on that board.
        OpenHelp(p);
        cmdVerderClick(p);
        EXPECT_FALSE(GameTimersRunning());
    }
};

// The layout file is well formed, so it passes the reader and the fault appears only in the deal:
// three tiles make one pair and leave one over.
TEST_F(FailedStart, ADealThatFailsShowsItsMessageAndLeavesNoGame) {
    RunningGameThenStart(LayoutText("Drie", {{1, 1, 1}, {5, 1, 1}, {9, 1, 1}}));  // no last pair
    ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(fakes.dialogs.messages[0].text, kDealFailedText);
    EXPECT_EQ(fakes.dialogs.messages[0].icon, MessageIcon::Critical);
    ExpectNoGameRunning();
}

TEST_F(FailedStart, ARefusedLayoutShowsWhyAndLeavesNoGame) {
    // The third line has 4 characters where the reader wants 3400, so this start is refused before
    // any deal.
    RunningGameThenStart("kwintel\r\nProef\r\n0101\r\n");
    ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(fakes.dialogs.messages[0].title, "OEPS ! EEN FOUT !");
    EXPECT_EQ(fakes.dialogs.messages[0].icon, MessageIcon::Critical);
    // Only the file name is looked for here; the full wording in both languages is compared in
    // LayoutTextsTest.cpp.
    EXPECT_NE(fakes.dialogs.messages[0].text.find("Klassiek.lay"), std::string::npos);
    ExpectNoGameRunning();
}

// The settings keep a name in at most 65,535 bytes; a longer one would come back cut and
// keep its scores under a second table.
TEST_F(FailedStart, ALayoutWhoseNameTheSettingsCannotHoldIsRefused) {
    // One byte over the limit, with a grid of four free tiles that would start without trouble, so
    // the name is the only thing to refuse.
    RunningGameThenStart(LayoutText(std::string(65536, 'x'), kFourFreeTiles));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
    const test::MessageCall& box = fakes.dialogs.messages[0];
    EXPECT_EQ(box.title, "OEPS ! EEN FOUT !");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_NE(box.text.find("\"Klassiek.lay\""), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("telt meer dan 65535 tekens"), std::string::npos) << box.text;
    ExpectNoGameRunning();
}

TEST_F(FailedStart, ALayoutNameWithAPathIsRefused) {
    // The file exists and is a complete layout just above Data2, so the refusal comes from the
    // path in the name and not from a missing or damaged file.
    WriteFile("Geheim.lay", LayoutText("Geheim", kFourFreeTiles));
    Load();
    p.settings.LayoutFile = "../Geheim.lay";
    MenuClick(p, MenuCommand::NieuwSpel);
    ASSERT_EQ(MessagesTitled("OEPS ! EEN FOUT !").size(), 1u);
    // No tile of that layout reached the board.
    EXPECT_EQ(p.board.TilesLeft, 0);
    EXPECT_FALSE(GameTimersRunning());
}

TEST_F(FailedStart, NoFrameIsPaintedWhileTheDealMessageIsOpen) {
    WriteLayout("Klassiek.lay", kFourFreeTiles);
    Load();
    MenuClick(p, MenuCommand::NieuwSpel);
    WriteLayout("Klassiek.lay", {{1, 1, 1}, {5, 1, 1}, {9, 1, 1}});
    // Starts as true, so the test also fails when no box opens and the function below is never
    // called.
    bool loopRanDuringBox = true;
    // Runs while the message is open. Both timers have to be off before the box is shown, since
    // the old game's loop could otherwise go on drawing behind it.
    dialogs.whileOpen = [&] { loopRanDuringBox = p.frmKwintel.tmrSpelen.enabled || p.frmKwintel.tmrTijd.enabled; };
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_FALSE(loopRanDuringBox);
}

// Nothing that happens after the first start switches the game controls back.
TEST_F(NormalGame, TheGameControlsStayOnWhateverFollows) {
    Load();
    MenuClick(p, MenuCommand::NieuwSpel);
    // The events run in this order on one program, each on the state the one before it left. The
    // end of the game therefore comes before the failed start, which replaces the layout file with
    // a single tile that cannot form a pair.
    const std::vector<std::pair<const char*, std::function<void()>>> events{
        {"help", [&] { OpenHelp(p); }},
        {"continue", [&] { cmdVerderClick(p); }},
        {"about", [&] { OpenAbout(p); }},
        {"about closed", [&] { AboutClose(p); }},
        {"end of game", [&] {
             // The four tiles carry one code, so clicking them in order takes the first two and
             // then the last two; the tick that follows ends the game.
             for (const Anchor& a : kFourFreeTiles) Click(a);
             Tick();
         }},
        {"failed start", [&] {
             WriteLayout("Klassiek.lay", {{1, 1, 1}});
             MenuClick(p, MenuCommand::NieuwSpel);
         }},
        {"start prompt tick", [&] { StartPromptBlink(p); }},
    };
    for (const auto& [name, event] : events) {
        event();
        // Names the event in the output should one of the checks fail; it holds until the end of
        // this round.
        SCOPED_TRACE(name);
        ExpectGameControlsOn(p.frmKwintel);
    }
}

TEST_F(NormalGame, TheClassicLayoutOfTheDataTreeStartsWithATargetPerTile) {
    // Copied before the program is loaded and the game started. overwrite_existing is needed
    // because copy_file reports an error when the target is already there.
    std::filesystem::copy_file(std::filesystem::path(KWINTEL_DATA_DIR) / "Data2" / "Klassiek.lay",
                               dir.path() / "Data2" / "Klassiek.lay",
                               std::filesystem::copy_options::overwrite_existing);
    LoadAndStart();
    ASSERT_EQ(p.board.TilesLeft, 144);
    // One target for each of the 144 tiles, and element 0.
    EXPECT_EQ(p.play.imgBlokje.size(), 145u);
    Tick();
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes.caption, "144");
    EXPECT_GT(p.game.MovesAvailable, 0);
    EXPECT_TRUE(MessagesTitled("SPEL UIT !").empty());
}

TEST_F(NormalGame, PlayLoopWritesTheStatusLabels) {
    LoadAndStart();
    // 125 seconds are 2 minutes and 5 seconds, shown as 00:02:05 after the next pass of the loop.
    p.game.ElapsedSeconds = 125;
    Tick();
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes.caption, "4");
    // Every pair of matching free tiles counts as a move, so four alike give 4 * 3 / 2 = 6.
    EXPECT_EQ(p.frmKwintel.lblAantalZetten.caption, "6");  // four free tiles of one code
    EXPECT_EQ(p.frmKwintel.lblTijd.caption, "00:02:05");
    EXPECT_EQ(p.game.MovesAvailable, 6);
}

TEST_F(NormalGame, NoMoveLeftIsToldOncePerGameAndTheGameGoesOn) {
    LoadAndStart();
    // Four different codes leave no pair, though all four tiles are still free.
    const char* codes[] = {"A1", "A2", "A3", "A4"};
    for (int i = 0; i < 4; ++i) {
        const Anchor& a = kFourFreeTiles[static_cast<std::size_t>(i)];
        p.board.TileGrid.at(a.x, a.y, a.layer) = codes[i];
    }
    p.shell.boardChanged = true;  // the codes changed as a deal changes them
    int ticksWhileOpen = 0;
    // The tick inside the box finds the same board without moves. The message must therefore be
    // marked as told before its box opens, or this tick would open another one inside the first.
    dialogs.whileOpen = [&] {
        ++ticksWhileOpen;
        Tick();  // the loop keeps running under the box
    };
    Tick();
    // A second pass after the box was closed stays silent too.
    Tick();
    const auto told = MessagesTitled("SPEL UIT !");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Er zijn geen zetten meer mogelijk !");
    EXPECT_EQ(told[0].icon, MessageIcon::Warning);
    // The function ran once, which again means that a single box was opened.
    EXPECT_EQ(ticksWhileOpen, 1);
    // Having no moves left does not end the game: the clock and the loop go on, so the player can
    // still undo.
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
    EXPECT_TRUE(p.frmKwintel.tmrTijd.enabled);
    EXPECT_EQ(p.game.NoMovesShown, kTrue);
}

// The message is told once for each time the moves run out, not once for the whole game, because
// an undo clears the mark.
TEST_F(NormalGame, AnUndoLetsTheNoMoveMessageComeAgain) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    // The first pair is gone and two tiles are left, of which one gets a code of its own on the
    // next lines, so no move remains.
    Click(kFourFreeTiles[1]);
    const Anchor& third = kFourFreeTiles[2];
    p.board.TileGrid.at(third.x, third.y, third.layer) = "V9";  // the last two no longer match
    Tick();
    ASSERT_EQ(MessagesTitled("SPEL UIT !").size(), 1u);
    MenuClick(p, MenuCommand::Ongedaan);
    EXPECT_EQ(p.game.NoMovesShown, kFalse);
    Tick();  // moves again: silent
    EXPECT_EQ(MessagesTitled("SPEL UIT !").size(), 1u);
    // Taking the same pair again leads back to the position without moves, and the count of
    // messages goes from 1 to 2.
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    Tick();
    EXPECT_EQ(MessagesTitled("SPEL UIT !").size(), 2u);
}

// The last click only empties the board. The play loop notices it on its next pass, draws the
// empty field, stops the timers and then opens the score window.
TEST_F(NormalGame, TheLastPairEndsTheGameOnTheNextTickWithTheScoreWindow) {
    LoadAndStart();
    for (const Anchor& a : kFourFreeTiles) Click(a);
    ASSERT_EQ(p.board.TilesLeft, 0);
    EXPECT_TRUE(fakes.dialogs.modals.empty());
    // Starts as false, so the check also fails when the score window never opens.
    bool timersStoppedFirst = false;
    // Looks at the timers at the moment the window opens. A loop still running then would find the
    // empty board again behind the window.
    fakes.dialogs.onModal[ModalWindow::frmScores2] = [&] { timersStoppedFirst = !GameTimersRunning(); };
    Tick();
    EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmScores2});
    EXPECT_TRUE(timersStoppedFirst);
    // An empty board has no moves either, but it is a won game and must not bring the message for
    // a lost one.
    EXPECT_TRUE(MessagesTitled("SPEL UIT !").empty());
    EXPECT_EQ(ComposeField(p.sprites).pixels, p.sprites.picWissen.pixels);  // the empty board was drawn
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes.caption, "0");
    EXPECT_EQ(p.game.GameMode, kModeNormal);
    ExpectGameControlsOn(p.frmKwintel);
    // Undo and redo stay enabled with the other game controls, and on the won board they do
    // nothing: the game is over.
    const uint64_t field = p.sprites.fieldVersion;
    // The pairs taken are still in the game's past, so an undo that worked would put tiles back on
    // the board.
    for (MenuCommand c : {MenuCommand::Ongedaan, MenuCommand::Opnieuw}) MenuClick(p, c);
    Tick();
    EXPECT_EQ(p.board.TilesLeft, 0);
    // An unchanged version means that the field was not drawn again, neither by the two commands
    // nor by the tick.
    EXPECT_EQ(p.sprites.fieldVersion, field);
    // The extra tick did not open a second score window for the same game.
    EXPECT_EQ(fakes.dialogs.modals.size(), 1u);
}

// Each table holds other times, so the ten times of the result window show which table
// the won game was ranked against.
TEST_F(NormalGame, AWonGameGoesToTheTableOfTheCurrentLayout) {
    LoadAndStart();
    const std::filesystem::path file = p.paths.ScoreFile();
    // The slower time stands at place 1 and the faster at place 2, so the expected list, 100
    // before 300, also shows that the times are sorted.
    WriteScoreValue(file, p.settings.LayoutName, PlaceKey(1), ScoreValue("Ans", 300, "0", "01/01/2026"));
    WriteScoreValue(file, p.settings.LayoutName, PlaceKey(2), ScoreValue("Bob", 100, "1", "02/01/2026"));
    WriteScoreValue(file, "Memory Gemakkelijk", PlaceKey(1), ScoreValue("Cor", 61, "0", "01/01/2026"));
    WriteScoreValue(file, "Memory Moeilijk", PlaceKey(1), ScoreValue("Dik", 62, "0", "01/01/2026"));
    // 7 is lower than any time in the layout's own table; it would come first if another table
    // were read.
    WriteScoreValue(file, "Ander", PlaceKey(1), ScoreValue("Eva", 7, "0", "01/01/2026"));
    // The 42 seconds of the won game are not in the expected list, which holds just the times
    // already stored in the file.
    p.game.ElapsedSeconds = 42;
    for (const Anchor& a : kFourFreeTiles) Click(a);
    Tick();
    EXPECT_NE(ReadBytes(file).find("[" + p.settings.LayoutName + "]"), std::string::npos);
    ASSERT_EQ(fakes.dialogs.modals.size(), 1u);
    TopTimeList expected;
    // The places without a stored score hold EmptyTime.
    expected.fill(EmptyTime);
    expected[0] = 100;
    expected[1] = 300;
    EXPECT_EQ(p.scores.TopTimes, expected);
}

// The tile under the mouse belonged to the old game: a click before the mouse moves again
// selects nothing on the new board.
TEST_F(NormalGame, ANewGameForgetsTheTileUnderTheMouse) {
    // Both the normal and the timed start have to forget the tile, so each is tried on a program
    // loaded anew.
    for (MenuCommand start : {MenuCommand::NieuwSpel, MenuCommand::Tijdslimiet}) {
        LoadAndStart();
        const auto [x, y] = FaceCentre(kFourFreeTiles[1]);
        // Moving the mouse over the tile is what fills Hover; the check that follows makes sure
        // there is something to forget.
        PlayFieldMouseMove(p, x, y);
        ASSERT_EQ(p.play.Hover.valid, kTrue);
        MenuClick(p, start, 0);
        EXPECT_EQ(p.play.Hover.valid, kFalse) << static_cast<int>(start);
    }
    PlayFieldClick(p, 0, 0);
    EXPECT_EQ(p.play.Selection.active, kFalse);
}

// An empty board would normally end the game with the score window. In the stopping mode the loop
// must leave before that, and before it draws.
TEST_F(NormalGame, PlayLoopDoesNothingWhileTheProgramStops) {
    LoadAndStart();
    p.game.GameMode = kModeStopping;
    p.board.TilesLeft = 0;
    const Surface before = ComposeField(p.sprites);
    // Called directly and not through the timer, so the mode alone decides that nothing happens.
    PlayLoopTick(p);
    EXPECT_TRUE(fakes.dialogs.modals.empty());
    EXPECT_EQ(ComposeField(p.sprites).pixels, before.pixels);
}

// Ticks are sent to timers that are switched off. Neither the clock nor the play loop may act on
// them.
TEST_F(NormalGame, ADisabledTimerDoesNotTick) {
    LoadAndStart();
    StopGameTimers(p);
    p.game.ElapsedSeconds = 5;
    TimerTick(p, MainTimer::tmrTijd);
    // Clicks still take the tiles, so the board is empty and only the stopped loop keeps the score
    // window from opening.
    for (const Anchor& a : kFourFreeTiles) Click(a);
    Tick();
    EXPECT_EQ(p.game.ElapsedSeconds, 5);
    EXPECT_TRUE(fakes.dialogs.modals.empty());
}

TEST_F(NormalGame, ClockCountsSeconds) {
    LoadAndStart();
    for (int i = 0; i < 3; ++i) TimerTick(p, MainTimer::tmrTijd);
    EXPECT_EQ(p.game.ElapsedSeconds, 3);
    // The timer only counts; the label is written by the play loop, so a pass of the loop is
    // needed before reading it.
    Tick();
    EXPECT_EQ(p.frmKwintel.lblTijd.caption, "00:00:03");
}

TEST_F(NormalGame, StartPromptBlinksRedAndDarkBlue) {
    Load();
    EXPECT_EQ(p.frmKwintel.lblStart.foreColor, 0xFF0000u);
    // The prompt starts at 0xFF0000, so the first tick gives the other colour and three ticks end
    // on that colour again.
    const uint32_t expected[] = {0x0000C0, 0xFF0000, 0x0000C0};
    for (uint32_t colour : expected) {
        TimerTick(p, MainTimer::tmrNieuwSpel);
        EXPECT_EQ(p.frmKwintel.lblStart.foreColor, colour);
    }
    // A colour that is neither of the two leads back to 0xFF0000, from which the blinking goes on
    // as usual.
    p.frmKwintel.lblStart.foreColor = 0x123456;
    StartPromptBlink(p);
    EXPECT_EQ(p.frmKwintel.lblStart.foreColor, 0xFF0000u);
}

// Plays no memory game: a normal game is turned into a finished memory game by hand, to check only
// which table the end of the loop picks.
TEST_F(NormalGame, MemoryGameTableIsChosenByItsDifficulty) {
    WriteScoreValue(p.paths.ScoreFile(), "Memory Gemakkelijk", PlaceKey(1), ScoreValue("Ans", 61, "0", "01/01/2026"));
    WriteScoreValue(p.paths.ScoreFile(), "Memory Moeilijk", PlaceKey(1), ScoreValue("Bob", 62, "0", "01/01/2026"));
    for (int difficulty : {0, 1}) {
        LoadAndStart();
        // The second round would otherwise still find the score window of the first one in the
        // list.
        fakes.dialogs.modals.clear();
        // The cells are emptied along with the count, so that the board and TilesLeft agree when
        // the loop looks at them.
        for (const Anchor& a : kFourFreeTiles) p.board.CellGrid.at(a.x, a.y, a.layer) = 0;
        p.board.TilesLeft = 0;
        p.game.GameMode = kModeMemory;
        p.game.MemoryDifficulty = difficulty;
        Tick();
        EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmScores2});
        // The mode is memory by now, and its end must go straight to the scores without the
        // message about missing moves.
        EXPECT_TRUE(MessagesTitled("SPEL UIT !").empty());
        EXPECT_EQ(p.scores.TopTimes[0], difficulty == 0 ? 61 : 62);
        EXPECT_FALSE(GameTimersRunning());
    }
}

}  // namespace
}  // namespace kw::test
