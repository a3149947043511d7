// The complete depth-first search over moves, with safe removals, cut-offs and a table of
// positions proven lost.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/PairingSearch.h"
#include "solver/RelaxedPlay.h"
#include "solver/Search.h"
#include "solver/LostTable.h"

namespace kw {

class MoveSearch {
public:
    MoveSearch(Search& s, PairingSearch& pairing) : s_(s), board_(s.board), pairing_(pairing) {}

    // True when p can be cleared: the pairs that clear it are then added to the line. False
    // when it cannot, or when the node limit or the budget ran out (Search::Cut).
    bool Explore(Position p);

    // A class whose tiles left are all free goes off whole: the pairs among them can be
    // made in any way, and taking free tiles away never blocks another tile.
    void TakeWholeClasses(Position& p);

private:
    struct Move {
        int a, b;
        int score;
    };

    const TileSet& BlocksOf(int i) const { return board_.Tile(i).blocks; }
    void Take(Position& p, int a, int b);
    bool TakeAroundIdleTile(Position& p, const TileSet& here);
    bool PlainlyLost(const Position& p) const;
    int Freed(const Position& p, int a, int b) const;
    void Moves(const Position& p, std::vector<Move>& moves) const;
    bool TryMoves(const Position& p, const std::vector<Move>& moves, std::size_t depth, std::size_t reduced);
    bool Back(std::size_t depth);

    Search& s_;
    const SolverBoard& board_;
    PairingSearch& pairing_;
    LostTable lost_;
    std::vector<std::vector<Move>> buffers_;  // the moves of each depth, kept for reuse
};

}  // namespace kw
