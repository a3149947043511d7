// What the layout editor does with the program: it opens from "Kies een .....", starts on
// an empty layout or a copy of the chosen one, checks a layout before it is saved and
// writes it as a .lay file into the player's Data2.
#pragma once

#include <string>

#include "board/Board.h"
#include "forms/LayoutEditor.h"
#include "game/Program.h"

namespace kw {

inline constexpr const char* kEditorTitle = KW_TEXT("frmOpstellingMaken", "OPSTELLING MAKEN");
// Line 1 of a layout the editor writes; the shipped ones carry the generator's own line.
inline constexpr const char* kOwnLayoutLine = "Kwintel eigen opstelling";
inline constexpr int kCheckedDeals = 100;

// Why a layout cannot be saved, or empty when it can: an even count of 1 to 144 tiles, at
// least two free tiles, and 100 seeded deals that all succeed and are each proven winnable.
std::string CheckLayout(const Grid& cells);

// The menu entry "Opstelling maken": stops the game's timers and opens the editor.
void OpenLayoutEditor(Program& p);
// Load of the editor window: the background of the field and an empty layout.
void LoadLayoutEditor(Program& p, LayoutEditorModel& m);
void EditorNewClick(LayoutEditorModel& m);
// A copy of the chosen layout (the layout file of the settings, or an imported one).
void EditorCopyClick(Program& p, LayoutEditorModel& m);
// "Bewaren": the name, the check, then the file; says why when it does not save. A shipped
// layout is never overwritten; a file of the player's of the same name is replaced only
// after a Yes.
bool EditorSaveClick(Program& p, LayoutEditorModel& m);

// The file name a layout name is saved under: the name with the characters a file name
// cannot hold replaced, and ".lay".
std::string LayoutFileNameOf(const std::string& name);

}  // namespace kw
