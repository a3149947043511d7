// Why a relaxed play left tiles on the board: a small part of what it left that stays there
// by itself, and the classes whose bonds keep it there.
#pragma once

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
        int stack[kMostSolverTiles], n = 0;
        TileSet classes;
        core = TileSet{};
        const auto add = [&](int t) {
            if (core.Has(t)) return;
            core.Add(t);
            stack[n++] = t;
        };
        // One tile of `set` (which meets rest): one already in the core if there is one.
        const auto reason = [&](const TileSet& set) {
            const TileSet in = set & core;
            if (!in.Empty()) return;
            bool done = false;
            set.ForEach([&](int t) {
                if (!done) add(t), done = true;
            });
        };
        add(start);
        while (n > 0) {
            const int t = stack[--n];
            const SolverTile& tile = board_.Tile(t);
            if (free.Has(t)) {
                if (!classes.Has(tile.match)) {
                    classes.Add(tile.match);
                    if (!keep(tile.match)) return false;
                }
                if (bonds.fixed.Has(t)) {
                    add(bonds.partner[t]);
                } else {
                    (left & board_.classes[static_cast<std::size_t>(tile.match)]).Without(bonds.fixed).ForEach([&](int v) {
                        if (v != t) add(v);
                    });
                }
                continue;
            }
            const TileSet cover = tile.cover & rest;
            if (!cover.Empty()) {
                reason(cover);
                continue;
            }
            if (!tile.leftWall) reason(tile.left & rest);
            if (!tile.rightWall) reason(tile.right & rest);
        }
        return true;
    }

private:
    const SolverBoard& board_;
};

}  // namespace kw
