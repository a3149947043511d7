// A running normal or timed game kept over the end of the program: saved to Data/Spel.dat at
// every way the program stops, offered again at the next start ("Het vorige spel
// voortzetten?") and put back exactly as it stood: the board, the undo and redo lists, the
// selection and the hint, the clock, the chances and the time bar, the pause, the deal number
// and what is known of its winnability.
//
// The file is Windows-1252 text with CR LF lines, one record per line in a fixed order, and
// ends in "einde"; it is written as the other data files are (store/DataFile.h). A file that
// does not read as such, or whose layout file has vanished or changed since, is set aside as
// Spel.dat.kapot with a message; nothing of it is lost.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/TextLookup.h"

namespace kw {

struct Program;

inline constexpr const char* kSavedGameFileName = "Spel.dat";
inline constexpr const char* kResumeQuestion = KW_TEXT("frmKwintel", "Het vorige spel voortzetten?");
inline constexpr const char* kResumeTitle = "KWINTEL";

std::filesystem::path SavedGameFile(const Program& p);

// Whether a game is on the board that a stop would keep: a normal or timed deal that is
// neither cleared nor lost, running, paused, or waiting for help or the about window.
bool GameWorthKeeping(const Program& p);

// The text of the game on the board; nothing when there is no game worth keeping.
std::optional<std::string> SavedGameText(const Program& p);
// Puts the game of a text on the board, as it stood. False, and the program as it was, when
// the text is not a whole saved game or no longer fits its layout file; `why` then says so.
bool RestoreSavedGame(Program& p, const std::string& text, std::string& why);

// At a stop: the game worth keeping goes to the file; without one the file goes, so that
// no game is offered that has ended since. True when the file holds the game.
bool KeepGameAtStop(Program& p);

// After the splash's message: offers the saved game. Ja puts it back, Nee removes the file.
void OfferSavedGame(Program& p);

}  // namespace kw
