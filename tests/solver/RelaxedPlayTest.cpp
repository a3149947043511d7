// The relaxed play on boards built to show one rule each, and the play gone on from a mark
// against the whole play.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/TestBoards.h"
#include "PlayedPositions.h"
#include "solver/RelaxedPlay.h"
#include "solver/Solver.h"
#include "solver/SolverBoard.h"
#include "solver/SolverBoards.h"

namespace kw::test {
namespace {

int TileNumber(const SolverBoard& board, Anchor a) {
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        const SolverTile& t = board.tiles[i];
        if (t.x == a.x && t.y == a.y && t.layer == a.layer) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no tile at (" << a.x << "," << a.y << "," << a.layer << ")";
    return 0;
}

// T lies under C, with its bound partner P beside it and a cell that is no tile on its other
// side (or nothing there). C goes with D, which lies apart. Once C has gone, T still has P on
// the one side and the cell on the other: it stays blocked, and P, which only goes with T,
// stays too.
TEST(RelaxedPlay, ATileBetweenAWallAndItsBoundPartnerStaysBlockedWhenItsCoverGoes) {
    struct Case {
        const char* name;
        int partnerSide;  // -1: P at T's left, +1: at its right
        bool wall;        // the cell on T's other side holds a digit that is no tile
        bool clears;
    };
    const Anchor t{9, 3, 1}, c{9, 3, 2}, d{21, 9, 1};
    for (const Case& k : {Case{"wall left, partner right", +1, true, false},
                          Case{"wall right, partner left", -1, true, false},
                          Case{"no wall, partner right", +1, false, true},
                          Case{"no wall, partner left", -1, false, true}}) {
        const Anchor p{static_cast<int>(t.x + 2 * k.partnerSide), t.y, t.layer};
        Board board;
        InitBoard(board, {981, 677});
        PlaceTiles(board, {t, c, d, p});
        for (const auto& [at, code] : {std::pair{t, "A1"}, {p, "A1"}, {c, "D1"}, {d, "D1"}})
            board.TileGrid.at(at.x, at.y, at.layer) = code;
        if (k.wall) board.CellGrid.at(t.x - 2 * k.partnerSide, t.y, t.layer) = 2;
        const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
        ASSERT_FALSE(solver.Tile(TileNumber(solver, t)).never) << k.name;
        const std::vector<std::pair<int, int>> bound{{TileNumber(solver, t), TileNumber(solver, p)}};
        EXPECT_EQ(RelaxedPlayClears(solver, solver.all, bound), k.clears) << k.name;
        // With every tile bound the play is the game itself.
        const std::vector<std::pair<int, int>> all{bound[0], {TileNumber(solver, c), TileNumber(solver, d)}};
        EXPECT_EQ(RelaxedPlayClears(solver, solver.all, all), k.clears) << k.name;
    }
}

TileSet FreeAmong(const SolverBoard& board, const TileSet& left) {
    TileSet free;
    left.ForEach([&](int i) {
        if (board.IsFree(i, left)) free.Add(i);
    });
    return free;
}

// Binds the tiles of `tiles` in random pairs, all of them or only the first pair.
void BindAtRandom(std::vector<int> tiles, bool all, Bonds& bonds, std::mt19937& rng) {
    std::shuffle(tiles.begin(), tiles.end(), rng);
    for (std::size_t i = 0; i + 1 < tiles.size(); i += 2) {
        bonds.Bind(tiles[i], tiles[i + 1]);
        if (!all) return;
    }
}

// A play gone on from the mark of a class, under bonds that bind more of that class's tiles,
// leaves exactly the tiles the whole play under those bonds leaves. Turtles of both decks
// (the game's has classes of eight), whole and part played, with random bonds for some
// other classes; the class's loose tiles bound all in pairs or only one pair.
TEST(RelaxedPlay, APlayGoneOnFromAMarkLeavesWhatTheWholePlayLeaves) {
    const Board turtle = boards::LoadTurtle(KWINTEL_DATA_DIR);
    ASSERT_EQ(turtle.TilesLeft, 144);
    struct Case {
        const char* name;
        std::vector<TileCode> (*deck)();
        bool bindAll;  // every loose tile of the class, or one pair of them
    };
    const Case cases[] = {{"common deck, the class bound whole", boards::CommonDeck, true},
                          {"common deck, one pair of the class", boards::CommonDeck, false},
                          {"game's deck, the class bound whole", boards::GameDeck, true},
                          {"game's deck, one pair of the class", boards::GameDeck, false}};
    for (const Case& k : cases) {
        std::mt19937 rng(11);
        int compared = 0, cleared = 0;
        for (int n = 0; n < 40; ++n) {
            const Board board = boards::RandomTurtle(turtle, k.deck(), n);
            const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
            const RelaxedPlay play(solver);
            // Part played: random free tiles taken off, whether or not they match.
            TileSet left = solver.all;
            TakeFreeTilesAtRandom(solver, left, std::uniform_int_distribution<int>(0, 60)(rng), rng);
            const Position p = PositionOf(solver, left);
            Bonds base;
            std::vector<std::vector<int>> loose;
            for (const TileSet& cls : solver.classes) {
                std::vector<int> tiles;
                (cls & left).ForEach([&](int i) { tiles.push_back(i); });
                if (tiles.size() % 2 == 0 && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
                    BindAtRandom(tiles, true, base, rng);
                else
                    loose.push_back(tiles);
            }
            PlayMarks marks;
            for (const std::vector<int>& tiles : loose) {
                if (tiles.size() >= 2) marks.Ask(solver.Tile(tiles[0]).match);
            }
            // The play that keeps marks and hands back the order of freeing leaves what the
            // plain play leaves.
            uint16_t freedAt[kMostSolverTiles];
            TileSet marked, plain;
            play.PlaysOut(p, base, freedAt, nullptr, &marked, &marks);
            play.PlaysOut(p, base, nullptr, nullptr, &plain);
            EXPECT_TRUE(marked == plain) << k.name << ", turtle " << n;
            // Several bindings of each class in a row, as the search tries a class's ways: the
            // first play from a mark keeps how far it gets whatever the class's bonds, and the
            // others go on from there.
            for (const std::vector<int>& tiles : loose) {
                if (tiles.size() < 2) continue;
                const int cls = solver.Tile(tiles[0]).match;
                for (int binding = 0; binding < 3; ++binding) {
                    Bonds more = base;
                    BindAtRandom(tiles, k.bindAll, more, rng);
                    TileSet whole, wholeFree, fromMark, fromMarkFree;
                    const bool clears = play.PlaysOut(p, more, nullptr, nullptr, &whole, nullptr, &wholeFree);
                    EXPECT_EQ(play.PlaysOutFrom(marks, cls, p, more, &fromMark, &fromMarkFree), clears)
                        << k.name << ", turtle " << n;
                    EXPECT_TRUE(fromMark == whole) << k.name << ", turtle " << n << ", class " << cls;
                    // The free tiles handed back are those of the tiles left that the game's
                    // rule finds free among them.
                    EXPECT_TRUE(wholeFree == FreeAmong(solver, whole)) << k.name << ", turtle " << n;
                    EXPECT_TRUE(fromMarkFree == wholeFree) << k.name << ", turtle " << n << ", class " << cls;
                    ++compared;
                    if (clears) ++cleared;
                }
            }
        }
        // Both outcomes occur, so neither kind of fault hides.
        EXPECT_GT(compared, 200) << k.name;
        EXPECT_GT(cleared, 0) << k.name;
        EXPECT_LT(cleared, compared) << k.name;
    }
}

}  // namespace
}  // namespace kw::test
