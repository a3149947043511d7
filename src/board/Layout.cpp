/*
 * Reads layout files, checks them and copies their grid into a board. A path or an open stream is
 * first cut into lines; ReadLayout then checks line count, name and grid in that order and returns
 * either a complete LayoutFile or a Dutch message. StoreLayoutGrid does no checks of its own and
 * relies on that result. The name readers take a shorter path that never looks at the grid line.
 */
#include "board/Layout.h"

#include <fstream>
#include <vector>

#include "platform/Directory.h"

namespace kw {

namespace {

constexpr int kLayerLength = 680;
constexpr int kRowLength = 34;

struct CellOfPosition {
    int x, y, layer;
};

// Position p (0-based) of the grid line: layer by layer, row by row, column by column.
CellOfPosition CellAt(int p) {
    // Each remainder strips the larger unit. Position 714 gives column 1 + 714 % 34 = 1, row 1 +
    // 34 / 34 = 2 and layer 1 + 714 / 680 = 2.
    return {1 + p % kRowLength, 1 + (p % kLayerLength) / kRowLength, 1 + p / kLayerLength};
}

// Reads up to `wanted` lines; lines may end in CR LF or LF.
std::optional<std::vector<std::string>> ReadLines(std::istream& in, int wanted) {
    std::vector<std::string> lines;
    std::string line;
    // The count is tested before getline, so no line beyond the wanted ones is read. A short file
    // yields fewer lines without an error; callers must check the size before indexing.
    while (static_cast<int>(lines.size()) < wanted && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Reaching the end of the input is normal here; only a real read error discards the lines.
    if (in.bad()) return std::nullopt;
    return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file, int wanted) {
    std::error_code ec;
    // The error_code overload reports a missing or unreachable path as false instead of throwing.
    // Directories are refused here too.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return ReadLines(in, wanted);
}

std::string Quoted(const std::string& fileName) {
    // Appended rather than "\"" + name: GCC 12 at -O3 warns falsely (-Wrestrict) on a
    // literal put in front of a temporary string.
    std::string quoted(1, '"');
    quoted += fileName;
    quoted += '"';
    return quoted;
}

bool NameFits(const std::string& name) { return name.size() <= kLayoutNameLimit; }

std::string CheckGrid(const std::string& grid) {
    // Only a line that is too short is refused; ReadLayout cuts off whatever follows the 3400th
    // character.
    if (static_cast<int>(grid.size()) < kLayoutGridLength) {
        return "de derde regel telt " + std::to_string(grid.size()) + " tekens in plaats van 3400.";
    }
    for (int p = 0; p < kLayoutGridLength; ++p) {
        const char c = grid[p];
        if (c < '0' || c > '9') {
            return "teken " + std::to_string(p + 1) + " van de derde regel is geen cijfer.";
        }
        const CellOfPosition cell = CellAt(p);
        // The file has a column 34 and a row 20, but no tile may be anchored there. A '1' at p =
        // 33 lies in column 34 and is reported as character 34; other digits may stand there.
        if (c == '1' && (cell.x > kLastAnchorColumn || cell.y > kLastAnchorRow)) {
            return "het blokje op teken " + std::to_string(p + 1) + " (kolom " +
                   std::to_string(cell.x) + ", rij " + std::to_string(cell.y) +
                   ") valt buiten het speelveld.";
        }
    }
    return {};
}


std::optional<LayoutFile> ReadLayout(const std::optional<std::vector<std::string>>& lines,
                                     const std::string& fileName, std::string& error) {
    if (!lines) {
        error = "Het opstellingsbestand " + Quoted(fileName) + " kan niet gelezen worden.";
        return std::nullopt;
    }
    if (lines->size() < 3) {
        error = "Het opstellingsbestand " + Quoted(fileName) + " is onvolledig: het telt " +
                std::to_string(lines->size()) + " regel(s) in plaats van 3.";
        return std::nullopt;
    }
    if (!NameFits((*lines)[1])) {
        error = "Het opstellingsbestand " + Quoted(fileName) + " is beschadigd: de naam op de " +
                "tweede regel telt " + std::to_string((*lines)[1].size()) + " tekens, meer dan " +
                std::to_string(kLayoutNameLimit) + ".";
        return std::nullopt;
    }
    const std::string fault = CheckGrid((*lines)[2]);
    if (!fault.empty()) {
        error = "Het opstellingsbestand " + Quoted(fileName) + " is beschadigd: " + fault;
        return std::nullopt;
    }
    return LayoutFile{(*lines)[1], (*lines)[2].substr(0, kLayoutGridLength)};
}

// A name can come back for a file that ReadLayoutFile refuses, since a third line is neither
// needed nor checked.
std::optional<std::string> NameOf(const std::optional<std::vector<std::string>>& lines) {
    if (!lines || lines->size() < 2 || !NameFits((*lines)[1])) return std::nullopt;
    return (*lines)[1];
}

}  // namespace

std::optional<LayoutFile> ReadLayoutFile(const std::filesystem::path& file, std::string& error) {
    return ReadLayout(ReadLines(file, 3), file.filename().string(), error);
}

std::optional<LayoutFile> ReadLayoutFile(std::istream& in, const std::string& fileName,
                                         std::string& error) {
    return ReadLayout(ReadLines(in, 3), fileName, error);
}

std::optional<std::string> ReadLayoutName(const std::filesystem::path& file) {
    return NameOf(ReadLines(file, 2));
}

std::optional<std::string> ReadLayoutName(std::istream& in) { return NameOf(ReadLines(in, 2)); }

// Needs at least 3400 digits. Values 2 to 9 are stored and count as occupied cells, but only a 1
// adds to the tile count. Column 0, row 0 and layers 0 and 6 keep their values.
int16_t StoreLayoutGrid(const std::string& grid, Grid& target) {
    int16_t tiles = 0;
    for (int p = 0; p < kLayoutGridLength; ++p) {
        const CellOfPosition cell = CellAt(p);
        const auto value = static_cast<int16_t>(grid[p] - '0');
        target.at(cell.x, cell.y, cell.layer) = value;
        if (value == 1) ++tiles;
    }
    return tiles;
}

bool LoadLayout(Board& board, const std::filesystem::path& layoutDir, const std::string& fileName,
                std::string& error) {
    if (!IsBareFileName(fileName)) {
        error = "Het opstellingsbestand \"" + fileName + "\" kan niet gelezen worden.";
        return false;
    }
    const auto layout = ReadLayoutFile(layoutDir / fileName, error);
    if (!layout) return false;
    // Reached only after every check has passed. The tile codes and the pair pool are not touched,
    // so the codes still have to be dealt.
    board.TilesLeft = StoreLayoutGrid(layout->grid, board.CellGrid);
    return true;
}

}  // namespace kw
