/*
 * Builds a complete 24-bit bitmap in memory, headers first and pixel rows after them, and writes
 * it in one go. Numbers pass through put16 and put32, which store the low byte first whatever the
 * machine's own byte order is.
 */
#include "BmpWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace gen {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

void writeBmp24(const std::filesystem::path& path, const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t w = static_cast<std::uint32_t>(image.width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.height());
    // Rows in a bitmap are padded to a multiple of four bytes: 5 pixels take 15 bytes, so the
    // stride is 16.
    const std::uint32_t stride = (w * 3 + 3) & ~3u;
    const std::uint32_t dataSize = stride * h;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // The 54 bytes are the file header of 14 and the info header of 40; the pixels start right
    // after them.
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, w);
    put32(out, h);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataSize);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // A positive height in the header means that the bottom row comes first.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (std::uint32_t x = 0; x < w; ++x) {
            out.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(line[x])));
        }
        for (std::uint32_t p = w * 3; p < stride; ++p) out.push_back(0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream in error as well, so this one test covers opening and
    // writing.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
