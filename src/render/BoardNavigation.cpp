/*
 * Finds the tiles a keyboard mark may stand on and picks the next one for an arrow or Tab step.
 * One scan of the grid, given a different filter each time, produces the tile lists. The steps
 * then work on such a list alone, comparing positions on screen rather than grid cells, because
 * higher layers are drawn shifted. Nothing is kept between calls.
 */
#include "render/BoardNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "board/Rules.h"
#include "render/BoardPainter.h"

namespace kw {

namespace {

struct ScreenPoint {
    int x, y;
};

// A tile spans 2 x 2 cells of 27 x 34 pixels, so its centre lies one cell in from the face's
// corner.
ScreenPoint Centre(TilePos t) {
    const FacePos f = FacePosition(t.x, t.y, t.layer);
    return {f.left + 27, f.top + 34};
}

// The key of reading order: the face's top, then its left.
std::pair<int, int> ReadingKey(TilePos t) {
    const FacePos f = FacePosition(t.x, t.y, t.layer);
    return {f.top, f.left};
}

// A cell lies under a tile of the layer above when one of the anchors whose 2 x 2 cells
// hold it is there.
bool CellUnderTile(const Grid& cells, int x, int y, int layer) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (cells.at(x - dx, y - dy, layer) == 1) return true;
    return false;
}

// All four cells of the face lie under tiles of the layer above.
bool Covered(const Grid& cells, int x, int y, int layer) {
    // Nothing lies above the top layer, and returning here keeps the lookup at layer + 1 within
    // the layers.
    if (layer >= kTopLayer) return false;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (!CellUnderTile(cells, x + dx, y + dy, layer + 1)) return false;
    return true;
}

// Collects tiles by layer, then row, then column; callers that need screen order must sort the
// result.
template <typename Keep>
std::vector<TilePos> Anchors(const Grid& cells, int fromLayer, int toLayer, Keep keep) {
    std::vector<TilePos> tiles;
    for (int layer = fromLayer; layer <= toLayer; ++layer)
        for (int y = kFirstAnchorRow; y <= kLastAnchorRow; ++y)
            for (int x = kFirstAnchorColumn; x <= kLastAnchorColumn; ++x)
                if (cells.at(x, y, layer) == 1 && keep(x, y, layer))
                    tiles.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y),
                                     static_cast<int16_t>(layer)});
    return tiles;
}

// How far `to` lies ahead of `from` in the direction, and how far aside.
std::pair<int, int> Offsets(ScreenPoint from, ScreenPoint to, Direction d) {
    // Screen y grows downwards, so Up negates dy. A negative first value means the tile lies
    // behind.
    const int dx = to.x - from.x, dy = to.y - from.y;
    switch (d) {
        case Direction::Left:
            return {-dx, std::abs(dy)};
        case Direction::Right:
            return {dx, std::abs(dy)};
        case Direction::Up:
            return {-dy, std::abs(dx)};
        case Direction::Down:
            return {dy, std::abs(dx)};
    }
    return {0, 0};
}

}  // namespace

std::vector<TilePos> MarkableTiles(const Grid& cells) {
    return Anchors(cells, 1, kTopLayer,
                   [&](int x, int y, int layer) { return !Covered(cells, x, y, layer); });
}

std::vector<TilePos> MemoryCards(const Grid& cells) {
    return Anchors(cells, 1, 1, [](int, int, int) { return true; });
}

std::vector<TilePos> FreeTilePositions(const Grid& cells) {
    return Anchors(cells, 1, kTopLayer,
                   [&](int x, int y, int layer) { return IsTileFree(x, y, layer, cells); });
}

std::optional<TilePos> NearestInDirection(const std::vector<TilePos>& tiles, TilePos from,
                                          Direction d) {
    const ScreenPoint start = Centre(from);
    std::optional<TilePos> best;
    std::tuple<int, int, std::pair<int, int>> bestKey{};
    for (const TilePos& t : tiles) {
        if (t == from) continue;
        const auto [ahead, aside] = Offsets(start, Centre(t), d);
        // With 10 pixels ahead, 20 aside still counts and 21 does not.
        if (ahead <= 0 || aside > 2 * ahead) continue;  // within about 63 degrees of the way
        // The smallest key wins: 54 ahead and 0 aside costs 54, while 30 ahead and 20 aside costs
        // 70. The layer is negated so that a higher one sorts first.
        const std::tuple<int, int, std::pair<int, int>> key{ahead + 2 * aside, -t.layer,
                                                            ReadingKey(t)};
        if (!best || key < bestKey) {
            best = t;
            bestKey = key;
        }
    }
    return best;
}

std::vector<TilePos> ReadingOrder(std::vector<TilePos> tiles) {
    std::sort(tiles.begin(), tiles.end(),
              [](TilePos a, TilePos b) { return ReadingKey(a) < ReadingKey(b); });
    return tiles;
}

std::optional<TilePos> StepInReadingOrder(const std::vector<TilePos>& tiles, TilePos from,
                                          bool backwards) {
    if (tiles.empty()) return std::nullopt;
    const std::vector<TilePos> order = ReadingOrder(tiles);
    // Comparing keys instead of searching for the tile lets the step work after it has left the
    // list. The strict comparisons below skip the tile itself.
    const auto key = ReadingKey(from);
    if (!backwards) {
        for (const TilePos& t : order)
            if (ReadingKey(t) > key) return t;
        // No tile comes later, so the step wraps round; a list of one tile gives that tile again.
        return order.front();
    }
    // Walking from the end makes the first smaller key the closest one before the start.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (ReadingKey(*it) < key) return *it;
    return order.back();
}

}  // namespace kw
