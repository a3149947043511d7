// Layouts read from more than one directory (the player's own Data2 before the installed
// one): the first directory that holds a file decides.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Directory.h"

namespace kw {

// The first of `dirs` holding `fileName`; the last of them when none does, so that a
// missing file is reported where the program's own layouts lie.
std::filesystem::path LayoutDirOf(const std::vector<std::filesystem::path>& dirs,
                                  const std::string& fileName);

// The files of `dirs` matching `pattern`, each directory in its listing order, earlier
// directories first. A file of a later directory is left out when an earlier directory
// holds a file of the same file name or of the same layout name.
std::vector<std::filesystem::path> ListLayoutFiles(DirectoryLister& lister,
                                                   const std::vector<std::filesystem::path>& dirs,
                                                   const std::string& pattern);

}  // namespace kw
