#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

struct MidiNote {
    std::uint32_t start = 0;     // ticks
    std::uint32_t length = 0;    // ticks
    int key = 60;
    int velocity = 80;
};

struct MidiTrack {
    std::string name;
    int channel = 0;
    int program = 0;  // General MIDI program, 0-based
    int volume = 100;
    int pan = 64;
    std::vector<MidiNote> notes;
};

struct MidiSong {
    int ticksPerQuarter = 480;
    int microsPerQuarter = 500000;
    int meterNumerator = 4;
    int meterDenominatorPower = 2;  // 2 for quarters, 3 for eighths
    std::string title;
    std::vector<MidiTrack> tracks;
};

// Standard MIDI file, format 1: a conductor track, then one track per part.
void writeMidi(const std::filesystem::path& path, const MidiSong& song);

}  // namespace gen
