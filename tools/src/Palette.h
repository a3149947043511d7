#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace gen {

// A picture reduced to at most 256 colours.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, one index per pixel
    std::vector<QRgb> palette;
};

struct QuantizeOptions {
    int maxColours = 256;
    bool dither = false;
    // Colours that must come out exactly: they get their own palette entry and
    // pixels of exactly that colour map to it without dithering.
    std::vector<QRgb> exact;
};

// Exact palette when the picture has few enough colours, otherwise a
// median-cut palette. Alpha is ignored.
IndexedImage quantize(const QImage& image, const QuantizeOptions& options);

}  // namespace gen
