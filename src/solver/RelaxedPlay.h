// The relaxed play: the quick test by which the searches prove positions and bonds lost.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/Solver.h"
#include "solver/SolverBoard.h"

namespace kw {

struct Position {
    TileSet left;  // tiles on the board
    TileSet free;  // those of them that are free
    uint64_t key = 0;
    // Per class of four tiles left, the ways of pairing them (bits 0..2, see kWays) that
    // are not yet known to lose.
    std::array<uint8_t, kMostSolverTiles / 2> ways = Everything();
    static std::array<uint8_t, kMostSolverTiles / 2> Everything() {
        std::array<uint8_t, kMostSolverTiles / 2> all;
        all.fill(7);
        return all;
    }
};

// The tiles bound to go together, each with its partner.
struct Bonds {
    TileSet fixed;
    int16_t partner[kMostSolverTiles];
    void Bind(int a, int b) {
        fixed.Add(a);
        fixed.Add(b);
        partner[a] = static_cast<int16_t>(b);
        partner[b] = static_cast<int16_t>(a);
    }
};

// The three ways to pair four tiles t[0..3] of a class.
constexpr int kWays[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};

inline void BindWay(Bonds& bonds, const int t[4], int w) {
    bonds.Bind(t[kWays[w][0]], t[kWays[w][1]]);
    bonds.Bind(t[kWays[w][2]], t[kWays[w][3]]);
}

inline SolverPair PairOf(const SolverBoard& board, int a, int b) {
    const SolverTile& s = board.Tile(a);
    const SolverTile& t = board.Tile(b);
    return {s.x, s.y, s.layer, t.x, t.y, t.layer};
}

// Where a play stood just before it first took away a tile of a class that was not bound, for
// each class asked for. A play under bonds that differ only among those tiles goes the same
// way up to there: the tiles of the other classes do not look at those bonds, and binding
// tiles never lets them go sooner. So it can go on from the mark instead of from the start.
class PlayMarks {
public:
    // Forgets the marks and the classes asked for.
    void Clear() {
        for (int c : asked_) state_[static_cast<std::size_t>(c)] = kNone;
        asked_.clear();
        heldClass_ = -1;
    }
    void Ask(int cls) {
        if (state_.size() <= static_cast<std::size_t>(cls)) state_.resize(static_cast<std::size_t>(cls) + 1, kNone);
        if (state_[static_cast<std::size_t>(cls)] != kNone) return;
        state_[static_cast<std::size_t>(cls)] = kAsked;
        asked_.push_back(cls);
    }

private:
    friend class RelaxedPlay;
    enum : uint8_t { kNone, kAsked, kMarked };
    struct Mark {
        std::vector<uint32_t> count;
        TileSet on, ready;
        std::vector<uint16_t> reached;
        std::vector<int16_t> waiting;  // the tiles freed and not looked at yet
        int looked = -1;               // the tile of the class not bound looked at before
        TileSet loose;                 // the tiles of the class not bound
    };
    std::vector<uint8_t> state_;  // per class
    std::vector<int> asked_;
    std::vector<Mark> marks_;  // per class
    // Where the play from one class's mark stops while that class's loose tiles are held;
    // its waiting tiles are those of them that are free.
    Mark held_;
    int heldClass_ = -1;
};

// A bound tile goes with its partner once both are free, a tile not bound once one more
// tile of its class that is not bound either is free or gone. Whatever a real game that
// keeps the bonds takes away, this play can take away too, and taking away more never
// blocks a tile; so when it leaves tiles on the board, no winning line keeps the bonds.
// With every tile bound it is the game itself. The tiles it leaves are the same in whatever
// order it takes them away.
class RelaxedPlay {
public:
    explicit RelaxedPlay(const SolverBoard& board);

    // Plays the position out under the bonds; true when it leaves no tile. freedAt gets the
    // order in which the tiles became free, line the pairs taken when every tile is bound,
    // rest the tiles left (which do not hang on the order of the removals), marks the marks
    // of the classes asked for, restFree those of the tiles left that are free.
    bool PlaysOut(const Position& p, const Bonds& bonds, uint16_t freedAt[] = nullptr,
                  std::vector<SolverPair>* line = nullptr, TileSet* rest = nullptr, PlayMarks* marks = nullptr,
                  TileSet* restFree = nullptr) const;
    // The same play as PlaysOut, gone on from the mark of class cls of a play of the same
    // position whose bonds differ from these only among the tiles of cls it left unbound.
    // The first such play of a class keeps in marks how far the play gets whatever those
    // tiles' bonds; those that follow go on from there.
    bool PlaysOutFrom(PlayMarks& marks, int cls, const Position& p, const Bonds& bonds, TileSet* rest,
                      TileSet* restFree = nullptr) const;

private:
    // How many tiles of a position lie on a tile (bits 0..7), touch its left (8..15) and touch
    // its right (16..23). A side that a cell which is no tile blocks counts kForGood more, and
    // so does the cover of a tile blocked for good: then a tile is free exactly when nothing
    // lies on it and one of its sides counts nothing. A tile once free, and a tile not on the
    // board, counts kSettled on its cover as well: then a count that turns free is a tile just
    // freed, and the loop over the links needs no test of the sets.
    using Blockers = uint32_t;
    static constexpr Blockers kForGood = 0x80;
    static constexpr Blockers kCover = 1, kLeft = 1 << 8, kRight = 1 << 16;
    static constexpr Blockers kSettled = kForGood * kCover;
    static bool FreeBy(Blockers b) { return (b & 0xFF) == 0 && ((b & 0xFF00) == 0 || (b & 0xFF0000) == 0); }
    // A tile whose freedom hangs on another, with the count it loses when the other goes.
    struct Link {
        int16_t tile;
        Blockers side;
    };
    // A play under way.
    struct Run {
        Blockers count[kMostSolverTiles];
        TileSet on;
        TileSet ready;                       // the tiles of on that are free
        // Per class, its tiles not bound looked at while on (in the plain play: freed while on).
        uint16_t reached[kMostSolverTiles];
        int16_t waiting[kMostSolverTiles];   // the tiles in the order they became free
        int first = 0, last = 0;             // waiting[first..last) are not looked at yet
    };

    const std::vector<Blockers>& BlockersOf(const Position& p) const;
    // The play in the order the tiles become free, keeping what is asked for of freedAt,
    // line and marks.
    bool Play(Run& run, const Bonds& bonds, uint16_t freedAt[], std::vector<SolverPair>* line, TileSet* rest,
              PlayMarks* marks, TileSet* restFree) const;
    // The same play when only the tiles left are asked for: they do not hang on the order,
    // so a tile goes as soon as it may, with no queue of tiles to look at. kHold: the tiles
    // of hold stay, and those of them that become free are gathered in held.
    template <bool kHold>
    bool PlayPlain(Run& run, const Bonds& bonds, TileSet* rest, TileSet* restFree, const TileSet* hold = nullptr,
                   std::vector<int16_t>* held = nullptr) const;
    template <class Freed>
    void TakeOff(Run& run, int t, Freed&& freed) const;
    void Start(Run& run, const PlayMarks::Mark& mark) const;
    void Hold(PlayMarks& marks, int cls, const Bonds& bonds, Run& run) const;
    void Keep(const Run& run, const Bonds& bonds, int cls, PlayMarks::Mark& mark) const;

    const SolverBoard& board_;
    // Per tile i, links_[first_[i]] up to links_[first_[i + 1]]: the tiles whose freedom hangs
    // on it.
    std::vector<Link> links_;
    std::vector<int> first_;
    std::vector<Blockers> forGood_;  // per tile, what blocks it whatever goes
    std::vector<int> match_;         // per tile, its class
    // The counts of the last position played, kept for the plays of the same position.
    mutable std::vector<Blockers> counts_;
    mutable TileSet counted_, countedFree_;
    mutable uint64_t countedKey_ = 0;
};

}  // namespace kw
