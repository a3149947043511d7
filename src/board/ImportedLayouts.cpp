#include "board/ImportedLayouts.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "board/Import.h"
#include "board/ImportGnome.h"
#include "board/ImportKde.h"
#include "platform/Text1252.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kKdePrefix = "KDE:";
constexpr const char* kGnomePrefix = "GNOME:";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

PlayerText Unreadable() { return ImportFault(KW_TEXT("ImportedLayouts", "het bestand kan niet gelezen worden")); }

// The whole file, or nothing when it is missing, no regular file or above the size limit;
// a file too large is not read at all.
std::optional<std::string> ReadLimited(const fs::path& file, PlayerText& fault) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        fault = Unreadable();
        return std::nullopt;
    }
    const auto size = fs::file_size(file, ec);
    if (ec || size > kImportFileLimit) {
        fault = ImportFault(KW_TEXT("ImportedLayouts", "het bestand is groter dan %1 kB"),
                            {std::to_string(kImportFileLimit / 1024)});
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in && !in.eof()) {
        fault = Unreadable();
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// Regular files of `dir` ending in `extension`, by name.
std::vector<std::string> FilesEndingIn(const fs::path& dir, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > extension.size() && name.ends_with(extension)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string OriginMark(ImportOrigin origin) { return origin == ImportOrigin::Kde ? " (KDE)" : " (GNOME)"; }

// A name of the metadata as our text: Windows-1252, one line, never empty.
std::string ShownName(const std::string& utf8, const std::string& fallback) {
    std::string name = Cp1252FromUtf8(utf8);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    if (name.find_first_not_of(' ') == std::string::npos) name = fallback;
    return name.substr(0, 200);
}

class CatalogBuilder {
public:
    explicit CatalogBuilder(ImportCatalog& catalog) : catalog_(catalog) {}

    void Take(ImportOrigin origin, std::string key, const std::string& name, const std::string& where,
              const ParsedLayout& parsed) {
        const std::string shown = name + OriginMark(origin);
        PlayerText refusal;
        const auto grid = PlaceImportedTiles(parsed, refusal);
        if (!grid) {
            Refuse(where + " \"" + shown + "\"", std::move(refusal));
            return;
        }
        if (!keys_.insert(key).second) return;
        ImportedLayout layout;
        layout.origin = origin;
        layout.table = key + '\n';  // a layout file's name line never holds a line end
        layout.key = std::move(key);
        layout.name = shown;
        layout.grid = *grid;
        layout.tiles = static_cast<int16_t>(std::count(grid->begin(), grid->end(), '1'));
        catalog_.layouts.push_back(std::move(layout));
    }

    void Refuse(std::string where, PlayerText why) { catalog_.refusals.push_back({std::move(where), std::move(why)}); }

private:
    ImportCatalog& catalog_;
    std::set<std::string> keys_;
};

void ReadKdeDir(const fs::path& dir, std::set<std::string>& seen, CatalogBuilder& builder) {
    std::set<std::string> named;
    std::vector<std::pair<std::string, std::string>> layouts;  // file, name
    for (const std::string& desktop : FilesEndingIn(dir, ".desktop")) {
        PlayerText fault;
        const auto text = ReadLimited(dir / desktop, fault);
        if (!text) continue;
        const std::string file = KdeDesktopValue(*text, "FileName");
        if (file.empty() || file.find('/') != std::string::npos) continue;
        const std::string stem = fs::path(file).stem().string();
        layouts.emplace_back(file, ShownName(KdeDesktopValue(*text, "Name"), stem));
        named.insert(file);
    }
    for (const std::string& file : FilesEndingIn(dir, ".layout")) {
        if (named.count(file) == 0) layouts.emplace_back(file, ShownName(fs::path(file).stem().string(), file));
    }
    std::sort(layouts.begin(), layouts.end());
    for (const auto& [file, name] : layouts) {
        if (!seen.insert(file).second) continue;
        const std::string where = "KDE " + Cp1252FromUtf8(file);
        PlayerText fault;
        const auto text = ReadLimited(dir / file, fault);
        if (!text) {
            builder.Refuse(where + " \"" + name + " (KDE)\"", fault);
            continue;
        }
        builder.Take(ImportOrigin::Kde, kKdePrefix + file, name, where, ParseKdeLayout(*text));
    }
}

void ReadGnomeDir(const fs::path& dir, std::set<std::string>& seen, CatalogBuilder& builder) {
    for (const std::string& file : FilesEndingIn(dir, ".map")) {
        if (!seen.insert(file).second) continue;
        const std::string where = "GNOME " + Cp1252FromUtf8(file);
        PlayerText fault;
        const auto text = ReadLimited(dir / file, fault);
        if (!text) {
            builder.Refuse(where, fault);
            continue;
        }
        const std::vector<GnomeMap> maps = ParseGnomeMaps(*text, fault);
        int number = 0;
        for (const GnomeMap& map : maps) {
            ++number;
            const std::string id = map.scoreName.empty() ? std::to_string(number) : map.scoreName;
            const std::string name = ShownName(map.name, ShownName(id, std::to_string(number)));
            builder.Take(ImportOrigin::Gnome, kGnomePrefix + file + ":" + id, name, where, map.layout);
        }
        if (!fault.empty()) builder.Refuse(where, fault);
    }
}

}  // namespace

std::vector<fs::path> DesktopDataDirs(const std::string& xdgDataHome, const std::string& home,
                                      const std::string& xdgDataDirs) {
    std::vector<fs::path> dirs;
    if (fs::path(xdgDataHome).is_absolute()) dirs.emplace_back(xdgDataHome);
    else if (fs::path(home).is_absolute()) dirs.push_back(fs::path(home) / ".local" / "share");
    std::vector<std::string> system = Split(xdgDataDirs, ':');
    if (std::none_of(system.begin(), system.end(), [](const std::string& d) { return !d.empty(); }))
        system = {"/usr/local/share", "/usr/share"};
    for (const std::string& d : system) {
        if (fs::path(d).is_absolute()) dirs.emplace_back(d);
    }
    return dirs;
}

ImportCatalog ReadImportedLayouts(const std::vector<fs::path>& dataDirs) {
    ImportCatalog catalog;
    CatalogBuilder builder(catalog);
    std::set<std::string> kdeSeen, gnomeSeen;
    for (const fs::path& dir : dataDirs) ReadKdeDir(dir / "kmahjongg" / "layouts", kdeSeen, builder);
    for (const fs::path& dir : dataDirs) ReadGnomeDir(dir / "gnome-mahjongg" / "maps", gnomeSeen, builder);
    return catalog;
}

std::string RefusalLine(const TextLookup& texts, const ImportRefusal& refusal) {
    return refusal.layout + ": " + Shown(texts, refusal.reason);
}

const ImportedLayout* FindImportedLayout(const ImportCatalog& catalog, const std::string& key) {
    for (const ImportedLayout& layout : catalog.layouts) {
        if (layout.key == key) return &layout;
    }
    return nullptr;
}

bool IsImportKey(const std::string& layoutFile) {
    return layoutFile.starts_with(kKdePrefix) || layoutFile.starts_with(kGnomePrefix);
}

}  // namespace kw
