#include "solver/MoveSearch.h"

#include <algorithm>
#include <utility>

namespace kw {

// The helpers of one search are inline, so that the compiler may fold them into its loops.

void MoveSearch::Take(Position& p, int a, int b) {
    p.left.Remove(a);
    p.left.Remove(b);
    p.free.Remove(a);
    p.free.Remove(b);
    p.key ^= s_.keys[static_cast<std::size_t>(a)] ^ s_.keys[static_cast<std::size_t>(b)];
    const int classLeft = (p.left & board_.classes[static_cast<std::size_t>(board_.Tile(a).match)]).Count();
    if (classLeft == 2 || classLeft == 4) p.newPair = true;
    const TileSet touched = (BlocksOf(a) | BlocksOf(b)) & p.left;
    touched.Without(p.free).ForEach([&](int t) {
        if (board_.IsFree(t, p.left)) p.free.Add(t);
    });
    s_.line.push_back(PairOf(s_.board, a, b));
}

void MoveSearch::TakeWholeClasses(Position& p) {
    for (bool again = true; again;) {
        again = false;
        for (const TileSet& cls : board_.classes) {
            const TileSet here = p.left & cls;
            if (TakeAroundIdleTile(p, here)) {
                again = true;
                continue;
            }
            if (here.Empty() || !(here.Without(p.free)).Empty() || here.Count() % 2 != 0) continue;
            int first = -1;
            here.ForEach([&](int t) {
                if (first < 0) {
                    first = t;
                    return;
                }
                Take(p, first, t);
                first = -1;
            });
            again = true;
        }
    }
}

// Four tiles of a class left, three of them free, and one of those blocks no tile: the
// other two can go now. That idle tile stays free and blocks nothing however long it
// waits, so it can always take the fourth tile's place in a winning line.
inline bool MoveSearch::TakeAroundIdleTile(Position& p, const TileSet& here) {
    if (here.Count() != 4) return false;
    const TileSet free = here & p.free;
    if (free.Count() != 3) return false;
    int idle = -1;
    free.ForEach([&](int t) {
        if (idle < 0 && !BlocksOf(t).Meets(p.left)) idle = t;
    });
    if (idle < 0) return false;
    TileSet pair = free;
    pair.Remove(idle);
    int first = -1;
    pair.ForEach([&](int t) {
        if (first < 0) first = t;
        else Take(p, first, t);
    });
    return true;
}

// Plainly lost: a tile whose partners left all lie above it, so that each of them has
// to go before it can; or an odd number left of a class (only a board built so can hold one).
inline bool MoveSearch::PlainlyLost(const Position& p) const {
    for (const TileSet& cls : board_.classes) {
        const TileSet here = p.left & cls;
        if (here.Empty()) continue;
        if (here.Count() % 2 != 0) return true;
        bool dead = false;
        here.Without(p.free).ForEach([&](int t) {
            TileSet partners = here;
            partners.Remove(t);
            if (partners.Without(board_.Tile(t).above).Empty()) dead = true;
        });
        if (dead) return true;
    }
    return false;
}

// How many tiles the removal of a and b makes free.
inline int MoveSearch::Freed(const Position& p, int a, int b) const {
    TileSet on = p.left;
    on.Remove(a);
    on.Remove(b);
    int freed = 0;
    ((BlocksOf(a) | BlocksOf(b)) & on).Without(p.free).ForEach([&](int t) {
        if (board_.IsFree(t, on)) ++freed;
    });
    return freed;
}

// The moves of a position, best first, into the buffer of its depth.
void MoveSearch::Moves(const Position& p, std::vector<Move>& moves) const {
    moves.clear();
    // A free tile that blocks nothing stays so to the end: one such tile of a class
    // stands for all of them, and a pair of two of them frees nothing and can always
    // wait until its class goes off whole.
    int tiles[kMostSolverTiles];
    for (const TileSet& cls : board_.classes) {
        const TileSet free = p.free & cls;
        int n = 0, idle = -1;
        free.ForEach([&](int t) {
            if (BlocksOf(t).Meets(p.left)) tiles[n++] = t;
            else if (idle < 0) idle = t;
        });
        if (idle >= 0) tiles[n++] = idle;
        if (n < 2) continue;
        const int left = (p.left & cls).Count();
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (tiles[j] == idle && tiles[i] == idle) continue;
                moves.push_back({tiles[i], tiles[j], Freed(p, tiles[i], tiles[j]) * 8 - left + s_.Noise(tiles[i], tiles[j])});
            }
        }
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& m, const Move& n) { return m.score > n.score; });
}

bool MoveSearch::Explore(Position p) {
    const std::size_t depth = s_.line.size();
    TakeWholeClasses(p);
    if (p.left.Empty()) return true;
    if (s_.OutOfBudget()) return Back(depth);
    if (lost_.Has(p.left, p.key) || PlainlyLost(p)) return Back(depth);
    // A board that passed the full check keeps passing it until a class comes down to
    // two or four tiles: what cleared it then clears it without the pairs taken since.
    if (p.newPair) {
        const Outcome outcome = pairing_.Check(p);
        if (outcome == Outcome::Lost) return Back(depth);
        if (outcome == Outcome::Won) return true;
    }
    p.newPair = false;
    const std::size_t reduced = s_.line.size();
    if (buffers_.size() <= reduced) buffers_.resize(reduced + 1);
    std::vector<Move> moves = std::move(buffers_[reduced]);
    Moves(p, moves);
    const bool won = TryMoves(p, moves, depth, reduced);
    buffers_[reduced] = std::move(moves);
    return won;
}

inline bool MoveSearch::TryMoves(const Position& p, const std::vector<Move>& moves, std::size_t depth, std::size_t reduced) {
    for (const Move& m : moves) {
        Position next = p;
        Take(next, m.a, m.b);
        if (Explore(next)) return true;
        if (s_.Cut()) return Back(depth);
        s_.line.resize(reduced);
    }
    lost_.Add(p.left, p.key);
    return Back(depth);
}

inline bool MoveSearch::Back(std::size_t depth) {
    s_.line.resize(depth);
    return false;
}

}  // namespace kw
