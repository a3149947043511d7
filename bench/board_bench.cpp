// The board's hot paths: the deal of a new game, the free-tile test of every tile on each
// repaint, and the move count of each repaint.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Deal.h"
#include "board/Layout.h"
#include "board/Rules.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace {

// splitmix64: fast and deterministic, so the runs are comparable.
class FastRandom final : public kw::RandomSource {
public:
    double Next() override {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    uint64_t state_ = 1;
};

class SilentDialogs final : public kw::Dialogs {
public:
    kw::MessageAnswer Message(const std::string&, const std::string&, kw::MessageIcon,
                              kw::MessageButtons) override {
        ++messages;
        return kw::MessageAnswer::Ok;
    }
    void ShowModal(kw::ModalWindow) override {}
    int messages = 0;
};

bool LoadClassic(kw::Board& board, benchmark::State& state) {
    kw::InitBoard(board, {981, 677});
    kw::PlayerText error;
    const auto dir = std::filesystem::path(KWINTEL_DATA_DIR) / "Data2";
    if (kw::LoadLayout(board, dir, "Klassiek.lay", error)) return true;
    state.SkipWithError(kw::Shown(kw::SourceTexts{}, error).c_str());
    return false;
}

void BM_DealTiles(benchmark::State& state) {
    kw::Board board;
    if (!LoadClassic(board, state)) return;
    const kw::Grid loaded = board.CellGrid;
    FastRandom random;
    SilentDialogs dialogs;
    int64_t failed = 0;
    for (auto _ : state) {
        board.CellGrid = loaded;
        if (!kw::DealTiles(board, random, dialogs)) ++failed;
        benchmark::DoNotOptimize(board.TileGrid);
    }
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_DealTiles);

// As the painter does: every anchor cell of layers 1..5, the tiles among them tested.
void BM_IsTileFreeFullBoard(benchmark::State& state) {
    kw::Board board;
    if (!LoadClassic(board, state)) return;
    for (auto _ : state) {
        int free = 0;
        for (int layer = 1; layer <= kw::kTopLayer; ++layer) {
            for (int y = kw::kFirstAnchorRow; y <= kw::kLastAnchorRow; ++y) {
                for (int x = kw::kFirstAnchorColumn; x <= kw::kLastAnchorColumn; ++x) {
                    if (board.CellGrid.at(x, y, layer) == 1 && kw::IsTileFree(x, y, layer, board.CellGrid)) ++free;
                }
            }
        }
        benchmark::DoNotOptimize(free);
    }
}
BENCHMARK(BM_IsTileFreeFullBoard);

void BM_CountMoves144(benchmark::State& state) {
    std::vector<kw::TileCode> codes{kw::TileCode{}};
    for (int n = 1; n <= kw::kPairCount; ++n) {
        codes.push_back(kw::PairCode(kw::kPairDeck, n));
        codes.push_back(kw::PairCode(kw::kPairDeck, n));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(kw::CountMoves(codes));
    }
}
BENCHMARK(BM_CountMoves144);

}  // namespace

BENCHMARK_MAIN();
