// Sheets built in memory whose every pixel tells where it came from: a pixel holds a
// sheet tag and its own x and y on that sheet, so a test can name the source of any pixel
// of a frame. The body sheet keeps the real sheet's shape: body pictures black outside
// the outline, the mask white outside and black inside.
#pragma once

#include <cstdint>
#include <string>

#include "board/Board.h"
#include "render/Sprites.h"

namespace kw::test {

enum SheetTag : uint32_t {
    kBackgroundTag = 1,
    kBodyTag = 2,
    kFaceTag = 3,
    kBackTag = 4,
    kTintTag = 5,
    kLabelTag = 6,
    kGapTag = 7,  // the label sheet between its cells
};

inline constexpr PlayFieldSize kField{981, 677};

// Sheet tag in bits 20..23, y in bits 10..19, x in bits 0..9, alpha 0xFF.
constexpr uint32_t Coded(uint32_t tag, int x, int y) {
    return 0xFF000000u | tag << 20 | static_cast<uint32_t>(y) << 10 | static_cast<uint32_t>(x);
}

inline Surface CodedSurface(uint32_t tag, int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.at(x, y) = Coded(tag, x, y);
    return s;
}

// Inside the body's outline: all of the 64 x 78 rectangle but its top-left and
// bottom-right corners, where the face and the body do not reach.
constexpr bool InsideBody(int i, int j) { return !(i < 10 && j < 10) && !(i >= 54 && j >= 68); }

inline Surface BodySheet() {
    Surface s(320, 156, 0xFFFFFFFFu);
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 320; ++x) s.at(x, y) = InsideBody(x % 64, y) ? Coded(kBodyTag, x, y) : 0xFF000000u;
    for (int y = 78; y < 156; ++y)
        for (int x = 0; x < 64; ++x) s.at(x, y) = InsideBody(x, y - 78) ? 0xFF000000u : 0xFFFFFFFFu;
    return s;
}

inline Surface LabelSheet() {
    Surface s(1 + 21 * 24, 10, Coded(kGapTag, 0, 0));
    for (int i = 0; i < 24; ++i)
        for (int y = 1; y < 9; ++y)
            for (int x = 1 + 21 * i; x < 21 + 21 * i; ++x) s.at(x, y) = Coded(kLabelTag, x, y);
    return s;
}

inline Sprites TestSprites() {
    Sprites s;
    s.picWissen = CodedSurface(kBackgroundTag, kField.width, kField.height);
    s.picSetBlokjes = CodedSurface(kFaceTag, 486, 340);
    s.picBlokjeSchaduw = BodySheet();
    s.picBlokjeBasis = CodedSurface(kBackTag, 54, 68);
    s.picNummers = LabelSheet();
    s.picSelectie = CodedSurface(kTintTag, 54, 68);
    return s;
}

// A tile as a layout holds it: 1 at its anchor, its code in the code grid.
inline void PlaceTile(Board& board, int x, int y, int layer, const TileCode& code) {
    board.CellGrid.at(x, y, layer) = 1;
    board.TileGrid.at(x, y, layer) = code;
}

inline Board EmptyBoard() {
    Board board;
    InitBoard(board, kField);
    return board;
}

// 144 tiles side by side on layer 1: 16 columns by 9 rows.
inline Board FullFlatBoard() {
    Board board = EmptyBoard();
    for (int n = 0; n < 144; ++n) PlaceTile(board, 1 + 2 * (n % 16), 1 + 2 * (n / 16), 1, PairCode(kPairDeck, n / 2 + 1));
    return board;
}

}  // namespace kw::test
