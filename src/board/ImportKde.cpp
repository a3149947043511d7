#include "board/ImportKde.h"

#include <charconv>
#include <vector>

namespace kw {

namespace {

constexpr int kMostQuarters = 1000;  // beyond any field: a size line past it is a fault
constexpr int kMostLevels = 100;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool SizeLine(std::string_view line, char key, int& value) {
    if (line.size() < 2 || line[0] != key) return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), v);
    if (ec != std::errc{} || end != line.data() + line.size()) return false;
    value = v;
    return true;
}

}  // namespace

ParsedLayout ParseKdeLayout(std::string_view text) {
    ParsedLayout out;
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || (lines[0] != "kmahjongg-layout-v1.0" && lines[0] != "kmahjongg-layout-v1.1")) {
        out.fault = ImportFault(KW_TEXT("ImportedLayouts", "geen opstelling in een bekend formaat"));
        return out;
    }
    const bool sized = lines[0] == "kmahjongg-layout-v1.1";
    int width = 32, height = 16, depth = 5;
    std::vector<std::string_view> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line[0] == '#') continue;
        if (sized && rows.empty() && (SizeLine(line, 'w', width) || SizeLine(line, 'h', height) ||
                                      SizeLine(line, 'd', depth))) {
            continue;
        }
        if (line.find_first_not_of(".1234") != std::string_view::npos) {
            out.fault = ImportFault(KW_TEXT("ImportedLayouts", "regel %1 is geen rij van blokjes"), {std::to_string(i + 1)});
            return out;
        }
        rows.push_back(line);
    }
    if (width < 2 || height < 2 || depth < 1 || width > kMostQuarters || height > kMostQuarters ||
        depth > kMostLevels) {
        out.fault = ImportFault(KW_TEXT("ImportedLayouts", "ongeldige afmetingen"));
        return out;
    }
    const auto h = static_cast<std::size_t>(height);
    if (rows.size() > h * static_cast<std::size_t>(depth)) {
        out.fault = ImportFault(KW_TEXT("ImportedLayouts", "meer rijen dan de afmetingen toelaten"));
        return out;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() > static_cast<std::size_t>(width)) {
            out.fault = ImportFault(KW_TEXT("ImportedLayouts", "een rij is breder dan de afmetingen toelaten"));
            return out;
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] != '1') continue;
            // The '1' is the tile; its other three quarters are only drawn (some files draw
            // them wrongly). The tile must lie within its level.
            if ((r % h) + 1 >= h || c + 1 >= static_cast<std::size_t>(width)) {
                out.fault = ImportFault(KW_TEXT("ImportedLayouts", "een blokje buiten zijn laag op regel %1 van het rooster"),
                                        {std::to_string(r + 1)});
                return out;
            }
            ++out.tileCount;
            if (out.tileCount <= kImportTileCap) {
                out.tiles.push_back({static_cast<int>(c), static_cast<int>(r % h), static_cast<int>(r / h)});
            }
        }
    }
    return out;
}

std::string KdeDesktopValue(std::string_view text, std::string_view key) {
    bool inGroup = false;
    for (std::string_view line : Lines(text)) {
        if (!line.empty() && line[0] == '[') {
            inGroup = line == "[KMahjonggLayout]";
            continue;
        }
        if (!inGroup || line.size() <= key.size() || line.substr(0, key.size()) != key) continue;
        std::string_view rest = line.substr(key.size());
        while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
        if (rest.empty() || rest[0] != '=') continue;
        rest.remove_prefix(1);
        while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
        return std::string(rest);
    }
    return {};
}

}  // namespace kw
