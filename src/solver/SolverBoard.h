// The board as the solver reads it: every tile numbered, with bit sets of the tiles that
// cover it and touch its sides, and the match class it belongs to.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "board/Board.h"

namespace kw {

// The most tiles a board may hold for the search; a board with more is answered Unknown.
inline constexpr int kMostSolverTiles = 256;

// A set of tiles by their number on the solver's board.
struct TileSet {
    std::array<uint64_t, kMostSolverTiles / 64> words{};

    void Add(int i) { words[static_cast<std::size_t>(i >> 6)] |= uint64_t{1} << (i & 63); }
    void Remove(int i) { words[static_cast<std::size_t>(i >> 6)] &= ~(uint64_t{1} << (i & 63)); }
    bool Has(int i) const { return (words[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1; }
    bool Empty() const {
        uint64_t any = 0;
        for (uint64_t w : words) any |= w;
        return any == 0;
    }
    bool Meets(const TileSet& o) const {
        uint64_t any = 0;
        for (std::size_t k = 0; k < words.size(); ++k) any |= words[k] & o.words[k];
        return any != 0;
    }
    int Count() const {
        int n = 0;
        for (uint64_t w : words) n += std::popcount(w);
        return n;
    }
    TileSet operator&(const TileSet& o) const {
        TileSet r;
        for (std::size_t k = 0; k < words.size(); ++k) r.words[k] = words[k] & o.words[k];
        return r;
    }
    TileSet operator|(const TileSet& o) const {
        TileSet r;
        for (std::size_t k = 0; k < words.size(); ++k) r.words[k] = words[k] | o.words[k];
        return r;
    }
    TileSet Without(const TileSet& o) const {
        TileSet r;
        for (std::size_t k = 0; k < words.size(); ++k) r.words[k] = words[k] & ~o.words[k];
        return r;
    }
    bool operator==(const TileSet&) const = default;

    // Calls f(i) for every tile of the set, in ascending order.
    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t k = 0; k < words.size(); ++k) {
            for (uint64_t w = words[k]; w != 0; w &= w - 1) f(static_cast<int>(k * 64) + std::countr_zero(w));
        }
    }
};

// The board as the search sees it: every tile numbered, with the tiles that can block it
// and the class of tiles it matches.
struct SolverTile {
    int16_t x = 0, y = 0, layer = 0;
    int match = 0;       // tiles of one class match each other and no other
    bool never = false;  // blocked for good by a cell that is no tile, or no anchor at all
    bool leftOpen = false, rightOpen = false;  // the edge of the board: that side is free
    bool leftWall = false, rightWall = false;  // a cell that is no tile blocks that side
    TileSet cover, left, right;                // tiles on it, touching its left, its right
    TileSet above;   // every tile that must go before it: what covers it, and so on upwards
    TileSet blocks;  // the tiles whose freedom depends on it
};

struct SolverBoard {
    std::vector<SolverTile> tiles;
    std::vector<TileSet> classes;  // the tiles of each match class
    TileSet all;
    bool tooLarge = false;  // more than kMostSolverTiles tiles
    bool unmatched = false; // a tile whose code matches nothing (no letter)

    const SolverTile& Tile(int i) const { return tiles[static_cast<std::size_t>(i)]; }
    bool IsFree(int i, const TileSet& on) const {
        const SolverTile& t = Tile(i);
        if (t.never || t.cover.Meets(on)) return false;
        const bool leftFree = t.leftOpen || (!t.leftWall && !t.left.Meets(on));
        return leftFree || t.rightOpen || (!t.rightWall && !t.right.Meets(on));
    }
};

// Every tile of the grid (cells holding 1 on layers 1..5) with its code from codes. The
// blocking cells are found as the free-tile rule inspects them, the classes by the match rule.
SolverBoard ReadSolverBoard(const Grid& cells, const CodeGrid& codes);

}  // namespace kw
