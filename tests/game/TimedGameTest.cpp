// "Kwintel Tijdslimiet": the timed start, the time bar's tick and drawing, the lost chances,
// the bar emptied by a removal and filled by a hint, and the end when no chance is left.
#include <gtest/gtest.h>

#include "game/GameFixture.h"

namespace kw::test {
namespace {

constexpr uint32_t kEmptyColour = 0xFFE0E0E0;
constexpr uint32_t kFullColour = 0xFF20A020;
constexpr const char* kOutTitle = "OEPS ! HET SPEL IS UIT !";

class TimedGame : public GameTest {
public:
    TimedGame() {
        AddPicture("Beeld", "TijdbalkLeeg.gif", Surface(129, 17, kEmptyColour));
        AddPicture("Beeld", "TijdbalkVol.gif", Surface(129, 17, kFullColour));
    }
    void Start(int index = 0) {
        Load();
        MenuClick(p, MenuCommand::Tijdslimiet, index);
    }
    void BarTicks(int n) {
        for (int i = 0; i < n; ++i) TimerTick(p, MainTimer::tmrTijdSpel);
    }
    // Columns of the bar's top row that show the consumed picture.
    int FilledColumns() const {
        const Surface& bar = p.sprites.picTijdbalk;
        int filled = 0;
        for (int x = 0; x < bar.width; ++x) filled += bar.at(x, 0) == kFullColour ? 1 : 0;
        return filled;
    }
    bool BarIsEmpty() const {
        for (uint32_t pixel : p.sprites.picTijdbalk.pixels) {
            if (pixel != kEmptyColour) return false;
        }
        return true;
    }
    // Codes the test chooses: tiles 0 and 1 match, tiles 2 and 3 match.
    void SetPairs() {
        const char* codes[] = {"A1", "A1", "B2", "B2"};
        for (std::size_t i = 0; i < kFourFreeTiles.size(); ++i) {
            const Anchor& a = kFourFreeTiles[i];
            p.board.TileGrid.at(a.x, a.y, a.layer) = codes[i];
        }
    }
};

struct EntryCase {
    int index;
    int16_t chances;
};

class TimedStartEntry : public TimedGame, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TimedStartEntry, StartsWithItsChancesAnEmptyBarAndTheBarTimer) {
    Load();
    p.game.TimeBarPercent = 40;
    Start(GetParam().index);
    const MainWindowModel& m = p.frmKwintel;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.mnuTijdslimiet[static_cast<std::size_t>(i)].checked, i == GetParam().index);
    EXPECT_EQ(p.game.GameChances, GetParam().chances);
    EXPECT_EQ(p.game.ChancesLeft, GetParam().chances);
    EXPECT_EQ(m.lblKansen.caption, std::to_string(GetParam().chances));
    EXPECT_EQ(p.game.TimeLimitCode, 0);
    EXPECT_EQ(p.game.GameMode, kModeNormal);
    EXPECT_EQ(p.game.TimeBarPercent, 0);
    EXPECT_TRUE(m.picTijdbalk.visible && m.lblKansen.visible && m.lblKansen2.visible);
    EXPECT_TRUE(m.tmrSpelen.enabled && m.tmrTijd.enabled);
    EXPECT_TRUE(m.tmrTijdSpel.enabled);
    EXPECT_EQ(m.tmrTijdSpel.interval, 150);
    EXPECT_TRUE(BarIsEmpty());
    EXPECT_EQ(p.play.imgBlokje.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Entries, TimedStartEntry,
                         ::testing::Values(EntryCase{0, 10}, EntryCase{1, 20}, EntryCase{2, 30}, EntryCase{3, 50}));

TEST_F(TimedGame, ANormalStartAfterwardsHidesTheBarAndLiftsTheLimit) {
    Start(2);
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_FALSE(p.frmKwintel.picTijdbalk.visible || p.frmKwintel.lblKansen.visible ||
                 p.frmKwintel.lblKansen2.visible);
    EXPECT_FALSE(p.frmKwintel.tmrTijdSpel.enabled);
    EXPECT_EQ(p.game.TimeLimitCode, kNoTimeLimit);
    EXPECT_TRUE(p.frmKwintel.mnuTijdslimiet[2].checked);  // the mark stays on the last choice
}

TEST_F(TimedGame, AFailedStartKeepsTheMovedMarkAndRunsNothing) {
    Load();
    std::filesystem::remove(p.paths.Layouts() / "Klassiek.lay");
    MenuClick(p, MenuCommand::Tijdslimiet, 3);
    EXPECT_TRUE(p.frmKwintel.mnuTijdslimiet[3].checked);
    EXPECT_FALSE(p.frmKwintel.mnuTijdslimiet[1].checked);
    EXPECT_EQ(p.game.TimeLimitCode, 0);
    EXPECT_FALSE(GameTimersRunning());
    EXPECT_EQ(MessagesTitled("OEPS ! EEN FOUT !").size(), 1u);
}

struct DrawCase {
    int16_t percent;
    int filled;  // consumed columns after drawing on a bar filled up to `before`
    int before;
};

class DrawTimeBarCase : public TimedGame, public ::testing::WithParamInterface<DrawCase> {};

// The consumed width is percent of 129 rounded half to even: 50 % is 64.5, drawn 64 wide.
TEST_P(DrawTimeBarCase, FillsTheLeftPartOrEmptiesTheBar) {
    Start();
    DrawTimeBar(p, static_cast<int16_t>(GetParam().before));
    const uint64_t version = p.sprites.timeBarVersion;
    DrawTimeBar(p, GetParam().percent);
    EXPECT_EQ(FilledColumns(), GetParam().filled);
    const bool drawn = GetParam().percent >= 0 && GetParam().percent <= 100;
    EXPECT_EQ(p.sprites.timeBarVersion, drawn ? version + 1 : version);
    EXPECT_EQ(BarIsEmpty(), GetParam().percent == 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, DrawTimeBarCase,
                         ::testing::Values(DrawCase{0, 0, 60}, DrawCase{2, 3, 0}, DrawCase{30, 39, 0},
                                           DrawCase{50, 64, 0}, DrawCase{70, 90, 0}, DrawCase{100, 129, 0},
                                           DrawCase{101, 39, 30}, DrawCase{-2, 39, 30}, DrawCase{102, 129, 100}));

TEST_F(TimedGame, TheBarGrowsByTwoAndAChanceLastsFiftyOneTicks) {
    Start();
    BarTicks(1);
    EXPECT_EQ(p.game.TimeBarPercent, 2);
    EXPECT_EQ(FilledColumns(), 0);  // the tick draws the value it had
    BarTicks(49);
    EXPECT_EQ(p.game.TimeBarPercent, 100);
    EXPECT_EQ(FilledColumns(), 126);  // 98 %
    EXPECT_EQ(p.game.ChancesLeft, 10);
    EXPECT_TRUE(fakes.audio.waves.empty());
    BarTicks(1);
    EXPECT_EQ(FilledColumns(), 129);
    EXPECT_EQ(p.game.ChancesLeft, 9);
    EXPECT_EQ(p.frmKwintel.lblKansen.caption, "9");
    EXPECT_EQ(p.game.TimeBarPercent, 0);
    ASSERT_EQ(fakes.audio.waves.size(), 1u);
    EXPECT_EQ(fakes.audio.waves[0].filename(), "GeenVrij.wav");
    BarTicks(1);
    EXPECT_TRUE(BarIsEmpty());
}

struct OutCase {
    int index;
    int ticks;  // 51 per chance: 76.5 s for 10 chances, 382.5 s for 50
};

class ChancesRunOut : public TimedGame, public ::testing::WithParamInterface<OutCase> {};

TEST_P(ChancesRunOut, TheGameIsLostOnExactlyTheLastChancesTick) {
    Start(GetParam().index);
    BarTicks(GetParam().ticks - 1);
    EXPECT_EQ(p.game.ChancesLeft, 1);
    EXPECT_TRUE(MessagesTitled(kOutTitle).empty());
    EXPECT_TRUE(GameTimersRunning());
    BarTicks(1);
    EXPECT_EQ(p.game.ChancesLeft, 0);
    EXPECT_EQ(p.frmKwintel.lblKansen.caption, "0");
    const auto out = MessagesTitled(kOutTitle);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "Je aantal kansen is opgebruikt !.");
    EXPECT_EQ(out[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(GameTimersRunning());
    EXPECT_TRUE(fakes.dialogs.modals.empty());  // no score
}

INSTANTIATE_TEST_SUITE_P(Chances, ChancesRunOut, ::testing::Values(OutCase{0, 510}, OutCase{3, 2550}));

TEST_F(TimedGame, TheLastChancePlaysItsEffectThenStopsTheClockAndTellsThePlayer) {
    Start();
    p.game.ChancesLeft = 1;
    p.game.TimeBarPercent = 100;
    std::size_t wavesAtMessage = 0;
    bool clockStoppedAtMessage = false;
    dialogs.whileOpen = [&] {
        wavesAtMessage = fakes.audio.waves.size();
        clockStoppedAtMessage = !GameTimersRunning();
        TimerTick(p, MainTimer::tmrTijd);  // the modal box lets timers fire
    };
    const int32_t seconds = p.game.ElapsedSeconds;
    BarTicks(1);
    EXPECT_EQ(wavesAtMessage, 1u);
    EXPECT_TRUE(clockStoppedAtMessage);
    EXPECT_EQ(p.game.ElapsedSeconds, seconds);
    // Help or the about window cannot bring the lost game back.
    OpenHelp(p);
    cmdVerderClick(p);
    EXPECT_FALSE(GameTimersRunning());
}

TEST_F(TimedGame, ARemovedPairEmptiesTheBar) {
    Start();
    SetPairs();
    BarTicks(30);
    ASSERT_GT(FilledColumns(), 0);
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    ASSERT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.game.TimeBarPercent, 0);
    BarTicks(1);
    EXPECT_TRUE(BarIsEmpty());
    EXPECT_EQ(p.game.TimeBarPercent, 2);
    EXPECT_EQ(p.game.ChancesLeft, 10);
}

TEST_F(TimedGame, AnUndoLeavesTheBarAlone) {
    Start();
    SetPairs();
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    BarTicks(10);
    MenuClick(p, MenuCommand::Ongedaan);
    EXPECT_EQ(p.board.TilesLeft, 4);
    EXPECT_EQ(p.game.TimeBarPercent, 20);
}

struct HintCase {
    int ticksBefore;  // the bar's value is twice this
    bool chanceLost;
    bool drawn;  // the next tick draws the bar
};

class HintOnTheBar : public TimedGame, public ::testing::WithParamInterface<HintCase> {};

// A hint adds 20: from 80 the next tick draws a full bar and loses a chance, from 82 it loses
// the chance without drawing.
TEST_P(HintOnTheBar, CostsAChanceOnTheNextTickFromEighty) {
    Start();
    Tick();  // the paint that collects the free tiles the hint reads
    BarTicks(GetParam().ticksBefore);
    MenuClick(p, MenuCommand::Hint);
    EXPECT_EQ(p.game.TimeBarPercent, 2 * GetParam().ticksBefore + 20);
    const uint64_t version = p.sprites.timeBarVersion;
    BarTicks(1);
    EXPECT_EQ(p.game.ChancesLeft, GetParam().chanceLost ? 9 : 10);
    EXPECT_EQ(p.sprites.timeBarVersion, GetParam().drawn ? version + 1 : version);
}

INSTANTIATE_TEST_SUITE_P(Fills, HintOnTheBar,
                         ::testing::Values(HintCase{39, false, true}, HintCase{40, true, true},
                                           HintCase{41, true, false}));

// Hints taken one after another (while the game is paused, the bar stands still) fill the
// bar no further than 102: the next tick still costs exactly one chance, and the bar runs on
// from empty, however many hints there were.
TEST_F(TimedGame, HintsInARowFillTheBarTo102AndCostOneChance) {
    Start();
    Tick();
    MenuClick(p, MenuCommand::Pauze);
    for (int i = 0; i < 1700; ++i) {
        MenuClick(p, MenuCommand::Hint);
        ASSERT_EQ(p.game.TimeBarPercent, std::min(20 * (i + 1), 102)) << "after hint " << i + 1;
    }
    MenuClick(p, MenuCommand::Pauze);
    BarTicks(1);
    EXPECT_EQ(p.game.ChancesLeft, 9);
    EXPECT_EQ(p.game.TimeBarPercent, 0);
    BarTicks(5);
    EXPECT_EQ(p.game.ChancesLeft, 9);
    EXPECT_EQ(FilledColumns(), 10);  // the fifth tick drew 8 % of 129 columns
}

TEST_F(TimedGame, ANormalGamesHintLeavesTheBarAlone) {
    LoadAndStart();
    Tick();
    MenuClick(p, MenuCommand::Hint);
    EXPECT_EQ(p.game.TimeBarPercent, 0);
}

TEST_F(TimedGame, MissingBarPicturesGivePlainBarsOfTheBarsSize) {
    RemovePicture("Beeld/TijdbalkLeeg.gif");
    RemovePicture("Beeld/TijdbalkVol.gif");
    Start();
    const Sprites& s = p.sprites;
    for (const Surface* bar : {&s.picTijdbalk, &s.picBAK, &s.picCONSUMO}) {
        EXPECT_EQ(bar->width, 129);
        EXPECT_EQ(bar->height, 17);
    }
    EXPECT_NE(s.picBAK.at(0, 0), s.picCONSUMO.at(0, 0));
    BarTicks(26);  // drawn at 50 %
    EXPECT_EQ(s.picTijdbalk.at(63, 8), s.picCONSUMO.at(0, 0));
    EXPECT_EQ(s.picTijdbalk.at(64, 8), s.picBAK.at(0, 0));
}

TEST_F(TimedGame, AClearedTimedGameEntersTheLayoutsTable) {
    Start();
    for (const Anchor& a : kFourFreeTiles) p.board.CellGrid.at(a.x, a.y, a.layer) = 0;
    p.board.TilesLeft = 0;
    Tick();
    EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmScores2});
    EXPECT_FALSE(GameTimersRunning());
}

}  // namespace
}  // namespace kw::test
