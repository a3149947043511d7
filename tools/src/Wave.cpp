/*
 * Writes samples as a mono 16-bit PCM WAV file: a 44-byte header, then the data, with each number
 * stored low byte first whatever the machine's own byte order.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace gen {
namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Size of all that follows this field: 36 more header bytes plus the data.
    put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double s : samples) {
        // Clamping first keeps loud samples from wrapping round; 1.0 gives 32767 and -1.0 gives
        // -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    // Stream errors stick, so one check here also covers a failed open.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
