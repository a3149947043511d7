// The player's hand in the normal and the time-limit game: a click on a tile selects,
// deselects, refuses or removes a matching pair; undo puts the newest removed pair back.
#pragma once

#include "board/Board.h"
#include "board/Play.h"

namespace kw {

enum class ClickOutcome { Refused, Selected, Deselected, Removed };

// A click on the tile named by play.Hover, whose click target is play.imgBlokje[index].
// Refuses a tile that is not free (or no tile at all), selects a first
// tile, deselects the selected tile, removes a matching pair (anchors to 0, both targets
// hidden, TilesLeft - 2, an UndoRecord appended, the redo list emptied) and refuses any other
// second tile. Every outcome but Selected ends the selection. The hint mark goes only when
// one of its tiles comes off. Playing the effect of the outcome is the caller's.
ClickOutcome ClickTile(Board& board, PlayState& play, int index);

// Puts the newest pair not undone yet back on the board (codes, anchors, click targets,
// TilesLeft + 2), marks its record undone and keeps the pair on the redo list. False when
// there was none.
bool UndoLastMove(Board& board, PlayState& play);

// Takes the newest undone pair off again as a click would remove it: anchors to 0, targets
// hidden, the selection ended, TilesLeft - 2, the hint mark dropped when it names one of the
// two, and a new UndoRecord appended. False when the redo list is empty (or its pair is no
// longer on the board, which only a foreign change of the grid can cause).
bool RedoLastUndo(Board& board, PlayState& play);

}  // namespace kw
