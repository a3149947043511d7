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

bool At(int16_t x, int16_t y, int16_t layer, int16_t ax, int16_t ay, int16_t alayer) {
    return x == ax && y == ay && layer == alayer;
}

bool Names(const HintPair& h, int16_t x, int16_t y, int16_t layer) {
    return At(x, y, layer, h.x1, h.y1, h.layer1) || At(x, y, layer, h.x2, h.y2, h.layer2);
}

// Takes the pair of a record off the board and appends the record: the one removal that a
// click and a redo share.
void TakeOff(Board& board, PlayState& play, const UndoRecord& record) {
    const UndoRecord r = record;  // the record may live in a list this changes
    board.CellGrid.at(r.x1, r.y1, r.layer1) = 0;
    board.CellGrid.at(r.x2, r.y2, r.layer2) = 0;
    SetTargetVisible(play, r.target1, false);
    SetTargetVisible(play, r.target2, false);
    play.Selection.active = kFalse;
    board.TilesLeft = static_cast<int16_t>(board.TilesLeft - 2);
    HintPair& hint = play.HintPair;
    if (Names(hint, r.x1, r.y1, r.layer1) || Names(hint, r.x2, r.y2, r.layer2)) hint.shown = kFalse;
    Hover& hover = play.Hover;  // a removed tile is under the mouse no more
    if (At(hover.x, hover.y, hover.layer, r.x1, r.y1, r.layer1) ||
        At(hover.x, hover.y, hover.layer, r.x2, r.y2, r.layer2))
        hover.valid = kFalse;
    play.UndoStack.push_back(r);
}

void RemovePair(Board& board, PlayState& play, const TileCode& code, int index) {
    const Selection& s = play.Selection;
    const Hover& h = play.Hover;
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
    TakeOff(board, play, record);
    play.RedoList.clear();
}

}  // namespace

ClickOutcome ClickTile(Board& board, PlayState& play, int index) {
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
        play.RedoList.push_back(r);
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

bool RedoLastUndo(Board& board, PlayState& play) {
    if (play.RedoList.empty()) return false;
    const UndoRecord r = play.RedoList.back();
    play.RedoList.pop_back();
    if (board.CellGrid.at(r.x1, r.y1, r.layer1) != 1 || board.CellGrid.at(r.x2, r.y2, r.layer2) != 1)
        return false;
    TakeOff(board, play, r);
    return true;
}

}  // namespace kw
