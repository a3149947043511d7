#include "board/LayoutSearch.h"

#include <set>
#include <system_error>

#include "board/Layout.h"

namespace kw {

std::filesystem::path LayoutDirOf(const std::vector<std::filesystem::path>& dirs,
                                  const std::string& fileName) {
    if (dirs.empty()) return {};
    if (IsBareFileName(fileName)) {
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(dir / fileName, ec)) return dir;
        }
    }
    return dirs.back();
}

std::vector<std::filesystem::path> ListLayoutFiles(DirectoryLister& lister,
                                                   const std::vector<std::filesystem::path>& dirs,
                                                   const std::string& pattern) {
    std::vector<std::filesystem::path> files;
    std::set<std::string> takenFiles, takenNames;
    for (const auto& dir : dirs) {
        std::set<std::string> filesHere, namesHere;
        for (const std::string& file : lister.List(dir, pattern)) {
            const auto name = ReadLayoutName(dir / file);
            if (takenFiles.count(file) != 0 || (name && takenNames.count(*name) != 0)) continue;
            files.push_back(dir / file);
            filesHere.insert(file);
            if (name) namesHere.insert(*name);
        }
        takenFiles.merge(filesHere);
        takenNames.merge(namesHere);
    }
    return files;
}

}  // namespace kw
