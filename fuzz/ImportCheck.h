// What the fuzz targets of the other desktop games' readers check of every layout read: a
// layout that is placed fits our grid and the field, has an even count of at most 144
// tiles, no two on one place of a layer, and every refusal says why.
#pragma once

#include <string>

#include "FuzzDir.h"
#include "board/Board.h"
#include "board/Import.h"
#include "board/Layout.h"

namespace kw::fuzz {

inline void CheckPlaced(const ParsedLayout& parsed) {
    Check(parsed.tiles.size() <= static_cast<std::size_t>(kImportTileCap));
    Check(parsed.tileCount >= static_cast<int>(parsed.tiles.size()));
    PlayerText refusal;
    const auto grid = PlaceImportedTiles(parsed, refusal);
    if (!grid) {
        Check(!refusal.empty());
        return;
    }
    Check(refusal.empty() && grid->size() == static_cast<std::size_t>(kLayoutGridLength));
    Grid cells;
    const int tiles = StoreLayoutGrid(*grid, cells);
    Check(tiles == static_cast<int>(parsed.tiles.size()) && tiles % 2 == 0 && tiles > 0 && tiles <= 144);
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = 1; y < kGridRows; ++y) {
            for (int x = 1; x < kGridColumns; ++x) {
                if (cells.at(x, y, layer) != 1) continue;
                Check(x <= kLastAnchorColumn && y <= kLastAnchorRow);
                const int shift = 10 * (layer - 1);
                Check(27 * x + shift + 54 <= 981 && 34 * y - shift - 20 >= 0 && 34 * y - shift + 58 <= 677);
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (dx != 0 || dy != 0) Check(cells.at(x + dx, y + dy, layer) != 1);
                    }
                }
            }
        }
    }
}

}  // namespace kw::fuzz
