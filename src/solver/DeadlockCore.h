// Why a relaxed play left tiles on the board: a small part of what it left that stays there
// by itself, and the classes whose bonds keep it there.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/RelaxedPlay.h"
#include "solver/SolverBoard.h"

namespace kw {

// A part S of the tiles a play left is a deadlock when each of its tiles stays for a reason
// inside S: a tile that is not free has a tile of S on it, or on each side a tile of S or a
// cell that is no tile; a free tile that is bound has its partner in S, not free; a free
// tile that is not bound has every other unbound tile of its class in S, not free. Then any
// play whose bonds of the classes of S's free tiles are these leaves S too, whatever it binds
// elsewhere: the first tile of S to go would need one of its reasons gone before it. Only
// the free tiles look at bonds, so only their classes count.
//
// Grow builds one from a free tile of what the play left, with one reason per tile (one tile
// on it, one on each side; a tile already in the deadlock first). `keep(c)` is told each
// class of a free tile of it once, and may give up by returning false.
class DeadlockCore {
public:
    explicit DeadlockCore(const SolverBoard& board) : board_(board) {}

    // `left` is the position played, `rest` the tiles the play left and `free` those of them
    // that are free.
    template <class Keep>
    bool Grow(int start, const TileSet& left, const TileSet& rest, const TileSet& free, const Bonds& bonds, TileSet& core,
              Keep&& keep) const {
        if (from_.empty()) Build();
        int stack[kMostSolverTiles], n = 0;
        TileSet classes;
        core = TileSet{};
        const auto add = [&](int t) {
            if (core.Has(t)) return;
            core.Add(t);
            stack[n++] = t;
        };
        // One tile of list k that rest holds: one already in the core if there is one, else the
        // first. False when rest holds none.
        const auto reason = [&](int k) {
            int first = -1;
            for (int i = from_[k]; i < from_[k + 1]; ++i) {
                const int v = list_[static_cast<std::size_t>(i)];
                if (core.Has(v)) return true;
                if (first < 0 && rest.Has(v)) first = v;
            }
            if (first < 0) return false;
            add(first);
            return true;
        };
        add(start);
        while (n > 0) {
            const int t = stack[--n];
            if (free.Has(t)) {
                const int c = classOf_[static_cast<std::size_t>(t)];
                if (!classes.Has(c)) {
                    classes.Add(c);
                    if (!keep(c)) return false;
                }
                if (bonds.fixed.Has(t)) {
                    add(bonds.partner[t]);
                    continue;
                }
                for (int i = from_[Mates(t)]; i < from_[Mates(t) + 1]; ++i) {
                    const int v = list_[static_cast<std::size_t>(i)];
                    if (v != t && left.Has(v) && !bonds.fixed.Has(v)) add(v);
                }
                continue;
            }
            if (reason(Cover(t))) continue;
            if (!walled_[Left(t)]) reason(Left(t));
            if (!walled_[Right(t)]) reason(Right(t));
        }
        return true;
    }

private:
    // The lists of list_, per tile: the tiles on it, those touching its left, its right, and
    // the other tiles of its class; list k is list_[from_[k]] up to list_[from_[k + 1]].
    static int Cover(int t) { return 4 * t; }
    static int Left(int t) { return 4 * t + 1; }
    static int Right(int t) { return 4 * t + 2; }
    static int Mates(int t) { return 4 * t + 3; }

    // They are made on the first Grow: most boards are decided without one.
    void Build() const;

    const SolverBoard& board_;
    mutable std::vector<int16_t> list_;
    mutable std::vector<int> from_;
    mutable std::vector<uint8_t> walled_;  // per list: a side that a cell which is no tile blocks
    mutable std::vector<int> classOf_;
};

inline void DeadlockCore::Build() const {
    const SolverBoard& board = board_;
    const std::size_t n = board.tiles.size();
    list_.reserve(8 * n);
    from_.reserve(4 * n + 1);
    walled_.reserve(4 * n);
    classOf_.reserve(n);
    const auto append = [&](const TileSet& set, bool wall) {
        from_.push_back(static_cast<int>(list_.size()));
        set.ForEach([&](int v) { list_.push_back(static_cast<int16_t>(v)); });
        walled_.push_back(wall ? 1 : 0);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const SolverTile& tile = board.tiles[i];
        append(tile.cover, false);
        append(tile.left, tile.leftWall);
        append(tile.right, tile.rightWall);
        append(tile.match >= 0 ? board.classes[static_cast<std::size_t>(tile.match)] : TileSet{}, false);
        classOf_.push_back(tile.match);
    }
    from_.push_back(static_cast<int>(list_.size()));
}

}  // namespace kw
