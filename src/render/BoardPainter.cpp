#include "render/BoardPainter.h"

#include <algorithm>
#include <cstdio>

#include "board/Rules.h"
#include "render/TileDrawing.h"

namespace kw {
namespace {

constexpr std::array<Cell, kPaintCells> MakePaintOrder() {
    std::array<Cell, kPaintCells> order{};
    int i = 0;
    constexpr int first = kLastAnchorColumn - kFirstAnchorRow;  // 32
    constexpr int last = kFirstAnchorColumn - kLastAnchorRow;   // -18
    for (int d = first; d >= last; --d) {
        const int yFrom = std::max(kFirstAnchorRow, kFirstAnchorColumn - d);
        const int yTo = std::min(kLastAnchorRow, kLastAnchorColumn - d);
        for (int y = yFrom; y <= yTo; ++y) order[i++] = Cell{static_cast<int8_t>(y + d), static_cast<int8_t>(y)};
    }
    return order;
}

constexpr std::array<Cell, kPaintCells> kPaintOrder = MakePaintOrder();

bool At(int x, int y, int layer, int16_t px, int16_t py, int16_t pz) {
    return x == px && y == py && layer == pz;
}

bool HoverMarked(const PlayState& play, const Settings& settings, int x, int y, int layer) {
    const Hover& h = play.Hover;
    return settings.SelectionColour != 0 && h.valid != 0 && At(x, y, layer, h.x, h.y, h.layer);
}

bool HintMarked(const PlayState& play, int x, int y, int layer) {
    const HintPair& h = play.HintPair;
    return h.shown != 0 && (At(x, y, layer, h.x1, h.y1, h.layer1) || At(x, y, layer, h.x2, h.y2, h.layer2));
}

bool SelectionMarked(const PlayState& play, int x, int y, int layer) {
    const Selection& sel = play.Selection;
    return sel.active != 0 && At(x, y, layer, sel.x, sel.y, sel.layer);
}

bool Flashed(const PlayState& play, int x, int y, int layer) {
    const TileMark& m = play.Refusal;
    return m.shown && At(x, y, layer, m.x, m.y, m.layer);
}

// The keyboard mark goes over everything, so that no tile painted later hides part of it.
void PaintKeyMark(Sprites& s, const PlayState& play) {
    const TileMark& m = play.KeyMark;
    if (!m.shown) return;
    const FacePos p = FacePosition(m.x, m.y, m.layer);
    DrawKeyMark(s, p.left, p.top, kFaceHeight, kFaceWidth);
}

bool CardShown(const MemoryCard& card, int x, int y) {
    return card.Turned != 0 && At(x, y, 1, card.X, card.Y, card.Layer);
}

void Highlight(Sprites& s, FacePos p) { DrawHighlight(s, p.left, p.top, kFaceHeight, kFaceWidth); }

void Tile(Sprites& s, bool labels, FacePos p, int layer, const TileCode& code) {
    DrawTile(s, labels, p.left, p.top, layer, code, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kBodyOffset);
}

// One cell of PaintBoard: the tile when an anchor stands there, then the three marks.
// The marks are looked for on every cell, anchor or not.
void PaintCell(Sprites& s, const Board& board, PlayState& play, const Settings& settings, Cell c,
               int layer, int& tileCount) {
    const FacePos p = FacePosition(c.x, c.y, layer);
    if (board.CellGrid.at(c.x, c.y, layer) == 1) {
        const TileCode& code = board.TileGrid.at(c.x, c.y, layer);
        Tile(s, settings.ShowLabels != 0, p, layer, code);
        if (IsTileFree(c.x, c.y, layer, board.CellGrid))
            play.FreeTiles.Append(code, c.x, c.y, static_cast<int16_t>(layer));
        ++tileCount;
    }
    const bool selected = SelectionMarked(play, c.x, c.y, layer);
    if (selected) Highlight(s, p);
    if (HoverMarked(play, settings, c.x, c.y, layer)) Highlight(s, p);
    if (HintMarked(play, c.x, c.y, layer)) Highlight(s, p);
    if (selected) DrawSelectionFrame(s, p.left, p.top, kFaceHeight, kFaceWidth);
    if (Flashed(play, c.x, c.y, layer)) DrawRefusalMark(s, p.left, p.top, kFaceHeight, kFaceWidth);
}

// One cell of PaintMemoryBoard: the back, the faces of the turned cards, hover and hint.
void PaintMemoryCell(Sprites& s, const Board& board, const PlayState& play, const MemoryTurnRecord& turn,
                     const Settings& settings, Cell c, int& tileCount) {
    const FacePos p = FacePosition(c.x, c.y, 1);
    if (board.CellGrid.at(c.x, c.y, 1) == 1) {
        DrawTileBack(s, p.left, p.top, 1, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kBodyOffset);
        ++tileCount;
    }
    const bool labels = settings.ShowLabels != 0;
    if (CardShown(turn.First, c.x, c.y)) Tile(s, labels, p, 1, board.TileGrid.at(c.x, c.y, 1));
    if (CardShown(turn.Second, c.x, c.y)) Tile(s, labels, p, 1, board.TileGrid.at(c.x, c.y, 1));
    if (HoverMarked(play, settings, c.x, c.y, 1)) Highlight(s, p);
    if (HintMarked(play, c.x, c.y, 1)) Highlight(s, p);
}

}  // namespace

FacePos FacePosition(int x, int y, int layer) {
    return {27 * x + 10 * (layer - 1), 34 * y - 10 * (layer - 1) - 20};
}

const std::array<Cell, kPaintCells>& PaintOrder() { return kPaintOrder; }

std::string ClockText(int32_t seconds) {
    const int32_t s = std::max<int32_t>(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return text;
}

void PaintBoard(Sprites& s, const Board& board, PlayState& play, const Settings& settings,
                int32_t elapsedSeconds, int16_t& movesAvailable, StatusTexts& labels) {
    ClearFrame(s, board.FieldSize);
    movesAvailable = 0;
    int tileCount = 0;
    play.FreeTiles.Reset();
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (const Cell c : kPaintOrder) PaintCell(s, board, play, settings, c, layer, tileCount);
    PaintKeyMark(s, play);
    movesAvailable = CountMoves(play.FreeTiles.code);
    labels.tiles = std::to_string(tileCount);
    labels.moves = std::to_string(movesAvailable);
    labels.time = ClockText(elapsedSeconds);
    PresentFrame(s, board.FieldSize);
}

void PaintMemoryBoard(Sprites& s, const Board& board, const PlayState& play, const MemoryTurnRecord& turn,
                      const Settings& settings, int32_t elapsedSeconds, StatusTexts& labels) {
    ClearFrame(s, board.FieldSize);
    int tileCount = 0;
    for (const Cell c : kPaintOrder) PaintMemoryCell(s, board, play, turn, settings, c, tileCount);
    PaintKeyMark(s, play);
    labels.tiles = std::to_string(tileCount);
    labels.time = ClockText(elapsedSeconds);
    PresentFrame(s, board.FieldSize);
}

}  // namespace kw
