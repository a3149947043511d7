// The music on its own: the menu built from a tune directory on disk, the MIDI requests as
// the recording device sees them, the random choice from scripted draws, the poll and the
// switches.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sound/Music.h"
#include "support/Fakes.h"

namespace kw::test {
namespace {

using Calls = std::vector<std::string>;

Calls PlayCalls(const std::string& tune) { return {"stop", "close", "open " + tune + ".mid", "play"}; }

class MusicTest : public ::testing::Test {
public:
    MusicTest() { SetDefaultSettings(settings); }

    void AddFiles(const std::vector<std::string>& files) {
        for (const std::string& f : files) std::ofstream(dir.path() / f) << "MThd";
    }
    void Build() { BuildMusicMenu(window, settings, lister, dir.path()); }
    // Three tunes listed into the menu, the music on a MIDI device.
    void ThreeTunes() {
        AddFiles({"Cello.mid", "Bas.mid", "Aria.mid"});
        Build();
        sound.MidiAvailable = -1;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> names;
        for (std::size_t i = kFirstTuneItem; i < window.mnuMuziek2.size(); ++i)
            names.push_back(window.mnuMuziek2[i].caption);
        return names;
    }
    std::vector<int> Checked() const {
        std::vector<int> marked;
        for (std::size_t i = 0; i < window.mnuMuziek2.size(); ++i)
            if (window.mnuMuziek2[i].checked) marked.push_back(static_cast<int>(i));
        return marked;
    }

    TempDir dir;
    FileSystemLister lister;
    RecordingAudio audio;
    ScriptedRandom random;
    Settings settings;
    MainWindowModel window;
    SoundState sound;
    MusicPlayer player{sound, settings, window, audio, random, dir.path()};
};

// ---- the menu ------------------------------------------------------------------------------

TEST_F(MusicTest, MenuListsTheTunesSortedByNameFromElementThree) {
    AddFiles({"Vader-Jacob.mid", "Alle-eendjes.mid", "Lees mij.txt", "Ierse-dans-1.mid"});
    const int revision = window.menuRevision;
    Build();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Alle-eendjes", "Ierse-dans-1", "Vader-Jacob"}));
    ASSERT_EQ(window.mnuMuziek2.size(), 6u);
    EXPECT_EQ(window.mnuMuziek2[0].caption, "Willekeurig kiezen muziek");
    EXPECT_EQ(window.mnuMuziek2[1].caption, "-");
    EXPECT_FALSE(window.mnuMuziek2[2].visible);
    for (std::size_t i = kFirstTuneItem; i < 6; ++i) EXPECT_TRUE(window.mnuMuziek2[i].enabled);
    EXPECT_GT(window.menuRevision, revision);
}

TEST_F(MusicTest, MenuBuiltAgainFollowsTheDirectory) {
    AddFiles({"Aria.mid", "Bas.mid"});
    Build();
    std::filesystem::remove(dir.path() / "Aria.mid");
    const int revision = window.menuRevision;
    Build();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Bas"}));
    EXPECT_GT(window.menuRevision, revision);
}

TEST_F(MusicTest, MenuCarriesTheOneCheckMarkTheSettingsAsk) {
    struct Case {
        int16_t random;
        std::string name;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {-1, "Bas", {0}},  // random choice: element 0, no tune
        {0, "Bas", {4}},   // the chosen tune
        {0, "bas", {}},    // the name is compared with its case
        {0, "Weg", {}},    // a tune no longer there
    };
    AddFiles({"Aria.mid", "Bas.mid", "Cello.mid"});
    for (const Case& c : cases) {
        settings.RandomMusic = c.random;
        settings.MusicName = c.name;
        Build();
        EXPECT_EQ(Checked(), c.marked) << c.random << " " << c.name;
    }
}

// ---- starting and playing ----------------------------------------------------------------

TEST_F(MusicTest, RandomChoiceTakesOneDrawPerStartOverAllTunes) {
    ThreeTunes();  // Aria, Bas, Cello
    settings.RandomMusic = -1;
    const struct {
        double r;
        const char* tune;
    } draws[] = {{0.0, "Aria"}, {0.34, "Bas"}, {0.999, "Cello"}, {0.5, "Bas"}};
    for (const auto& d : draws) {
        audio.calls.clear();
        const int before = random.draws;
        random.Push(d.r);
        StartMusic(player);
        EXPECT_EQ(random.draws, before + 1);
        EXPECT_EQ(audio.calls, PlayCalls(d.tune)) << d.r;
    }
    EXPECT_EQ(Checked(), (std::vector<int>{0}));
    EXPECT_EQ(sound.MusicPolling, -1);
    EXPECT_TRUE(window.tmrMidi.enabled);
}

TEST_F(MusicTest, RandomChoiceWithoutAnyTuneDoesNothing) {
    Build();
    settings.RandomMusic = -1;
    sound.MidiAvailable = -1;
    StartMusic(player);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(sound.MusicPolling, 0);
    EXPECT_FALSE(window.tmrMidi.enabled);
}

TEST_F(MusicTest, ChosenTunePlaysWithoutADrawAndTakesTheRandomMarkOff) {
    ThreeTunes();
    window.mnuMuziek2[0].checked = true;
    settings.RandomMusic = 0;
    settings.MusicName = "Cello";
    StartMusic(player);
    EXPECT_EQ(audio.calls, PlayCalls("Cello"));
    EXPECT_EQ(random.draws, 0);
    EXPECT_FALSE(window.mnuMuziek2[0].checked);
    EXPECT_TRUE(window.tmrMidi.enabled);
}

TEST_F(MusicTest, TuneThatCannotBePlayedSendsNothing) {
    ThreeTunes();
    settings.RandomMusic = 0;
    for (const std::string name : {"Weg", "../Cello", "sub/Cello", ""}) {
        settings.MusicName = name;
        StartMusic(player);
        EXPECT_TRUE(audio.calls.empty()) << name;
        EXPECT_EQ(sound.MidiAvailable, -1) << name;
    }
}

TEST_F(MusicTest, MissingFileLeavesTheTuneThatPlaysAndTheFlag) {
    for (const int16_t flag : {int16_t{-1}, int16_t{0}}) {
        sound.MidiAvailable = flag;
        PlayMidiFile(sound, audio, dir.path() / "Weg.mid");
        EXPECT_TRUE(audio.calls.empty());
        EXPECT_EQ(sound.MidiAvailable, flag);
    }
}

TEST_F(MusicTest, MidiAvailableFollowsThePlayRequest) {
    AddFiles({"Aria.mid"});
    for (const bool succeeds : {false, true, false}) {
        audio.playSucceeds = succeeds;
        PlayMidiFile(sound, audio, dir.path() / "Aria.mid");
        EXPECT_EQ(sound.MidiAvailable, succeeds ? -1 : 0);
    }
    EXPECT_EQ(audio.calls.size(), 12u);
}

TEST_F(MusicTest, StopMusicStopsAndCloses) {
    StopMusic(sound, audio);
    EXPECT_EQ(audio.calls, (Calls{"stop", "close"}));
}

// ---- the status poll -------------------------------------------------------------------------

TEST_F(MusicTest, PollRestartsOnlyAnEndedTuneOnceTheMusicRuns) {
    ThreeTunes();
    settings.RandomMusic = 0;
    settings.MusicName = "Bas";
    audio.stopped = true;
    MusicStatusTick(player);  // the music was never started
    EXPECT_TRUE(audio.calls.empty());

    StartMusic(player);
    audio.calls.clear();
    audio.stopped = false;
    MusicStatusTick(player);  // still playing
    EXPECT_TRUE(audio.calls.empty());

    audio.stopped = true;
    MusicStatusTick(player);  // ended: the same tune again
    EXPECT_EQ(audio.calls, PlayCalls("Bas"));
}

TEST_F(MusicTest, EndedRandomTuneIsFollowedByANewDraw) {
    ThreeTunes();
    settings.RandomMusic = -1;
    random.Push(0.0);
    StartMusic(player);
    audio.calls.clear();
    audio.stopped = true;
    random.Push(0.9);
    MusicStatusTick(player);
    EXPECT_EQ(audio.calls, PlayCalls("Cello"));
    EXPECT_EQ(random.draws, 2);
}

TEST_F(MusicTest, ClosedTuneHasNothingForThePollToRestart) {
    ThreeTunes();
    settings.RandomMusic = 0;
    settings.MusicName = "Aria";
    StartMusic(player);
    StopMusic(sound, audio);
    audio.calls.clear();
    audio.stopped = true;
    MusicStatusTick(player);
    EXPECT_TRUE(audio.calls.empty());
}

// ---- the menu clicks -----------------------------------------------------------------------

TEST_F(MusicTest, ChoosingATuneMovesTheMarkAndTheSetting) {
    ThreeTunes();
    settings.RandomMusic = 0;
    settings.MusicName = "Aria";
    Build();
    ASSERT_TRUE(ChooseTune(window, settings, 5));
    EXPECT_EQ(Checked(), (std::vector<int>{5}));
    EXPECT_EQ(settings.RandomMusic, 0);
    EXPECT_EQ(settings.MusicName, "Cello");

    ASSERT_TRUE(ChooseTune(window, settings, 0));
    EXPECT_EQ(Checked(), (std::vector<int>{0}));
    EXPECT_EQ(settings.RandomMusic, -1);
    EXPECT_EQ(settings.MusicName, "Cello");  // kept for a later choice
}

TEST_F(MusicTest, ElementsThatAreNoChoiceChangeNothing) {
    ThreeTunes();
    settings.RandomMusic = 0;
    settings.MusicName = "Bas";
    Build();
    for (const int index : {1, 2, 6, -1}) {
        EXPECT_FALSE(ChooseTune(window, settings, index)) << index;
        EXPECT_EQ(Checked(), (std::vector<int>{4})) << index;
        EXPECT_EQ(settings.MusicName, "Bas");
    }
}

TEST_F(MusicTest, SoundSwitchesInvertTheirSettingAndTheMarkFollows) {
    struct Case {
        int index;
        int16_t Settings::*flag;
    };
    for (const Case c : {Case{0, &Settings::OpeningMusic}, Case{1, &Settings::SoundEffects}}) {
        const MenuItem& item = window.mnuMuziek[static_cast<std::size_t>(c.index)];
        settings.*c.flag = -1;
        ASSERT_TRUE(ToggleSoundSetting(window, settings, c.index));
        EXPECT_EQ(settings.*c.flag, 0);
        EXPECT_FALSE(item.checked);
        ASSERT_TRUE(ToggleSoundSetting(window, settings, c.index));
        EXPECT_EQ(settings.*c.flag, -1);
        EXPECT_TRUE(item.checked);
    }
    const Settings before = settings;
    EXPECT_FALSE(ToggleSoundSetting(window, settings, 2));
    EXPECT_EQ(settings.OpeningMusic, before.OpeningMusic);
    EXPECT_EQ(settings.SoundEffects, before.SoundEffects);
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(MusicTest, BackgroundSwitchWithMidiStopsAndStartsTheMusic) {
    ThreeTunes();
    settings.RandomMusic = 0;
    settings.MusicName = "Aria";
    ToggleBackgroundMusic(player);
    EXPECT_EQ(sound.MusicSwitchedOff, 1);
    EXPECT_FALSE(window.mnuMuziek3.checked);
    EXPECT_EQ(audio.calls, (Calls{"stop", "close"}));

    audio.calls.clear();
    ToggleBackgroundMusic(player);
    EXPECT_EQ(sound.MusicSwitchedOff, 0);
    EXPECT_TRUE(window.mnuMuziek3.checked);
    EXPECT_EQ(audio.calls, PlayCalls("Aria"));
}

TEST_F(MusicTest, BackgroundSwitchWithoutMidiChangesOnlyItsState) {
    ThreeTunes();
    sound.MidiAvailable = 0;
    for (const int16_t expected : {int16_t{1}, int16_t{0}, int16_t{1}}) {
        ToggleBackgroundMusic(player);
        EXPECT_EQ(sound.MusicSwitchedOff, expected);
        EXPECT_TRUE(window.mnuMuziek3.checked);
    }
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_FALSE(window.tmrMidi.enabled);
}

// ---- the deal's music ------------------------------------------------------------------------

TEST_F(MusicTest, DealStartsTheMusicOnlyWhenNothingElseDidOrForbids) {
    struct Case {
        int16_t opening, midi, started, switchedOff;
        bool starts;
    };
    const Case cases[] = {
        {0, -1, 0, 0, true},
        {-1, -1, 0, 0, false},  // the program started it at its load
        {0, 0, 0, 0, false},    // no MIDI device, or the last play failed
        {0, -1, -1, 0, false},  // an earlier deal started it
        {0, -1, 0, 1, false},   // the player switched the music off
    };
    AddFiles({"Aria.mid"});
    Build();
    settings.RandomMusic = 0;
    settings.MusicName = "Aria";
    for (const Case& c : cases) {
        audio.calls.clear();
        settings.OpeningMusic = c.opening;
        sound.MidiAvailable = c.midi;
        sound.MusicSwitchedOff = c.switchedOff;
        int16_t started = c.started;
        EXPECT_EQ(StartGameMusic(player, started), c.starts);
        EXPECT_EQ(audio.calls, c.starts ? PlayCalls("Aria") : Calls{});
        EXPECT_EQ(started, c.starts ? int16_t{-1} : c.started);
    }
}

}  // namespace
}  // namespace kw::test
