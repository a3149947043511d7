// The board painters: each call brings the play field up to date with the board model,
// redrawing only the places whose look changed since the last frame (the pixels are those of
// a whole frame). The normal and timed games also collect the free tiles and count the moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/Board.h"
#include "board/Play.h"
#include "render/Sprites.h"
#include "store/Settings.h"

namespace kw {

// Where the face of the tile anchored at (x, y) on a layer lies on the play field: 27 x 34
// pixels a cell, each layer above the first 10 pixels further right and up.
struct FacePos {
    int left, top;
};
FacePos FacePosition(int x, int y, int layer);

// The anchor cells of one layer in the order they are painted: along the diagonals
// x - y from the top-right corner (33, 1) to the bottom-left corner (1, 19), each
// diagonal from its top end down. Bodies reach left and down, so every tile comes after
// the neighbours whose edges it covers.
struct Cell {
    int8_t x, y;
};
inline constexpr int kPaintCells = 627;
const std::array<Cell, kPaintCells>& PaintOrder();

// The texts of the status labels under the board: lblAantalBlokjes, lblAantalZetten, lblTijd.
struct StatusTexts {
    std::string tiles = "000", moves = "0", time = "00:00:00";
};

// Elapsed seconds as "hh:mm:ss". Hours have at least two digits and grow past 99 when
// they must; nothing wraps. A negative count reads as 0.
std::string ClockText(int32_t seconds);

// Paints layers 1..5 with the selection (tint and frame), hover, hint and refusal marks,
// then the keyboard mark over all; rebuilds play.FreeTiles in paint order, counts the moves
// and sets all three labels. The hover mark is left out when the selection colour is 0 ("Geen").
void PaintBoard(Sprites& s, const Board& board, PlayState& play, const Settings& settings,
                int32_t elapsedSeconds, int16_t& movesAvailable, StatusTexts& labels);

// The memory game's cards on layer 1: backs, with the faces of the turned cards of the
// turn, the hover and hint marks and the keyboard mark; sets the tile and time labels only.
void PaintMemoryBoard(Sprites& s, const Board& board, const PlayState& play, const MemoryTurnRecord& turn,
                      const Settings& settings, int32_t elapsedSeconds, StatusTexts& labels);

// `part` of the field (field pixels, cut to the field) as the last frame left it, art pixels
// for each: the background, every place in paint order, then the keyboard mark over all. It
// is composed on Sprites::canvas, which the next part is composed on again: a window that shows
// the field in bands keeps one band's worth of pixels, and allocates none for the next band.
const Surface& ComposeField(Sprites& s, const FieldRect& part);
// All of it.
const Surface& ComposeField(Sprites& s);

}  // namespace kw
