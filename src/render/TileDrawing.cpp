#include "render/TileDrawing.h"

#include <algorithm>
#include <cctype>

#include "render/BitBlt.h"

namespace kw {
namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

char SuitOf(const TileCode& code) { return code.empty() ? '\0' : Upper(code[0]); }

// How many ranks a suit has; 0 for a letter that is no suit.
int RankCount(char suit) {
    switch (suit) {
        case 'R': case 'V': case 'A': return 9;
        case 'S': case 'W': case 'F': return 4;
        case 'D': return 3;
        default: return 0;
    }
}

bool KnownTile(char suit, int rank) { return rank >= 1 && rank <= RankCount(suit); }

// A transfer onto the canvas in field pixels, cut to the clip rectangle; rectangles and
// places are multiplied by the art scale.
void Put(Sprites& s, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    const FieldRect& c = s.clip;
    const int left = std::max(x, c.left), top = std::max(y, c.top);
    const int right = std::min(x + w, c.left + c.width), bottom = std::min(y + h, c.top + c.height);
    if (right <= left || bottom <= top) return;
    const int k = s.art;
    BitBlt(s.canvas, k * (left - s.canvasAt.left), k * (top - s.canvasAt.top), k * (right - left),
           k * (bottom - top), src, k * (sx + left - x), k * (sy + top - y), op);
}

// Body mask and body picture of the layer into the rectangle from (left - bodyOffset, top).
void DrawBody(Sprites& s, int left, int top, int layer, int bodyHeight, int bodyWidth, int bodyOffset) {
    const int x = left - bodyOffset;
    Put(s, x, top, bodyWidth, bodyHeight, s.picBlokjeSchaduw, 0, bodyHeight, RasterOp::SrcAnd);
    Put(s, x, top, bodyWidth, bodyHeight, s.picBlokjeSchaduw, bodyWidth * (layer - 1), 0, RasterOp::SrcPaint);
}

}  // namespace

int CodeRank(const TileCode& code) {
    if (code.size() < 2 || !std::isdigit(static_cast<unsigned char>(code[1]))) return 0;
    return code[1] - '0';
}

FaceCellPos FaceCell(const TileCode& code) {
    const char suit = SuitOf(code);
    const int rank = CodeRank(code);
    if (!KnownTile(suit, rank)) return {0, 0};
    switch (suit) {
        case 'R': return {rank - 1, 0};
        case 'V': return {rank - 1, 1};
        case 'A': return {rank - 1, 2};
        case 'S': return {rank - 1, 3};
        case 'W': return {rank + 3, 3};
        case 'F': return {rank - 1, 4};
        default: return {rank + 3, 4};  // D
    }
}

int LabelCell(char suit, int rank) {
    suit = Upper(suit);
    if (!KnownTile(suit, rank)) return 0;
    switch (suit) {
        case 'S': return rank + 8;
        case 'W': return rank + 12;
        case 'F': return rank + 16;
        case 'D': return rank + 20;
        default: return rank - 1;  // R, V, A
    }
}

int LabelCell(const TileCode& code) { return LabelCell(SuitOf(code), CodeRank(code)); }

void ClearFrame(Sprites& s, PlayFieldSize field) {
    const FieldRect& c = s.clip;
    const int left = std::clamp(c.left, 0, std::max(field.width, 0));
    const int top = std::clamp(c.top, 0, std::max(field.height, 0));
    const int right = std::clamp(c.left + c.width, left, std::max(field.width, 0));
    const int bottom = std::clamp(c.top + c.height, top, std::max(field.height, 0));
    const FieldRect part{left, top, right - left, bottom - top};
    // The canvas keeps its pixels' room from part to part; only where the background does not
    // reach is it black, as a new surface is.
    const int k = s.art;
    Surface& canvas = s.canvas;
    canvas.width = k * part.width;
    canvas.height = k * part.height;
    const std::size_t count = static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
    const bool covered = s.picWissen.width >= k * right && s.picWissen.height >= k * bottom;
    if (covered) canvas.pixels.resize(count);
    else canvas.pixels.assign(count, 0xFF000000u);
    s.canvasAt = part;
    Put(s, 0, 0, field.width, field.height, s.picWissen, 0, 0, RasterOp::SrcCopy);
}

void DrawTile(Sprites& s, bool showLabels, int left, int top, int layer, const TileCode& code,
              int faceHeight, int faceWidth, int bodyHeight, int bodyWidth, int bodyOffset) {
    const FaceCellPos cell = FaceCell(code);
    DrawBody(s, left, top, layer, bodyHeight, bodyWidth, bodyOffset);
    Put(s, left, top, faceWidth, faceHeight, s.picSetBlokjes, faceWidth * cell.column, faceHeight * cell.row,
        RasterOp::SrcCopy);
    if (showLabels) DrawTileLabel(s, left + 2, top + 2, SuitOf(code), CodeRank(code));
}

void DrawTileBack(Sprites& s, int left, int top, int layer, int faceHeight, int faceWidth,
                  int bodyHeight, int bodyWidth, int bodyOffset) {
    DrawBody(s, left, top, layer, bodyHeight, bodyWidth, bodyOffset);
    Put(s, left, top, faceWidth, faceHeight, s.picBlokjeBasis, 0, 0, RasterOp::SrcCopy);
}

void DrawTileLabel(Sprites& s, int left, int top, char suit, int rank) {
    const int i = LabelCell(suit, rank);
    Put(s, left, top, kLabelWidth, kLabelHeight, s.picNummers, kLabelPitch * i + 1, 1, RasterOp::SrcAnd);
}

void DrawHighlight(Sprites& s, int left, int top, int faceHeight, int faceWidth) {
    Put(s, left, top, faceWidth, faceHeight, s.picSelectie, 0, 0, RasterOp::SrcAnd);
}

namespace {

bool InClip(const Sprites& s, int x, int y) {
    const FieldRect& c = s.clip;
    const FieldRect& at = s.canvasAt;
    return x >= c.left && y >= c.top && x < c.left + c.width && y < c.top + c.height && x >= at.left &&
           y >= at.top && x < at.left + at.width && y < at.top + at.height;
}

// Each of the art x art canvas pixels under field pixel (x, y), handed to `change`.
template <typename Change>
void EachCanvasPixel(Sprites& s, int x, int y, Change change) {
    const int k = s.art;
    const int left = k * (x - s.canvasAt.left), top = k * (y - s.canvasAt.top);
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) change(s.canvas.at(left + i, top + j));
}

// A frame `thickness` pixels wide whose outer edge is the rectangle (left, top, width,
// height); `colourAt` gives each pixel's colour from its distance along the frame.
template <typename ColourAt>
void Frame(Sprites& s, int left, int top, int width, int height, int thickness, ColourAt colourAt) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const int inset = std::min({x - left, y - top, left + width - 1 - x, top + height - 1 - y});
            if (inset < thickness && InClip(s, x, y)) {
                const uint32_t colour = colourAt(x - left + y - top);
                EachCanvasPixel(s, x, y, [colour](uint32_t& p) { p = colour; });
            }
        }
    }
}

}  // namespace

void DrawSelectionFrame(Sprites& s, int left, int top, int faceHeight, int faceWidth) {
    Frame(s, left, top, faceWidth, faceHeight, 3, [](int) { return kSelectionFrameColour; });
}

void DrawRefusalMark(Sprites& s, int left, int top, int faceHeight, int faceWidth) {
    for (int y = top; y < top + faceHeight; ++y) {
        for (int x = left; x < left + faceWidth; ++x) {
            if (!InClip(s, x, y)) continue;
            // Half the pixel, half the red: the face stays readable under the wash.
            EachCanvasPixel(s, x, y, [](uint32_t& p) {
                p = 0xFF000000u | (((p & 0xFEFEFEu) >> 1) + ((kRefusalColour & 0xFEFEFEu) >> 1));
            });
        }
    }
    Frame(s, left, top, faceWidth, faceHeight, 3, [](int) { return kRefusalColour; });
}

void DrawKeyMark(Sprites& s, int left, int top, int faceHeight, int faceWidth) {
    constexpr int kWidth = 5, kDash = 6;
    Frame(s, left - kKeyMarkOutside, top - kKeyMarkOutside, faceWidth + 2 * kKeyMarkOutside,
          faceHeight + 2 * kKeyMarkOutside, kWidth,
          [](int along) { return (along / kDash) % 2 == 0 ? kKeyMarkLight : kKeyMarkDark; });
}

void PresentFrame(Sprites& s, std::vector<FieldRect> changed) {
    s.fieldChanged = std::move(changed);
    ++s.fieldVersion;
}

}  // namespace kw
