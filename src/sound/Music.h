// The background music: the music menu built from the tunes, the choice and start of a tune,
// the MIDI requests, the status poll that keeps the music going and the music switches.
// Only plain records and the ports: the settings are saved by the caller.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "forms/MainWindow.h"
#include "platform/Audio.h"
#include "platform/Directory.h"
#include "platform/Random.h"
#include "sound/Effects.h"
#include "store/Settings.h"

namespace kw {

// mnuMuziek2: 0 random choice, 1 separator, 2 never used, 3.. one element per tune.
inline constexpr int kRandomTuneItem = 0;
inline constexpr int kFirstTuneItem = 3;

// Everything the music reads and changes, and the ports it uses.
struct MusicPlayer {
    SoundState& sound;
    Settings& settings;
    MainWindowModel& window;  // mnuMuziek2, mnuMuziek3, mnuMuziek and tmrMidi
    AudioDevice& audio;
    RandomSource& random;
    std::filesystem::path tunesDir;
};

// Lists the "*.mid" files of the tunes directory (sorted by name) into mnuMuziek2 from
// element 3 on, captions without ".mid", and sets the one check mark the settings ask for.
void BuildMusicMenu(MainWindowModel& window, const Settings& settings, DirectoryLister& directory,
                    const std::filesystem::path& tunesDir);

// Chooses the tune (a random one, or Settings.MusicName), plays it and arms the status poll.
// With random choice and no tune at all nothing happens.
void StartMusic(MusicPlayer& player);

// Stops and closes the open tune, then opens and plays `file`; MidiAvailable tells whether
// the play request succeeded. A file that does not exist sends nothing and changes nothing.
void PlayMidiFile(SoundState& sound, AudioDevice& audio, const std::filesystem::path& file);

// Stops and closes the open tune.
void StopMusic(SoundState& sound, AudioDevice& audio);

// tmrMidi: once the music has been started, an open tune that has played to its end is
// followed by the next (a new random one, or the same again).
void MusicStatusTick(MusicPlayer& player);

// Click of mnuMuziek2(index): the check mark moves to the element, the choice goes into the
// settings. False for an element that is no choice (separator, unused, out of range); the
// caller then does nothing, otherwise it saves the settings and starts the music.
bool ChooseTune(MainWindowModel& window, Settings& settings, int index);

// Click of mnuMuziek(index): 0 "Openingsmuziek", 1 "Geluidseffecten" inverted, its check
// mark follows. False for any other index; otherwise the caller saves the settings.
bool ToggleSoundSetting(MainWindowModel& window, Settings& settings, int index);

// Click of mnuMuziek3 "Muziek achtergrond": off stops the tune, on starts the music; both
// only touch the device when a MIDI device is there, the switch's own state always changes.
void ToggleBackgroundMusic(MusicPlayer& player);

// The music of the first deal, when it did not start with the program: only with a MIDI
// device, the opening music off, no deal having started it yet, and the music not switched
// off by the player. True when it started the music.
bool StartGameMusic(MusicPlayer& player, int16_t& gameMusicStarted);

}  // namespace kw
