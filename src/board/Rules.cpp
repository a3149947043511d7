#include "board/Rules.h"

#include <array>
#include <limits>

namespace kw {

namespace {

// Rows y-1..y+1 of one column, from the index of row y: is any of the three cells occupied?
inline bool ColumnOccupied(const int16_t* cells, int index) {
    return cells[index - kGridColumns] > 0 || cells[index] > 0 || cells[index + kGridColumns] > 0;
}

bool IsAnchorCell(int x, int y, int layer) {
    return x >= kFirstAnchorColumn && x <= kLastAnchorColumn && y >= kFirstAnchorRow &&
           y <= kLastAnchorRow && layer >= 1 && layer <= kTopLayer;
}

// The nine cells around the anchor on the layer above; columns x-1 and x+1 not past
// columns 1 and 33.
bool IsCovered(int x, int y, int layer, const int16_t* cells) {
    if (layer >= kTopLayer) return false;
    const int above = CellIndex(x, y, layer + 1);
    if (ColumnOccupied(cells, above)) return true;
    if (x != kFirstAnchorColumn && ColumnOccupied(cells, above - 1)) return true;
    return x != kLastAnchorColumn && ColumnOccupied(cells, above + 1);
}

bool HasLetter(const TileCode& code) { return !code.empty(); }

// The numeric value of the rank digit; anything but a digit counts as 0.
int RankOf(const TileCode& code) {
    if (code.size() < 2 || code[1] < '0' || code[1] > '9') return 0;
    return code[1] - '0';
}

bool MatchesAnyRank(char letter) { return letter == 'F' || letter == 'S'; }

// Codes that match each other share a class: letter and rank, or the letter alone for
// flowers and seasons. Ranks 0..9 take slots 0..9, slot 10 is "any rank".
constexpr int kRankSlots = 11;
constexpr int kMatchClasses = 256 * kRankSlots;

int MatchClass(const TileCode& code) {
    const auto letter = static_cast<unsigned char>(code[0]);
    const int slot = MatchesAnyRank(code[0]) ? kRankSlots - 1 : RankOf(code);
    return letter * kRankSlots + slot;
}

}  // namespace

bool IsTileFree(int x, int y, int layer, const Grid& grid) {
    if (!IsAnchorCell(x, y, layer)) return false;
    const int16_t* cells = grid.cells.data();
    if (IsCovered(x, y, layer, cells)) return false;
    const int anchor = CellIndex(x, y, layer);
    const bool leftFree = x == kFirstAnchorColumn || !ColumnOccupied(cells, anchor - 2);
    return leftFree || x == kLastAnchorColumn || !ColumnOccupied(cells, anchor + 2);
}

bool TilesMatch(const TileCode& a, const TileCode& b) {
    if (!HasLetter(a) || !HasLetter(b) || a[0] != b[0]) return false;
    return MatchesAnyRank(a[0]) || RankOf(a) == RankOf(b);
}

int16_t CountMoves(const std::vector<TileCode>& codes) {
    // Each code pairs with every earlier code of its class: one pass instead of N x N.
    std::array<int32_t, kMatchClasses> seen{};
    int64_t pairs = 0;
    for (std::size_t i = 1; i < codes.size(); ++i) {
        if (!HasLetter(codes[i])) continue;
        pairs += seen[MatchClass(codes[i])]++;
    }
    constexpr int64_t kMost = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(pairs < kMost ? pairs : kMost);
}

}  // namespace kw
