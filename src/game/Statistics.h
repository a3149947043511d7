// The player's statistics as games start and end: a game counts as started at its deal (and
// at "Zelfde spel opnieuw"), as cleared when its last pair comes off by the player's hand,
// and as not cleared when the player leaves it for another, loses the last chance, or
// stops without the game being kept. The statistics window and its "Wissen".
#pragma once

#include <filesystem>
#include <string>

#include "forms/StatisticsWindow.h"
#include "platform/TextLookup.h"

namespace kw {

struct Program;

inline constexpr const char* kStatisticsWarningTitle = KW_TEXT("frmStatistieken", "STATISTIEKEN");

std::filesystem::path StatisticsFile(const Program& p);

// A new deal (or the same deal again) is on the board: the game before it, if it was still
// open, is given up.
void StatisticsGameStarted(Program& p);
// The last pair is off. A game the computer played counts as not cleared.
void StatisticsGameCleared(Program& p);
// The game ends without being cleared (the last chance lost, a failed start over it, a stop
// that does not keep it).
void StatisticsGameGivenUp(Program& p);
// A game of the table, not on the board, given up (a saved game not taken up again).
void CountGivenUp(Program& p, const std::string& table, bool knownLost);

// mnuStatistieken "Statistieken": opens the window.
void ShowStatisticsWindow(Program& p);
// The window's model when it opens: the figures of the file, the table of the layout in
// play chosen when it has any.
StatisticsWindowModel StatisticsWindowLoad(Program& p);
// "Wissen": after a Ja, the chosen table's figures are gone from the file and the window.
void StatisticsWissenClick(Program& p, StatisticsWindowModel& m);
void StatisticsSluitenClick(StatisticsWindowModel& m);

}  // namespace kw
