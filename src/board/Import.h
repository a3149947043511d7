// Layouts of the desktop's other mahjong games, converted into our grid. The two readers
// (ImportKde, ImportGnome) give the tiles they found in half-tile cells with their level
// counted from 0; PlaceImportedTiles checks what does not fit and centres the rest on the
// field. A refusal says why the layout is left out, for the lookup of the part that shows it
// (all under the context "ImportedLayouts").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextLookup.h"

namespace kw {

// Files larger than this are refused without being read: no layout of either format needs
// more than a few kilobytes, and a map file of many layouts stays far below it.
inline constexpr std::size_t kImportFileLimit = 1 << 20;
// The readers stop collecting tiles beyond this: such a layout is refused anyway.
inline constexpr int kImportTileCap = 145;
inline constexpr int kImportMostTiles = 144;

struct ImportTile {
    int x = 0, y = 0, level = 0;  // half-tile cells from the layout's own top left; level 0 lowest

    bool operator==(const ImportTile&) const = default;
};

// What a reader found: the tiles, or the reason the layout cannot be read at all.
struct ParsedLayout {
    std::vector<ImportTile> tiles;
    int tileCount = 0;  // every tile seen, also those beyond kImportTileCap
    PlayerText fault;   // empty when the layout was read
};

// Whether a tile anchored at (x, y) on `layer` lies within the grid's anchors and its whole
// picture on the 981 x 677 field.
bool AnchorFitsField(int x, int y, int layer);

// Our grid line (3400 digits) of the tiles, centred on the field, or nothing with the
// reason in `refusal`: no tiles, more than five levels, more than 144 tiles, an odd count,
// two tiles on one place of a level, wider or taller than the field.
std::optional<std::string> PlaceImportedTiles(const ParsedLayout& layout, PlayerText& refusal);

// A reason of a refusal: `source` marked with KW_TEXT("ImportedLayouts", ...).
PlayerText ImportFault(const char* source, std::vector<std::string> arguments = {});

}  // namespace kw
