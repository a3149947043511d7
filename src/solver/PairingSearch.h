// The searches over pairings. A board is won exactly when its tiles can be bound in pairs of
// a class, no tile of a pair above the other, so that the bonds play out: a winning line
// binds them so, and bonds that play out are played as a winning line.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/DeadlockCore.h"
#include "solver/LostTable.h"
#include "solver/RelaxedPlay.h"
#include "solver/Search.h"

namespace kw {

enum class Outcome { Lost, Open, Won };

class PairingSearch {
public:
    explicit PairingSearch(Search& s) : s_(s), board_(s.board), play_(s.play), core_(s.board), weight_(s.board.classes.size(), 0.0) {}

    // Looks for bonds of every tile that play out, by small changes to the guess: a tile
    // the play leaves on the board trades partners with another pair of its class. A change
    // is kept when the play clears no fewer tiles, and now and then when it clears fewer.
    // The guess keeps the bonds of the deepest node of the last search over bonds. The bonds
    // that left the fewest tiles are kept for the next search over bonds, which tries their
    // ways first.
    bool FindPairing(const Position& p, int64_t tries);

    // Searches the bonds completely: class by class, the ways to pair the tiles left
    // unbound, each node first binding what is forced and striking the ways the relaxed
    // play shows to lose (in the last round every such way, else up to the first way that
    // plays out), then branching on a class with two ways left before the others. A child
    // lost for a reason that does not hang on its parent's choice ends the parent: every
    // other choice there loses for the same reason. Open: the node limit or the budget ran
    // out.
    // The pairs of tiles learned to lose together, each set as pairs (a, b) with a < b; kept
    // over the rounds, since they are facts of the position searched.
    std::vector<std::vector<std::pair<int, int>>> Nogoods() const;

    Outcome SearchBonds(const Position& p) {
        Pairing start;
        start.ways.fill(7);
        start.hangs.fill(0);
        start.struck.fill(0);
        Levels why = 0;
        deepestBound_ = -1;
        return SearchNode(p, start, 0, why);
    }

private:
    // Four tiles of a class, in ascending order, with more than one way of pairing them left.
    struct Open {
        std::size_t cls;
        int t[4];
    };
    // A set of depths of the search, of the choices made on the way to a node: bit d for
    // the choice at depth d, the last bit for every choice from depth 63 on.
    using Levels = uint64_t;
    static constexpr int kDeadlockStarts = 4;  // how many free tiles left a deadlock is grown from
    static constexpr Levels kEveryLevel = ~Levels{0};
    static Levels Level(int depth) { return Levels{1} << std::min(depth, 63); }
    // A node of the search over pairings: the bonds made so far and, per class with four
    // tiles not bound, the ways of pairing them not yet known to lose. Per class, the
    // choices that its bonds hang on (a choice of its own, or what struck its other ways),
    // and the choices that the ways struck hang on.
    struct Pairing {
        Bonds bonds;
        std::array<uint8_t, kMostSolverTiles / 2> ways;
        std::array<Levels, kMostSolverTiles / 2> hangs;
        std::array<Levels, kMostSolverTiles / 2> struck;
    };
    // Pairs of tiles that no winning pairing holds all of: the choices that a loss hung on.
    static constexpr int kMostNogoodChoices = 10;
    static constexpr std::size_t kMostNogoods = 512;
    struct Nogood {
        TileSet tiles;  // the tiles of its pairs
        int16_t pair[2 * kMostNogoodChoices][2];
        int pairs = 0;
    };

    bool CanPair(int u, int v) const;
    bool Before(int u, int v, int w, int z) const;
    uint8_t Playable(const int t[4]) const;
    bool Wins(const Position& p, const Bonds& bonds);
    Bonds Guess(const Position& p, const Bonds& bound, const uint16_t freedAt[]) const;
    Outcome SearchNode(const Position& p, Pairing node, int depth, Levels& why);
    Outcome Branch(const Position& p, const Pairing& node, int depth, Levels& why, const Open* open, int opens, int wide,
                   const uint16_t freedAt[]);
    bool Plays(const Position& p, const Pairing& node, const Bonds& bonds, Levels& why, uint16_t freedAt[],
               PlayMarks* marks = nullptr);
    bool PlaysFrom(int cls, const Position& p, const Pairing& node, const Bonds& bonds, Levels& why);
    Levels Conflict(const Position& p, const Pairing& node, const Bonds& bonds, const TileSet& rest,
                    const TileSet& free) const;
    static Levels HangsOf(const Pairing& node, std::size_t c) { return c < node.hangs.size() ? node.hangs[c] : kEveryLevel; }
    static Levels StruckOf(const Pairing& node, std::size_t c) { return c < node.struck.size() ? node.struck[c] : kEveryLevel; }
    void Weigh(Levels why);
    void Choose(int depth, std::size_t cls) {
        if (depth < 63) chosen_[static_cast<std::size_t>(depth)] = static_cast<int>(cls);
    }
    uint64_t KeyOf(const Bonds& bonds) const;
    int SavedWay(const Open& o) const;
    void FewestPartnersFirst(int t[], int n) const;
    void SavedPartnerFirst(int t[], int n) const;
    void Pick(int depth, int a, int b, int c, int d) {
        if (depth < 63) picked_[static_cast<std::size_t>(depth)] = {static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c), static_cast<int16_t>(d)};
    }
    void Learn(Levels why);
    bool Refuted(const Pairing& node, const Open* open, int opens, uint8_t barred[], Levels barredWhy[][3],
                 Levels& why) const;
    // The ways of an open class that are not known to lose.
    unsigned WaysOf(const Pairing& node, const Open& o) const {
        return o.cls < node.ways.size() ? node.ways[o.cls] : Playable(o.t);
    }

    Search& s_;
    const SolverBoard& board_;
    const RelaxedPlay& play_;
    DeadlockCore core_;
    LostTable lostBonds_;         // bonds of the board after its first safe removals that lose
    std::vector<double> weight_;  // per class, how often a failed play hung on its choice
    double gain_ = 1;
    // Per depth up to 62, the class branched on there by the node on the way to the one
    // searched; the depths of a loss are those of the choices on that way.
    std::array<int, 63> chosen_ = [] {
        std::array<int, 63> none;
        none.fill(-1);
        return none;
    }();
    // Per depth up to 62, the tiles paired by the choice there (a class of four: two pairs;
    // a wider class: one pair and -1, -1).
    std::array<std::array<int16_t, 4>, 63> picked_{};
    PlayMarks marks_;  // of the last play of a node, for the plays that try its open classes
    Bonds saved_;         // the bonds of the last local search that left the fewest tiles
    int savedLeft_ = -1;  // how many they left; -1 before the first local search
    Bonds deepest_;       // the bonds of the node of the last search over bonds that bound most
    int deepestBound_ = -1;  // how many tiles they bind; -1 before the first search over bonds
    std::vector<Nogood> nogoods_;
    std::size_t nextNogood_ = 0;  // full, the nogood a new one replaces
};

}  // namespace kw
