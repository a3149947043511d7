// The player's hand on the board: the tile under the mouse, the selected tile, the history
// of removed pairs, the hint marks, the free tiles of the last paint and the click targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"

namespace kw {

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// The tile whose click target last received a mouse move.
struct Hover {
    int16_t x = 0, y = 0, layer = 0;
    int16_t valid = kFalse;
};

// The tile chosen first.
struct Selection {
    int16_t x = 0, y = 0, layer = 0;
    std::string suit;
    int16_t rank = 0;
    int16_t target = 0;
    int16_t active = kFalse;
};

// One removed pair; x1 = -1 marks a record that has been undone.
struct UndoRecord {
    int16_t x1 = 0, y1 = 0, layer1 = 0;
    int16_t x2 = 0, y2 = 0, layer2 = 0;
    int16_t target1 = 0;
    std::string code1;
    int16_t target2 = 0;
    std::string code2;
};

struct HintPair {
    int16_t x1 = 0, y1 = 0, layer1 = 0;
    int16_t x2 = 0, y2 = 0, layer2 = 0;
    int16_t shown = kFalse;
};

// The free tiles found by the last paint, in paint order. Entry 0 is never read.
struct FreeTileList {
    std::vector<TileCode> code{TileCode{}};
    std::vector<int16_t> x{0}, y{0}, layer{0};

    int size() const { return static_cast<int>(code.size()) - 1; }
    void Reset();
    void Append(const TileCode& c, int16_t tx, int16_t ty, int16_t tz);
};

// An invisible rectangle over a tile's 64 x 78 picture. Element 0 is the template; the
// tiles' targets are 1..n, later ones lying above earlier ones.
struct ClickTarget {
    int16_t left = 0, top = 0;
    int16_t width = 64, height = 78;
    std::string tag;  // "(xx,yy,z)"
    bool visible = false;
};

// The memory game's two cards; between clicks only the first can be face up.
struct MemoryCard {
    int16_t Turned = 0;
    int16_t X = 0, Y = 0, Layer = 0;
    std::string Code;
    int16_t Target = 0;
};

struct MemoryTurnRecord {
    MemoryCard First;
    MemoryCard Second;
};

// A tile the keyboard mark, or the red flash of a refused click, stands on while shown.
struct TileMark {
    int16_t x = 0, y = 0, layer = 0;
    bool shown = false;
};

struct PlayState {
    kw::Hover Hover;
    kw::Selection Selection;
    std::vector<UndoRecord> UndoStack{UndoRecord{}};  // entries 1..N, entry 0 unused
    // The pairs undone since the last removal, each as its record was before the undo; the
    // newest undo last. A removal by a click and every deal empty it.
    std::vector<UndoRecord> RedoList;
    kw::HintPair HintPair;
    int16_t HintsUsed = 0;
    FreeTileList FreeTiles;
    std::vector<ClickTarget> imgBlokje{ClickTarget{}};  // element 0 is the template
    TileMark KeyMark;  // the keyboard's tile, shown from the first arrow or Tab press
    TileMark Refusal;  // the tile of the last refused click, flashed red for a moment
};

}  // namespace kw
