// The searches over pairings. A board is won exactly when its tiles can be bound in pairs of
// a class, no tile of a pair above the other, so that the bonds play out: a winning line
// binds them so, and bonds that play out are played as a winning line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/RelaxedPlay.h"
#include "solver/Search.h"
#include "solver/LostTable.h"

namespace kw {

enum class Outcome { Lost, Open, Won };

class PairingSearch {
public:
    explicit PairingSearch(Search& s) : s_(s), board_(s.board), play_(s.play), weight_(s.board.classes.size(), 0.0) {}

    // Looks for bonds of every tile that play out, by small changes to the guess: a tile
    // the play leaves on the board trades partners with another pair of its class. A change
    // is kept when the play clears no fewer tiles, and now and then when it clears fewer.
    bool FindPairing(const Position& p, int64_t tries);

    // Searches the bonds completely: class by class, the ways to pair the tiles left
    // unbound, each node first binding what is forced and striking the ways the relaxed
    // play shows to lose (in the last round every such way, else up to the first way that
    // plays out), then branching on a class with two ways left before the others. Open:
    // the node limit or the budget ran out.
    Outcome SearchBonds(const Position& p) {
        Pairing start;
        start.ways.fill(7);
        return SearchNode(p, start);
    }

private:
    // Four tiles of a class, in ascending order, with more than one way of pairing them left.
    struct Open {
        std::size_t cls;
        int t[4];
    };
    // A node of the search over pairings: the bonds made so far and, per class with four
    // tiles not bound, the ways of pairing them not yet known to lose.
    struct Pairing {
        Bonds bonds;
        std::array<uint8_t, kMostSolverTiles / 2> ways;
    };

    bool CanPair(int u, int v) const;
    bool Before(int u, int v, int w, int z) const;
    uint8_t Playable(const int t[4]) const;
    bool Wins(const Position& p, const Bonds& bonds);
    Bonds Guess(const Position& p, const Bonds& bound, const uint16_t freedAt[]) const;
    Outcome SearchNode(const Position& p, Pairing node);
    Outcome Branch(const Position& p, const Pairing& node, const Open* open, int opens, int wide,
                   const uint16_t freedAt[]);
    bool Plays(const Position& p, const Bonds& bonds, uint16_t freedAt[], PlayMarks* marks = nullptr);
    bool PlaysFrom(int cls, const Position& p, const Bonds& bonds);
    void Weigh(const TileSet& rest);
    uint64_t KeyOf(const Bonds& bonds) const;
    // The ways of an open class that are not known to lose.
    unsigned WaysOf(const Pairing& node, const Open& o) const {
        return o.cls < node.ways.size() ? node.ways[o.cls] : Playable(o.t);
    }

    Search& s_;
    const SolverBoard& board_;
    const RelaxedPlay& play_;
    LostTable lostBonds_;         // bonds of the board after its first safe removals that lose
    std::vector<double> weight_;  // per class, how often it was left on the board
    double gain_ = 1;
    PlayMarks marks_;  // of the last play of a node, for the plays that try its open classes
};

}  // namespace kw
