#pragma once

#include <filesystem>
#include <optional>

#include "render/Surface.h"

namespace kw {

// Decodes a GIF, JPEG or BMP file; nothing when the file is missing or unreadable.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual std::optional<Surface> Load(const std::filesystem::path& file) = 0;
};

}  // namespace kw
