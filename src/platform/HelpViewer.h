#pragma once

#include <filesystem>

namespace kw {

// Opens the help document beside the game; false when it could not be shown.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool Show(const std::filesystem::path& document) = 0;
};

}  // namespace kw
