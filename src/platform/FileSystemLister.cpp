#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/Directory.h"

namespace kw {

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool NameLess(const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
}
}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    if (pattern == "*" || pattern == "*.*") return true;
    if (pattern.size() < 2 || pattern[0] != '*') return Lower(name) == Lower(pattern);
    const std::string tail = Lower(pattern.substr(1));
    const std::string lname = Lower(name);
    return lname.size() >= tail.size() && lname.compare(lname.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::vector<std::string> FileSystemLister::List(const std::filesystem::path& dir,
                                                const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

}  // namespace kw
