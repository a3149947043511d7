#include "board/Moves.h"

#include <string>

#include "board/Rules.h"

namespace kw {

namespace {

int16_t RankValue(const TileCode& code) {
    if (code.size() < 2 || code[1] < '0' || code[1] > '9') return 0;
    return static_cast<int16_t>(code[1] - '0');
}

std::string Letter(const TileCode& code) { return code.substr(0, 1); }

// Only a free tile on the board can be taken; a stale hover over a removed tile is refused.
bool HoversAFreeTile(const Board& board, const Hover& hover) {
    return IsTileFree(hover.x, hover.y, hover.layer, board.CellGrid) &&
           board.CellGrid.at(hover.x, hover.y, hover.layer) == 1;
}

void SetTargetVisible(PlayState& play, int index, bool visible) {
    if (index > 0 && index < static_cast<int>(play.imgBlokje.size())) {
        play.imgBlokje[index].visible = visible;
    }
}

bool IsSelected(const Selection& selection, const Hover& hover) {
    return selection.x == hover.x && selection.y == hover.y && selection.layer == hover.layer;
}

void Select(PlayState& play, const TileCode& code, int index) {
    Selection& s = play.Selection;
    s.x = play.Hover.x;
    s.y = play.Hover.y;
    s.layer = play.Hover.layer;
    s.suit = Letter(code);
    s.rank = RankValue(code);
    s.target = static_cast<int16_t>(index);
    s.active = kTrue;
}

void RemovePair(Board& board, PlayState& play, const TileCode& code, int index) {
    const Selection& s = play.Selection;
    const Hover& h = play.Hover;
    board.CellGrid.at(s.x, s.y, s.layer) = 0;
    board.CellGrid.at(h.x, h.y, h.layer) = 0;
    SetTargetVisible(play, s.target, false);
    SetTargetVisible(play, index, false);
    play.Selection.active = kFalse;
    board.TilesLeft = static_cast<int16_t>(board.TilesLeft - 2);
    UndoRecord record;
    record.x1 = s.x;
    record.y1 = s.y;
    record.layer1 = s.layer;
    record.x2 = h.x;
    record.y2 = h.y;
    record.layer2 = h.layer;
    record.target1 = s.target;
    record.code1 = s.suit + std::to_string(s.rank);
    record.target2 = static_cast<int16_t>(index);
    record.code2 = Letter(code) + std::to_string(RankValue(code));
    play.UndoStack.push_back(record);
}

}  // namespace

ClickOutcome ClickTile(Board& board, PlayState& play, int index) {
    play.HintPair.shown = kFalse;
    Selection& selection = play.Selection;
    if (!HoversAFreeTile(board, play.Hover)) {
        selection.active = kFalse;
        return ClickOutcome::Refused;
    }
    const TileCode& code = board.TileGrid.at(play.Hover.x, play.Hover.y, play.Hover.layer);
    if (selection.active == kFalse) {
        Select(play, code, index);
        return ClickOutcome::Selected;
    }
    if (IsSelected(selection, play.Hover)) {
        selection.active = kFalse;
        return ClickOutcome::Deselected;
    }
    const std::string letter = Letter(code);
    const bool anyRank = letter == "F" || letter == "S";
    if (letter == selection.suit && (anyRank || RankValue(code) == selection.rank)) {
        RemovePair(board, play, code, index);
        return ClickOutcome::Removed;
    }
    selection.active = kFalse;
    return ClickOutcome::Refused;
}

bool UndoLastMove(Board& board, PlayState& play) {
    for (std::size_t i = play.UndoStack.size(); i-- > 1;) {
        UndoRecord& r = play.UndoStack[i];
        if (r.x1 == -1) continue;
        board.TileGrid.at(r.x1, r.y1, r.layer1) = r.code1;
        board.TileGrid.at(r.x2, r.y2, r.layer2) = r.code2;
        SetTargetVisible(play, r.target1, true);
        SetTargetVisible(play, r.target2, true);
        board.CellGrid.at(r.x1, r.y1, r.layer1) = 1;
        board.CellGrid.at(r.x2, r.y2, r.layer2) = 1;
        r.x1 = -1;
        board.TilesLeft = static_cast<int16_t>(board.TilesLeft + 2);
        return true;
    }
    return false;
}

}  // namespace kw
