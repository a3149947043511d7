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

// The lines read from the front of a layout file; `tooLong` is the number (1-based) of a
// line that holds more than a layout can, which was not read further.
struct Lines {
    std::vector<std::string> text;
    int tooLong = 0;
};

// What each line of a layout file can hold: the free first line and the name as much as the
// settings can store, the grid 3400 characters (what follows them on its line is not read).
constexpr std::size_t kLineLimits[] = {kLayoutNameLimit, kLayoutNameLimit, kLayoutGridLength};

bool IsLineEnd(std::streambuf& buf) {
    return buf.sgetc() == '\n' && buf.sbumpc() == '\n';
}

// One line without its line end (LF, or CR LF). A line that holds more than `limit`
// characters gives false with the rest unread; with `cut`, its first `limit` characters.
bool ReadLine(std::streambuf& buf, std::size_t limit, bool cut, std::string& line) {
    using Traits = std::char_traits<char>;
    line.clear();
    while (line.size() <= limit) {
        const auto c = buf.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()) || c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line += Traits::to_char_type(c);
        if (cut && line.size() == limit && line.back() != '\r') return true;
    }
    if (cut) {
        line.resize(limit);
        return true;
    }
    // limit + 1 characters: still one line when they end in the CR of a CR LF.
    if (line.back() == '\r' && IsLineEnd(buf)) {
        line.pop_back();
        return true;
    }
    return false;
}

// Reads up to `wanted` lines; lines may end in CR LF or LF.
std::optional<Lines> ReadLines(std::istream& in, int wanted) {
    Lines lines;
    std::streambuf* buf = in.rdbuf();
    if (!buf) return std::nullopt;
    std::string line;
    try {
        for (int i = 0; i < wanted; ++i) {
            using Traits = std::char_traits<char>;
            if (Traits::eq_int_type(buf->sgetc(), Traits::eof())) break;
            const bool cut = i == 2;
            if (!ReadLine(*buf, kLineLimits[i], cut, line)) {
                lines.tooLong = i + 1;
                break;
            }
            lines.text.push_back(line);
        }
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
    return lines;
}

std::optional<Lines> ReadLines(const std::filesystem::path& file, int wanted) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return ReadLines(in, wanted);
}

// A fault of the file `fileName` (the "%1" of every one of these texts).
PlayerText Fault(const char* source, const std::string& fileName, std::vector<std::string> more = {}) {
    more.insert(more.begin(), fileName);
    return {"Layout", source, std::move(more)};
}

PlayerText Unreadable(const std::string& fileName) {
    return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" kan niet gelezen worden."), fileName);
}

std::optional<PlayerText> CheckGrid(const std::string& grid, const std::string& fileName) {
    if (static_cast<int>(grid.size()) < kLayoutGridLength) {
        return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: de derde regel telt %2 "
                                       "tekens in plaats van 3400."),
                     fileName, {std::to_string(grid.size())});
    }
    for (int p = 0; p < kLayoutGridLength; ++p) {
        const char c = grid[p];
        if (c < '0' || c > '9') {
            return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: teken %2 van de derde "
                                           "regel is geen cijfer."),
                         fileName, {std::to_string(p + 1)});
        }
        const CellOfPosition cell = CellAt(p);
        if (c == '1' && (cell.x > kLastAnchorColumn || cell.y > kLastAnchorRow)) {
            return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: het blokje op teken %2 "
                                           "(kolom %3, rij %4) valt buiten het speelveld."),
                         fileName, {std::to_string(p + 1), std::to_string(cell.x), std::to_string(cell.y)});
        }
    }
    // A layout without tiles would be won before the first move.
    if (grid.find('1') == std::string::npos) {
        return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: de derde regel bevat geen "
                                       "enkel blokje (1)."),
                     fileName);
    }
    return std::nullopt;
}

PlayerText LongLineFault(int line, const std::string& fileName) {
    const std::string limit = std::to_string(kLayoutNameLimit);
    if (line == 1) {
        return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: de eerste regel telt meer "
                                       "dan %2 tekens."),
                     fileName, {limit});
    }
    return Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is beschadigd: de naam op de tweede regel telt "
                                   "meer dan %2 tekens."),
                 fileName, {limit});
}

std::optional<LayoutFile> ReadLayout(const std::optional<Lines>& lines, const std::string& fileName,
                                     PlayerText& error) {
    if (!lines) {
        error = Unreadable(fileName);
        return std::nullopt;
    }
    if (lines->tooLong) {
        error = LongLineFault(lines->tooLong, fileName);
        return std::nullopt;
    }
    if (lines->text.size() < 3) {
        error = Fault(KW_TEXT("Layout", "Het opstellingsbestand \"%1\" is onvolledig: het telt %2 regel(s) in "
                                        "plaats van 3."),
                      fileName, {std::to_string(lines->text.size())});
        return std::nullopt;
    }
    if (auto fault = CheckGrid(lines->text[2], fileName)) {
        error = std::move(*fault);
        return std::nullopt;
    }
    return LayoutFile{lines->text[1], lines->text[2]};
}

std::optional<std::string> NameOf(const std::optional<Lines>& lines) {
    if (!lines || lines->tooLong || lines->text.size() < 2) return std::nullopt;
    return lines->text[1];
}

}  // namespace

std::optional<LayoutFile> ReadLayoutFile(const std::filesystem::path& file, PlayerText& error) {
    return ReadLayout(ReadLines(file, 3), file.filename().string(), error);
}

std::optional<LayoutFile> ReadLayoutFile(std::istream& in, const std::string& fileName,
                                         PlayerText& error) {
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
                PlayerText& error) {
    if (!IsBareFileName(fileName)) {
        error = Unreadable(fileName);
        return false;
    }
    const auto layout = ReadLayoutFile(layoutDir / fileName, error);
    if (!layout) return false;
    board.TilesLeft = StoreLayoutGrid(layout->grid, board.CellGrid);
    return true;
}

}  // namespace kw
