// What the searches of one board share: the board with a key per tile, its relaxed play,
// the winning line being built, and the count of nodes against the budget and the limit of
// the round.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <utility>
#include <vector>

#include "solver/RelaxedPlay.h"
#include "solver/Solver.h"
#include "solver/SolverBoard.h"

namespace kw {

// splitmix64, for the position keys and the noise.
inline uint64_t Mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Search {
    Search(const SolverBoard& board, const SolverBudget& budget, std::stop_token stop)
        : board(board), play(board), budget_(budget), stop_(std::move(stop)),
          deadline_(std::chrono::steady_clock::now() + budget.time) {
        uint64_t seed = 0x4B57494E54454Cull;
        keys.resize(board.tiles.size());
        for (uint64_t& k : keys) k = Mix(seed);
    }

    // The tiles left, with those of them that are free and their Zobrist key.
    Position PositionOf(const TileSet& left) const {
        Position p;
        p.left = left;
        left.ForEach([&](int i) {
            p.key ^= keys[static_cast<std::size_t>(i)];
            if (board.IsFree(i, left)) p.free.Add(i);
        });
        return p;
    }

    // Counts a node of a search; true when the node limit of the round or the budget is
    // used up (cut: the round's limit), or stop was requested.
    bool OutOfBudget() {
        if (stopped || cut) return true;
        if (nodes >= roundEnd) {
            cut = true;
            return true;
        }
        return Step();
    }
    // Counts a node against the budget alone, which is looked at every 256 nodes.
    bool Step() {
        if ((++nodes & 255) == 1 && Exhausted()) stopped = true;
        return stopped;
    }
    bool Cut() const { return stopped || cut; }
    // The round runs to the end of the budget.
    bool LastRound() const { return roundEnd == INT64_MAX; }

    // Nothing in the first round; after that a few points, fixed per move and round.
    int Noise(int a, int b) const {
        if (round == 0) return 0;
        uint64_t state = round * 0x9E3779B97F4A7C15ull ^ keys[static_cast<std::size_t>(a)] ^ (keys[static_cast<std::size_t>(b)] << 1);
        return static_cast<int>(Mix(state) % 64);
    }

    const SolverBoard& board;
    std::vector<uint64_t> keys;  // per tile, its share of the Zobrist key of a position
    RelaxedPlay play;
    std::vector<SolverPair> line;  // the pairs taken on the way to the position searched
    int64_t nodes = 0;
    bool stopped = false;  // the budget ran out or stop was requested
    bool cut = false;      // a search reached the node limit of its round
    int64_t roundEnd = 0;  // the node count at which the search of this round stops
    uint64_t round = 0;    // the rounds searched before this one

private:
    bool Exhausted() const {
        return nodes >= budget_.nodes || stop_.stop_requested() || std::chrono::steady_clock::now() >= deadline_;
    }

    SolverBudget budget_;
    std::stop_token stop_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace kw
