// How fast the solver decides. Two kinds of boards:
//  - positions of play: each shipped layout dealt as the game deals it, then random matching
//    free pairs removed up to a random point; per layout the percentiles of the time per
//    position and the share left Unknown;
//  - whole random deals of the turtle (Klassiek), every tile's code drawn uniformly at random,
//    once from the game's own deck and once from the common deck of 36 groups of four
//    identical tiles; the share proven Unwinnable, the share Unknown, median and 99th
//    percentile of the time per deal.
// Each board is solved on one thread; the boards are shared out over several threads.
// KWINTEL_SOLVER_POSITIONS (per layout, default 2000), KWINTEL_SOLVER_DEALS (per deck,
// default 2000) and KWINTEL_SOLVER_THREADS (default 4) set the sizes; KWINTEL_SOLVER_MS the
// time budget of one board (default the solver's own). KWINTEL_SOLVER_SLOW_MS lists the
// boards slower than that on stderr, KWINTEL_SOLVER_ONLY="n,m" solves only those boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

namespace {

class FastRandom final : public kw::RandomSource {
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

std::filesystem::path LayoutDir() { return std::filesystem::path(KWINTEL_DATA_DIR) / "Data2"; }

struct Anchor {
    int x, y, layer;
};

std::vector<Anchor> TilesOf(const kw::Grid& grid) {
    std::vector<Anchor> tiles;
    for (int layer = 1; layer <= kw::kTopLayer; ++layer)
        for (int y = 0; y < kw::kGridRows; ++y)
            for (int x = 0; x < kw::kGridColumns; ++x)
                if (grid.at(x, y, layer) == 1) tiles.push_back({x, y, layer});
    return tiles;
}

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
    std::vector<double> ms;
    double unknown = 0, unwinnable = 0, within20 = 0, within1000 = 0, nodes = 0, total = 0;
    for (const Sample& s : samples) {
        nodes += static_cast<double>(s.nodes);
        total += s.ms;
        ms.push_back(s.ms);
        if (s.verdict == kw::Verdict::Unknown) ++unknown;
        if (s.verdict == kw::Verdict::Unwinnable) ++unwinnable;
        if (s.verdict != kw::Verdict::Unknown && s.ms <= 20) ++within20;
        if (s.verdict != kw::Verdict::Unknown && s.ms <= 1000) ++within1000;
    }
    std::sort(ms.begin(), ms.end());
    const double n = static_cast<double>(samples.size());
    state.counters["boards"] = n;
    state.counters["nodes_per_ms"] = total > 0 ? nodes / total : 0;
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["p99.5_ms"] = Percentile(ms, 0.995);
    state.counters["p99.99_ms"] = Percentile(ms, 0.9999);
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["decided20ms_%"] = 100 * within20 / n;
    state.counters["decided1s_%"] = 100 * within1000 / n;
    state.counters["unknown_%"] = 100 * unknown / n;
    state.counters["unwinnable_%"] = 100 * unwinnable / n;
}

void BM_PositionsOfPlay(benchmark::State& state, const std::string& layout) {
    kw::Board loaded;
    kw::InitBoard(loaded, {981, 677});
    std::string error;
    if (!kw::LoadLayout(loaded, LayoutDir(), layout, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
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

// The common deck: 36 groups of four tiles that match only each other.
std::vector<kw::TileCode> CommonDeck() {
    std::vector<kw::TileCode> deck;
    for (char suit : {'A', 'V', 'R'})
        for (char rank = '1'; rank <= '9'; ++rank)
            for (int k = 0; k < 4; ++k) deck.push_back({suit, rank});
    for (const char* code : {"W1", "W2", "W3", "W4", "D1", "D2", "D3", "F1", "S1"})
        for (int k = 0; k < 4; ++k) deck.push_back(code);
    return deck;
}

// The game's own deck: both tiles of each of its 72 pairs.
std::vector<kw::TileCode> GameDeck() {
    std::vector<kw::TileCode> deck;
    for (int n = 1; n <= kw::kPairCount; ++n) {
        deck.push_back(kw::PairCode(kw::kPairDeck, n));
        deck.push_back(kw::PairCode(kw::kPairDeck, n));
    }
    return deck;
}

void BM_RandomTurtle(benchmark::State& state, std::vector<kw::TileCode> (*deckOf)()) {
    kw::Board loaded;
    kw::InitBoard(loaded, {981, 677});
    std::string error;
    if (!kw::LoadLayout(loaded, LayoutDir(), "Klassiek.lay", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<Anchor> tiles = TilesOf(loaded.CellGrid);
    const std::vector<kw::TileCode> deck = deckOf();
    if (deck.size() != tiles.size()) {
        state.SkipWithError("the turtle does not hold 144 tiles");
        return;
    }
    const int count = FromEnvironment("KWINTEL_SOLVER_DEALS", 2000);
    for (auto _ : state) {
        const auto samples = SolveMany(count, [&](int n) {
            kw::Board board = loaded;
            std::vector<kw::TileCode> codes = deck;
            FastRandom random(static_cast<uint64_t>(n) * 104729 + 17);
            for (std::size_t i = codes.size(); i > 1; --i) std::swap(codes[i - 1], codes[random.Below(i)]);
            for (std::size_t i = 0; i < tiles.size(); ++i) board.TileGrid.at(tiles[i].x, tiles[i].y, tiles[i].layer) = codes[i];
            return board;
        });
        Report(state, "turtle", samples);
    }
}

void RegisterAll() {
    std::vector<std::string> layouts;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutDir()))
        if (entry.path().extension() == ".lay") layouts.push_back(entry.path().filename().string());
    std::sort(layouts.begin(), layouts.end());
    for (const std::string& layout : layouts) {
        benchmark::RegisterBenchmark(("PositionsOfPlay/" + layout).c_str(), BM_PositionsOfPlay, layout)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark("RandomTurtle/GameDeck", BM_RandomTurtle, GameDeck)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("RandomTurtle/CommonDeck", BM_RandomTurtle, CommonDeck)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
