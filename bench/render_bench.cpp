// The cost of one frame of the play field: PaintBoard of a full classic board with labels
// and every mark shown, drawn whole and drawn after the hover moved to another tile (the
// frame of a mouse move), one tile, and a plain copy of a whole frame as the floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "board/Board.h"
#include "board/Layout.h"
#include "board/Play.h"
#include "render/BoardPainter.h"
#include "render/TileDrawing.h"
#include "store/Settings.h"

namespace {

using namespace kw;

constexpr PlayFieldSize kField{981, 677};

Surface Sheet(int width, int height, uint32_t seed) {
    Surface s(width, height);
    for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * seed);
    return s;
}

Sprites BenchSprites() {
    Sprites s;
    s.picWissen = Sheet(kField.width, kField.height, 2654435761u);
    s.picSetBlokjes = Sheet(486, 340, 40503u);
    s.picBlokjeSchaduw = Sheet(320, 156, 9973u);
    s.picBlokjeBasis = Sheet(54, 68, 7919u);
    s.picNummers = Sheet(505, 10, 104729u);
    s.picSelectie = Sheet(54, 68, 1299709u);
    return s;
}

void Anchor(Board& board, int x, int y, int layer) { board.CellGrid.at(x, y, layer) = 1; }

// The classic turtle of 144 tiles: 87 on the floor, then 36, 16, 4 and the one on top.
void BuildTurtle(Board& board) {
    const int rowFrom[] = {6, 10, 8, 6, 6, 8, 10, 6};
    const int rowTo[] = {28, 24, 26, 28, 28, 26, 24, 28};
    for (int r = 0; r < 8; ++r)
        for (int x = rowFrom[r]; x <= rowTo[r]; x += 2) Anchor(board, x, 2 + 2 * r, 1);
    Anchor(board, 4, 9, 1);
    Anchor(board, 30, 9, 1);
    Anchor(board, 32, 9, 1);
    for (int layer = 2; layer <= 4; ++layer) {
        const int half = 5 - layer;  // 3, 2, 1 tiles either side of the middle
        for (int y = 9 - 2 * half + 1; y <= 9 + 2 * half - 1; y += 2)
            for (int x = 17 - 2 * half + 1; x <= 17 + 2 * half - 1; x += 2) Anchor(board, x, y, layer);
    }
    Anchor(board, 17, 9, 5);
}

// The classic layout from the data tree when it is there, else the turtle built here;
// dealt with the deck's codes in order.
Board ClassicBoard() {
    Board board;
    InitBoard(board, kField);
    PlayerText error;
    if (!LoadLayout(board, std::string(KWINTEL_DATA_DIR) + "/Data2", "Klassiek.lay", error)) {
        InitBoard(board, kField);
        BuildTurtle(board);
    }
    int n = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (const Cell c : PaintOrder())
            if (board.CellGrid.at(c.x, c.y, layer) == 1)
                board.TileGrid.at(c.x, c.y, layer) = PairCode(kPairDeck, n++ / 2 % kPairCount + 1);
    return board;
}

// A selection, a hover and a hint on three tiles of the board.
PlayState MarkedPlay(const Board& board) {
    PlayState play;
    int marked = 0;
    for (int layer = 1; layer <= kTopLayer && marked < 4; ++layer) {
        for (const Cell c : PaintOrder()) {
            if (board.CellGrid.at(c.x, c.y, layer) != 1 || marked >= 4) continue;
            const auto x = static_cast<int16_t>(c.x), y = static_cast<int16_t>(c.y), z = static_cast<int16_t>(layer);
            if (marked == 0) play.Selection = Selection{x, y, z, "A", 1, 1, kTrue};
            if (marked == 1) play.Hover = Hover{x, y, z, kTrue};
            if (marked == 2) play.HintPair.x1 = x, play.HintPair.y1 = y, play.HintPair.layer1 = z;
            if (marked == 3) play.HintPair.x2 = x, play.HintPair.y2 = y, play.HintPair.layer2 = z;
            ++marked;
        }
    }
    play.HintPair.shown = kTrue;
    return play;
}

struct BenchBoard {
    Sprites s = BenchSprites();
    Board board = ClassicBoard();
    PlayState play = MarkedPlay(board);
    Settings settings;
    int16_t moves = 0;
    StatusTexts labels;

    BenchBoard() {
        settings.ShowLabels = kTrue;
        settings.SelectionColour = 3;
    }
    void Paint() { PaintBoard(s, board, play, settings, 125, moves, labels); }
    // A frame as the window shows it: the looks compared, then each changed part composed.
    std::size_t PaintAndCompose() {
        Paint();
        const std::size_t parts = s.fieldChanged.size();
        for (const FieldRect& part : s.fieldChanged) {
            const Surface& composed = ComposeField(s, part);
            benchmark::DoNotOptimize(composed.pixels.data());
        }
        s.fieldChanged.clear();
        return parts;
    }
};

// The whole frame: a new deal, a new background or tile set.
void BM_PaintBoardWholeFrame(benchmark::State& state) {
    BenchBoard b;
    for (auto _ : state) {
        ClearField(b.s);
        b.PaintAndCompose();
    }
    state.counters["tiles"] = std::stod(b.labels.tiles);
    state.counters["moves"] = b.moves;
}
BENCHMARK(BM_PaintBoardWholeFrame);

// The frame after a mouse move from one tile to another: two tiles and their neighbours.
void BM_PaintBoardHoverChange(benchmark::State& state) {
    BenchBoard b;
    b.Paint();
    const Hover first = b.play.Hover;
    Hover second = first;
    for (const Cell c : PaintOrder()) {
        if (b.board.CellGrid.at(c.x, c.y, 1) == 1 && (c.x != first.x || c.y != first.y)) {
            second = Hover{c.x, c.y, 1, kTrue};
        }
    }
    bool flip = false;
    std::size_t changed = 0;
    for (auto _ : state) {
        flip = !flip;
        b.play.Hover = flip ? second : first;
        changed += b.PaintAndCompose();
    }
    state.counters["rects"] = benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintBoardHoverChange);

// A frame in which nothing changed: the looks are compared and nothing is drawn.
void BM_PaintBoardUnchanged(benchmark::State& state) {
    BenchBoard b;
    b.Paint();
    for (auto _ : state) {
        b.PaintAndCompose();
    }
}
BENCHMARK(BM_PaintBoardUnchanged);

void BM_DrawTile(benchmark::State& state) {
    Sprites s = BenchSprites();
    ClearFrame(s, kField);
    for (auto _ : state) {
        DrawTile(s, true, 300, 200, 3, "W2", kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kBodyOffset);
        benchmark::DoNotOptimize(s.canvas.pixels.data());
    }
}
BENCHMARK(BM_DrawTile);

// The floor: one whole frame copied with memcpy.
void BM_WholeFrameMemcpy(benchmark::State& state) {
    const Surface from = Sheet(kField.width, kField.height, 31u);
    Surface to(kField.width, kField.height);
    for (auto _ : state) {
        std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WholeFrameMemcpy);

}  // namespace

BENCHMARK_MAIN();
