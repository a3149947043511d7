// The music in the running program: the load, the menu entries, the music poll, the first
// deal and the stop, with tunes in Geluid and the recording sound device.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "sound/Music.h"

namespace kw::test {
namespace {

using Calls = std::vector<std::string>;

// One start of a tune as the sound device records it, in order: PlayCalls("Bas") gives stop,
// close, open Bas.mid, play. The tests compare the whole vector, so an extra, missing or swapped
// command fails them too.
Calls PlayCalls(const std::string& tune) { return {"stop", "close", "open " + tune + ".mid", "play"}; }

class Music : public GameTest {
public:
    // The tunes must be on disk before a Load. The tests below find them in the menu at index 3
    // (Aria), 4 (Bas) and 5 (Cello).
    Music() {
        for (const char* tune : {"Aria.mid", "Bas.mid", "Cello.mid"}) WriteFile(std::filesystem::path("Geluid") / tune, "MThd");
    }
    // Settings on disk with these music choices, then the load.
    void LoadWith(int16_t opening, int16_t random, const std::string& name = "Bas") {
        // Starting from the defaults leaves the other settings alone. The two music choices are
        // flags in which -1 means on and 0 means off.
        Settings s = Defaults();
        s.OpeningMusic = opening;
        s.RandomMusic = random;
        s.MusicName = name;
        WriteSettings(s);
        Load();
    }
    // Returns a reference on purpose: the tests clear the recording through it, and a copy would
    // leave the old calls in place.
    Calls& calls() { return fakes.audio.calls; }
    // TimerTick does nothing for a disabled timer, so a silent Poll proves something about the
    // music only if tmrMidi is enabled.
    void Poll() { TimerTick(p, MainTimer::tmrMidi); }
};

TEST_F(Music, LoadBuildsTheMenuAndStartsTheOpeningMusic) {
    LoadWith(-1, 0, "Cello");
    const auto& menu = p.frmKwintel.mnuMuziek2;
    // An assert, because the lines below index up to 5 and must not run on a shorter menu.
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[3].caption, "Aria");
    EXPECT_EQ(menu[5].caption, "Cello");
    EXPECT_TRUE(menu[5].checked);
    EXPECT_TRUE(p.frmKwintel.mnuMuziek[0].checked);
    EXPECT_EQ(calls(), PlayCalls("Cello"));
    EXPECT_TRUE(p.frmKwintel.tmrMidi.enabled);
}

TEST_F(Music, WaveDeviceWithoutMidiPlaysEffectsButNoMusic) {
    fakes.audio.midiDevices = 0;
    LoadWith(-1, -1);
    MenuClick(p, MenuCommand::NieuwSpel);
    Click(kFourFreeTiles[0]);
    EXPECT_EQ(fakes.audio.waves.size(), 1u);
    MenuClick(p, MenuCommand::Muziek3);
    // This flag uses 1 for off, not the -1 of the settings. Without MIDI it still follows the
    // switch to 1 and back to 0, while the check mark stays set.
    EXPECT_EQ(p.sound.MusicSwitchedOff, 1);
    EXPECT_TRUE(p.frmKwintel.mnuMuziek3.checked);
    MenuClick(p, MenuCommand::Muziek3);
    EXPECT_EQ(p.sound.MusicSwitchedOff, 0);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(p.frmKwintel.tmrMidi.enabled);
}

TEST_F(Music, RandomChoiceStartsAtOnceAndAnEndedTuneIsFollowed) {
    LoadWith(0, 0);
    EXPECT_TRUE(calls().empty());
    // The draw must be queued before the click that uses it. With three tunes 0.1 lands on the
    // first, Aria, and 0.8 further down on the last, Cello.
    fakes.random.Push(0.1);
    MenuClick(p, MenuCommand::Muziek2, 0);
    EXPECT_EQ(calls(), PlayCalls("Aria"));
    EXPECT_EQ(SavedSettings().RandomMusic, -1);
    EXPECT_TRUE(p.frmKwintel.mnuMuziek2[0].checked);

    calls().clear();
    Poll();  // still playing
    EXPECT_TRUE(calls().empty());
    // From here the device reports that the tune has ended, which is what makes the next poll draw
    // and start another.
    fakes.audio.stopped = true;
    fakes.random.Push(0.8);
    Poll();
    EXPECT_EQ(calls(), PlayCalls("Cello"));
}

TEST_F(Music, TuneChosenInTheMenuPlaysEvenWithTheMusicSwitchedOff) {
    LoadWith(-1, -1);
    MenuClick(p, MenuCommand::Muziek3);
    ASSERT_FALSE(p.frmKwintel.mnuMuziek3.checked);
    // Drops the calls of the load and of the switch, so that what follows shows the menu choice
    // alone.
    calls().clear();
    MenuClick(p, MenuCommand::Muziek2, 4);
    EXPECT_EQ(calls(), PlayCalls("Bas"));
    EXPECT_FALSE(p.frmKwintel.mnuMuziek3.checked);
    const Settings saved = SavedSettings();
    EXPECT_EQ(saved.RandomMusic, 0);
    EXPECT_EQ(saved.MusicName, "Bas");
}

TEST_F(Music, SwitchedOffStaysOffThroughThePollAndTheDeals) {
    LoadWith(0, 0);
    MenuClick(p, MenuCommand::Muziek2, 3);  // the music runs, the poll is armed
    MenuClick(p, MenuCommand::Muziek3);
    EXPECT_EQ(calls().back(), "close");
    calls().clear();
    // An ended tune would make the poll start a new one if the music were on, so the silence below
    // comes from the switch.
    fakes.audio.stopped = true;
    Poll();
    MenuClick(p, MenuCommand::NieuwSpel);  // the opening music is off: the first deal
    Poll();
    EXPECT_TRUE(calls().empty());
    // Shows that both polls really reached their handler and were not dropped by a disabled timer.
    EXPECT_TRUE(p.frmKwintel.tmrMidi.enabled);

    MenuClick(p, MenuCommand::Muziek3);  // on again: the music starts
    EXPECT_EQ(calls(), PlayCalls("Aria"));
    EXPECT_TRUE(p.frmKwintel.mnuMuziek3.checked);
}

TEST_F(Music, FirstDealStartsTheMusicWhenTheLoadDidNot) {
    LoadWith(0, 0, "Cello");
    EXPECT_TRUE(calls().empty());
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_EQ(calls(), PlayCalls("Cello"));
    EXPECT_EQ(p.game.GameMusicStarted, -1);
    calls().clear();
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Music, DealsLeaveTheOpeningMusicAlone) {
    LoadWith(-1, 0, "Cello");
    calls().clear();
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Music, SoundSwitchesOnlyChangeTheSavedSetting) {
    LoadWith(0, 0);
    // Compared again below: clicking the two switches must not draw a random tune either.
    const int draws = fakes.random.draws;
    MenuClick(p, MenuCommand::Muziek, 0);
    EXPECT_EQ(SavedSettings().OpeningMusic, -1);
    EXPECT_TRUE(p.frmKwintel.mnuMuziek[0].checked);
    MenuClick(p, MenuCommand::Muziek, 1);
    EXPECT_EQ(SavedSettings().SoundEffects, 0);
    EXPECT_FALSE(p.frmKwintel.mnuMuziek[1].checked);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(fakes.random.draws, draws);
    EXPECT_FALSE(p.frmKwintel.tmrMidi.enabled);

    MenuClick(p, MenuCommand::NieuwSpel);  // the opening music is on now: no deal starts it
    Click(kFourFreeTiles[0]);              // and the effects are off
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(fakes.audio.waves.empty());
}

TEST_F(Music, MissingTuneFileSendsNothing) {
    // No file has this name. Not even the stop and close are sent, and unlike a refused play
    // request this leaves MidiAvailable at -1.
    LoadWith(-1, 0, "Weg");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(p.sound.MidiAvailable, -1);
}

class MusicStop : public Music, public ::testing::WithParamInterface<bool> {};

// A failed play request clears MidiAvailable, and the stop then leaves the device alone.
TEST_P(MusicStop, ClosesTheMusicOnlyWhenTheTunePlays) {
    const bool plays = GetParam();
    fakes.audio.playSucceeds = plays;
    LoadWith(-1, 0);
    // The same four calls are expected for both parameters, since a play request that fails is
    // recorded as well.
    ASSERT_EQ(calls(), PlayCalls("Bas"));
    calls().clear();
    MenuClick(p, MenuCommand::Stoppen);
    EXPECT_FALSE(p.frmKwintel.tmrMidi.enabled);
    EXPECT_EQ(calls(), (plays ? Calls{"stop", "close"} : Calls{}));
}

INSTANTIATE_TEST_SUITE_P(PlayRequest, MusicStop, ::testing::Bool());

}  // namespace
}  // namespace kw::test
