// How fast the solver decides. Five kinds of boards:
//  - every move of random games: each shipped layout dealt as the game deals it and played
//    by random matching free pairs to the end, the board decided before every move; per
//    layout the percentiles of the time per position and the share left Unknown (the
//    headline figure of play);
//  - positions of play: each shipped layout dealt as the game deals it, then random matching
//    free pairs removed up to a random point;
//  - fresh deals: each shipped layout dealt as a new game deals it, winnable by construction,
//    so every one must be proven so;
//  - whole random deals of the turtle (Klassiek), every tile's code drawn uniformly at random,
//    once from the game's own deck and once from the common deck of 36 groups of four
//    identical tiles; the share proven Unwinnable, the share Unknown, median and 99th
//    percentile of the time per deal, and the Unwinnable share with its 95 % interval;
//  - the signature: a fixed set of turtles (and the hard ones found) decided on a budget of
//    positions alone; the total of positions searched is a figure that changes only when
//    the search does (tests/solver holds it).
// Each board is solved on one thread; the boards are shared out over several threads.
// KWINTEL_SOLVER_GAMES (per layout, default 20), KWINTEL_SOLVER_POSITIONS (per layout,
// default 2000), KWINTEL_SOLVER_DEALS (per deck of turtles
// and per layout of fresh deals, default 2000) and KWINTEL_SOLVER_THREADS
// (default 4) set the sizes; KWINTEL_SOLVER_MS the
// time budget of one board and KWINTEL_SOLVER_NODES its budget of positions (default the
// solver's own). KWINTEL_SOLVER_SLOW_MS lists the
// boards slower than that on stderr, KWINTEL_SOLVER_ONLY="n,m" solves only those boards.
// The percentiles of positions searched per board (p50_nodes ...) do not hang on the load of
// the machine: under a budget of positions alone (KWINTEL_SOLVER_NODES=1500000 with a large
// KWINTEL_SOLVER_MS) two builds of the search can be compared on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "board/Board.h"
#include "board/Deal.h"
#include "board/Layout.h"
#include "board/Rules.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "solver/Solver.h"
#include "solver/SolverBoards.h"

namespace {

using kw::boards::FastRandom;

class SilentDialogs final : public kw::Dialogs {
public:
    kw::MessageAnswer Message(const std::string&, const std::string&, kw::MessageIcon,
                              kw::MessageButtons) override {
        return kw::MessageAnswer::Ok;
    }
    void ShowModal(kw::ModalWindow) override {}
};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

std::filesystem::path LayoutDir() { return kw::boards::LayoutDir(KWINTEL_DATA_DIR); }

using Anchor = kw::boards::Place;
using kw::boards::TilesOf;

// Removes random matching free pairs, up to `pairs` of them or until none is left.
void PlayRandomly(kw::Board& board, FastRandom& random, std::size_t pairs) {
    for (std::size_t n = 0; n < pairs; ++n) {
        std::vector<Anchor> free;
        for (const Anchor& t : TilesOf(board.CellGrid))
            if (kw::IsTileFree(t.x, t.y, t.layer, board.CellGrid)) free.push_back(t);
        std::vector<std::pair<Anchor, Anchor>> moves;
        for (std::size_t i = 0; i < free.size(); ++i)
            for (std::size_t j = i + 1; j < free.size(); ++j)
                if (kw::TilesMatch(board.TileGrid.at(free[i].x, free[i].y, free[i].layer),
                                   board.TileGrid.at(free[j].x, free[j].y, free[j].layer)))
                    moves.push_back({free[i], free[j]});
        if (moves.empty()) return;
        const auto& [a, b] = moves[random.Below(moves.size())];
        board.CellGrid.at(a.x, a.y, a.layer) = 0;
        board.CellGrid.at(b.x, b.y, b.layer) = 0;
        board.TilesLeft = static_cast<int16_t>(board.TilesLeft - 2);
    }
}

struct Sample {
    double ms = 0;
    int64_t nodes = 0;
    int tiles = 0;
    kw::Verdict verdict = kw::Verdict::Unknown;
};

// Makes board number n and solves it, timed, on each of the threads in turn.
// KWINTEL_SOLVER_ONLY="n,m,...": only those boards, to look at the slow ones again.
std::vector<int> OnlyBoards() {
    std::vector<int> only;
    if (const char* text = std::getenv("KWINTEL_SOLVER_ONLY")) {
        for (char* end = nullptr;; text = end + 1) {
            only.push_back(static_cast<int>(std::strtol(text, &end, 10)));
            if (*end != ',') break;
        }
    }
    return only;
}

template <class MakeBoard>
std::vector<Sample> SolveMany(int count, MakeBoard pick) {
    const std::vector<int> only = OnlyBoards();
    if (!only.empty()) count = static_cast<int>(only.size());
    const auto make = [&](int n) { return pick(only.empty() ? n : only[static_cast<std::size_t>(n)]); };
    std::vector<Sample> samples(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::vector<std::jthread> threads;
    for (int t = 0; t < FromEnvironment("KWINTEL_SOLVER_THREADS", 4); ++t) {
        threads.emplace_back([&] {
            for (int n; (n = next++) < count;) {
                const kw::Board board = make(n);
                const auto start = std::chrono::steady_clock::now();
                kw::SolverBudget budget;
                budget.time = std::chrono::milliseconds(FromEnvironment("KWINTEL_SOLVER_MS", static_cast<int>(budget.time.count())));
                budget.nodes = FromEnvironment("KWINTEL_SOLVER_NODES", static_cast<int>(budget.nodes));
                const kw::SolveResult result = kw::Solve(board.CellGrid, board.TileGrid, budget);
                const auto took = std::chrono::steady_clock::now() - start;
                samples[static_cast<std::size_t>(n)] = {std::chrono::duration<double, std::milli>(took).count(),
                                                        result.nodes, board.TilesLeft, result.verdict};
            }
        });
    }
    threads.clear();
    return samples;
}

double Percentile(std::vector<double> sorted, double share) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// With KWINTEL_SOLVER_SLOW_MS set, every board that took longer is listed on stderr.
void ListSlow(const std::string& name, const std::vector<Sample>& samples) {
    const char* text = std::getenv("KWINTEL_SOLVER_SLOW_MS");
    if (!text) return;
    const double slow = std::atof(text);
    static const char* const kVerdicts[] = {"unknown", "winnable", "unwinnable"};
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const Sample& s = samples[n];
        if (s.ms < slow) continue;
        std::fprintf(stderr, "slow %s board %zu: %d tiles, %s, %.1f ms, %lld nodes\n", name.c_str(), n, s.tiles,
                     kVerdicts[static_cast<int>(s.verdict)], s.ms, static_cast<long long>(s.nodes));
    }
}

void Report(benchmark::State& state, const std::string& name, const std::vector<Sample>& samples) {
    ListSlow(name, samples);
    std::vector<double> ms, searched;
    double unknown = 0, unwinnable = 0, within20 = 0, within1000 = 0, nodes = 0, total = 0;
    for (const Sample& s : samples) {
        nodes += static_cast<double>(s.nodes);
        total += s.ms;
        ms.push_back(s.ms);
        searched.push_back(static_cast<double>(s.nodes));
        if (s.verdict == kw::Verdict::Unknown) ++unknown;
        if (s.verdict == kw::Verdict::Unwinnable) ++unwinnable;
        if (s.verdict != kw::Verdict::Unknown && s.ms <= 20) ++within20;
        if (s.verdict != kw::Verdict::Unknown && s.ms <= 1000) ++within1000;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(searched.begin(), searched.end());
    const double n = static_cast<double>(samples.size());
    state.counters["boards"] = n;
    state.counters["nodes_per_ms"] = total > 0 ? nodes / total : 0;
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["p99.5_ms"] = Percentile(ms, 0.995);
    state.counters["p99.99_ms"] = Percentile(ms, 0.9999);
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["p50_nodes"] = Percentile(searched, 0.50);
    state.counters["p99_nodes"] = Percentile(searched, 0.99);
    state.counters["p99.9_nodes"] = Percentile(searched, 0.999);
    state.counters["decided20ms_%"] = 100 * within20 / n;
    state.counters["decided1s_%"] = 100 * within1000 / n;
    state.counters["unknown_%"] = 100 * unknown / n;
    state.counters["unwinnable_%"] = 100 * unwinnable / n;
    // The 95 % interval of the Unwinnable share (Wilson's).
    const double share = unwinnable / n, z = 1.96, z2 = z * z;
    const double centre = (share + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(share * (1 - share) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    state.counters["unwinnable_lo_%"] = 100 * (centre - half);
    state.counters["unwinnable_hi_%"] = 100 * (centre + half);
}

// The shipped layout, loaded as the game loads it; a layout that fails skips the benchmark.
bool LoadShipped(benchmark::State& state, const std::string& layout, kw::Board& loaded) {
    kw::InitBoard(loaded, {981, 677});
    kw::PlayerText error;
    if (kw::LoadLayout(loaded, LayoutDir(), layout, error)) return true;
    state.SkipWithError(kw::Shown(kw::SourceTexts{}, error).c_str());
    return false;
}

void BM_PositionsOfPlay(benchmark::State& state, const std::string& layout) {
    kw::Board loaded;
    if (!LoadShipped(state, layout, loaded)) return;
    const int count = FromEnvironment("KWINTEL_SOLVER_POSITIONS", 2000);
    for (auto _ : state) {
        const auto samples = SolveMany(count, [&](int n) {
            kw::Board board = loaded;
            FastRandom random(static_cast<uint64_t>(n) * 7919 + 1);
            SilentDialogs dialogs;
            kw::DealTiles(board, random, dialogs);
            PlayRandomly(board, random, random.Below(static_cast<std::size_t>(board.TilesLeft / 2) + 1));
            return board;
        });
        Report(state, layout, samples);
    }
}

void BM_RandomTurtle(benchmark::State& state, std::vector<kw::TileCode> (*deckOf)()) {
    const kw::Board turtle = kw::boards::LoadTurtle(KWINTEL_DATA_DIR);
    const std::vector<kw::TileCode> deck = deckOf();
    if (TilesOf(turtle.CellGrid).size() != deck.size()) {
        state.SkipWithError("the turtle does not hold 144 tiles");
        return;
    }
    const int count = FromEnvironment("KWINTEL_SOLVER_DEALS", 2000);
    for (auto _ : state) {
        const auto samples = SolveMany(count, [&](int n) { return kw::boards::RandomTurtle(turtle, deck, n); });
        Report(state, "turtle", samples);
    }
}

// Random games, the board decided before every move: a game is played by random matching
// free pairs until none is left, and every position on the way is a board.
void BM_EveryMove(benchmark::State& state, const std::string& layout) {
    kw::Board loaded;
    if (!LoadShipped(state, layout, loaded)) return;
    const int games = FromEnvironment("KWINTEL_SOLVER_GAMES", 20);
    for (auto _ : state) {
        std::vector<kw::Board> positions;
        for (int n = 0; n < games; ++n) {
            kw::Board board = loaded;
            FastRandom random(static_cast<uint64_t>(n) * 6151 + 3);
            SilentDialogs dialogs;
            kw::DealTiles(board, random, dialogs);
            for (int16_t left = -1; board.TilesLeft != left && board.TilesLeft > 0;) {
                positions.push_back(board);
                left = board.TilesLeft;
                PlayRandomly(board, random, 1);
            }
        }
        const auto samples = SolveMany(static_cast<int>(positions.size()),
                                       [&](int n) { return positions[static_cast<std::size_t>(n)]; });
        Report(state, "every move " + layout, samples);
        state.counters["games"] = games;
    }
}

// Fresh deals of a layout, as a new game deals them: each is winnable by construction, so
// the search must prove it (KWINTEL_SOLVER_DEALS per layout).
void BM_Deals(benchmark::State& state, const std::string& layout) {
    kw::Board loaded;
    if (!LoadShipped(state, layout, loaded)) return;
    const int count = FromEnvironment("KWINTEL_SOLVER_DEALS", 2000);
    for (auto _ : state) {
        const auto samples = SolveMany(count, [&](int n) {
            kw::Board board = loaded;
            FastRandom random(static_cast<uint64_t>(n) * 104729 + 11);
            SilentDialogs dialogs;
            kw::DealTiles(board, random, dialogs);
            return board;
        });
        Report(state, "deal " + layout, samples);
    }
}

// The hard turtles found: each must get its verdict within the budget.
void BM_HardTurtles(benchmark::State& state) {
    const kw::Board turtle = kw::boards::LoadTurtle(KWINTEL_DATA_DIR);
    const std::vector<kw::TileCode> deck = kw::boards::CommonDeck();
    const auto& hard = kw::boards::kHardTurtles;
    for (auto _ : state) {
        const auto samples = SolveMany(static_cast<int>(hard.size()), [&](int n) {
            return kw::boards::RandomTurtle(turtle, deck, hard[static_cast<std::size_t>(n)].turtle);
        });
        double wrong = 0;
        for (std::size_t n = 0; n < hard.size(); ++n) {
            if (samples[n].verdict != hard[n].verdict) {
                ++wrong;
                std::fprintf(stderr, "hard turtle %d: not the verdict it has\n", hard[n].turtle);
            }
        }
        Report(state, "hard", samples);
        state.counters["wrong_verdicts"] = wrong;
    }
}

// The total of positions searched on the signature's boards.
void BM_Signature(benchmark::State& state) {
    const kw::Board turtle = kw::boards::LoadTurtle(KWINTEL_DATA_DIR);
    for (auto _ : state) {
        const int64_t nodes = kw::boards::SignatureNodes(turtle);
        std::printf("signature: %lld positions\n", static_cast<long long>(nodes));
        state.counters["nodes"] = static_cast<double>(nodes);
    }
}

void RegisterAll() {
    std::vector<std::string> layouts;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutDir()))
        if (entry.path().extension() == ".lay") layouts.push_back(entry.path().filename().string());
    std::sort(layouts.begin(), layouts.end());
    for (const std::string& layout : layouts) {
        benchmark::RegisterBenchmark(("EveryMove/" + layout).c_str(), BM_EveryMove, layout)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    for (const std::string& layout : layouts) {
        benchmark::RegisterBenchmark(("PositionsOfPlay/" + layout).c_str(), BM_PositionsOfPlay, layout)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("Deals/" + layout).c_str(), BM_Deals, layout)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark("RandomTurtle/GameDeck", BM_RandomTurtle, kw::boards::GameDeck)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("RandomTurtle/CommonDeck", BM_RandomTurtle, kw::boards::CommonDeck)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("HardTurtles", BM_HardTurtles)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Signature", BM_Signature)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
