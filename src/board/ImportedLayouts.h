// The layouts of the desktop's other mahjong games found on this system: the KDE game's in
// kmahjongg/layouts/ and the GNOME game's maps in gnome-mahjongg/maps/ under every data
// directory of the desktop (XDG_DATA_HOME first, then XDG_DATA_DIRS). They are read where
// they lie, at start, and never copied. What does not fit our grid is left out with one
// line that says why.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TextLookup.h"

namespace kw {

enum class ImportOrigin { Kde, Gnome };

struct ImportedLayout {
    ImportOrigin origin = ImportOrigin::Kde;
    // Stands in the settings as the layout's file: "KDE:<file>" or "GNOME:<file>:<map>". The
    // colon keeps it from ever being the name of a layout file of our own.
    std::string key;
    std::string name;   // shown in the lists: the name from its metadata and its origin
    std::string table;  // its score table, which no name of a layout file can be
    std::string grid;   // our grid line of 3400 digits
    int16_t tiles = 0;
};

// A layout or a file left out: where it lies and its name ("KDE a.layout \"A (KDE)\"", or
// "GNOME b.map" for a whole file), and why.
struct ImportRefusal {
    std::string layout;
    PlayerText reason;
};

struct ImportCatalog {
    std::vector<ImportedLayout> layouts;   // KDE's by file name, then GNOME's in file order
    std::vector<ImportRefusal> refusals;   // one per layout left out
};

// The line of a refusal as the log and the layout chooser show it: "<layout>: <reason>", the
// reason in the language of `texts`.
std::string RefusalLine(const TextLookup& texts, const ImportRefusal& refusal);

// The desktop's data directories: $XDG_DATA_HOME (or ~/.local/share) and then those of
// $XDG_DATA_DIRS (or /usr/local/share and /usr/share); relative entries are ignored.
std::vector<std::filesystem::path> DesktopDataDirs(const std::string& xdgDataHome, const std::string& home,
                                                   const std::string& xdgDataDirs);

// Reads every layout of both games under `dataDirs`. A file name found in an earlier
// directory hides the same name in later ones.
ImportCatalog ReadImportedLayouts(const std::vector<std::filesystem::path>& dataDirs);

// The imported layout whose key is `key`, or nullptr.
const ImportedLayout* FindImportedLayout(const ImportCatalog& catalog, const std::string& key);

// Whether a layout file setting names an imported layout rather than a file of our own.
bool IsImportKey(const std::string& layoutFile);

}  // namespace kw
