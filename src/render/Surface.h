// A rectangle of 32-bit pixels (0xAARRGGBB, the layout of QImage::Format_RGB32; drawing
// works on the RGB bits and keeps alpha at 0xFF).
#pragma once

#include <cstdint>
#include <vector>

namespace kw {

struct Surface {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int32_t w, int32_t h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t& at(int32_t x, int32_t y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace kw
