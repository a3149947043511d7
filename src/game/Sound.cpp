// The sound of the main window: the music menu, the sound devices found at the load, the
// music switches and the status poll, bound to the program's records and ports.
#include "game/MainWindowEvents.h"
#include "sound/Music.h"

namespace kw {

namespace {

constexpr int16_t kOn = -1;

MusicPlayer PlayerOf(Program& p) {
    return MusicPlayer{p.sound, p.settings, p.frmKwintel, p.ports.audio, p.ports.random, p.paths.Tunes()};
}

}  // namespace

void BuildMusicMenu(Program& p) {
    BuildMusicMenu(p.frmKwintel, p.settings, p.ports.directory, p.paths.Tunes());
}

void StartSoundDevices(Program& p) {
    SetSoundDevices(p.sound, DetectSoundDevices(p.ports.audio));
    if (p.sound.MidiAvailable == kOn && p.settings.OpeningMusic == kOn) StartMusic(p);
}

void StartMusic(Program& p) {
    MusicPlayer player = PlayerOf(p);
    StartMusic(player);
}

void StopMusic(Program& p) { StopMusic(p.sound, p.ports.audio); }

void MusicStatusTick(Program& p) {
    MusicPlayer player = PlayerOf(p);
    MusicStatusTick(player);
}

bool MusicStatusHasWork(const Program& p) { return p.sound.MusicPolling == kOn && p.sound.TuneOpen; }

void ChooseMusic(Program& p, int index) {
    if (!ChooseTune(p.frmKwintel, p.settings, index)) return;
    SaveSettings(p);
    StartMusic(p);
}

void ToggleSoundOption(Program& p, int index) {
    if (ToggleSoundSetting(p.frmKwintel, p.settings, index)) SaveSettings(p);
}

void ToggleBackgroundMusic(Program& p) {
    MusicPlayer player = PlayerOf(p);
    ToggleBackgroundMusic(player);
}

void StartGameMusic(Program& p) {
    MusicPlayer player = PlayerOf(p);
    StartGameMusic(player, p.game.GameMusicStarted);
}

}  // namespace kw
