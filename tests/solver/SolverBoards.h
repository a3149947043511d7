// Boards that the solver's benchmark and its tests share: whole turtles filled at random
// from a deck, numbered, so that a board found hard in the benchmark can be named by its
// number and built again anywhere; and the hard boards found so, with their verdicts.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Layout.h"
#include "platform/Random.h"
#include "solver/Solver.h"

namespace kw::boards {

// splitmix64: the same numbers on every platform.
class FastRandom final : public RandomSource {
public:
    explicit FastRandom(uint64_t seed) : state_(seed) {}
    double Next() override { return static_cast<double>(Bits() >> 11) * 0x1.0p-53; }
    uint64_t Bits() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Bits() % n); }

private:
    uint64_t state_;
};

struct Place {
    int x, y, layer;
};

inline std::vector<Place> TilesOf(const Grid& grid) {
    std::vector<Place> tiles;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x)
                if (grid.at(x, y, layer) == 1) tiles.push_back({x, y, layer});
    return tiles;
}

// The common deck: 36 groups of four tiles that match only each other.
inline std::vector<TileCode> CommonDeck() {
    std::vector<TileCode> deck;
    for (char suit : {'A', 'V', 'R'})
        for (char rank = '1'; rank <= '9'; ++rank)
            for (int k = 0; k < 4; ++k) deck.push_back({suit, rank});
    for (const char* code : {"W1", "W2", "W3", "W4", "D1", "D2", "D3", "F1", "S1"})
        for (int k = 0; k < 4; ++k) deck.push_back(code);
    return deck;
}

// The game's own deck: both tiles of each of its 72 pairs.
inline std::vector<TileCode> GameDeck() {
    std::vector<TileCode> deck;
    for (int n = 1; n <= kPairCount; ++n) {
        deck.push_back(PairCode(kPairDeck, n));
        deck.push_back(PairCode(kPairDeck, n));
    }
    return deck;
}

inline std::filesystem::path LayoutDir(const std::filesystem::path& data) { return data / "Data2"; }

// The shipped turtle, without codes; empty when it cannot be read.
inline Board LoadTurtle(const std::filesystem::path& data) {
    Board board;
    InitBoard(board, {981, 677});
    PlayerText error;
    if (!LoadLayout(board, LayoutDir(data), "Klassiek.lay", error)) board.TilesLeft = 0;
    return board;
}

// Turtle number n of a deck: the deck shuffled by the n-th seed and laid in reading order.
inline Board RandomTurtle(const Board& turtle, const std::vector<TileCode>& deck, int n) {
    Board board = turtle;
    const std::vector<Place> tiles = TilesOf(turtle.CellGrid);
    std::vector<TileCode> codes = deck;
    FastRandom random(static_cast<uint64_t>(n) * 104729 + 17);
    for (std::size_t i = codes.size(); i > 1; --i) std::swap(codes[i - 1], codes[random.Below(i)]);
    for (std::size_t i = 0; i < tiles.size() && i < codes.size(); ++i)
        board.TileGrid.at(tiles[i].x, tiles[i].y, tiles[i].layer) = codes[i];
    return board;
}

// A hard board: turtle number `turtle` of the common deck, and what it is. These were left
// Unknown at 2 s, or took more than 100 ms, by earlier versions of the search; each verdict
// was found with no time limit (or with 60 s, where said).
struct HardTurtle {
    int turtle;
    Verdict verdict;
};

inline const std::vector<HardTurtle> kHardTurtles{
    {1591, Verdict::Unwinnable}, {2099, Verdict::Unwinnable}, {2236, Verdict::Unwinnable},
    {2545, Verdict::Unwinnable}, {2825, Verdict::Unwinnable}, {2923, Verdict::Unwinnable},
    {3050, Verdict::Unwinnable}, {3116, Verdict::Unwinnable}, {3374, Verdict::Unwinnable},
    {3930, Verdict::Unwinnable}, {2063, Verdict::Unwinnable}, {3083, Verdict::Unwinnable},
    {2354, Verdict::Winnable},
    // Left Unknown at 2 s by the search of rounds without the move search, among turtles
    // 0..99,999; decided with 60 s and 10^8 positions (2.4 s to 14 s each).
    {948, Verdict::Unwinnable}, {1369, Verdict::Unwinnable}, {5734, Verdict::Unwinnable},
    {6281, Verdict::Winnable}, {10376, Verdict::Winnable}, {15649, Verdict::Unwinnable},
    {18551, Verdict::Unwinnable}, {20220, Verdict::Winnable}, {20296, Verdict::Unwinnable},
    {20472, Verdict::Winnable}, {21269, Verdict::Winnable}, {30084, Verdict::Unwinnable},
    {32533, Verdict::Winnable}, {34877, Verdict::Winnable}, {35339, Verdict::Unwinnable},
    {38169, Verdict::Winnable}, {50200, Verdict::Unwinnable}, {51070, Verdict::Unwinnable},
    {56485, Verdict::Unwinnable}, {58721, Verdict::Winnable}, {59895, Verdict::Unwinnable},
    {60314, Verdict::Winnable}, {69260, Verdict::Winnable}, {70384, Verdict::Unwinnable},
    {70762, Verdict::Unwinnable}, {73049, Verdict::Unwinnable}, {73103, Verdict::Winnable},
    {73673, Verdict::Winnable}, {78077, Verdict::Unwinnable}, {78575, Verdict::Winnable},
    {80437, Verdict::Unwinnable}, {80599, Verdict::Unwinnable}, {81631, Verdict::Unwinnable},
    {85471, Verdict::Winnable}, {85587, Verdict::Winnable}, {85673, Verdict::Unwinnable},
    {90295, Verdict::Unwinnable}, {93852, Verdict::Winnable}, {95058, Verdict::Winnable},
    {96669, Verdict::Unwinnable}, {96853, Verdict::Unwinnable}, {97049, Verdict::Unwinnable},
    {98626, Verdict::Winnable}, {99715, Verdict::Winnable},
};

// A budget of positions alone: what the search does then hangs on nothing but the search.
inline SolverBudget PositionsOnly(int64_t nodes) {
    SolverBudget budget;
    budget.nodes = nodes;
    budget.time = std::chrono::hours(24);
    return budget;
}

// The signature of the search: the positions searched, in all, for turtles 0..59 of each
// deck and two of the hard ones (which reach the long last round), with 200,000 positions
// each at most. Any change to the search that was not meant to change what it searches
// leaves it as it is.
inline int64_t SignatureNodes(const Board& turtle) {
    int64_t nodes = 0;
    const auto solve = [&](const Board& board) {
        nodes += Solve(board.CellGrid, board.TileGrid, PositionsOnly(200'000)).nodes;
    };
    for (const auto& deck : {CommonDeck(), GameDeck()}) {
        for (int n = 0; n < 60; ++n) solve(RandomTurtle(turtle, deck, n));
    }
    for (int n : {3083, 2354}) solve(RandomTurtle(turtle, CommonDeck(), n));
    return nodes;
}

}  // namespace kw::boards
