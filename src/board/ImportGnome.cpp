#include "board/ImportGnome.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <map>
#include <optional>

namespace kw {

namespace {

constexpr double kMostCoordinate = 1000;  // beyond any field

using Attributes = std::map<std::string, std::string, std::less<>>;

struct Tag {
    std::string name;
    Attributes attributes;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name ... />
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':' || c == '.';
}

std::string Decoded(std::string_view raw) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (raw.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += raw[i];
    }
    return out;
}

// Reads the tag that starts at text[pos] == '<' up to its '>'; pos then stands after it.
std::optional<Tag> ReadTag(std::string_view text, std::size_t& pos) {
    Tag tag;
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameBegin = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    tag.name = std::string(text.substr(nameBegin, i - nameBegin));
    if (tag.name.empty()) return std::nullopt;
    while (true) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '>') break;
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
            tag.selfClosing = true;
            ++i;
            break;
        }
        const std::size_t keyBegin = i;
        while (i < text.size() && IsNameChar(text[i])) ++i;
        const std::string key(text.substr(keyBegin, i - keyBegin));
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (key.empty() || i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        const char quote = text[i++];
        const std::size_t valueEnd = text.find(quote, i);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        tag.attributes[key] = Decoded(text.substr(i, valueEnd - i));
        i = valueEnd + 1;
    }
    pos = i + 1;
    return tag;
}

// A coordinate in half-tile cells; a fault when it is not a number, too far out or not on
// a half tile.
std::optional<int> Cells(const Attributes& a, std::string_view key, PlayerText& fault) {
    const auto it = a.find(key);
    if (it == a.end()) {
        fault = ImportFault(KW_TEXT("ImportedLayouts", "een blokje zonder %1"), {std::string(key)});
        return std::nullopt;
    }
    const std::string& text = it->second;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > kMostCoordinate) {
        fault = ImportFault(KW_TEXT("ImportedLayouts", "ongeldige waarde %1=\"%2\""), {std::string(key), text});
        return std::nullopt;
    }
    const double cells = value * 2;
    if (std::fabs(cells - std::round(cells)) > 1e-6) {
        fault = ImportFault(KW_TEXT("ImportedLayouts", "een blokje op een plaats tussen twee halve blokjes"));
        return std::nullopt;
    }
    return static_cast<int>(std::lround(cells));
}

PlayerText BetweenLayers() { return ImportFault(KW_TEXT("ImportedLayouts", "een laag tussen twee lagen")); }

struct MapReader {
    GnomeMap map;
    std::optional<int> layerLevel;

    // The tiles of a block of `columns` x `rows` whole-tile steps from (x, y); beyond the
    // cap they are only counted.
    void AddBlock(int x, int y, int columns, int rows, int level) {
        ParsedLayout& l = map.layout;
        for (int j = 0; j < rows && l.tiles.size() < kImportTileCap; ++j) {
            for (int i = 0; i < columns && l.tiles.size() < kImportTileCap; ++i)
                l.tiles.push_back({x + 2 * i, y + 2 * j, level});
        }
        const int64_t total = static_cast<int64_t>(l.tileCount) + static_cast<int64_t>(columns) * rows;
        l.tileCount = static_cast<int>(std::min<int64_t>(total, 1'000'000'000));
    }

    static int Steps(int first, int last) { return last < first ? 0 : (last - first) / 2 + 1; }

    void Element(const Tag& tag) {
        PlayerText& fault = map.layout.fault;
        if (!fault.empty()) return;
        std::optional<int> level = layerLevel;
        if (tag.attributes.count("z") != 0) {
            const auto z = Cells(tag.attributes, "z", fault);
            if (!z) return;
            if (*z % 2 != 0) {
                fault = BetweenLayers();
                return;
            }
            level = *z / 2;
        }
        const int z = level.value_or(0);
        const Attributes& a = tag.attributes;
        if (tag.name == "tile") {
            const auto x = Cells(a, "x", fault), y = Cells(a, "y", fault);
            if (x && y) AddBlock(*x, *y, 1, 1, z);
        } else if (tag.name == "row") {
            const auto y = Cells(a, "y", fault), l = Cells(a, "left", fault), r = Cells(a, "right", fault);
            if (y && l && r) AddBlock(*l, *y, Steps(*l, *r), 1, z);
        } else if (tag.name == "column") {
            const auto x = Cells(a, "x", fault), t = Cells(a, "top", fault), b = Cells(a, "bottom", fault);
            if (x && t && b) AddBlock(*x, *t, 1, Steps(*t, *b), z);
        } else if (tag.name == "block") {
            const auto l = Cells(a, "left", fault), r = Cells(a, "right", fault);
            const auto t = Cells(a, "top", fault), b = Cells(a, "bottom", fault);
            if (l && r && t && b) AddBlock(*l, *t, Steps(*l, *r), Steps(*t, *b), z);
        }
    }
};

std::string Attribute(const Tag& tag, const char* key) {
    const auto it = tag.attributes.find(key);
    return it == tag.attributes.end() ? std::string() : it->second;
}

}  // namespace

std::vector<GnomeMap> ParseGnomeMaps(std::string_view text, PlayerText& fault) {
    std::vector<GnomeMap> maps;
    std::optional<MapReader> reader;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = text.substr(pos);
        const char* skipTo = rest.substr(0, 4) == "<!--" ? "-->" : rest.substr(0, 2) == "<?" ? "?>"
                           : rest.substr(0, 2) == "<!"   ? ">"
                                                         : nullptr;
        if (skipTo != nullptr) {
            const std::size_t end = text.find(skipTo, pos + 2);
            if (end == std::string_view::npos) break;
            pos = end + std::string_view(skipTo).size();
            continue;
        }
        const auto tag = ReadTag(text, pos);
        if (!tag) {
            fault = ImportFault(KW_TEXT("ImportedLayouts", "onleesbare opmaak bij teken %1"), {std::to_string(pos + 1)});
            break;
        }
        if (tag->name == "map") {
            if (tag->closing && reader) {
                maps.push_back(std::move(reader->map));
                reader.reset();
            } else if (!tag->closing) {
                reader.emplace();
                reader->map.name = Attribute(*tag, "name");
                reader->map.scoreName = Attribute(*tag, "scorename");
                if (tag->selfClosing) {
                    maps.push_back(std::move(reader->map));
                    reader.reset();
                }
            }
        } else if (!reader) {
            continue;  // tiles outside a map belong to no layout
        } else if (tag->name == "layer") {
            if (tag->closing || tag->selfClosing) {
                reader->layerLevel.reset();
            } else {
                PlayerText layerFault;
                reader->layerLevel.reset();
                if (tag->attributes.count("z") != 0) {
                    const auto z = Cells(tag->attributes, "z", layerFault);
                    if (z && *z % 2 == 0) reader->layerLevel = *z / 2;
                    else if (reader->map.layout.fault.empty())
                        reader->map.layout.fault = layerFault.empty() ? BetweenLayers() : layerFault;
                }
            }
        } else if (!tag->closing) {
            reader->Element(*tag);
        }
    }
    if (reader && fault.empty()) fault = ImportFault(KW_TEXT("ImportedLayouts", "de laatste opstelling is niet afgesloten"));
    return maps;
}

}  // namespace kw
