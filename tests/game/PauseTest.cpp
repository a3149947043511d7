// "Even pauzeren": the pause and its resume in each game, their cost in seconds, the blink,
// the starts that end a pause, the times without a game, and the resumes after help and the
// about window.
#include <gtest/gtest.h>

#include <functional>

#include "game/GameFixture.h"

namespace kw::test {
namespace {

class Pause : public GameTest {
public:
    Pause() {
        WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
        WriteLayout("Memory Moeilijk.lay", kFourFreeTiles);
    }
    void Toggle() { MenuClick(p, MenuCommand::Pauze); }
    void ExpectPaused(bool paused) const {
        const MainWindowModel& m = p.frmKwintel;
        EXPECT_EQ(p.game.Paused, paused ? kTrue : kFalse);
        EXPECT_EQ(m.lblPauze.visible, paused);
        EXPECT_EQ(m.tmrPauze.enabled, paused);
        EXPECT_EQ(m.mnuPauze.checked, paused);
    }
    void ExpectTimeBarShown(bool shown) const {
        const MainWindowModel& m = p.frmKwintel;
        EXPECT_EQ(m.picTijdbalk.visible, shown);
        EXPECT_EQ(m.lblKansen.visible, shown);
        EXPECT_EQ(m.lblKansen2.visible, shown);
    }
};

struct GameKind {
    const char* name;
    MenuCommand command;
    int index;
    bool timed;
};

const GameKind kGames[] = {
    {"normal", MenuCommand::NieuwSpel, 0, false},
    {"timed", MenuCommand::Tijdslimiet, 0, true},
    {"memory", MenuCommand::Memory, 0, false},
};

class PauseEachGame : public Pause, public ::testing::WithParamInterface<GameKind> {
public:
    void StartGame() {
        Load();
        // A timed game first: the memory game keeps its time limit code, and must still not
        // bring the time bar back on resume.
        MenuClick(p, MenuCommand::Tijdslimiet, 1);
        MenuClick(p, GetParam().command, GetParam().index);
    }
};

TEST_P(PauseEachGame, PauseAndResumeStopAndRestartTheGameAndCostTwentySeconds) {
    StartGame();
    const MainWindowModel& m = p.frmKwintel;
    p.game.ElapsedSeconds = 5;
    Toggle();
    ExpectPaused(true);
    EXPECT_FALSE(GameTimersRunning());
    ExpectTimeBarShown(false);
    EXPECT_EQ(p.game.ElapsedSeconds, 15);

    Toggle();
    ExpectPaused(false);
    EXPECT_EQ(p.game.ElapsedSeconds, 25);
    EXPECT_TRUE(m.tmrTijd.enabled);
    EXPECT_TRUE(m.tmrSpelen.enabled);
    EXPECT_EQ(m.tmrSpelen.interval, 50);
    EXPECT_EQ(m.tmrTijdSpel.enabled, GetParam().timed);
    ExpectTimeBarShown(GetParam().timed);
}

TEST_P(PauseEachGame, AStartDuringAPauseRunsUnpausedAndTheNextPressPausesIt) {
    Load();
    MenuClick(p, MenuCommand::NieuwSpel);
    Toggle();
    ASSERT_EQ(p.game.Paused, kTrue);
    MenuClick(p, GetParam().command, GetParam().index);
    ExpectPaused(false);
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
    EXPECT_EQ(p.frmKwintel.tmrTijdSpel.enabled, GetParam().timed);
    EXPECT_EQ(p.game.ElapsedSeconds, 0);
    Toggle();
    ExpectPaused(true);
    EXPECT_EQ(p.game.ElapsedSeconds, 10);
}

INSTANTIATE_TEST_SUITE_P(Games, PauseEachGame, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pause, TheButtonRunsTheSameProcedure) {
    LoadAndStart();
    MenuClick(p, CommandOfButton("cmdPauze"));
    ExpectPaused(true);
    EXPECT_EQ(p.game.ElapsedSeconds, 10);
}

TEST_F(Pause, ATimedGameKeepsItsFillAndChancesOverThePause) {
    Load();
    MenuClick(p, MenuCommand::Tijdslimiet, 0);
    for (int i = 0; i < 60; ++i) TimerTick(p, MainTimer::tmrTijdSpel);  // one chance lost
    ASSERT_EQ(p.game.ChancesLeft, 9);
    const int16_t fill = p.game.TimeBarPercent;
    const Surface bar = p.sprites.picTijdbalk;
    Toggle();
    for (int i = 0; i < 100; ++i) TimerTick(p, MainTimer::tmrTijdSpel);  // stands still
    EXPECT_EQ(p.game.TimeBarPercent, fill);
    EXPECT_EQ(p.sprites.picTijdbalk.pixels, bar.pixels);
    Toggle();
    ExpectTimeBarShown(true);
    EXPECT_EQ(p.game.TimeBarPercent, fill);
    EXPECT_EQ(p.game.ChancesLeft, 9);
    EXPECT_EQ(p.frmKwintel.lblKansen.caption, "9");
    TimerTick(p, MainTimer::tmrTijdSpel);
    EXPECT_EQ(p.game.TimeBarPercent, fill + 2);
}

TEST_F(Pause, ThePausedGameStandsStillButTakesClicks) {
    LoadAndStart();
    Toggle();
    const int32_t seconds = p.game.ElapsedSeconds;
    for (MainTimer t : {MainTimer::tmrTijd, MainTimer::tmrSpelen, MainTimer::tmrTijdSpel}) TimerTick(p, t);
    EXPECT_EQ(p.game.ElapsedSeconds, seconds);
    Click(kFourFreeTiles[0]);
    EXPECT_EQ(p.play.Selection.active, kTrue);
    const std::size_t targets = p.play.imgBlokje.size();
    Toggle();
    EXPECT_EQ(p.play.Selection.active, kTrue);  // the resume keeps the targets and the selection
    EXPECT_EQ(p.play.imgBlokje.size(), targets);
}

TEST_F(Pause, TheTextBlinksRedAndDarkBlue) {
    LoadAndStart();
    Toggle();
    EXPECT_EQ(p.frmKwintel.lblPauze.foreColor, kColourRed);
    for (uint32_t colour : {kColourDarkBlue, kColourRed, kColourDarkBlue}) {
        TimerTick(p, MainTimer::tmrPauze);
        EXPECT_EQ(p.frmKwintel.lblPauze.foreColor, colour);
    }
    p.frmKwintel.lblPauze.foreColor = 0x123456;
    TimerTick(p, MainTimer::tmrPauze);
    EXPECT_EQ(p.frmKwintel.lblPauze.foreColor, kColourRed);
    Toggle();
    const uint32_t after = p.frmKwintel.lblPauze.foreColor;
    TimerTick(p, MainTimer::tmrPauze);  // the timer is off: no blink
    EXPECT_EQ(p.frmKwintel.lblPauze.foreColor, after);
}

struct NoGameCase {
    const char* name;
    std::function<void(GameTest&)> arrange;
};

// The pause is ignored without a game in play: neither the pause nor a resume may start the
// play loop on a board that ended, was abandoned or never dealt.
class PauseWithoutAGame : public Pause, public ::testing::WithParamInterface<NoGameCase> {};

TEST_P(PauseWithoutAGame, IsIgnored) {
    Load();
    GetParam().arrange(*this);
    const int32_t seconds = p.game.ElapsedSeconds;
    Toggle();
    Toggle();
    ExpectPaused(false);
    EXPECT_FALSE(GameTimersRunning());
    EXPECT_EQ(p.game.ElapsedSeconds, seconds);
}

const NoGameCase kNoGame[] = {
    {"BeforeTheFirstGame", [](GameTest&) {}},
    {"AfterAClearedBoard",
     [](GameTest& t) {
         MenuClick(t.p, MenuCommand::NieuwSpel);
         for (const Anchor& a : kFourFreeTiles) t.p.board.CellGrid.at(a.x, a.y, a.layer) = 0;
         t.p.board.TilesLeft = 0;
         t.Tick();
     }},
    {"AfterTheLastChance",
     [](GameTest& t) {
         MenuClick(t.p, MenuCommand::Tijdslimiet, 0);
         for (int i = 0; i < 510; ++i) TimerTick(t.p, MainTimer::tmrTijdSpel);
     }},
    {"AfterAFailedStart",
     [](GameTest& t) {
         MenuClick(t.p, MenuCommand::NieuwSpel);
         std::filesystem::remove(t.p.paths.Layouts() / "Klassiek.lay");
         MenuClick(t.p, MenuCommand::NieuwSpel);
     }},
};

INSTANTIATE_TEST_SUITE_P(Times, PauseWithoutAGame, ::testing::ValuesIn(kNoGame),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResumeCase {
    const char* name;
    bool timed;
    bool paused;
    bool viaHelp;  // else the about window
};

class ResumeAfterHelpOrAbout : public Pause, public ::testing::WithParamInterface<ResumeCase> {
public:
    void Open() { GetParam().viaHelp ? OpenHelp(p) : OpenAbout(p); }
    void Close() { GetParam().viaHelp ? cmdVerderClick(p) : AboutClose(p); }
};

// A running game goes on as it was (a timed game with its time bar); a paused game stays paused
// until its own resume, which then restarts it whole.
TEST_P(ResumeAfterHelpOrAbout, RestartsWhatRanAndLeavesAPauseAlone) {
    const ResumeCase& c = GetParam();
    Load();
    MenuClick(p, c.timed ? MenuCommand::Tijdslimiet : MenuCommand::NieuwSpel, 0);
    if (c.paused) Toggle();
    Open();
    EXPECT_FALSE(GameTimersRunning());
    Close();
    const MainWindowModel& m = p.frmKwintel;
    EXPECT_EQ(m.tmrSpelen.enabled, !c.paused);
    EXPECT_EQ(m.tmrTijd.enabled, !c.paused);
    EXPECT_EQ(m.tmrTijdSpel.enabled, c.timed && !c.paused);
    ExpectPaused(c.paused);
    if (!c.paused) return;
    Toggle();
    EXPECT_TRUE(m.tmrSpelen.enabled && m.tmrTijd.enabled);
    EXPECT_EQ(m.tmrTijdSpel.enabled, c.timed);
    ExpectTimeBarShown(c.timed);
}

const ResumeCase kResumes[] = {
    {"TimedAfterHelp", true, false, true},    {"TimedAfterAbout", true, false, false},
    {"PausedAfterHelp", false, true, true},   {"PausedAfterAbout", false, true, false},
    {"PausedTimedAfterHelp", true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Resumes, ResumeAfterHelpOrAbout, ::testing::ValuesIn(kResumes),
                         [](const auto& info) { return std::string(info.param.name); });

// Help is modeless: the game can be paused while it is open, and "Ga verder" then keeps the
// pause.
TEST_F(Pause, APauseWhileHelpIsOpenOutlastsGaVerder) {
    Load();
    MenuClick(p, MenuCommand::Tijdslimiet, 0);
    OpenHelp(p);
    Toggle();
    ExpectPaused(true);
    cmdVerderClick(p);
    EXPECT_FALSE(GameTimersRunning());
    Toggle();
    EXPECT_TRUE(p.frmKwintel.tmrTijdSpel.enabled);
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
}

}  // namespace
}  // namespace kw::test
