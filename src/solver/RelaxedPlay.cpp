#include "solver/RelaxedPlay.h"

#include <algorithm>

namespace kw {

// The helpers of one search are inline, so that the compiler may fold them into its loops.

RelaxedPlay::RelaxedPlay(const SolverBoard& board) : board_(board), links_(board.tiles.size()) {
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        const SolverTile& t = board.tiles[i];
        const auto link = [&](const TileSet& set, uint8_t side) {
            set.ForEach([&](int j) { links_[static_cast<std::size_t>(j)].push_back({static_cast<int16_t>(i), side}); });
        };
        link(t.cover, kCover);
        link(t.left, kLeft);
        link(t.right, kRight);
    }
}

inline bool RelaxedPlay::FreeBy(int i, const Blockers& b) const {
    const SolverTile& t = board_.Tile(i);
    if (t.never || b.side[kCover] != 0) return false;
    return t.leftOpen || t.rightOpen || (!t.leftWall && b.side[kLeft] == 0) || (!t.rightWall && b.side[kRight] == 0);
}

inline const std::vector<RelaxedPlay::Blockers>& RelaxedPlay::BlockersOf(const Position& p) const {
    if (countedKey_ == p.key && counted_ == p.left) return counts_;
    counts_.assign(board_.tiles.size(), Blockers{});
    p.left.ForEach([&](int t) {
        for (const Link& link : links_[static_cast<std::size_t>(t)]) {
            if (p.left.Has(link.tile)) ++counts_[static_cast<std::size_t>(link.tile)].side[link.side];
        }
    });
    countedKey_ = p.key;
    counted_ = p.left;
    return counts_;
}

// Each tile is looked at when it becomes free, each removal looks at the tiles it may free.
bool RelaxedPlay::PlaysOut(const Position& p, const Bonds& bonds, uint16_t freedAt[], std::vector<SolverPair>* line,
                           TileSet* rest) const {
    const std::vector<Blockers>& start = BlockersOf(p);
    Blockers count[kMostSolverTiles];
    std::copy(start.begin(), start.end(), count);
    TileSet on = p.left, free = p.free;
    uint16_t reached[kMostSolverTiles];  // per class: its tiles free or gone
    std::fill(reached, reached + board_.classes.size(), uint16_t{0});
    int waiting[kMostSolverTiles];  // in the order they became free
    int first = 0, last = 0;
    const auto freed = [&](int t) {
        if (freedAt) freedAt[t] = static_cast<uint16_t>(last);
        waiting[last++] = t;
    };
    free.ForEach(freed);
    const auto take = [&](int t) {
        on.Remove(t);
        for (const Link& link : links_[static_cast<std::size_t>(t)]) {
            Blockers& b = count[link.tile];
            --b.side[link.side];
            if (free.Has(link.tile) || !on.Has(link.tile) || !FreeBy(link.tile, b)) continue;
            free.Add(link.tile);
            freed(link.tile);
        }
    };
    while (first < last) {
        const int t = waiting[first++];
        if (!on.Has(t)) continue;
        if (bonds.fixed.Has(t)) {
            const int u = bonds.partner[t];
            if (free.Has(u) && on.Has(u)) {
                if (line) line->push_back(PairOf(board_, t, u));
                take(t);
                take(u);
            }
            continue;
        }
        const int match = board_.Tile(t).match;
        if (++reached[match] < 2) continue;
        (free & on & board_.classes[static_cast<std::size_t>(match)]).Without(bonds.fixed).ForEach(take);
    }
    if (freedAt) on.ForEach([&](int t) { freedAt[t] = static_cast<uint16_t>(last); });
    if (rest) *rest = on;
    return on.Empty();
}

}  // namespace kw
