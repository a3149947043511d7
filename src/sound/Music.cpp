#include "sound/Music.h"

#include <system_error>
#include <vector>

namespace kw {

namespace {

constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;
constexpr const char* kTuneExtension = ".mid";

int16_t Inverted(int16_t flag) { return static_cast<int16_t>(~flag); }

int TuneCount(const MainWindowModel& window) {
    const int count = static_cast<int>(window.mnuMuziek2.size()) - kFirstTuneItem;
    return count > 0 ? count : 0;
}

MenuItem& Element(MainWindowModel& window, int index) {
    return window.mnuMuziek2[static_cast<std::size_t>(index)];
}

// The tune StartMusic plays: a random element's caption, or the chosen MusicName. Empty when
// there is nothing to choose from.
std::string ChosenTune(MusicPlayer& player) {
    MainWindowModel& window = player.window;
    if (player.settings.RandomMusic != kOn) {
        Element(window, kRandomTuneItem).checked = false;
        return player.settings.MusicName;
    }
    Element(window, kRandomTuneItem).checked = true;
    const int tunes = TuneCount(window);
    if (tunes == 0) return {};
    const int k = DrawIndex(player.random, tunes);
    return Element(window, k + kFirstTuneItem - 1).caption;
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

void BuildMusicMenu(MainWindowModel& window, const Settings& settings, DirectoryLister& directory,
                    const std::filesystem::path& tunesDir) {
    auto& menu = window.mnuMuziek2;
    menu.resize(kFirstTuneItem);
    const bool random = settings.RandomMusic == kOn;
    menu[kRandomTuneItem].checked = random;
    for (const std::string& file : directory.List(tunesDir, std::string("*") + kTuneExtension)) {
        if (file.size() <= 4) continue;
        const std::string name = file.substr(0, file.size() - 4);
        menu.push_back(MenuItem{name, true, !random && name == settings.MusicName});
    }
    ++window.menuRevision;
}

void StartMusic(MusicPlayer& player) {
    if (player.settings.RandomMusic == kOn && TuneCount(player.window) == 0) return;
    const std::string tune = ChosenTune(player);
    const std::string file = tune + kTuneExtension;
    // A name from the settings file goes into a path only as a bare file name.
    if (!tune.empty() && IsBareFileName(tune) && IsBareFileName(file)) {
        PlayMidiFile(player.sound, player.audio, player.tunesDir / file);
    }
    player.sound.MusicPolling = kOn;
    player.window.tmrMidi.enabled = true;
}

void PlayMidiFile(SoundState& sound, AudioDevice& audio, const std::filesystem::path& file) {
    if (!FileExists(file)) return;
    audio.StopMidi();
    audio.CloseMidi();
    sound.TuneOpen = audio.OpenMidi(file);
    sound.MidiAvailable = audio.PlayMidi() ? kOn : kOff;
}

void StopMusic(SoundState& sound, AudioDevice& audio) {
    audio.StopMidi();
    audio.CloseMidi();
    sound.TuneOpen = false;
}

void MusicStatusTick(MusicPlayer& player) {
    if (player.sound.MusicPolling != kOn) return;
    // A closed tune has no status to ask for: nothing to restart.
    if (!player.sound.TuneOpen) return;
    if (player.audio.MidiStopped()) StartMusic(player);
}

bool ChooseTune(MainWindowModel& window, Settings& settings, int index) {
    const int size = static_cast<int>(window.mnuMuziek2.size());
    if (index != kRandomTuneItem && (index < kFirstTuneItem || index >= size)) return false;
    for (int i = kFirstTuneItem; i < size; ++i) {
        if (Element(window, i).checked) {
            Element(window, i).checked = false;
            break;
        }
    }
    Element(window, index).checked = true;
    if (index == kRandomTuneItem) {
        settings.RandomMusic = kOn;
    } else {
        settings.RandomMusic = kOff;
        settings.MusicName = Element(window, index).caption;
    }
    return true;
}

bool ToggleSoundSetting(MainWindowModel& window, Settings& settings, int index) {
    int16_t* flag = nullptr;
    if (index == 0) flag = &settings.OpeningMusic;
    if (index == 1) flag = &settings.SoundEffects;
    if (flag == nullptr) return false;
    *flag = Inverted(*flag);
    window.mnuMuziek[static_cast<std::size_t>(index)].checked = *flag == kOn;
    return true;
}

void ToggleBackgroundMusic(MusicPlayer& player) {
    SoundState& sound = player.sound;
    const bool midi = sound.MidiAvailable == kOn;
    if (sound.MusicSwitchedOff == 0) {
        if (midi) {
            player.window.mnuMuziek3.checked = false;
            StopMusic(sound, player.audio);
        }
        sound.MusicSwitchedOff = 1;
        return;
    }
    sound.MusicSwitchedOff = 0;
    if (midi) {
        player.window.mnuMuziek3.checked = true;
        StartMusic(player);
    }
}

bool StartGameMusic(MusicPlayer& player, int16_t& gameMusicStarted) {
    if (player.settings.OpeningMusic == kOn || player.sound.MidiAvailable != kOn) return false;
    if (gameMusicStarted != kOff || player.sound.MusicSwitchedOff != 0) return false;
    gameMusicStarted = kOn;
    StartMusic(player);
    return true;
}

}  // namespace kw
