#include "store/DataDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kw {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::vector<fs::path> ProgramPaths::LayoutDirs() const {
    if (!SeparateUserFiles()) return {Layouts()};
    return {user / "Data2", Layouts()};
}

fs::path UserDataDir(const RunPlace& place) {
    if (!place.xdgDataHome.empty() && fs::path(place.xdgDataHome).is_absolute()) {
        return fs::path(place.xdgDataHome) / "kwintel";
    }
    if (place.home.empty()) return "/nonexistent/kwintel";
    return fs::path(place.home) / ".local" / "share" / "kwintel";
}

ProgramPaths ResolveProgramPaths(const RunPlace& place,
                                 const std::function<bool(const fs::path&)>& writable) {
    const fs::path& dir = place.executableDir;
    if (!IsDirectory(dir / "Data2")) {
        return ProgramPaths((dir / ".." / "share" / "kwintel").lexically_normal(),
                            UserDataDir(place));
    }
    const fs::path kept = IsDirectory(dir / "Data") ? dir / "Data" : dir;
    if (writable(kept)) return ProgramPaths(dir);
    return ProgramPaths(dir, UserDataDir(place));
}

RunPlace RunPlaceOf(fs::path executableDir) {
    RunPlace place{std::move(executableDir), Environment("XDG_DATA_HOME"), Environment("HOME")};
    if (place.home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            place.home = entry->pw_dir;
    }
    return place;
}

bool IsWritableDirectory(const fs::path& dir) {
    return IsDirectory(dir) && access(dir.c_str(), W_OK | X_OK) == 0;
}

bool PrepareUserData(const ProgramPaths& paths) {
    if (!paths.SeparateUserFiles()) return true;
    std::error_code ec;
    fs::create_directories(paths.Data(), ec);
    return IsDirectory(paths.Data());
}

}  // namespace kw
