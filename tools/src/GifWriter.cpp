/*
 * Writes an indexed picture as a single-frame GIF through giflib. The colour map comes first, then
 * the screen description, the image description and the pixel lines from top to bottom, the order
 * the format needs. Failures become exceptions, and each way out closes an opened file and frees
 * the map.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <stdexcept>
#include <string>

namespace gen {
namespace {

// Finds the smallest power of two that holds the colours, with at least one bit: 2 colours give 1,
// 3 give 2 and 200 give 8. GIF stops at 8 bits, so the palette may hold at most 256 colours.
int paletteBits(std::size_t colours) {
    int bits = 1;
    while ((std::size_t{1} << bits) < colours) ++bits;
    return bits;
}

void check(int result, const std::filesystem::path& path, const char* step) {
    if (result == GIF_ERROR) throw std::runtime_error("GIF " + std::string(step) + " failed: " + path.string());
}

}  // namespace

void writeGif(const std::filesystem::path& path, const IndexedImage& image) {
    const int bits = paletteBits(image.palette.size());
    // giflib accepts only powers of two as map size, so the entries past the palette are filled
    // with black below. The map stays ours, because giflib copies it, and must be freed on every
    // path.
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    if (map == nullptr) throw std::runtime_error("GIF colour map");
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < static_cast<int>(image.palette.size()) ? image.palette[static_cast<std::size_t>(i)] : 0;
        map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
        map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
        map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
    }
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        throw std::runtime_error("cannot create " + path.string());
    }
    try {
        check(EGifPutScreenDesc(gif, image.width, image.height, bits, 0, map), path, "screen");
        // Without a local map the pixels index the map of the screen description.
        check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), path, "image");
        std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                line[static_cast<std::size_t>(x)] = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            check(EGifPutLine(gif, line.data(), image.width), path, "line");
        }
    } catch (...) {
        // The result is ignored here so that the first error is the one reported.
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        throw;
    }
    GifFreeMapObject(map);
    // Closing writes the end of the file, so a failure here also means an incomplete GIF.
    if (EGifCloseFile(gif, &error) == GIF_ERROR) throw std::runtime_error("GIF close failed: " + path.string());
}

void writeGif(const std::filesystem::path& path, const QImage& image, const QuantizeOptions& options) {
    writeGif(path, quantize(image, options));
}

}  // namespace gen
