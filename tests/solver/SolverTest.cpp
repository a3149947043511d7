// The solver against the rules themselves: its view of free tiles against IsTileFree, its
// verdicts against an exhaustive search written here, every winning line played through
// ClickTile, hand-built positions, the deals of every shipped layout, budget and stop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/Layout.h"
#include "board/Moves.h"
#include "board/TestBoards.h"
#include "solver/PairingSearch.h"
#include "solver/SafeRemovals.h"
#include "solver/Search.h"
#include "solver/Solver.h"
#include "solver/SolverBoard.h"
#include "solver/SolverBoards.h"
#include "support/Fakes.h"

namespace kw::test {
namespace {

struct Coded {
    Anchor at;
    std::string code;
};

// A budget of positions alone: the verdicts do not hang on the speed of the build.
SolveResult Decide(const Board& board) {
    SolverBudget budget;
    budget.time = std::chrono::hours(1);
    return Solve(board.CellGrid, board.TileGrid, budget);
}

Board CodedBoard(const std::vector<Coded>& tiles) {
    Board board;
    InitBoard(board, {981, 677});
    for (const Coded& t : tiles) {
        PlaceTiles(board, {t.at});
        board.TileGrid.at(t.at.x, t.at.y, t.at.layer) = t.code;
    }
    return board;
}

// Up to `want` anchors drawn by draw() in as many tries, none overlapping another on its
// layer, an even number of them, shuffled.
template <class Draw>
std::vector<Anchor> PlaceApart(std::mt19937& rng, int want, int tries, Draw draw) {
    std::vector<Anchor> placed;
    for (int n = 0; n < tries && static_cast<int>(placed.size()) < want; ++n) {
        const Anchor a = draw();
        bool clash = false;
        for (const Anchor& b : placed) {
            if (b.layer == a.layer && std::abs(b.x - a.x) < 2 && std::abs(b.y - a.y) < 2) clash = true;
        }
        if (!clash) placed.push_back(a);
    }
    if (placed.size() % 2 != 0) placed.pop_back();
    std::shuffle(placed.begin(), placed.end(), rng);
    return placed;
}

// A small generated layout: up to `most` tiles in a window of 13 columns and 7 rows (placed
// anywhere from column 1 to column 33), up to three layers, footprints apart within a layer,
// upper tiles resting anywhere. Pairs get codes of a few classes, so that classes of two,
// four and six tiles, flowers and seasons of different ranks, and winds that do not match
// all occur. Now and then a cell that is no tile (a digit 2) blocks for good.
Board RandomSmallBoard(std::mt19937& rng, int most, bool walls) {
    Board board;
    InitBoard(board, {981, 677});
    const int x0 = std::uniform_int_distribution<int>(1, 21)(rng);
    const int layers = std::uniform_int_distribution<int>(1, 3)(rng);
    const int want = 2 * std::uniform_int_distribution<int>(0, most / 2)(rng);
    const std::vector<Anchor> placed = PlaceApart(rng, want, 400, [&] {
        return Anchor{x0 + std::uniform_int_distribution<int>(0, 12)(rng), std::uniform_int_distribution<int>(1, 7)(rng),
                      std::uniform_int_distribution<int>(1, layers)(rng)};
    });
    static const std::vector<std::pair<std::string, std::string>> kPairs{
        {"A1", "A1"}, {"A2", "A2"}, {"V3", "V3"}, {"F1", "F3"}, {"S2", "S4"},
        {"W1", "W1"}, {"W2", "W3"}, {"D1", "D1"}, {"R5", "R5"}};
    std::uniform_int_distribution<std::size_t> pick(0, kPairs.size() - 1);
    for (std::size_t i = 0; i + 1 < placed.size(); i += 2) {
        const auto& [c1, c2] = kPairs[pick(rng)];
        board.TileGrid.at(placed[i].x, placed[i].y, placed[i].layer) = c1;
        board.TileGrid.at(placed[i + 1].x, placed[i + 1].y, placed[i + 1].layer) = c2;
    }
    PlaceTiles(board, placed);
    if (walls && std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
        const int x = x0 + std::uniform_int_distribution<int>(0, 12)(rng);
        const int y = std::uniform_int_distribution<int>(1, 7)(rng);
        const int layer = std::uniform_int_distribution<int>(1, layers)(rng);
        if (board.CellGrid.at(x, y, layer) == 0) board.CellGrid.at(x, y, layer) = 2;
    }
    return board;
}

// The exhaustive reference: every legal pair in every position, by the game's own rules on
// the grid itself. It remembers the positions it has already searched to the end, so that
// it never searches one twice, and judges none without searching it. Given pairs to keep, it
// takes a tile of them only together with its partner there.
class Reference {
public:
    explicit Reference(Board board, const std::vector<std::pair<Anchor, Anchor>>& kept = {})
        : board_(std::move(board)), tiles_(TilesInDealOrder(board_.CellGrid)), partner_(tiles_.size(), -1) {
        const auto indexOf = [&](const Anchor& a) {
            for (std::size_t i = 0; i < tiles_.size(); ++i) {
                if (tiles_[i].x == a.x && tiles_[i].y == a.y && tiles_[i].layer == a.layer) return static_cast<int>(i);
            }
            return -1;
        };
        for (const auto& [a, b] : kept) {
            const int i = indexOf(a), j = indexOf(b);
            partner_[static_cast<std::size_t>(i)] = j;
            partner_[static_cast<std::size_t>(j)] = i;
        }
    }

    bool Winnable() { return Explore((uint32_t{1} << tiles_.size()) - 1); }

private:
    bool Explore(uint32_t left) {
        if (left == 0) return true;
        if (lost_.count(left)) return false;
        std::vector<int> free;
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            const Anchor& t = tiles_[i];
            if ((left >> i & 1) && IsTileFree(t.x, t.y, t.layer, board_.CellGrid)) free.push_back(static_cast<int>(i));
        }
        for (std::size_t i = 0; i < free.size(); ++i) {
            for (std::size_t j = i + 1; j < free.size(); ++j) {
                const Anchor& a = tiles_[static_cast<std::size_t>(free[i])];
                const Anchor& b = tiles_[static_cast<std::size_t>(free[j])];
                if (!TilesMatch(board_.TileGrid.at(a.x, a.y, a.layer), board_.TileGrid.at(b.x, b.y, b.layer))) continue;
                if (!Keeps(free[i], free[j]) || !Keeps(free[j], free[i])) continue;
                board_.CellGrid.at(a.x, a.y, a.layer) = 0;
                board_.CellGrid.at(b.x, b.y, b.layer) = 0;
                const bool won = Explore(left & ~(uint32_t{1} << free[i]) & ~(uint32_t{1} << free[j]));
                board_.CellGrid.at(a.x, a.y, a.layer) = 1;
                board_.CellGrid.at(b.x, b.y, b.layer) = 1;
                if (won) return true;
            }
        }
        lost_.insert(left);
        return false;
    }

    bool Keeps(int i, int j) const {
        const int kept = partner_[static_cast<std::size_t>(i)];
        return kept < 0 || kept == j;
    }

    Board board_;
    std::vector<Anchor> tiles_;
    std::vector<int> partner_;  // per tile, the partner it must go with, or -1
    std::set<uint32_t> lost_;
};

// Plays a winning line with the player's clicks; the fault, or empty when the board is cleared.
std::string PlayLine(Board board, const std::vector<SolverPair>& line) {
    PlayState play;
    const auto target = GiveClickTargets(board, play);
    for (std::size_t n = 0; n < line.size(); ++n) {
        const SolverPair& p = line[n];
        const Anchor a{p.x1, p.y1, p.layer1}, b{p.x2, p.y2, p.layer2};
        if (!target.count(a) || !target.count(b)) return "pair " + std::to_string(n + 1) + " names no tile";
        HoverOver(play, a);
        if (ClickTile(board, play, target.at(a)) != ClickOutcome::Selected)
            return "pair " + std::to_string(n + 1) + ": first tile not taken";
        HoverOver(play, b);
        if (ClickTile(board, play, target.at(b)) != ClickOutcome::Removed)
            return "pair " + std::to_string(n + 1) + ": not removed";
    }
    if (board.TilesLeft != 0) return std::to_string(board.TilesLeft) + " tiles left after the line";
    return "";
}

TEST(SolverBoardTest, FreeTilesAreThoseOfTheRuleInEveryPosition) {
    std::mt19937 rng(7);
    for (int round = 0; round < 1500; ++round) {
        Board board = RandomSmallBoard(rng, 30, true);
        const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
        TileSet on = solver.all;
        // Take tiles away in a random order and compare after each.
        std::vector<int> order;
        solver.all.ForEach([&](int i) { order.push_back(i); });
        std::shuffle(order.begin(), order.end(), rng);
        for (int gone : order) {
            for (int i : order) {
                if (!on.Has(i)) continue;
                const SolverTile& t = solver.tiles[static_cast<std::size_t>(i)];
                ASSERT_EQ(solver.IsFree(i, on), IsTileFree(t.x, t.y, t.layer, board.CellGrid))
                    << "round " << round << " tile (" << t.x << "," << t.y << "," << t.layer << ")";
            }
            const SolverTile& g = solver.tiles[static_cast<std::size_t>(gone)];
            board.CellGrid.at(g.x, g.y, g.layer) = 0;
            on.Remove(gone);
        }
    }
}

TEST(SolverTest, AgreesWithTheExhaustiveSearchAndEveryWinningLineClearsTheBoard) {
    std::mt19937 rng(2026);
    int winnable = 0, unwinnable = 0;
    for (int round = 0; round < 4000; ++round) {
        const Board board = RandomSmallBoard(rng, 20, round % 2 == 0);
        const bool expected = Reference(board).Winnable();
        const SolveResult result = Decide(board);
        ASSERT_NE(result.verdict, Verdict::Unknown) << "round " << round;
        ASSERT_EQ(result.verdict == Verdict::Winnable, expected) << "round " << round;
        if (expected) {
            ++winnable;
            ASSERT_EQ(PlayLine(board, result.pairs), "") << "round " << round;
        } else {
            ++unwinnable;
        }
    }
    // Both answers must have been tried many times for the agreement to mean anything.
    EXPECT_GT(winnable, 800);
    EXPECT_GT(unwinnable, 800);
}

// A crowded small board: `count` tiles on up to four layers in a window of 9 columns and 5
// rows, in classes of `alike` tiles (four or eight, and a last few), so that the search over
// pairings has many classes to choose ways or partners for and its choices block each other.
Board RandomCrowdedBoard(std::mt19937& rng, int count, std::size_t alike = 4) {
    Board board;
    InitBoard(board, {981, 677});
    const std::vector<Anchor> placed = PlaceApart(rng, count, 2000, [&] {
        return Anchor{1 + std::uniform_int_distribution<int>(0, 8)(rng), 1 + std::uniform_int_distribution<int>(0, 4)(rng),
                      std::uniform_int_distribution<int>(1, 4)(rng)};
    });
    static const char* const kCodes[] = {"A1", "A2", "A3", "V1", "V2", "V3", "R1", "R2"};
    for (std::size_t i = 0; i < placed.size(); ++i) board.TileGrid.at(placed[i].x, placed[i].y, placed[i].layer) = kCodes[i / alike];
    PlaceTiles(board, placed);
    return board;
}

// What the search over pairings learns when every child of a node loses: sets of pairs that
// no winning pairing holds all of. Each set learned on a crowded small board is played out
// by the reference, taking its tiles only in those pairs: no such line clears the board.
// Boards in classes of four and in classes of eight, whose losses come from the partners
// of a wide class struck as well as from ways.
TEST(SolverTest, NoWinningLineKeepsThePairsTheSearchLearnedToLose) {
    struct Kind {
        std::size_t alike;
        unsigned seed;
        int rounds;
    };
    for (const Kind& kind : {Kind{4, 31, 6000}, Kind{8, 32, 3000}}) {
        std::mt19937 rng(kind.seed);
        int learned = 0;
        for (int round = 0; round < kind.rounds; ++round) {
            const Board board = RandomCrowdedBoard(rng, 28, kind.alike);
            const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
            Search s(solver, {}, {});
            PairingSearch search(s);
            Position root = s.PositionOf(solver.all);
            SafeRemovals(s).TakeWholeClasses(root);
            s.roundEnd = INT64_MAX;
            const Outcome outcome = search.SearchBonds(root);
            ASSERT_EQ(outcome == Outcome::Won, Reference(board).Winnable()) << "classes of " << kind.alike << ", round " << round;
            for (const auto& pairs : search.Nogoods()) {
                std::vector<std::pair<Anchor, Anchor>> kept;
                for (const auto& [a, b] : pairs) {
                    const SolverTile& t = solver.Tile(a);
                    const SolverTile& u = solver.Tile(b);
                    kept.push_back({{t.x, t.y, t.layer}, {u.x, u.y, u.layer}});
                }
                ASSERT_FALSE(Reference(board, kept).Winnable())
                    << "classes of " << kind.alike << ", round " << round << ", " << pairs.size() << " pairs";
                ++learned;
            }
        }
        // The boards must be hard enough for the search to learn something.
        EXPECT_GT(learned, 100) << "classes of " << kind.alike;
    }
}

struct HandCase {
    const char* name;
    std::vector<Coded> tiles;
    Verdict verdict;
};

// Four A1 tiles: one stacked on another at the left edge, two standing free. Taking the two
// free ones first leaves the lower tile under its only partner.
const std::vector<Coded> kFourOfAKind{
    {{1, 1, 1}, "A1"}, {{1, 1, 2}, "A1"}, {{5, 1, 1}, "A1"}, {{9, 1, 1}, "A1"}};

TEST(SolverTest, HandBuiltPositions) {
    const std::vector<HandCase> cases{
        {"empty board", {}, Verdict::Winnable},
        {"a pair stacked on its only partner", {{{3, 3, 1}, "R4"}, {{3, 3, 2}, "R4"}}, Verdict::Unwinnable},
        {"a pair half a tile off its partner below", {{{3, 3, 1}, "R4"}, {{4, 4, 2}, "R4"}}, Verdict::Unwinnable},
        {"four of a kind, one wrong first pair", kFourOfAKind, Verdict::Winnable},
        {"flowers of different ranks match", {{{1, 1, 1}, "F1"}, {{5, 1, 1}, "F3"}}, Verdict::Winnable},
        {"winds of different ranks do not", {{{1, 1, 1}, "W1"}, {{5, 1, 1}, "W2"}}, Verdict::Unwinnable},
        {"a tile without a partner", {{{1, 1, 1}, "A1"}, {{5, 1, 1}, "A1"}, {{9, 1, 1}, "D2"}}, Verdict::Unwinnable},
        {"a pair whose partners block each other's sides",
         {{{3, 1, 1}, "V2"}, {{5, 1, 1}, "V7"}, {{7, 1, 1}, "V7"}, {{9, 1, 1}, "V2"}},
         Verdict::Winnable},
        {"two pairs, each under a tile of the other",
         {{{1, 1, 1}, "A1"}, {{1, 1, 2}, "A2"}, {{9, 1, 1}, "A2"}, {{9, 1, 2}, "A1"}},
         Verdict::Unwinnable},
    };
    for (const HandCase& c : cases) {
        const Board board = CodedBoard(c.tiles);
        const SolveResult result = Decide(board);
        EXPECT_EQ(result.verdict, c.verdict) << c.name;
        if (c.verdict == Verdict::Winnable) {
            EXPECT_EQ(PlayLine(board, result.pairs), "") << c.name;
        }
    }
}

TEST(SolverTest, FourOfAKindEveryFirstPairInBothClickOrders) {
    struct FirstPair {
        int a, b;
        Verdict after;
    };
    // Tiles 0..3 of kFourOfAKind; tile 0 is the covered one and cannot be taken first.
    const std::vector<FirstPair> firsts{{1, 2, Verdict::Winnable}, {1, 3, Verdict::Winnable},
                                        {2, 3, Verdict::Unwinnable}};
    for (const FirstPair& f : firsts) {
        for (bool swapped : {false, true}) {
            Board board = CodedBoard(kFourOfAKind);
            PlayState play;
            const auto target = GiveClickTargets(board, play);
            const Anchor first = kFourOfAKind[static_cast<std::size_t>(swapped ? f.b : f.a)].at;
            const Anchor second = kFourOfAKind[static_cast<std::size_t>(swapped ? f.a : f.b)].at;
            HoverOver(play, first);
            ASSERT_EQ(ClickTile(board, play, target.at(first)), ClickOutcome::Selected);
            HoverOver(play, second);
            ASSERT_EQ(ClickTile(board, play, target.at(second)), ClickOutcome::Removed);
            EXPECT_EQ(Decide(board).verdict, f.after)
                << "first pair " << f.a << "," << f.b << (swapped ? " clicked the other way" : "");
        }
    }
    // The winning first pairs are those of the table that leave a Winnable board.
    const Board board = CodedBoard(kFourOfAKind);
    std::set<std::set<std::tuple<int, int, int>>> expected, found;
    for (const FirstPair& f : firsts) {
        if (f.after != Verdict::Winnable) continue;
        const Anchor a = kFourOfAKind[static_cast<std::size_t>(f.a)].at, b = kFourOfAKind[static_cast<std::size_t>(f.b)].at;
        expected.insert({{a.x, a.y, a.layer}, {b.x, b.y, b.layer}});
    }
    for (const SolverPair& p : WinningFirstPairs(board.CellGrid, board.TileGrid, SolverBudget{}))
        found.insert({{p.x1, p.y1, p.layer1}, {p.x2, p.y2, p.layer2}});
    EXPECT_EQ(found, expected);
}

// The number of the tile at an anchor on the solver's board.
int TileAt(const SolverBoard& board, Anchor a) {
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        const SolverTile& t = board.tiles[i];
        if (t.x == a.x && t.y == a.y && t.layer == a.layer) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no tile at (" << a.x << "," << a.y << "," << a.layer << ")";
    return 0;
}

// Y1 lies under X1; Y2 lies on X2 and X3. X4 lies beside the rest, or under Y2 too.
constexpr Anchor kY1{3, 3, 1}, kX1{3, 3, 2}, kY2{10, 3, 2}, kX2{9, 2, 1}, kX3{11, 2, 1};
constexpr Anchor kX4Free{15, 6, 1}, kX4Under{9, 4, 1};

std::vector<Coded> XYBoard(Anchor x4) {
    return {{kY1, "D1"}, {kX1, "A1"}, {kY2, "D1"}, {kX2, "A1"}, {kX3, "A1"}, {x4, "A1"}};
}

TEST(SolverTest, RelaxedPlay) {
    struct Case {
        const char* name;
        Anchor x4;
        std::vector<std::pair<Anchor, Anchor>> bound;
        bool clears;
    };
    const std::vector<Case> cases{
        // X1 is the only free A1 until Y2 has gone, and Y2 waits for Y1 under X1. Taking
        // a free tile of a class of four away alone would clear this board.
        {"a class of four with one tile free and the rest behind it", kX4Under, {}, false},
        {"X1 with X4 beside it frees Y1", kX4Free, {}, true},
        {"the pairs of the line that wins", kX4Free, {{kX1, kX4Free}, {kX2, kX3}, {kY1, kY2}}, true},
        {"X1 bound to a tile under Y2 waits for ever", kX4Free, {{kX1, kX2}}, false},
        {"the Y pair bound as it must be", kX4Under, {{kY1, kY2}}, false},
    };
    for (const Case& c : cases) {
        const Board board = CodedBoard(XYBoard(c.x4));
        const SolverBoard solver = ReadSolverBoard(board.CellGrid, board.TileGrid);
        std::vector<std::pair<int, int>> bound;
        for (const auto& [a, b] : c.bound) bound.emplace_back(TileAt(solver, a), TileAt(solver, b));
        EXPECT_EQ(RelaxedPlayClears(solver, solver.all, bound), c.clears) << c.name;
        // The search agrees, and where the play cannot clear the board it needs no search.
        if (!c.bound.empty()) continue;
        const SolveResult result = Decide(board);
        EXPECT_EQ(result.verdict, c.clears ? Verdict::Winnable : Verdict::Unwinnable) << c.name;
        if (!c.clears) {
            EXPECT_LE(result.nodes, 1) << c.name;
        }
    }
}

// A turtle built by playing it: pairs of free tiles taken off the whole layout at random
// (again from the start when fewer than two are free), each two pairs given the four tiles
// of one group of the common deck. That order, played, wins, so every such turtle is Winnable.
Board TurtleBuiltByPlaying(uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> groups;
    for (char suit : {'A', 'V', 'R'})
        for (char rank = '1'; rank <= '9'; ++rank) groups.push_back(std::string{suit, rank});
    for (const char* code : {"W1", "W2", "W3", "W4", "D1", "D2", "D3", "F1", "S1"}) groups.push_back(code);
    std::shuffle(groups.begin(), groups.end(), rng);
    while (true) {
        Board board = BoardWith(ClassicTurtle());
        Board left = board;
        for (int pair = 0; left.TilesLeft > 0; ++pair) {
            std::vector<Anchor> free;
            for (const Anchor& a : ClassicTurtle()) {
                if (left.CellGrid.at(a.x, a.y, a.layer) == 1 && IsTileFree(a.x, a.y, a.layer, left.CellGrid))
                    free.push_back(a);
            }
            if (free.size() < 2) break;
            std::shuffle(free.begin(), free.end(), rng);
            for (int k = 0; k < 2; ++k) {
                board.TileGrid.at(free[k].x, free[k].y, free[k].layer) = groups[static_cast<std::size_t>(pair / 2)];
                left.CellGrid.at(free[k].x, free[k].y, free[k].layer) = 0;
            }
            left.TilesLeft = static_cast<int16_t>(left.TilesLeft - 2);
        }
        if (left.TilesLeft == 0) return board;
    }
}

TEST(SolverTest, EveryTurtleBuiltByPlayingWithTheCommonDeckIsWinnable) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Board board = TurtleBuiltByPlaying(seed);
        const SolveResult result = Decide(board);
        ASSERT_EQ(result.verdict, Verdict::Winnable) << "seed " << seed;
        ASSERT_EQ(PlayLine(board, result.pairs), "") << "seed " << seed;
    }
}

// Fewer deals where the sanitizers make every position thirty times dearer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDealsPerLayout = 60;
#else
constexpr int kDealsPerLayout = 300;
#endif

TEST(SolverTest, EveryDealOfEveryShippedLayoutIsWinnable) {
    const auto dir = std::filesystem::path(KWINTEL_DATA_DIR) / "Data2";
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".lay") continue;
        ++layouts;
        Board board;
        InitBoard(board, {981, 677});
        PlayerText error;
        ASSERT_TRUE(LoadLayout(board, dir, entry.path().filename().string(), error)) << error;
        SeededRandom random(static_cast<uint32_t>(layouts));
        RecordingDialogs dialogs;
        for (int deal = 0; deal < kDealsPerLayout; ++deal) {
            ASSERT_TRUE(DealTiles(board, random, dialogs)) << entry.path();
            const SolveResult result = Decide(board);
            EXPECT_EQ(result.verdict, Verdict::Winnable) << entry.path() << " deal " << deal;
            if (result.verdict == Verdict::Winnable) {
                ASSERT_EQ(PlayLine(board, result.pairs), "") << entry.path() << " deal " << deal;
            }
        }
    }
    EXPECT_GE(layouts, 9);
}

// A whole turtle filled at random with the common deck: hard enough to need many positions.
Board RandomTurtle(uint32_t seed) {
    Board board = BoardWith(ClassicTurtle());
    std::vector<std::string> deck;
    for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "V1", "V2", "V3",
                             "V4", "V5", "V6", "V7", "V8", "V9", "R1", "R2", "R3", "R4", "R5", "R6",
                             "R7", "R8", "R9", "W1", "W2", "W3", "W4", "D1", "D2", "D3", "F1", "S1"}) {
        for (int k = 0; k < 4; ++k) deck.push_back(code);
    }
    std::mt19937 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::size_t n = 0;
    for (const Anchor& a : ClassicTurtle()) board.TileGrid.at(a.x, a.y, a.layer) = deck[n++];
    return board;
}

// About three random turtles in a hundred cannot be cleared; a solver that calls many of
// them lost is wrong about some. The winning lines are played.
TEST(SolverTest, FewRandomTurtlesOfTheCommonDeckAreLost) {
    int unwinnable = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const Board board = RandomTurtle(seed);
        SolverBudget budget;
        budget.nodes = 200'000;
        budget.time = std::chrono::hours(1);
        const SolveResult result = Solve(board.CellGrid, board.TileGrid, budget);
        if (result.verdict == Verdict::Unwinnable) ++unwinnable;
        if (result.verdict == Verdict::Winnable) {
            ASSERT_EQ(PlayLine(board, result.pairs), "") << "seed " << seed;
        }
    }
    EXPECT_LE(unwinnable, 3);
}

// What the search does on a fixed set of boards, counted in positions: a change to the
// search that was not meant to change it shows here. A change that was meant gives a new
// figure (the benchmark's Signature prints it); the verdicts are checked elsewhere.
TEST(SolverTest, TheSignatureOfTheSearchIsHeld) {
    const Board turtle = boards::LoadTurtle(KWINTEL_DATA_DIR);
    ASSERT_EQ(turtle.TilesLeft, 144);
    EXPECT_EQ(boards::SignatureNodes(turtle), 226'425);
}

// Two of the hard turtles that earlier searches left Unknown or slow (the rest are in the
// benchmark): decided right on a budget of positions alone.
TEST(SolverTest, HardTurtlesGetTheirVerdicts) {
    const Board turtle = boards::LoadTurtle(KWINTEL_DATA_DIR);
    for (const boards::HardTurtle& hard : boards::kHardTurtles) {
        if (hard.turtle != 3083 && hard.turtle != 2354) continue;
        const Board board = boards::RandomTurtle(turtle, boards::CommonDeck(), hard.turtle);
        const SolveResult result = Solve(board.CellGrid, board.TileGrid, boards::PositionsOnly(4'000'000));
        EXPECT_EQ(result.verdict, hard.verdict) << "turtle " << hard.turtle;
        if (result.verdict == Verdict::Winnable) {
            EXPECT_EQ(PlayLine(board, result.pairs), "") << "turtle " << hard.turtle;
        }
    }
}

TEST(SolverTest, BudgetAndStopGiveUnknown) {
    const Board board = RandomTurtle(11);
    SolverBudget tiny;
    tiny.nodes = 1;
    EXPECT_EQ(Solve(board.CellGrid, board.TileGrid, tiny).verdict, Verdict::Unknown);
    std::stop_source stop;
    stop.request_stop();
    const SolveResult stopped = Solve(board.CellGrid, board.TileGrid, {}, stop.get_token());
    EXPECT_EQ(stopped.verdict, Verdict::Unknown);
    EXPECT_TRUE(stopped.pairs.empty());
    // With the budget the same board is decided.
    EXPECT_NE(Decide(board).verdict, Verdict::Unknown);
}

}  // namespace
}  // namespace kw::test
