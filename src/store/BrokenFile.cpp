#include "store/BrokenFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kw {

FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return FileRead::Missing;
    if (!std::filesystem::is_regular_file(status)) return FileRead::Unreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return FileRead::Unreadable;
    // Read in pieces up to what is there, not into a buffer of the limit: the statistics are
    // read at every deal, and a buffer of the whole limit would be written through each time.
    std::string buffer;
    const auto size = std::filesystem::file_size(file, error);
    if (!error) buffer.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
    char piece[16384];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        buffer.append(piece, static_cast<std::size_t>(in.gcount()));
        if (buffer.size() > limit) return FileRead::Unreadable;
    }
    if (in.bad()) return FileRead::Unreadable;
    bytes = std::move(buffer);
    return FileRead::Read;
}

std::optional<std::filesystem::path> SetAsideBroken(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += kBrokenSuffix;
        if (n > 1) {
            aside += '.';
            aside += std::to_string(n);
        }
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(file, aside, error);
        if (error) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

}  // namespace kw
