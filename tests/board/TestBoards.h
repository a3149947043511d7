// Boards for the rule, deal and move tests: tiles placed by anchor, the classic turtle,
// flat rectangles, a seeded random source, click targets, and an independent check that a
// recorded deal is the backward game it should be.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "board/Board.h"
#include "board/Deal.h"
#include "board/Play.h"
#include "board/Rules.h"
#include "platform/Random.h"

namespace kw::test {

struct Anchor {
    int x, y, layer;
    auto operator<=>(const Anchor&) const = default;
};

// A real generator with a fixed seed: reproducible, but not a hand-picked sequence.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    double Next() override { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

inline void PlaceTiles(Board& board, const std::vector<Anchor>& tiles) {
    for (const Anchor& t : tiles) board.CellGrid.at(t.x, t.y, t.layer) = 1;
    board.TilesLeft = static_cast<int16_t>(board.TilesLeft + static_cast<int>(tiles.size()));
}

// A board fresh from start-up holding the given tiles.
inline Board BoardWith(const std::vector<Anchor>& tiles) {
    Board board;
    InitBoard(board, {981, 677});
    PlaceTiles(board, tiles);
    return board;
}

// Tiles of a whole-tile lattice: tile column c, tile row r -> anchor (x0 + 2c, y0 + 2r).
inline std::vector<Anchor> Rectangle(int columns, int rows, int layer, int x0 = 1, int y0 = 1) {
    std::vector<Anchor> tiles;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) tiles.push_back({x0 + 2 * c, y0 + 2 * r, layer});
    }
    return tiles;
}

// The classic turtle of 144 tiles: 87, 36, 16, 4 and 1 tiles on layers 1 to 5.
inline std::vector<Anchor> ClassicTurtle() {
    std::vector<Anchor> tiles;
    // Layer 1, tile rows 0..7: first tile column and width of each row.
    const int rowStart[8] = {1, 3, 2, 1, 1, 2, 3, 1};
    const int rowWidth[8] = {12, 8, 10, 12, 12, 10, 8, 12};
    for (int r = 0; r < 8; ++r) {
        for (int c = rowStart[r]; c < rowStart[r] + rowWidth[r]; ++c) tiles.push_back({1 + 2 * c, 1 + 2 * r, 1});
    }
    // The three end tiles sit half a tile down, between tile rows 3 and 4.
    for (int c : {0, 13, 14}) tiles.push_back({1 + 2 * c, 8, 1});
    for (const auto& t : Rectangle(6, 6, 2, 9, 3)) tiles.push_back(t);
    for (const auto& t : Rectangle(4, 4, 3, 11, 5)) tiles.push_back(t);
    for (const auto& t : Rectangle(2, 2, 4, 13, 7)) tiles.push_back(t);
    tiles.push_back({14, 8, 5});  // the top tile over the seam of the four below
    return tiles;
}

// Every tile of the board gets a visible click target; the map gives a tile's index.
inline std::map<Anchor, int> GiveClickTargets(const Board& board, PlayState& play) {
    std::map<Anchor, int> index;
    play.imgBlokje.assign(1, ClickTarget{});
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = kFirstAnchorRow; y <= kLastAnchorRow; ++y) {
            for (int x = kFirstAnchorColumn; x <= kLastAnchorColumn; ++x) {
                if (board.CellGrid.at(x, y, layer) != 1) continue;
                ClickTarget target;
                target.visible = true;
                play.imgBlokje.push_back(target);
                index[{x, y, layer}] = static_cast<int>(play.imgBlokje.size()) - 1;
            }
        }
    }
    return index;
}

inline void HoverOver(PlayState& play, const Anchor& a) {
    play.Hover = {static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(a.layer),
                  kTrue};
}

// The tiles of a grid in the order the deal collects them: layer 5 down to 1, column by
// column, row by row.
inline std::vector<Anchor> TilesInDealOrder(const Grid& grid) {
    std::vector<Anchor> tiles;
    for (int layer = kTopLayer; layer >= 1; --layer) {
        for (int x = 0; x < kGridColumns; ++x) {
            for (int y = 0; y < kGridRows; ++y) {
                if (grid.at(x, y, layer) == 1) tiles.push_back({x, y, layer});
            }
        }
    }
    return tiles;
}

inline std::vector<Anchor> FreeAmong(const std::vector<Anchor>& tiles, const Grid& grid) {
    std::vector<Anchor> free;
    for (const Anchor& t : tiles) {
        if (IsTileFree(t.x, t.y, t.layer, grid)) free.push_back(t);
    }
    return free;
}

inline Anchor First(const DealtPair& p) { return {p.x1, p.y1, p.layer1}; }
inline Anchor Second(const DealtPair& p) { return {p.x2, p.y2, p.layer2}; }

inline bool Contains(const std::vector<Anchor>& list, const Anchor& a) {
    for (const Anchor& b : list) if (b == a) return true;
    return false;
}

// Plays the recorded pairs on a copy of the grid and checks each against the rules of the
// deal: both tiles free at that moment, the first one the first free tile, the second one
// off layer 1 while layer 1 holds two tiles and more than two are free. Returns the copy
// as it is after the pairs, or the first fault in `fault`.
inline Grid ReplayDeal(const Grid& cells, const std::vector<DealtPair>& order, std::string& fault) {
    Grid grid = cells;
    std::vector<Anchor> tiles = TilesInDealOrder(grid);
    for (std::size_t n = 0; n < order.size() && fault.empty(); ++n) {
        const auto free = FreeAmong(tiles, grid);
        const Anchor a = First(order[n]), b = Second(order[n]);
        const std::string pair = "pair " + std::to_string(n + 1) + ": ";
        if (free.empty() || free.front() != a) fault = pair + "first tile is not the first free tile";
        else if (a == b || !Contains(free, b)) fault = pair + "second tile is not free";
        else if (b.layer == 1 && CountLayerTiles(grid, 1) == 2 && free.size() > 2)
            fault = pair + "second tile taken from a layer 1 of two tiles";
        grid.at(a.x, a.y, a.layer) = 0;
        grid.at(b.x, b.y, b.layer) = 0;
        std::erase_if(tiles, [&](const Anchor& t) { return t == a || t == b; });
    }
    return grid;
}

// After the pairs of a failed deal: the deal had to stop here, because fewer than two tiles
// are free, or because every candidate for the second tile lies on a layer 1 of two tiles.
inline bool DealHadToStop(const Grid& rest) {
    const auto free = FreeAmong(TilesInDealOrder(rest), rest);
    if (free.size() < 2) return true;
    if (free.size() == 2 || CountLayerTiles(rest, 1) != 2) return false;
    for (std::size_t i = 1; i < free.size(); ++i) {
        if (free[i].layer != 1) return false;
    }
    return true;
}

// The tile codes of pair numbers, counted.
using CodeCount = std::map<std::string, int>;

inline CodeCount CodesOfPool(const Board& board) {
    CodeCount count;
    for (int16_t n : board.PairPool) ++count[PairCode(board.PairDeck, n)];
    return count;
}

inline CodeCount FullDeck() {
    CodeCount count;
    for (int n = 1; n <= kPairCount; ++n) ++count[PairCode(kPairDeck, n)];
    return count;
}

inline void Add(CodeCount& to, const CodeCount& more, int times = 1) {
    for (const auto& [code, n] : more) to[code] += n * times;
}

inline void DropZeros(CodeCount& count) {
    std::erase_if(count, [](const auto& entry) { return entry.second == 0; });
}

}  // namespace kw::test
