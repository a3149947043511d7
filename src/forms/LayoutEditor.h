// The layout editor "Opstelling maken": the field with the tiles of the layout drawn on it, the current layer over the lower ones (dimmed), a click or Space that places
// or removes a tile anchor in half-tile steps, a cursor for the keyboard, undo, the counts
// per layer, and "Bewaren", which checks the layout and writes it into the player's Data2.
// The Qt window shows this record and calls the handlers (game/LayoutDesign.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "forms/Controls.h"
#include "forms/Texts.h"
#include "render/Surface.h"

namespace kw {

inline constexpr int kEditorFieldWidth = 981;
inline constexpr int kEditorFieldHeight = 677;

struct EditStep {
    int x = 0, y = 0, layer = 0;
    bool placed = false;  // false: the step removed the tile
};

struct LayoutEditorModel {
    std::string caption = KW_TEXT("frmOpstellingMaken", "  KWINTEL  :  EEN OPSTELLING MAKEN");
    Grid cells;         // layers 1..5: 1 at every tile anchor
    int layer = 1;      // the layer being edited, 1..5
    int cursorX = 1, cursorY = 1;  // the keyboard's cursor: the anchor Space acts on
    bool cursorShown = false;      // after a key, until the mouse moves over the field
    std::vector<EditStep> undo;
    Surface picVeld;          // the field as the window shows it, `art` pixels to a field pixel
    uint64_t fieldVersion = 0;  // moves on with every new picture in picVeld
    int art = 1;              // the art scale of the program's sheets: 1 or 2
    Surface background;       // the field's background at that art, drawn under the tiles
    // The refusal flash: the anchor of a refused placement, red for tmrFlits' 300 ms.
    bool flashShown = false;
    int flashX = 0, flashY = 0;
    Timer tmrFlits{300, false};
    Label lblTelling{"", true, 0x000000};  // the counts per layer and in all
    Label lblMelding{"", false, 0xC00000};  // what the last save or check said
    std::string txtNaam;                    // the name "Bewaren" saves under
    Button cmdOngedaan{KW_TEXT("frmOpstellingMaken", "Ongedaan maken"), ""};
    // The parts of lblTelling, in the language of the load.
    std::string layerCountText = KW_TEXT("frmOpstellingMaken", "Laag %1: %2   ");
    std::string totalCountText = KW_TEXT("frmOpstellingMaken", "Totaal: %1 blokjes");
    bool closed = false;
};

// The window's declared texts (see forms/Texts.h).
TextFields TextsOf(LayoutEditorModel& m);

// Every tile on layers 1..5 of the editor's grid.
int EditorTileCount(const LayoutEditorModel& m);

// An empty layout on layer 1, or the given grid line (a copy of a layout).
void StartEditing(LayoutEditorModel& m, const std::string& grid);

// Place or remove at an anchor of the current layer: the tile anchored there goes; else a
// new tile is placed unless it would overlap one of its layer or leave the field, which is
// refused with the flash. True when the layout changed.
bool ToggleAnchor(LayoutEditorModel& m, int x, int y);
// A click at field pixel (px, py): removes the current layer's tile under it, or places one
// centred on it as near as the half-tile steps allow.
bool EditorClick(LayoutEditorModel& m, int px, int py);
// Arrows (dx, dy of -1, 0, 1 cell), Space (toggle), Page Up/Down (layer up/down).
void MoveCursor(LayoutEditorModel& m, int dx, int dy);
void ChangeLayer(LayoutEditorModel& m, int layer);
bool UndoEdit(LayoutEditorModel& m);
void EditorFlashTick(LayoutEditorModel& m);  // the end of the refusal flash

// The picture of the field and the counts, after every change.
void DrawEditor(LayoutEditorModel& m);
// The layout as our grid line of 3400 digits.
std::string EditorGridLine(const LayoutEditorModel& m);

}  // namespace kw
