#pragma once

#include <filesystem>

namespace kw {

// The sound devices: device counts, one MIDI tune open at a time, asynchronous waves.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int WaveOutputDevices() = 0;
    virtual int MidiOutputDevices() = 0;
    virtual bool OpenMidi(const std::filesystem::path& file) = 0;
    virtual bool PlayMidi() = 0;
    virtual void StopMidi() = 0;
    virtual void CloseMidi() = 0;
    // True when a tune is open and has played to its end (or was stopped).
    virtual bool MidiStopped() = 0;
    // Starts a wave file and returns at once.
    virtual void PlayWave(const std::filesystem::path& file) = 0;
};

}  // namespace kw
