// The sound devices found at start-up and the wave effects of the moves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "store/Settings.h"

namespace kw {

// Flags: -1 when the machine has the device, 0 when not. MidiAvailable also follows the last
// attempt to play a tune.
struct SoundState {
    int16_t MidiAvailable = 0;
    int16_t WaveAvailable = 0;
    int16_t MusicPolling = 0;      // -1 from the first start of the music: the poll restarts it
    int16_t MusicSwitchedOff = 0;  // 1 while "Muziek achtergrond" is switched off
    bool TuneOpen = false;         // a tune is open on the MIDI device (until stopped or closed)
};

inline constexpr int16_t kWaveDeviceBit = 1;
inline constexpr int16_t kMidiDeviceBit = 2;

// 0..3: bit 0 a wave output device exists, bit 1 a MIDI output device exists.
int16_t DetectSoundDevices(AudioDevice& audio);

// Sets both flags from the devices found.
void SetSoundDevices(SoundState& sound, int16_t devices);

inline constexpr const char* kEffectSelect = "Selecteer.wav";
inline constexpr const char* kEffectRefused = "GeenVrij.wav";
inline constexpr const char* kEffectRemoved = "Verwijder.wav";

// Starts the wave effectsDir / name, only when a wave device exists and the player has the
// effects on; otherwise no file is touched at all.
void PlayEffect(const SoundState& sound, const Settings& settings, AudioDevice& audio,
                const std::filesystem::path& effectsDir, const std::string& name);

}  // namespace kw
