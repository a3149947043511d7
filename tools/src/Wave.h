#pragma once

#include <filesystem>
#include <vector>

namespace gen {

// Writes 16-bit PCM mono; samples are clipped to -1..1.
void writeWav(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate);

}  // namespace gen
