#include "sound/Effects.h"

namespace kw {

namespace {
constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;
}  // namespace

int16_t DetectSoundDevices(AudioDevice& audio) {
    int16_t devices = 0;
    if (audio.WaveOutputDevices() > 0) devices |= kWaveDeviceBit;
    if (static_cast<int16_t>(audio.MidiOutputDevices()) > 0) devices |= kMidiDeviceBit;
    return devices;
}

void SetSoundDevices(SoundState& sound, int16_t devices) {
    sound.WaveAvailable = (devices & kWaveDeviceBit) != 0 ? kOn : kOff;
    sound.MidiAvailable = (devices & kMidiDeviceBit) != 0 ? kOn : kOff;
}

void PlayEffect(const SoundState& sound, const Settings& settings, AudioDevice& audio,
                const std::filesystem::path& effectsDir, const std::string& name) {
    if (sound.WaveAvailable != kOn || settings.SoundEffects != kOn) return;
    audio.PlayWave(effectsDir / name);
}

}  // namespace kw
