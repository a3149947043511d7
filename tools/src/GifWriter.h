#pragma once

#include "Palette.h"

#include <QImage>

#include <filesystem>

namespace gen {

// Writes a single-frame GIF of an indexed picture; throws on failure.
void writeGif(const std::filesystem::path& path, const IndexedImage& image);

// Quantizes and writes in one go.
void writeGif(const std::filesystem::path& path, const QImage& image, const QuantizeOptions& options = {});

}  // namespace gen
