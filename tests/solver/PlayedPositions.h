// Positions for the tests of the relaxed play: a board part played by taking random free
// tiles off, whether or not they match, and the position of what is left.
#pragma once

#include <random>
#include <vector>

#include "solver/RelaxedPlay.h"
#include "solver/SolverBoard.h"

namespace kw::test {

inline Position PositionOf(const SolverBoard& board, const TileSet& left) {
    Position p;
    p.left = left;
    left.ForEach([&](int i) {
        p.key = p.key * 31 + static_cast<uint64_t>(i) + 1;
        if (board.IsFree(i, left)) p.free.Add(i);
    });
    return p;
}

// Takes up to `count` free tiles off `left`, each drawn at random among the free ones.
inline void TakeFreeTilesAtRandom(const SolverBoard& board, TileSet& left, int count, std::mt19937& rng) {
    for (int g = 0; g < count; ++g) {
        std::vector<int> free;
        left.ForEach([&](int i) {
            if (board.IsFree(i, left)) free.push_back(i);
        });
        if (free.empty()) return;
        left.Remove(free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)]);
    }
}

}  // namespace kw::test
