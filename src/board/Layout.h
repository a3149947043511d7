// Layout files "*.lay": line 1 free text, line 2 the layout's name, line 3 the grid of
// 3400 digits for layers 1..5, rows 1..20, columns 1..34.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "board/Board.h"
#include "platform/TextLookup.h"

namespace kw {

inline constexpr int kLayoutGridLength = 3400;
// The longest name the settings file can store for the current layout (a 16-bit count).
inline constexpr std::size_t kLayoutNameLimit = 0xFFFF;
inline constexpr const char* kLayoutErrorTitle = "OEPS ! EEN FOUT !";

struct LayoutFile {
    std::string name;  // line 2
    std::string grid;  // line 3, exactly the 3400 characters that count
};

// Reads and checks a layout file. On a fault, nothing and the message that names the file
// and the fault, for the lookup of the part that shows it. A name longer than kLayoutNameLimit is a fault: the settings could not
// hold it, and the next start would keep the layout's scores under a cut name. So is a first
// line that long, and a grid without a tile. Only what a layout can hold is read: a line
// longer than that is refused without reading the rest of it, and of the grid line the first
// 3400 characters.
std::optional<LayoutFile> ReadLayoutFile(const std::filesystem::path& file, PlayerText& error);
// The same for a layout file's bytes already opened as a stream under the given name.
std::optional<LayoutFile> ReadLayoutFile(std::istream& in, const std::string& fileName,
                                         PlayerText& error);

// The name line of a layout file, or nothing when it has fewer than two lines or a first
// line or name longer than kLayoutNameLimit.
std::optional<std::string> ReadLayoutName(const std::filesystem::path& file);
std::optional<std::string> ReadLayoutName(std::istream& in);

// Writes a checked grid line into layers 1..5 of a grid; returns the number of tiles.
int16_t StoreLayoutGrid(const std::string& grid, Grid& target);

// Reads layoutDir/fileName into the board's cell grid and tile count. A refused file
// changes nothing of the board; error then holds the message to show.
bool LoadLayout(Board& board, const std::filesystem::path& layoutDir, const std::string& fileName,
                PlayerText& error);

}  // namespace kw
