#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kw {

// The names of the regular files of a directory that match a pattern such as "*.lay" or
// "*.*" (extension compared without regard to case), sorted by name.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    virtual std::vector<std::string> List(const std::filesystem::path& dir,
                                          const std::string& pattern) = 0;
};

class FileSystemLister final : public DirectoryLister {
public:
    std::vector<std::string> List(const std::filesystem::path& dir,
                                  const std::string& pattern) override;
};

bool MatchesPattern(const std::string& name, const std::string& pattern);

// A name taken from a file may only ever be a bare file name: no separator, no "..".
bool IsBareFileName(const std::string& name);

}  // namespace kw
