#include "board/Import.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "board/Board.h"
#include "board/Layout.h"

namespace kw {

namespace {

// Where an anchor of a layer may stand so that the whole tile picture (face, side and bottom
// strips) stays on the 981 x 677 field: each layer is drawn 10 pixels further right and up.
struct AnchorRange {
    int firstColumn, lastColumn, firstRow, lastRow;
};

AnchorRange RangeOfLayer(int layer) {
    const int shift = 10 * (layer - 1);
    const int lastColumn = std::min<int>(kLastAnchorColumn, (981 - 54 - shift) / 27);
    const int firstRow = std::max(1, (20 + shift + 33) / 34);
    const int lastRow = std::min<int>(kLastAnchorRow, (677 - 58 + shift) / 34);
    return {1, lastColumn, firstRow, lastRow};
}

// The shifts that keep every tile inside its layer's range, and the middle one of them.
std::optional<int> MiddleShift(const std::vector<ImportTile>& tiles, bool columns) {
    int low = INT_MIN, high = INT_MAX;
    for (const ImportTile& t : tiles) {
        const AnchorRange r = RangeOfLayer(t.level + 1);
        const int at = columns ? t.x : t.y;
        low = std::max(low, (columns ? r.firstColumn : r.firstRow) - at);
        high = std::min(high, (columns ? r.lastColumn : r.lastRow) - at);
    }
    if (low > high) return std::nullopt;
    // Centred, and on an even shift where that is possible: half-tile offsets then stay
    // where the layout put them against the field's own cells.
    int shift = low + (high - low) / 2;
    if (shift % 2 != 0 && shift + 1 <= high) ++shift;
    return shift;
}

bool Overlaps(const std::vector<ImportTile>& tiles) {
    std::set<std::tuple<int, int, int>> anchors;
    for (const ImportTile& t : tiles) anchors.emplace(t.level, t.x, t.y);
    for (const ImportTile& t : tiles) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx != 0 || dy != 0) && anchors.count({t.level, t.x + dx, t.y + dy}) != 0) return true;
            }
        }
    }
    return anchors.size() != tiles.size();
}

}  // namespace

bool AnchorFitsField(int x, int y, int layer) {
    if (layer < 1 || layer > kTopLayer) return false;
    const AnchorRange r = RangeOfLayer(layer);
    return x >= r.firstColumn && x <= r.lastColumn && y >= r.firstRow && y <= r.lastRow;
}

PlayerText ImportFault(const char* source, std::vector<std::string> arguments) {
    return {"ImportedLayouts", source, std::move(arguments)};
}

std::optional<std::string> PlaceImportedTiles(const ParsedLayout& layout, PlayerText& refusal) {
    const std::vector<ImportTile>& tiles = layout.tiles;
    const int count = std::max(layout.tileCount, static_cast<int>(tiles.size()));
    if (!layout.fault.empty()) {
        refusal = layout.fault;
    } else if (count == 0) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "er staan geen blokjes in"));
    } else if (std::any_of(tiles.begin(), tiles.end(), [](const ImportTile& t) { return t.level >= kTopLayer; })) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "meer dan vijf lagen"));
    } else if (std::any_of(tiles.begin(), tiles.end(), [](const ImportTile& t) { return t.level < 0; })) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "een laag onder de onderste"));
    } else if (count > kImportMostTiles) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "meer dan 144 blokjes (%1)"), {std::to_string(count)});
    } else if (count % 2 != 0) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "een oneven aantal blokjes (%1)"), {std::to_string(count)});
    } else if (Overlaps(tiles)) {
        refusal = ImportFault(KW_TEXT("ImportedLayouts", "twee blokjes op dezelfde plaats"));
    }
    if (!refusal.empty()) return std::nullopt;
    const auto dx = MiddleShift(tiles, true);
    const auto dy = MiddleShift(tiles, false);
    if (!dx) refusal = ImportFault(KW_TEXT("ImportedLayouts", "breder dan het speelveld"));
    else if (!dy) refusal = ImportFault(KW_TEXT("ImportedLayouts", "hoger dan het speelveld"));
    if (!refusal.empty()) return std::nullopt;
    std::string grid(kLayoutGridLength, '0');
    for (const ImportTile& t : tiles) {
        const int x = t.x + *dx, y = t.y + *dy;
        grid[static_cast<std::size_t>(t.level * 680 + (y - 1) * 34 + (x - 1))] = '1';
    }
    return grid;
}

}  // namespace kw
