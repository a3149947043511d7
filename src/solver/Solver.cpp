#include "solver/Solver.h"

#include <cstdint>
#include <utility>

#include "solver/PairingSearch.h"
#include "solver/RelaxedPlay.h"
#include "solver/SafeRemovals.h"
#include "solver/Search.h"

namespace kw {

namespace {

constexpr int64_t kFirstRoundNodes = 100;
// Tries of the local search per node of a round. The first round's local search decides
// most boards alone; a later one goes on from the deepest bonds of the search before it,
// and the search over bonds gains more from the nodes.
constexpr int64_t kFirstTriesPerNode = 2;
constexpr int64_t kTriesPerNode = 1;
// From a round of this many nodes on, the search over bonds runs to the end of the budget:
// an unwinnable board needs one long search, and starting it over costs more than the
// fresh order of a new round gains.
constexpr int64_t kLastRoundNodes = 2'000;

// Searches in rounds with a node limit that doubles each round, up to a last round without one. A round first looks for a
// winning pairing by local search, then searches the bonds (complete: it may prove the
// board lost). A little noise in the order of the choices changes from round to round, so
// that a search that went wrong early is not followed to the end of its subtree. What was proven lost stays proven for
// every later round, and so do the weights of the classes.
Verdict SearchInRounds(Search& s, std::vector<SolverPair>& line) {
    PairingSearch pairing(s);
    Position root = s.PositionOf(s.board.all);
    SafeRemovals(s).TakeWholeClasses(root);
    if (!s.play.PlaysOut(root, Bonds{})) return Verdict::Unwinnable;
    const std::vector<SolverPair> rootLine = s.line;
    for (int64_t limit = kFirstRoundNodes;; limit *= 2) {
        s.line = rootLine;
        if (pairing.FindPairing(root, limit * (s.round == 0 ? kFirstTriesPerNode : kTriesPerNode))) {
            line = s.line;
            return Verdict::Winnable;
        }
        if (s.stopped) return Verdict::Unknown;
        s.cut = false;
        s.roundEnd = limit >= kLastRoundNodes ? INT64_MAX : s.nodes + limit;
        const Outcome outcome = pairing.SearchBonds(root);
        if (outcome == Outcome::Won) {
            line = s.line;
            return Verdict::Winnable;
        }
        if (s.stopped) return Verdict::Unknown;
        if (!s.cut && outcome == Outcome::Lost) return Verdict::Unwinnable;
        s.cut = false;
        ++s.round;
    }
}

}  // namespace

bool RelaxedPlayClears(const SolverBoard& board, const TileSet& left, const std::vector<std::pair<int, int>>& bound) {
    const Search s(board, {}, {});
    Bonds bonds;
    for (const auto& [a, b] : bound) bonds.Bind(a, b);
    return s.play.PlaysOut(s.PositionOf(left), bonds);
}

SolveResult Solve(const Grid& cells, const CodeGrid& codes, const SolverBudget& budget, std::stop_token stop) {
    SolveResult result;
    const SolverBoard board = ReadSolverBoard(cells, codes);
    if (board.tooLarge) return result;
    if (board.unmatched) {
        result.verdict = Verdict::Unwinnable;
        return result;
    }
    for (const SolverTile& t : board.tiles) {
        if (t.never) {
            result.verdict = Verdict::Unwinnable;
            return result;
        }
    }
    Search search(board, budget, std::move(stop));
    result.verdict = SearchInRounds(search, result.pairs);
    result.nodes = search.nodes;
    return result;
}

std::vector<SolverPair> WinningFirstPairs(const Grid& cells, const CodeGrid& codes, const SolverBudget& budget,
                                          std::stop_token stop) {
    std::vector<SolverPair> firsts;
    const SolverBoard board = ReadSolverBoard(cells, codes);
    if (board.tooLarge) return firsts;
    std::vector<int> free;
    board.all.ForEach([&](int i) {
        if (board.IsFree(i, board.all)) free.push_back(i);
    });
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            const SolverTile& s = board.Tile(free[a]);
            const SolverTile& t = board.Tile(free[b]);
            if (s.match != t.match) continue;
            if (stop.stop_requested()) return {};
            Grid after = cells;
            after.at(s.x, s.y, s.layer) = 0;
            after.at(t.x, t.y, t.layer) = 0;
            if (Solve(after, codes, budget, stop).verdict == Verdict::Winnable) firsts.push_back(PairOf(board, free[a], free[b]));
        }
    }
    return firsts;
}

}  // namespace kw
