// The mouse on the play field, the effects of the clicks, undo and hint with their conditions.
#include <gtest/gtest.h>

#include "render/BoardPainter.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

using PlayField = GameTest;

// The middle tile has neighbours on both sides until the first pair has gone.
const std::vector<Anchor> kBlockedMiddle{{1, 1, 1}, {3, 1, 1}, {5, 1, 1}, {9, 1, 1}};
// A tile on layer 2 right above one on layer 1, and two tiles beside them.
const std::vector<Anchor> kStacked{{5, 1, 2}, {5, 1, 1}, {1, 1, 1}, {9, 1, 1}};

constexpr std::pair<int, int> kBareField{900, 600};

std::vector<std::string> WaveNames(const RecordingAudio& audio) {
    std::vector<std::string> names;
    for (const auto& w : audio.waves) names.push_back(w.filename().string());
    return names;
}

TEST_F(PlayField, MouseMoveHoversTheTileUnderItAndTheBareFieldClearsIt) {
    LoadAndStart();
    const auto [x, y] = FaceCentre(kFourFreeTiles[1]);
    PlayFieldMouseMove(p, x, y);
    EXPECT_EQ(p.play.Hover.valid, kTrue);
    EXPECT_EQ(p.play.Hover.x, 5);
    EXPECT_EQ(p.play.Hover.y, 1);
    EXPECT_EQ(p.play.Hover.layer, 1);
    PlayFieldMouseMove(p, kBareField.first, kBareField.second);
    EXPECT_EQ(p.play.Hover.valid, kFalse);
}

TEST_F(PlayField, OutsideTheNormalGameTheBareFieldKeepsTheHover) {
    LoadAndStart();
    const auto [x, y] = FaceCentre(kFourFreeTiles[0]);
    PlayFieldMouseMove(p, x, y);
    p.game.GameMode = kModeMemory;
    PlayFieldMouseMove(p, kBareField.first, kBareField.second);
    EXPECT_EQ(p.play.Hover.valid, kTrue);
}

TEST_F(PlayField, APressOnTheBareFieldDoesNothing) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    PlayFieldClick(p, kBareField.first, kBareField.second);
    EXPECT_EQ(p.play.Selection.active, kTrue);
    EXPECT_EQ(fakes.audio.waves.size(), 1u);
}

TEST_F(PlayField, TheClickActsOnTheTileAtThePointEvenWithoutAMouseMove) {
    LoadAndStart();
    const auto [x, y] = FaceCentre(kFourFreeTiles[2]);
    PlayFieldClick(p, x, y);
    EXPECT_EQ(p.play.Selection.active, kTrue);
    EXPECT_EQ(p.play.Selection.x, 9);
}

struct ClickCase {
    const char* name;
    std::vector<int> tiles;  // indexes into kBlockedMiddle, clicked in turn
    std::vector<std::string> waves;
    int16_t tilesLeft;
};

class ClickEffects : public GameTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickEffects, EachOutcomePlaysItsEffect) {
    WriteLayout("Klassiek.lay", kBlockedMiddle);
    LoadAndStart();
    p.game.TimeBarPercent = 40;
    for (int i : GetParam().tiles) Click(kBlockedMiddle[static_cast<std::size_t>(i)]);
    EXPECT_EQ(WaveNames(fakes.audio), GetParam().waves);
    for (const auto& w : fakes.audio.waves) EXPECT_EQ(w.parent_path(), dir.path() / "Geluid2");
    EXPECT_EQ(p.board.TilesLeft, GetParam().tilesLeft);
    EXPECT_EQ(p.game.TimeBarPercent, GetParam().tilesLeft < 4 ? 0 : 40);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickEffects,
    ::testing::Values(ClickCase{"select", {0}, {"Selecteer.wav"}, 4},
                      ClickCase{"deselect", {0, 0}, {"Selecteer.wav", "Selecteer.wav"}, 4},
                      ClickCase{"notFree", {1}, {"GeenVrij.wav"}, 4},
                      ClickCase{"remove", {0, 2}, {"Selecteer.wav", "Verwijder.wav"}, 2},
                      ClickCase{
                          "freedAfterRemoval",
                          {0, 2, 1, 3},
                          {"Selecteer.wav", "Verwijder.wav", "Selecteer.wav", "Verwijder.wav"},
                          0}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
    int16_t soundEffects;
    int waveDevices;
};

class QuietClicks : public GameTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietClicks, WithEffectsOffOrNoWaveDeviceNoFileIsPlayed) {
    Settings s = Defaults();
    s.SoundEffects = GetParam().soundEffects;
    WriteSettings(s);
    fakes.audio.waveDevices = GetParam().waveDevices;
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    EXPECT_EQ(p.board.TilesLeft, 2);
    EXPECT_TRUE(fakes.audio.waves.empty());
}

INSTANTIATE_TEST_SUITE_P(Switches, QuietClicks,
                         ::testing::Values(QuietCase{0, 1}, QuietCase{-1, 0}, QuietCase{1, 1}));

TEST_F(PlayField, ARemovalHandsTheStillMouseToTheTileItUncovers) {
    WriteLayout("Klassiek.lay", kStacked);
    LoadAndStart();
    Click(kStacked[2]);  // (1,1,1), dealt with the upper tile
    const FacePos lower = FacePosition(5, 1, 1);
    const int x = lower.left + 20, y = lower.top + 40;  // inside both stacked tiles
    PlayFieldMouseMove(p, x, y);
    ASSERT_EQ(p.play.Hover.layer, 2);
    PlayFieldClick(p, x, y);
    ASSERT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.play.Hover.valid, kTrue);
    EXPECT_EQ(p.play.Hover.layer, 1);
    PlayFieldClick(p, x, y);  // the mouse has not moved
    EXPECT_EQ(p.play.Selection.active, kTrue);
    EXPECT_EQ(p.play.Selection.layer, 1);
}

// The memory game turns cards instead (MemoryGameTest).
TEST_F(PlayField, ClicksDoNothingForTheGameWhileTheProgramStops) {
    for (int32_t mode : {kModeStopping}) {
        LoadAndStart();
        fakes.audio.waves.clear();
        p.game.GameMode = mode;
        Click(kFourFreeTiles[0]);
        Click(kFourFreeTiles[1]);
        EXPECT_EQ(p.board.TilesLeft, 4) << mode;
        EXPECT_EQ(p.play.Selection.active, kFalse) << mode;
        EXPECT_TRUE(fakes.audio.waves.empty()) << mode;
    }
}

struct UndoCase {
    const char* name;
    bool removeAPair;
    std::function<void(Program&)> arrange;
    bool undone;
};

class UndoConditions : public GameTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoConditions, UndoActsOnlyInARunningNormalGameWithAMoveToTakeBack) {
    LoadAndStart();
    if (GetParam().removeAPair) {
        Click(kFourFreeTiles[0]);
        Click(kFourFreeTiles[1]);
    }
    GetParam().arrange(p);
    p.game.NoMovesShown = kTrue;
    const int16_t before = p.board.TilesLeft;
    MenuClick(p, CommandOfButton("cmdOngedaan"));
    EXPECT_EQ(p.board.TilesLeft, GetParam().undone ? before + 2 : before);
    EXPECT_EQ(p.game.NoMovesShown, GetParam().undone ? kFalse : kTrue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoConditions,
    ::testing::Values(
        UndoCase{"running", true, [](Program&) {}, true},
        UndoCase{"nothingRemoved", false, [](Program&) {}, false},
        UndoCase{"allUndone", true, [](Program& p) { MenuClick(p, MenuCommand::Ongedaan); }, false},
        UndoCase{"timersStopped", true, [](Program& p) { OpenHelp(p); }, false},
        UndoCase{"memoryGame", true, [](Program& p) { p.game.GameMode = kModeMemory; }, false},
        UndoCase{"stopping", true, [](Program& p) { p.game.GameMode = kModeStopping; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayField, UndoPutsTheClickTargetsBack) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    const auto [x, y] = FaceCentre(kFourFreeTiles[0]);
    PlayFieldMouseMove(p, x, y);
    EXPECT_EQ(p.play.Hover.valid, kFalse);
    MenuClick(p, MenuCommand::Ongedaan);
    PlayFieldMouseMove(p, x, y);
    EXPECT_EQ(p.play.Hover.valid, kTrue);
}

struct HintCase {
    const char* name;
    bool painted;  // a frame has collected the free tiles (the start paints one at once)
    int32_t timeLimitCode;
    int32_t mode;
    bool marked;
    int32_t seconds;  // the clock afterwards, from 100
    int16_t timeBar;  // the bar afterwards, from 10
    bool told;        // "Er is geen tip mogelijk."
};

class HintConditions : public GameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintConditions, HintMarksAPairOrSaysThereIsNone) {
    const HintCase c = GetParam();
    LoadAndStart();
    if (!c.painted) p.play.FreeTiles.Reset();  // as before any frame
    p.game.TimeLimitCode = c.timeLimitCode;
    p.game.GameMode = c.mode;
    p.game.ElapsedSeconds = 100;
    p.game.TimeBarPercent = 10;
    MenuClick(p, CommandOfButton("cmdHint"));
    EXPECT_EQ(p.play.HintPair.shown, c.marked ? kTrue : kFalse);
    EXPECT_EQ(p.play.HintsUsed, c.marked ? 1 : 0);
    EXPECT_EQ(p.game.ElapsedSeconds, c.seconds);
    EXPECT_EQ(p.game.TimeBarPercent, c.timeBar);
    const auto told = MessagesTitled("TIP (HINT)");
    ASSERT_EQ(told.size(), c.told ? 1u : 0u);
    if (c.told) {
        EXPECT_EQ(told[0].text, "Er is geen tip mogelijk.");
        EXPECT_EQ(told[0].icon, MessageIcon::Information);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintConditions,
    ::testing::Values(HintCase{"found", true, 999, kModeNormal, true, 120, 10, false},
                      HintCase{"foundTimed", true, 0, kModeNormal, true, 120, 30, false},
                      HintCase{"noPair", false, 999, kModeNormal, false, 100, 10, true},
                      HintCase{"noPairTimed", false, 0, kModeNormal, false, 100, 30, true},
                      HintCase{"memoryGame", true, 0, kModeMemory, false, 100, 10, false},
                      HintCase{"stopping", true, 999, kModeStopping, false, 100, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayField, ARefusedClickKeepsTheHint) {
    WriteLayout("Klassiek.lay", kBlockedMiddle);
    LoadAndStart();
    Tick();
    MenuClick(p, MenuCommand::Hint);
    ASSERT_EQ(p.play.HintPair.shown, kTrue);
    Click(kBlockedMiddle[1]);  // refused
    EXPECT_EQ(p.play.HintPair.shown, kTrue);
}

TEST_F(PlayField, AFoundHintShowsItsPenaltyBesideTheClockForTwoSeconds) {
    LoadAndStart();
    p.play.FreeTiles.Reset();  // as if no frame had collected the free tiles: no pair found
    MenuClick(p, MenuCommand::Hint);
    EXPECT_FALSE(p.frmKwintel.lblStraf.visible);
    EXPECT_FALSE(p.frmKwintel.tmrStraf.enabled);
    Tick();
    MenuClick(p, MenuCommand::Hint);
    EXPECT_TRUE(p.frmKwintel.lblStraf.visible);
    EXPECT_EQ(p.frmKwintel.lblStraf.caption, "+20 s");
    EXPECT_TRUE(p.frmKwintel.tmrStraf.enabled);
    EXPECT_EQ(p.frmKwintel.tmrStraf.interval, 500);
    for (int tick = 1; tick <= 3; ++tick) TimerTick(p, MainTimer::tmrStraf);  // 1.5 s
    EXPECT_TRUE(p.frmKwintel.lblStraf.visible);
    MenuClick(p, MenuCommand::Hint);  // a second hint: two seconds from now
    for (int tick = 1; tick <= 3; ++tick) TimerTick(p, MainTimer::tmrStraf);
    EXPECT_TRUE(p.frmKwintel.lblStraf.visible);
    TimerTick(p, MainTimer::tmrStraf);
    EXPECT_FALSE(p.frmKwintel.lblStraf.visible);
    EXPECT_FALSE(p.frmKwintel.tmrStraf.enabled);  // armed only while the note shows
}

TEST_F(PlayField, ARefusedClickFlashesTheTileRedWithOrWithoutSound) {
    WriteLayout("Klassiek.lay", kBlockedMiddle);
    for (const int16_t effects : {kTrue, kFalse}) {
        SCOPED_TRACE(effects ? "sound on" : "sound off");
        if (effects) LoadAndStart(); else MenuClick(p, MenuCommand::NieuwSpel);
        p.settings.SoundEffects = effects;
        Click(kBlockedMiddle[1]);
        EXPECT_TRUE(p.play.Refusal.shown);
        EXPECT_EQ(p.play.Refusal.x, kBlockedMiddle[1].x);
        EXPECT_TRUE(p.frmKwintel.tmrFlits.enabled);
        const uint64_t before = p.sprites.fieldVersion;
        TimerTick(p, MainTimer::tmrFlits);
        EXPECT_FALSE(p.play.Refusal.shown);
        EXPECT_FALSE(p.frmKwintel.tmrFlits.enabled);
        Tick();
        EXPECT_GT(p.sprites.fieldVersion, before);  // the flash's end is painted
    }
    Click(kBlockedMiddle[0]);  // a selection is no refusal
    EXPECT_FALSE(p.play.Refusal.shown);
}

struct RedoCase {
    const char* name;
    std::function<void(Program&)> arrange;  // after a removal and its undo
    bool redone;
};

class RedoConditions : public GameTest, public ::testing::WithParamInterface<RedoCase> {};

TEST_P(RedoConditions, RedoActsOnlyInARunningNormalGameWithAnUndoToTakeBack) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    MenuClick(p, MenuCommand::Ongedaan);
    ASSERT_EQ(p.board.TilesLeft, 4);
    GetParam().arrange(p);
    p.game.TimeBarPercent = 40;
    fakes.audio.waves.clear();
    const int16_t before = p.board.TilesLeft;
    MenuClick(p, MenuCommand::Opnieuw);
    const bool redone = GetParam().redone;
    EXPECT_EQ(p.board.TilesLeft, redone ? before - 2 : before);
    EXPECT_EQ(p.game.TimeBarPercent, redone ? 0 : 40);
    EXPECT_EQ(WaveNames(fakes.audio),
              redone ? std::vector<std::string>{"Verwijder.wav"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedoConditions,
    ::testing::Values(
        RedoCase{"running", [](Program&) {}, true},
        RedoCase{"alreadyRedone", [](Program& p) { MenuClick(p, MenuCommand::Opnieuw); }, false},
        RedoCase{"newGame", [](Program& p) { MenuClick(p, MenuCommand::NieuwSpel); }, false},
        RedoCase{"timersStopped", [](Program& p) { OpenHelp(p); }, false},
        RedoCase{"memoryGame", [](Program& p) { p.game.GameMode = kModeMemory; }, false},
        RedoCase{"stopping", [](Program& p) { p.game.GameMode = kModeStopping; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// The play loop paints the board again only after an event that can change it; a game left
// alone keeps its picture while the clock goes on.
TEST_F(PlayField, AGameLeftAloneIsNotRepaintedButItsClockMoves) {
    LoadAndStart();
    Tick();
    const uint64_t painted = p.sprites.fieldVersion;
    const int16_t moves = p.game.MovesAvailable;

    for (int second = 0; second < 3; ++second) TimerTick(p, MainTimer::tmrTijd);
    Tick();
    Tick();
    EXPECT_EQ(p.sprites.fieldVersion, painted);
    EXPECT_EQ(p.frmKwintel.lblTijd.caption, "00:00:03");
    EXPECT_EQ(p.game.MovesAvailable, moves);

    const auto [x, y] = FaceCentre(kFourFreeTiles[0]);
    PlayFieldMouseMove(p, x, y);
    Tick();
    EXPECT_EQ(p.sprites.fieldVersion, painted + 1);

    MenuClick(p, MenuCommand::TekstTonen);
    Tick();
    EXPECT_EQ(p.sprites.fieldVersion, painted + 2);
}

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// The new board is on the field when the start returns, before any tick.
TEST_F(PlayField, ANewGameIsPaintedAtOnce) {
    Load();
    const uint64_t before = p.sprites.fieldVersion;
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_GT(p.sprites.fieldVersion, before);
    EXPECT_NE(ComposeField(p.sprites).pixels, p.sprites.picWissen.pixels);
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes.caption, "4");
    EXPECT_EQ(p.play.FreeTiles.size(), 4);
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));  // the first tick has nothing left to do
}

// Moves within one tile, or over the bare field while nothing is marked, change no picture:
// the play loop stays idle. Moving onto another tile, or off the board, repaints.
TEST_F(PlayField, OnlyAMoveToAnotherTileMakesWorkForThePlayLoop) {
    LoadAndStart();
    const auto [x, y] = FaceCentre(kFourFreeTiles[0]);
    PlayFieldMouseMove(p, x, y);
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrSpelen));
    Tick();
    const uint64_t painted = p.sprites.fieldVersion;
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));

    PlayFieldMouseMove(p, x + 3, y - 2);  // the same tile
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));

    const auto [x2, y2] = FaceCentre(kFourFreeTiles[1]);
    PlayFieldMouseMove(p, x2, y2);
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrSpelen));
    Tick();
    EXPECT_EQ(p.sprites.fieldVersion, painted + 1);
    ASSERT_EQ(p.sprites.fieldChanged.size(), 2u);  // the tile that lost the mark, the one that got it

    PlayFieldMouseMove(p, 900, 600);  // off the board
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrSpelen));
    Tick();
    PlayFieldMouseMove(p, 905, 610);
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));
}

// The play loop has work while the clock label is behind the clock, and while the end of the
// game is to be handled; the music poll only while a tune is open.
TEST_F(PlayField, TimersHaveWorkOnlyWhenATickWouldChangeSomething) {
    LoadAndStart();
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrTijd));
    TimerTick(p, MainTimer::tmrTijd);
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrSpelen));
    Tick();
    EXPECT_EQ(p.frmKwintel.lblTijd.caption, "00:00:01");
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));

    p.board.TilesLeft = 0;
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrSpelen));
    p.board.TilesLeft = 4;
    p.frmKwintel.tmrSpelen.enabled = false;
    p.shell.boardChanged = true;
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrSpelen));

    p.frmKwintel.tmrMidi.enabled = true;
    p.sound.MusicPolling = -1;
    p.sound.TuneOpen = false;
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrMidi));
    p.sound.TuneOpen = true;
    EXPECT_TRUE(TimerHasWork(p, MainTimer::tmrMidi));
    p.frmKwintel.tmrMidi.enabled = false;
    EXPECT_FALSE(TimerHasWork(p, MainTimer::tmrMidi));
}

// The window shows the model again only when its version moved on: the clock and the mouse
// change no record of the window, a tick that writes a label and every command do.
TEST_F(PlayField, TheWindowsVersionMovesOnWithEveryChangeOfItsRecords) {
    LoadAndStart();
    uint64_t version = p.frmKwintel.version;
    TimerTick(p, MainTimer::tmrTijd);
    const auto [x, y] = FaceCentre(kFourFreeTiles[0]);
    PlayFieldMouseMove(p, x, y);
    EXPECT_EQ(p.frmKwintel.version, version);
    Tick();  // the clock label and the repainted board
    EXPECT_GT(p.frmKwintel.version, version);
    version = p.frmKwintel.version;
    Tick();  // nothing to do
    EXPECT_EQ(p.frmKwintel.version, version);
    MenuClick(p, MenuCommand::Pauze);
    EXPECT_GT(p.frmKwintel.version, version);
    version = p.frmKwintel.version;
    TimerTick(p, MainTimer::tmrPauze);
    EXPECT_GT(p.frmKwintel.version, version);
}

}  // namespace
}  // namespace kw::test
