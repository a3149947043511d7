#include "board/Play.h"

namespace kw {

void FreeTileList::Reset() {
    code.resize(1);
    x.resize(1);
    y.resize(1);
    layer.resize(1);
}

void FreeTileList::Append(const TileCode& c, int16_t tx, int16_t ty, int16_t tz) {
    code.push_back(c);
    x.push_back(tx);
    y.push_back(ty);
    layer.push_back(tz);
}

}  // namespace kw
