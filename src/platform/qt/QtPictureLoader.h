// The picture port on Qt's image reader: GIF, JPEG and BMP files into surfaces.
#pragma once

#include "platform/PictureLoader.h"

namespace kw {

class QtPictureLoader final : public PictureLoader {
public:
    // The picture as 0xFFRRGGBB pixels; nothing when the file is missing or not readable.
    std::optional<Surface> Load(const std::filesystem::path& file) override;
};

}  // namespace kw
