// The sound devices on SDL2_mixer: wave effects on mixer channels, MIDI tunes as mixer
// music through a General MIDI sound font. Without a usable output device every request
// does nothing and both device counts are 0.
//
// The audio stack is loaded only when it is needed: SDL (with dlopen) when the devices are
// counted, and given back when there is none; SDL2_mixer with its decoders (fluidsynth and
// the codec libraries) at the first effect or tune; its MIDI decoder at the first tune.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kw {

class SdlAudio final : public AudioDevice {
public:
    // A driver that plays into nothing (SDL's dummy or disk driver) counts as no device,
    // unless it is accepted on purpose, as the tests of this class do.
    explicit SdlAudio(bool acceptSilentDriver = false);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int WaveOutputDevices() override;
    int MidiOutputDevices() override;
    bool OpenMidi(const std::filesystem::path& file) override;
    bool PlayMidi() override;
    void StopMidi() override;
    void CloseMidi() override;
    bool MidiStopped() override;
    void PlayWave(const std::filesystem::path& file) override;

    struct Sdl;
    struct Mixer;

private:
    enum class State { NotTried, Ready, Unavailable };

    // Loads SDL and finds an output device on first use; true when there is one.
    bool EnsureDevice();
    // Loads the mixer and opens the device for it on the first sound; true when it is open.
    bool EnsureMixer();
    // The MIDI decoder with the sound font, at the first tune.
    bool EnsureMidi();
    Mix_Chunk* Chunk(const std::filesystem::path& file);

    bool acceptSilentDriver_;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<Mixer> mixer_;
    State device_ = State::NotTried;
    State mixerState_ = State::NotTried;
    State midi_ = State::NotTried;
    std::filesystem::path soundFont_;
    int waveDevices_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

// The General MIDI sound font the tunes are played with; empty when none is installed.
std::filesystem::path InstalledSoundFont();

}  // namespace kw
