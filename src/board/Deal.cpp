#include "board/Deal.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/Rules.h"

namespace kw {

namespace {

struct Position {
    int16_t x, y, layer;
};

// The deal's working copy of layers 1..5 and the tiles still on it, in the order in which
// the free positions are collected: layer 5 down to 1, column by column, row by row.
struct DealState {
    Grid grid;
    std::vector<Position> tiles;
    int16_t layerOneCells = 0;  // CountLayerTiles of layer 1, kept up to date
};

DealState CopyForDeal(const Grid& cells) {
    DealState deal;
    for (int layer = kTopLayer; layer >= 1; --layer) {
        for (int x = 0; x < kGridColumns; ++x) {
            for (int y = 0; y < kGridRows; ++y) {
                const int16_t value = cells.at(x, y, layer);
                deal.grid.at(x, y, layer) = value;
                if (value == 1) deal.tiles.push_back({int16_t(x), int16_t(y), int16_t(layer)});
            }
        }
    }
    deal.layerOneCells = CountLayerTiles(deal.grid, 1);
    return deal;
}

std::vector<Position> FreePositions(const DealState& deal) {
    std::vector<Position> free;
    for (const Position& p : deal.tiles) {
        if (IsTileFree(p.x, p.y, p.layer, deal.grid)) free.push_back(p);
    }
    return free;
}

// Index (0-based) of the pair's second tile in free, or nothing after 999 rejections. A
// candidate is refused while layer 1 holds exactly two tiles and the candidate lies there.
std::optional<std::size_t> ChooseSecond(const DealState& deal, const std::vector<Position>& free,
                                        RandomSource& random) {
    const int count = static_cast<int>(free.size());
    if (count == 2) return 1;
    const bool spareLayerOne = deal.layerOneCells == 2;
    for (int attempt = 1; attempt <= kMostRejectedAttempts; ++attempt) {
        const int a = std::min(count, static_cast<int>(random.Next() * (count - 1) + 2));
        if (!(spareLayerOne && free[a - 1].layer == 1)) return a - 1;
    }
    return std::nullopt;
}

void TakeOff(DealState& deal, const Position& p) {
    deal.grid.at(p.x, p.y, p.layer) = 0;
    if (p.layer == 1) --deal.layerOneCells;
    std::erase_if(deal.tiles, [&](const Position& t) {
        return t.x == p.x && t.y == p.y && t.layer == p.layer;
    });
}

bool Fail(Dialogs& dialogs) {
    dialogs.Message(kDealFailedText, kDealFailedTitle, MessageIcon::Critical, MessageButtons::Ok);
    return false;
}

}  // namespace

void QuickSort(std::vector<int16_t>& list, int low, int high) {
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(list.size()) - 1);
    while (low < high) {
        const int16_t pivot = list[(low + high) / 2];
        int i = low, j = high;
        while (i <= j) {
            while (list[i] < pivot) ++i;
            while (list[j] > pivot) --j;
            if (i <= j) std::swap(list[i++], list[j--]);
        }
        // Recurse into the shorter part and go on with the longer one: the depth stays
        // logarithmic whatever the input.
        if (j - low < high - i) {
            QuickSort(list, low, j);
            low = i;
        } else {
            QuickSort(list, i, high);
            high = j;
        }
    }
}

TileCode DrawPair(Board& board, int k) {
    if (board.PairPool.empty()) RefillPairPool(board.PairPool);
    const int position = std::clamp(k, 1, static_cast<int>(board.PairPool.size()));
    const int pairNumber = board.PairPool[position - 1];
    board.PairPool.erase(board.PairPool.begin() + (position - 1));
    if (board.PairPool.empty()) RefillPairPool(board.PairPool);
    return PairCode(board.PairDeck, pairNumber);
}

bool DealTiles(Board& board, RandomSource& random, Dialogs& dialogs, std::vector<DealtPair>* order) {
    DealState deal = CopyForDeal(board.CellGrid);
    while (!deal.tiles.empty()) {
        const std::vector<Position> free = FreePositions(deal);
        if (free.size() < 2) return Fail(dialogs);
        const auto second = ChooseSecond(deal, free, random);
        if (!second) return Fail(dialogs);
        const Position a = free[0], b = free[*second];
        TakeOff(deal, a);
        TakeOff(deal, b);
        const TileCode code = DrawPair(board, DrawIndex(random, static_cast<int>(board.PairPool.size())));
        board.TileGrid.at(a.x, a.y, a.layer) = code;
        board.TileGrid.at(b.x, b.y, b.layer) = code;
        if (order) order->push_back({a.x, a.y, a.layer, b.x, b.y, b.layer, code});
    }
    return true;
}

}  // namespace kw
