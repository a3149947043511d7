// The sound devices on SDL2_mixer: wave effects on mixer channels, MIDI tunes as mixer
// music through a General MIDI sound font. Without a usable output device every request
// does nothing and both device counts are 0.
#pragma once

#include <filesystem>
#include <map>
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

private:
    // Opens the output device on first use; true when it is open.
    bool EnsureOpen();
    Mix_Chunk* Chunk(const std::filesystem::path& file);

    enum class State { NotTried, Open, Unavailable };
    bool acceptSilentDriver_;
    State state_ = State::NotTried;
    bool soundFont_ = false;
    int waveDevices_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

// The General MIDI sound font the tunes are played with; empty when none is installed.
std::filesystem::path InstalledSoundFont();

}  // namespace kw
