#include "render/BoardPainter.h"

#include <algorithm>
#include <vector>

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

bool CardShown(const MemoryCard& card, int x, int y) {
    return card.Turned != 0 && At(x, y, 1, card.X, card.Y, card.Layer);
}

// The parts of a place, drawn in this order: the tile or the card's back, the faces of the
// turned cards, then the marks.
enum LookPart : uint16_t {
    kTilePart = 1 << 0,
    kBackPart = 1 << 1,
    kFirstFacePart = 1 << 2,
    kSecondFacePart = 1 << 3,
    kLabelsPart = 1 << 4,
    kSelectionMark = 1 << 5,
    kHoverMark = 1 << 6,
    kHintMark = 1 << 7,
    kRefusalMark = 1 << 8,
};

constexpr int kPlaces = kPaintCells * kTopLayer;

using Looks = std::vector<TileLook>;

void Highlight(Sprites& s, FacePos p) { DrawHighlight(s, p.left, p.top, kFaceHeight, kFaceWidth); }

void Tile(Sprites& s, bool labels, FacePos p, int layer, const TileCode& code) {
    DrawTile(s, labels, p.left, p.top, layer, code, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kBodyOffset);
}

// Draws one place as its look says.
void DrawLook(Sprites& s, const TileLook& look, Cell c, int layer) {
    const FacePos p = FacePosition(c.x, c.y, layer);
    const uint16_t parts = look.parts;
    const bool labels = (parts & kLabelsPart) != 0;
    if (parts & kTilePart) Tile(s, labels, p, layer, look.code);
    if (parts & kBackPart)
        DrawTileBack(s, p.left, p.top, layer, kFaceHeight, kFaceWidth, kBodyHeight, kBodyWidth, kBodyOffset);
    if (parts & kFirstFacePart) Tile(s, labels, p, layer, look.code);
    if (parts & kSecondFacePart) Tile(s, labels, p, layer, look.code);
    if (parts & kSelectionMark) Highlight(s, p);
    if (parts & kHoverMark) Highlight(s, p);
    if (parts & kHintMark) Highlight(s, p);
    if (parts & kSelectionMark) DrawSelectionFrame(s, p.left, p.top, kFaceHeight, kFaceWidth);
    if (parts & kRefusalMark) DrawRefusalMark(s, p.left, p.top, kFaceHeight, kFaceWidth);
}

// The keyboard mark reaches past its tile's face; nothing of the mark when it is not shown.
FieldRect KeyMarkBounds(const PlayState& play) {
    const TileMark& m = play.KeyMark;
    if (!m.shown) return {};
    const FacePos p = FacePosition(m.x, m.y, m.layer);
    return {p.left - kKeyMarkOutside, p.top - kKeyMarkOutside, kFaceWidth + 2 * kKeyMarkOutside,
            kFaceHeight + 2 * kKeyMarkOutside};
}

// Every pixel a place can draw: its body reaches bodyOffset left of the face and below it.
FieldRect PlaceBounds(Cell c, int layer) {
    const FacePos p = FacePosition(c.x, c.y, layer);
    return {p.left - kBodyOffset, p.top, kBodyWidth, kBodyHeight};
}

bool Overlap(const FieldRect& a, const FieldRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

FieldRect Within(const FieldRect& r, PlayFieldSize field) {
    const int left = std::max(r.left, 0), top = std::max(r.top, 0);
    const int right = std::min(r.left + r.width, field.width), bottom = std::min(r.top + r.height, field.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The background, then every place in paint order, then the keyboard mark over all, so that
// no tile painted later hides part of it; all within `part` of the field.
void DrawPart(Sprites& s, PlayFieldSize field, const FieldRect& part) {
    s.clip = part;
    ClearFrame(s, field);
    const Looks& looks = s.painted;
    for (int layer = 1; layer <= kTopLayer && !looks.empty(); ++layer) {
        for (int i = 0; i < kPaintCells; ++i) {
            const TileLook& look = looks[static_cast<std::size_t>((layer - 1) * kPaintCells + i)];
            const Cell c = kPaintOrder[static_cast<std::size_t>(i)];
            if (look.parts != 0 && Overlap(PlaceBounds(c, layer), part)) DrawLook(s, look, c, layer);
        }
    }
    const FieldRect& mark = s.paintedKeyMark;
    if (mark.width > 0 && Overlap(mark, part))
        DrawKeyMark(s, mark.left + kKeyMarkOutside, mark.top + kKeyMarkOutside, kFaceHeight, kFaceWidth);
    s.clip = Sprites{}.clip;
}

// A frame in the making: the looks are set place by place over those of the last frame, and
// the bounds of the places whose look changed are noted; Finish hands them to the window, which
// composes them anew. All of the field changed when there is no last frame to compare with.
class Frame {
  public:
    Frame(Sprites& s, PlayFieldSize field) : s_(s), field_(field) {
        whole_ = s.painted.size() != static_cast<std::size_t>(kPlaces) ||
                 s.paintedField.width != field.width || s.paintedField.height != field.height;
        if (whole_) s.painted.assign(kPlaces, TileLook{});
        s.paintedField = field;
    }

    void Set(int layer, int i, TileLook look) {
        TileLook& last = s_.painted[static_cast<std::size_t>((layer - 1) * kPaintCells + i)];
        if (look == last) return;
        last = std::move(look);
        if (whole_) return;
        const FieldRect r = Within(PlaceBounds(kPaintOrder[static_cast<std::size_t>(i)], layer), field_);
        if (r.width > 0 && r.height > 0) changed_.push_back(r);
    }

    // Where the keyboard mark stands now (width 0: nowhere); where it stood and where it
    // stands are redrawn when it moved.
    void SetKeyMark(const FieldRect& mark) {
        FieldRect& last = s_.paintedKeyMark;
        if (mark == last) return;
        for (const FieldRect& r : {last, mark}) {
            const FieldRect in = Within(r, field_);
            if (!whole_ && in.width > 0 && in.height > 0) changed_.push_back(in);
        }
        last = mark;
    }

    void Finish() {
        if (whole_) changed_.assign(1, FieldRect{0, 0, std::max(field_.width, 0), std::max(field_.height, 0)});
        if (!changed_.empty()) PresentFrame(s_, std::move(changed_));
    }

  private:
    Sprites& s_;
    PlayFieldSize field_;
    bool whole_ = false;
    std::vector<FieldRect> changed_;
};

// The look of one place of PaintBoard: the tile when an anchor stands there, then the three
// marks, which are looked for on every cell, anchor or not.
TileLook BoardLook(const Board& board, const PlayState& play, const Settings& settings, Cell c, int layer) {
    TileLook look;
    if (board.CellGrid.at(c.x, c.y, layer) == 1) {
        look.parts = kTilePart;
        if (settings.ShowLabels != 0) look.parts |= kLabelsPart;
        look.code = board.TileGrid.at(c.x, c.y, layer);
    }
    if (SelectionMarked(play, c.x, c.y, layer)) look.parts |= kSelectionMark;
    if (HoverMarked(play, settings, c.x, c.y, layer)) look.parts |= kHoverMark;
    if (HintMarked(play, c.x, c.y, layer)) look.parts |= kHintMark;
    if (Flashed(play, c.x, c.y, layer)) look.parts |= kRefusalMark;
    return look;
}

// The look of one card of PaintMemoryBoard: the back, the faces of the turned cards, hover
// and hint. The mouse over the bare field keeps the hover in this game, so the hover is
// marked only where a card still lies.
TileLook MemoryLook(const Board& board, const PlayState& play, const MemoryTurnRecord& turn,
                    const Settings& settings, Cell c) {
    TileLook look;
    const bool card = board.CellGrid.at(c.x, c.y, 1) == 1;
    if (card) look.parts = kBackPart;
    const bool first = CardShown(turn.First, c.x, c.y), second = CardShown(turn.Second, c.x, c.y);
    if (first) look.parts |= kFirstFacePart;
    if (second) look.parts |= kSecondFacePart;
    if ((first || second) && settings.ShowLabels != 0) look.parts |= kLabelsPart;
    if (first || second) look.code = board.TileGrid.at(c.x, c.y, 1);
    if (card && HoverMarked(play, settings, c.x, c.y, 1)) look.parts |= kHoverMark;
    if (HintMarked(play, c.x, c.y, 1)) look.parts |= kHintMark;
    return look;
}

}  // namespace

FacePos FacePosition(int x, int y, int layer) {
    return {27 * x + 10 * (layer - 1), 34 * y - 10 * (layer - 1) - 20};
}

const std::array<Cell, kPaintCells>& PaintOrder() { return kPaintOrder; }

// "hh:mm:ss", the hours with as many digits as they need. The play loop asks for it on every
// pass, so it is built by hand.
std::string ClockText(int32_t seconds) {
    const int32_t s = std::max<int32_t>(seconds, 0);
    std::string text = std::to_string(s / 3600);
    if (text.size() < 2) text.insert(0, 1, '0');
    for (const int32_t part : {s / 60 % 60, s % 60}) {
        text += ':';
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
}

const Surface& ComposeField(Sprites& s, const FieldRect& part) {
    const PlayFieldSize field = ShownFieldSize(s);
    const FieldRect in = Within(part, field);
    if (in.width <= 0 || in.height <= 0) {
        s.canvas = Surface{};
        s.canvasAt = in;
        return s.canvas;
    }
    DrawPart(s, field, in);
    return s.canvas;
}

const Surface& ComposeField(Sprites& s) {
    const PlayFieldSize field = ShownFieldSize(s);
    return ComposeField(s, FieldRect{0, 0, field.width, field.height});
}

void PaintBoard(Sprites& s, const Board& board, PlayState& play, const Settings& settings,
                int32_t elapsedSeconds, int16_t& movesAvailable, StatusTexts& labels) {
    Frame frame(s, board.FieldSize);
    int tileCount = 0;
    play.FreeTiles.Reset();
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int i = 0; i < kPaintCells; ++i) {
            const Cell c = kPaintOrder[static_cast<std::size_t>(i)];
            TileLook look = BoardLook(board, play, settings, c, layer);
            if ((look.parts & kTilePart) != 0) {
                if (IsTileFree(c.x, c.y, layer, board.CellGrid))
                    play.FreeTiles.Append(look.code, c.x, c.y, static_cast<int16_t>(layer));
                ++tileCount;
            }
            frame.Set(layer, i, std::move(look));
        }
    }
    frame.SetKeyMark(KeyMarkBounds(play));
    frame.Finish();
    movesAvailable = CountMoves(play.FreeTiles.code);
    labels.tiles = std::to_string(tileCount);
    labels.moves = std::to_string(movesAvailable);
    labels.time = ClockText(elapsedSeconds);
}

void PaintMemoryBoard(Sprites& s, const Board& board, const PlayState& play, const MemoryTurnRecord& turn,
                      const Settings& settings, int32_t elapsedSeconds, StatusTexts& labels) {
    Frame frame(s, board.FieldSize);
    int tileCount = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int i = 0; i < kPaintCells; ++i) {
            TileLook look;
            if (layer == 1) look = MemoryLook(board, play, turn, settings, kPaintOrder[static_cast<std::size_t>(i)]);
            if (look.parts & kBackPart) ++tileCount;
            frame.Set(layer, i, std::move(look));
        }
    }
    frame.SetKeyMark(KeyMarkBounds(play));
    frame.Finish();
    labels.tiles = std::to_string(tileCount);
    labels.time = ClockText(elapsedSeconds);
}

}  // namespace kw
