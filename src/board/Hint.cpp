#include "board/Hint.h"

#include <algorithm>
#include <vector>

namespace kw {

namespace {

int EntryCount(const FreeTileList& free) {
    const std::size_t shortest =
        std::min({free.code.size(), free.x.size(), free.y.size(), free.layer.size()});
    return shortest == 0 ? 0 : static_cast<int>(shortest) - 1;
}

// The first entry other than a, in list order, with exactly the code of entry a; 0 if none.
int PartnerOf(const FreeTileList& free, int count, int a) {
    for (int i = 1; i <= count; ++i) {
        if (i != a && free.code[i] == free.code[a]) return i;
    }
    return 0;
}

}  // namespace

bool ShowHint(PlayState& play, RandomSource& random, int32_t& elapsedSeconds) {
    const FreeTileList& free = play.FreeTiles;
    const int count = EntryCount(free);
    std::vector<int> starts;
    for (int a = 1; a <= count; ++a) {
        if (PartnerOf(free, count, a) != 0) starts.push_back(a);
    }
    if (starts.empty()) return false;
    // A uniform start among the tiles that have a partner: the same choice as drawing any
    // free tile again until one has a partner, without the loop that might never end.
    const int a = starts[DrawIndex(random, static_cast<int>(starts.size())) - 1];
    const int b = PartnerOf(free, count, a);
    HintPair& hint = play.HintPair;
    hint.x1 = free.x[a];
    hint.y1 = free.y[a];
    hint.layer1 = free.layer[a];
    hint.x2 = free.x[b];
    hint.y2 = free.y[b];
    hint.layer2 = free.layer[b];
    hint.shown = kTrue;
    elapsedSeconds += kHintSeconds;
    ++play.HintsUsed;
    return true;
}

}  // namespace kw
