/*
 * Decodes a picture file with Qt and copies it row by row into a surface of opaque 32-bit pixels.
 */
#include "platform/qt/QtPictureLoader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace kw {

std::optional<Surface> QtPictureLoader::Load(const std::filesystem::path& file) {
    QImageReader reader(QFile::decodeName(file.native().c_str()));
    // The file's content decides the format, so a misleading extension does no harm.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;

    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t* out = &surface.at(0, y);
        // RGB32 does not promise a meaningful top byte, so alpha is set here.
        std::transform(row, row + image.width(), out, [](uint32_t p) { return p | 0xFF000000u; });
    }
    return surface;
}

}  // namespace kw
