// The program keeps text as Windows-1252 bytes; these convert at the edge of the windows.
#pragma once

#include <string>

namespace kw {

std::string Utf8FromCp1252(const std::string& bytes);
// Characters Windows-1252 cannot hold become '?'.
std::string Cp1252FromUtf8(const std::string& utf8);
// Whether every character of a UTF-8 text has a Windows-1252 byte.
bool FitsCp1252(const std::string& utf8);

}  // namespace kw
