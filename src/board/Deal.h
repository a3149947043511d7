// The solvable deal: the game played backwards on a copy of the grid. Two tiles that are
// free on the copy get the code of one pair drawn from the pool and leave the copy, until
// no tile is left; removing the pairs in dealing order therefore clears the board.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace kw {

inline constexpr const char* kDealFailedText = "Er ging iets fout bij het maken van de blokjes.";
inline constexpr const char* kDealFailedTitle = "OEPS ! EEN FOUT !";

// Attempts to find a pair's second tile; when all of them are rejected the deal fails.
inline constexpr int kMostRejectedAttempts = 999;

// Sorts list[low..high] ascending in place (quick sort, the middle entry as pivot).
// Indexes outside the list are clipped to it.
void QuickSort(std::vector<int16_t>& list, int low, int high);

// Takes the pair number at position k (1..count) out of the pool and returns its code;
// an emptied pool is refilled with 1..72.
TileCode DrawPair(Board& board, int k);

struct DealtPair {
    int16_t x1, y1, layer1, x2, y2, layer2;
    TileCode code;
};

// Writes a code at every tile of CellGrid (cells holding 1) into TileGrid, drawing one
// pair number per pair from PairPool; CellGrid itself stays as it is. Fails with the
// message box when fewer than two tiles are free while tiles remain, or when the second
// tile of a pair is rejected 999 times; what was dealt so far then stays. The pairs go to
// *order in dealing order when order is given.
bool DealTiles(Board& board, RandomSource& random, Dialogs& dialogs,
               std::vector<DealtPair>* order = nullptr);

}  // namespace kw
