#include "solver/SolverBoard.h"

#include <map>

#include "board/Rules.h"

namespace kw {

namespace {

bool IsAnchor(int x, int y) {
    return x >= kFirstAnchorColumn && x <= kLastAnchorColumn && y >= kFirstAnchorRow && y <= kLastAnchorRow;
}

// One blocking cell as the free-tile rule inspects it: a tile joins the set, any other
// occupied cell blocks for good.
void Inspect(const Grid& cells, const std::map<int, int>& tileAt, int x, int y, int layer, TileSet& set,
             bool& wall) {
    const int16_t value = cells.at(x, y, layer);
    if (value <= 0) return;
    const auto it = tileAt.find(CellIndex(x, y, layer));
    if (it != tileAt.end()) set.Add(it->second);
    else wall = true;
}

void ReadBlockers(const Grid& cells, const std::map<int, int>& tileAt, SolverTile& t) {
    const int x = t.x, y = t.y, layer = t.layer;
    if (!IsAnchor(x, y)) {
        t.never = true;
        return;
    }
    for (int dy = -1; dy <= 1; ++dy) {
        if (layer < kTopLayer) {
            Inspect(cells, tileAt, x, y + dy, layer + 1, t.cover, t.never);
            if (x != kFirstAnchorColumn) Inspect(cells, tileAt, x - 1, y + dy, layer + 1, t.cover, t.never);
            if (x != kLastAnchorColumn) Inspect(cells, tileAt, x + 1, y + dy, layer + 1, t.cover, t.never);
        }
        if (x != kFirstAnchorColumn) Inspect(cells, tileAt, x - 2, y + dy, layer, t.left, t.leftWall);
        if (x != kLastAnchorColumn) Inspect(cells, tileAt, x + 2, y + dy, layer, t.right, t.rightWall);
    }
    t.leftOpen = x == kFirstAnchorColumn;
    t.rightOpen = x == kLastAnchorColumn;
    const bool leftFreeable = t.leftOpen || !t.leftWall;
    const bool rightFreeable = t.rightOpen || !t.rightWall;
    if (!leftFreeable && !rightFreeable) t.never = true;
}

// The tiles of one match class share a number; a tile whose code matches nothing gets none.
int MatchClassOf(const TileCode& code, std::vector<TileCode>& representatives) {
    for (std::size_t c = 0; c < representatives.size(); ++c) {
        if (TilesMatch(representatives[c], code)) return static_cast<int>(c);
    }
    if (!TilesMatch(code, code)) return -1;
    representatives.push_back(code);
    return static_cast<int>(representatives.size()) - 1;
}

}  // namespace

SolverBoard ReadSolverBoard(const Grid& cells, const CodeGrid& codes) {
    SolverBoard board;
    std::map<int, int> tileAt;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = 0; y < kGridRows; ++y) {
            for (int x = 0; x < kGridColumns; ++x) {
                if (cells.at(x, y, layer) != 1) continue;
                if (board.tiles.size() >= kMostSolverTiles) {
                    board.tooLarge = true;
                    return board;
                }
                tileAt[CellIndex(x, y, layer)] = static_cast<int>(board.tiles.size());
                SolverTile t;
                t.x = static_cast<int16_t>(x);
                t.y = static_cast<int16_t>(y);
                t.layer = static_cast<int16_t>(layer);
                board.tiles.push_back(t);
            }
        }
    }
    std::vector<TileCode> representatives;
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        SolverTile& t = board.tiles[i];
        ReadBlockers(cells, tileAt, t);
        board.all.Add(static_cast<int>(i));
        t.match = MatchClassOf(codes.at(t.x, t.y, t.layer), representatives);
        if (t.match < 0) {
            board.unmatched = true;
            continue;
        }
        if (static_cast<std::size_t>(t.match) >= board.classes.size()) board.classes.resize(static_cast<std::size_t>(t.match) + 1);
        board.classes[static_cast<std::size_t>(t.match)].Add(static_cast<int>(i));
    }
    // What covers a tile lies one layer up; from the top down, each tile's closure is ready
    // before the tiles under it need it.
    for (std::size_t i = board.tiles.size(); i-- > 0;) {
        SolverTile& t = board.tiles[i];
        t.above = t.cover;
        t.cover.ForEach([&](int c) { t.above = t.above | board.tiles[static_cast<std::size_t>(c)].above; });
    }
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        const SolverTile& t = board.tiles[i];
        (t.cover | t.left | t.right).ForEach([&](int j) { board.tiles[static_cast<std::size_t>(j)].blocks.Add(static_cast<int>(i)); });
    }
    return board;
}

}  // namespace kw
