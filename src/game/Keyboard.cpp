// The keyboard in the main window: the menu shortcuts, and play on the board with the
// keyboard mark (arrows to the nearest tile, Tab through the free tiles or the cards, Space
// or Return as a click on the marked tile, Escape to drop the selection).
#include <vector>

#include "forms/Keys.h"
#include "game/MainWindowEvents.h"
#include "render/BoardNavigation.h"
#include "render/ClickTargets.h"

namespace kw {

namespace {

bool Playing(const Program& p) {
    return p.game.GameMode == kModeNormal || p.game.GameMode == kModeMemory;
}

bool Memory(const Program& p) {
    return p.game.GameMode == kModeMemory;
}

TilePos MarkPos(const TileMark& m) {
    return {m.x, m.y, m.layer};
}

bool Contains(const std::vector<TilePos>& tiles, TilePos t) {
    for (const TilePos& each : tiles)
        if (each == t) return true;
    return false;
}

// Where the arrows can take the mark, and where Tab steps.
std::vector<TilePos> ArrowTiles(const Program& p) {
    return Memory(p) ? MemoryCards(p.board.CellGrid) : MarkableTiles(p.board.CellGrid);
}
std::vector<TilePos> TabTiles(const Program& p) {
    return Memory(p) ? MemoryCards(p.board.CellGrid) : FreeTilePositions(p.board.CellGrid);
}

void PlaceMark(Program& p, TilePos t) {
    p.play.KeyMark = TileMark{t.x, t.y, t.layer, true};
    p.shell.boardChanged = true;
}

// Where a mark that is not shown yet appears: on the tile under the mouse, else where it
// stood before, else on the first tile in reading order.
TilePos StartTile(const Program& p, const std::vector<TilePos>& tiles) {
    const Hover& h = p.play.Hover;
    const TilePos hovered{h.x, h.y, h.layer};
    if (h.valid != kFalse && Contains(tiles, hovered)) return hovered;
    if (Contains(tiles, MarkPos(p.play.KeyMark))) return MarkPos(p.play.KeyMark);
    return ReadingOrder(tiles).front();
}

void MoveMark(Program& p, Direction d) {
    const std::vector<TilePos> tiles = ArrowTiles(p);
    if (tiles.empty()) return;
    if (!p.play.KeyMark.shown) {
        PlaceMark(p, StartTile(p, tiles));
        return;
    }
    if (const auto next = NearestInDirection(tiles, MarkPos(p.play.KeyMark), d))
        PlaceMark(p, *next);
}

void TabMark(Program& p, bool backwards) {
    const std::vector<TilePos> tiles = TabTiles(p);
    if (tiles.empty()) return;
    if (!p.play.KeyMark.shown) {
        const std::vector<TilePos> order = ReadingOrder(tiles);
        PlaceMark(p, backwards ? order.back() : order.front());
        return;
    }
    if (const auto next = StepInReadingOrder(tiles, MarkPos(p.play.KeyMark), backwards))
        PlaceMark(p, *next);
}

// The visible click target of the marked tile; 0 when its tile is gone.
int MarkedTarget(const Program& p) {
    const TileMark& m = p.play.KeyMark;
    const std::string tag = TileTag(m.x, m.y, m.layer);
    for (std::size_t i = 1; i < p.play.imgBlokje.size(); ++i) {
        const ClickTarget& t = p.play.imgBlokje[i];
        if (t.visible && t.tag == tag) return static_cast<int>(i);
    }
    return 0;
}

// Exactly a click on the marked tile. The hover is the mouse's: it comes back afterwards,
// unless the click took its tile away.
void ActOnMark(Program& p) {
    if (!p.play.KeyMark.shown) return;
    const int target = MarkedTarget(p);
    if (target == 0) return;
    const Hover mouse = p.play.Hover;
    const TileMark& m = p.play.KeyMark;
    p.play.Hover = Hover{m.x, m.y, m.layer, kTrue};
    ClickOnTarget(p, target);
    p.play.Hover = mouse;
    if (p.board.CellGrid.at(mouse.x, mouse.y, mouse.layer) != 1) p.play.Hover.valid = kFalse;
}

void DropSelection(Program& p) {
    if (p.game.GameMode != kModeNormal) return;
    p.play.Selection.active = kFalse;
    p.shell.boardChanged = true;
}

void BoardKey(Program& p, const KeyPress& key) {
    if (!Playing(p) || key.ctrl || key.alt) return;
    switch (key.key) {
        case Key::Left:
            MoveMark(p, Direction::Left);
            break;
        case Key::Right:
            MoveMark(p, Direction::Right);
            break;
        case Key::Up:
            MoveMark(p, Direction::Up);
            break;
        case Key::Down:
            MoveMark(p, Direction::Down);
            break;
        case Key::Tab:
            TabMark(p, key.shift);
            break;
        case Key::Space:
        case Key::Return:
            ActOnMark(p);
            break;
        case Key::Escape:
            DropSelection(p);
            break;
        default:
            break;
    }
}

// Alt+G presses "Ga verder" while help has stopped the game.
bool ContinueKey(const KeyPress& key) {
    return key.alt && !key.ctrl && key.key == Key::Character &&
           (key.character == 'G' || key.character == 'g');
}

}  // namespace

void KeepKeyMarkOnATile(Program& p) {
    TileMark& mark = p.play.KeyMark;
    if (!mark.shown || p.board.CellGrid.at(mark.x, mark.y, mark.layer) == 1) return;
    const auto next = StepInReadingOrder(TabTiles(p), MarkPos(mark), false);
    if (next) mark = TileMark{next->x, next->y, next->layer, true};
    else mark.shown = false;
}

void KeyDown(Program& p, const KeyPress& key) {
    WindowChange change(p.frmKwintel);
    if (!p.frmKwintel.visible || p.game.GameMode == kModeStopping) return;
    if (SolutionActive(p)) {  // a key stops the line being played, and only that
        StopSolution(p);
        return;
    }
    if (key.key == Key::F10 || key.key == Key::Alt) {
        ++p.frmKwintel.menuOpenRequest;
        return;
    }
    if (ContinueKey(key)) {
        const Button& verder = p.frmKwintel.cmdVerder;
        if (verder.visible && verder.enabled) cmdVerderClick(p);
        return;
    }
    const MenuCommand command = ShortcutCommand(key);
    if (command != MenuCommand::None) {
        if (MenuCommandEnabled(p.frmKwintel, command)) MenuClick(p, command);
        return;
    }
    BoardKey(p, key);
}

}  // namespace kw
