// The deadlock core of a failed relaxed play: the tiles it names stay on the board under
// every binding of the classes it does not name, found by trying them all on small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/TestBoards.h"
#include "PlayedPositions.h"
#include "solver/DeadlockCore.h"
#include "solver/RelaxedPlay.h"
#include "solver/SolverBoard.h"

namespace kw::test {
namespace {

struct Core {
    TileSet tiles;
    std::vector<int> classes;  // of its free tiles
};

Core Grow(const SolverBoard& board, const TileSet& left, const TileSet& rest, const TileSet& free, const Bonds& bonds,
          int start) {
    Core core;
    DeadlockCore(board).Grow(start, left, rest, free, bonds, core.tiles, [&](int c) {
        core.classes.push_back(c);
        return true;
    });
    std::sort(core.classes.begin(), core.classes.end());
    return core;
}

// Every binding of the tiles: none, some or all of them in pairs.
void EachBinding(const std::vector<int>& tiles, std::size_t from, std::vector<std::pair<int, int>>& pairs,
                 std::vector<bool>& used, const std::function<void()>& f) {
    std::size_t i = from;
    while (i < tiles.size() && used[i]) ++i;
    if (i == tiles.size()) {
        f();
        return;
    }
    EachBinding(tiles, i + 1, pairs, used, f);  // tiles[i] stays unbound
    used[i] = true;
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        if (used[j]) continue;
        used[j] = true;
        pairs.emplace_back(tiles[i], tiles[j]);
        EachBinding(tiles, i + 1, pairs, used, f);
        pairs.pop_back();
        used[j] = false;
    }
    used[i] = false;
}

// Whether every binding of the tiles of `left` outside the core's classes, with the core's
// classes bound as in `bonds`, leaves every tile of the core; the first fault otherwise.
std::string HoldsUnderEveryOtherBinding(const SolverBoard& board, const RelaxedPlay& play, const Position& p,
                                        const Bonds& bonds, const Core& core) {
    std::vector<int> others;
    Bonds kept;
    p.left.ForEach([&](int t) {
        const int c = board.Tile(t).match;
        if (!std::binary_search(core.classes.begin(), core.classes.end(), c)) others.push_back(t);
        else if (bonds.fixed.Has(t)) kept.Bind(t, bonds.partner[t]);
    });
    // Only tiles of one class pair: bind class by class.
    std::vector<std::vector<int>> byClass;
    for (int t : others) {
        const int c = board.Tile(t).match;
        auto it = std::find_if(byClass.begin(), byClass.end(), [&](const std::vector<int>& v) { return board.Tile(v[0]).match == c; });
        if (it == byClass.end()) byClass.push_back({t});
        else it->push_back(t);
    }
    std::string fault;
    std::vector<std::pair<int, int>> pairs;
    std::function<void(std::size_t)> each = [&](std::size_t k) {
        if (!fault.empty()) return;
        if (k == byClass.size()) {
            Bonds b = kept;
            for (const auto& [u, v] : pairs) b.Bind(u, v);
            TileSet rest;
            play.PlaysOut(p, b, nullptr, nullptr, &rest);
            if (!core.tiles.Without(rest).Empty()) fault = "a tile of the core went under " + std::to_string(pairs.size()) + " other pairs";
            return;
        }
        std::vector<bool> used(byClass[k].size(), false);
        EachBinding(byClass[k], 0, pairs, used, [&] { each(k + 1); });
    };
    each(0);
    return fault;
}

// A small random board: up to 14 tiles of a few classes of two or four in a window of 9
// columns and 5 rows, on one or two layers, now and then a cell that is no tile.
Board SmallBoard(std::mt19937& rng) {
    Board board;
    InitBoard(board, {981, 677});
    const int layers = std::uniform_int_distribution<int>(1, 2)(rng);
    std::vector<Anchor> placed;
    for (int tries = 0; tries < 200 && placed.size() < 14; ++tries) {
        const Anchor a{3 + std::uniform_int_distribution<int>(0, 8)(rng), 1 + std::uniform_int_distribution<int>(0, 4)(rng),
                       std::uniform_int_distribution<int>(1, layers)(rng)};
        bool clash = false;
        for (const Anchor& b : placed) {
            if (b.layer == a.layer && std::abs(b.x - a.x) < 2 && std::abs(b.y - a.y) < 2) clash = true;
        }
        if (!clash) placed.push_back(a);
    }
    placed.resize(placed.size() / 2 * 2);
    std::shuffle(placed.begin(), placed.end(), rng);
    static const char* const kCodes[] = {"A1", "A2", "D1", "V3", "R5"};
    for (std::size_t i = 0; i + 1 < placed.size(); i += 2) {
        const char* code = kCodes[std::uniform_int_distribution<int>(0, 4)(rng)];
        board.TileGrid.at(placed[i].x, placed[i].y, placed[i].layer) = code;
        board.TileGrid.at(placed[i + 1].x, placed[i + 1].y, placed[i + 1].layer) = code;
    }
    PlaceTiles(board, placed);
    if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
        const int x = 3 + std::uniform_int_distribution<int>(0, 8)(rng), y = 1 + std::uniform_int_distribution<int>(0, 4)(rng);
        if (board.CellGrid.at(x, y, 1) == 0) board.CellGrid.at(x, y, 1) = 2;
    }
    return board;
}

// On small boards, part played and part bound at random, every core grown from a free tile a
// failed play left holds under every binding of the other classes. Cores naming fewer
// classes than the free tiles left have must occur, or the test would show nothing a core
// of all of them would not.
TEST(DeadlockCore, ACoreStaysUnderEveryBindingOfTheClassesItDoesNotName) {
    std::mt19937 rng(5);
    int cores = 0, smaller = 0;
    for (int round = 0; round < 3000; ++round) {
        const Board board = SmallBoard(rng);
        const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
        bool never = false;
        for (const SolverTile& t : solver.tiles) never = never || t.never;
        if (never || solver.tiles.empty()) continue;
        const RelaxedPlay play(solver);
        TileSet left = solver.all;
        TakeFreeTilesAtRandom(solver, left, std::uniform_int_distribution<int>(0, 4)(rng), rng);
        const Position p = PositionOf(solver, left);
        Bonds bonds;
        for (const TileSet& cls : solver.classes) {
            std::vector<int> tiles;
            (cls & left).ForEach([&](int i) { tiles.push_back(i); });
            std::shuffle(tiles.begin(), tiles.end(), rng);
            const int pairs = std::uniform_int_distribution<int>(0, static_cast<int>(tiles.size()) / 2)(rng);
            for (int k = 0; k < pairs; ++k) bonds.Bind(tiles[2 * k], tiles[2 * k + 1]);
        }
        TileSet rest, free;
        if (play.PlaysOut(p, bonds, nullptr, nullptr, &rest, nullptr, &free)) continue;
        ASSERT_FALSE(free.Empty()) << "round " << round;
        std::vector<int> restClasses;
        free.ForEach([&](int t) { restClasses.push_back(solver.Tile(t).match); });
        std::sort(restClasses.begin(), restClasses.end());
        restClasses.erase(std::unique(restClasses.begin(), restClasses.end()), restClasses.end());
        free.ForEach([&](int start) {
            const Core core = Grow(solver, left, rest, free, bonds, start);
            ASSERT_TRUE(core.tiles.Has(start)) << "round " << round;
            ASSERT_TRUE(core.tiles.Without(rest).Empty()) << "round " << round << ": the core holds a tile that went";
            ASSERT_EQ(HoldsUnderEveryOtherBinding(solver, play, p, bonds, core), "") << "round " << round << ", start " << start;
            ++cores;
            if (core.classes.size() < restClasses.size()) ++smaller;
        });
    }
    EXPECT_GT(cores, 2000);
    EXPECT_GT(smaller, 1000);
}

// Two pairs, each under a tile of the other (A1 under A2, A2 under A1), make a deadlock of two
// classes. A D1 stands apart, free; its partner stands between the lower A2 and a cell that
// is no tile, so it stays too. From a tile of the deadlock the core names A1 and A2 alone,
// under any bonds of D1; from the free D1 it takes in all three classes.
TEST(DeadlockCore, TheCoreOfADeadlockLeavesOutWhatItBlocks) {
    const Anchor a1Low{3, 1, 1}, a2High{3, 1, 2}, a2Low{11, 1, 1}, a1High{11, 1, 2}, d1Beside{13, 1, 1}, d1Apart{21, 6, 1};
    Board board;
    InitBoard(board, {981, 677});
    PlaceTiles(board, {a1Low, a2High, a2Low, a1High, d1Beside, d1Apart});
    for (const auto& [at, code] : {std::pair{a1Low, "A1"}, {a1High, "A1"}, {a2Low, "A2"}, {a2High, "A2"}, {d1Beside, "D1"}, {d1Apart, "D1"}})
        board.TileGrid.at(at.x, at.y, at.layer) = code;
    board.CellGrid.at(15, 1, 1) = 2;
    const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
    const auto number = [&](Anchor a) {
        for (std::size_t i = 0; i < solver.tiles.size(); ++i) {
            const SolverTile& t = solver.tiles[i];
            if (t.x == a.x && t.y == a.y && t.layer == a.layer) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no tile at (" << a.x << "," << a.y << "," << a.layer << ")";
        return 0;
    };
    const int a1 = solver.Tile(number(a1Low)).match, a2 = solver.Tile(number(a2Low)).match, d1 = solver.Tile(number(d1Apart)).match;
    const RelaxedPlay play(solver);
    const Position p = PositionOf(solver, solver.all);
    struct Case {
        const char* name;
        bool bindD1;
        Anchor start;
        std::vector<int> classes;
    };
    std::vector<int> two{a1, a2}, three{a1, a2, d1};
    std::sort(two.begin(), two.end());
    std::sort(three.begin(), three.end());
    for (const Case& k : {Case{"from the upper A1", false, a1High, two}, Case{"from the upper A2", false, a2High, two},
                          Case{"from the free D1", false, d1Apart, three},
                          Case{"from the upper A1, the D1 bound", true, a1High, two},
                          Case{"from the free D1, the D1 bound", true, d1Apart, three}}) {
        Bonds bonds;
        if (k.bindD1) bonds.Bind(number(d1Beside), number(d1Apart));
        TileSet rest, free;
        ASSERT_FALSE(play.PlaysOut(p, bonds, nullptr, nullptr, &rest, nullptr, &free)) << k.name;
        ASSERT_TRUE(rest == solver.all) << k.name;
        const Core core = Grow(solver, solver.all, rest, free, bonds, number(k.start));
        EXPECT_EQ(core.classes, k.classes) << k.name;
        EXPECT_EQ(HoldsUnderEveryOtherBinding(solver, play, p, bonds, core), "") << k.name;
    }
}

}  // namespace
}  // namespace kw::test
