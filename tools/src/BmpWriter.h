#pragma once

#include <QImage>

#include <filesystem>

namespace gen {

// Writes an uncompressed 24-bit Windows bitmap; throws on failure.
void writeBmp24(const std::filesystem::path& path, const QImage& image);

}  // namespace gen
