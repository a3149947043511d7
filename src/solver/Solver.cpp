#include "solver/Solver.h"

#include <algorithm>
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

// splitmix64, for the position keys.
uint64_t Mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Positions proven lost: a set of tiles with a key of 64 bits that goes with it (for a
// position, the Zobrist key of the tiles left). An entry is found by its key and matches
// only on both. The table grows by doubling up to a bound of memory; full, a new entry
// takes the place of an old one in its bucket. It only saves work, it never decides
// anything on its own.
class LostTable {
public:
    bool Has(const TileSet& set, uint64_t key) const {
        if (set.Empty()) return false;  // never stored
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < kBucket; ++k) {
            const Entry& e = slots_[(key + k) & mask];
            if (e.key == key && e.set == set) return true;
        }
        return false;
    }
    void Add(const TileSet& set, uint64_t key) {
        if (set.Empty()) return;  // the mark of a free slot
        if (slots_.size() < kMostSlots && (count_ + 1) * 2 > slots_.size()) Grow();
        if (!Place(set, key)) slots_[(key + next_++ % kBucket) & (slots_.size() - 1)] = {set, key};
    }

private:
    struct Entry {
        TileSet set;
        uint64_t key = 0;
    };
    static constexpr std::size_t kBucket = 4;
    static constexpr std::size_t kFirstSlots = 1 << 10;
    static constexpr std::size_t kMostSlots = 1 << 15;  // 1.3 MiB

    bool Place(const TileSet& set, uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < kBucket; ++k) {
            Entry& e = slots_[(key + k) & mask];
            if (!e.set.Empty()) continue;
            e = {set, key};
            ++count_;
            return true;
        }
        return false;
    }
    void Grow() {
        std::vector<Entry> old(slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Entry& e : old) {
            if (!e.set.Empty()) Place(e.set, e.key);
        }
    }

    std::vector<Entry> slots_ = std::vector<Entry>(kFirstSlots);
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

struct Position {
    TileSet left;  // tiles on the board
    TileSet free;  // those of them that are free
    uint64_t key = 0;
    bool newPair = true;  // a class has come down to two or four tiles since the last full check
    // Per class of four tiles left, the ways of pairing them (bits 0..2, see kWays) that
    // are not yet known to lose: what loses in a position loses in every later one.
    std::array<uint8_t, kMostSolverTiles / 2> ways = Everything();
    static std::array<uint8_t, kMostSolverTiles / 2> Everything() {
        std::array<uint8_t, kMostSolverTiles / 2> all;
        all.fill(7);
        return all;
    }
};

// The three ways to pair four tiles t[0..3] of a class.
constexpr int kWays[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};

enum class Outcome { Lost, Open, Won };

struct Move {
    int a, b;
    int score;
};

class Search {
public:
    Search(const SolverBoard& board, const SolverBudget& budget, std::stop_token stop)
        : board_(board), budget_(budget), stop_(std::move(stop)),
          deadline_(std::chrono::steady_clock::now() + budget.time) {
        uint64_t seed = 0x4B57494E54454Cull;
        keys_.resize(board.tiles.size());
        for (uint64_t& k : keys_) k = Mix(seed);
        weight_.assign(board.classes.size(), 0.0);
        links_.resize(board.tiles.size());
        for (std::size_t i = 0; i < board.tiles.size(); ++i) {
            const SolverTile& t = board.tiles[i];
            const auto link = [&](const TileSet& set, uint8_t side) {
                set.ForEach([&](int j) { links_[static_cast<std::size_t>(j)].push_back({static_cast<int16_t>(i), side}); });
            };
            link(t.cover, kCover);
            link(t.left, kLeft);
            link(t.right, kRight);
        }
    }

    // Searches in rounds with a node limit that doubles each round. A round first looks for
    // a winning pairing by local search, then searches the bonds (complete: it may prove the
    // board lost), then the moves with a quarter of the limit (complete too). A little noise
    // in the order of the choices changes from round to round, so that a search that went
    // wrong early is not followed to the end of its subtree. What was proven lost stays
    // proven for every later round, and so do the weights of the classes.
    Verdict Run(std::vector<SolverPair>& line) {
        Position p;
        p.left = board_.all;
        board_.all.ForEach([&](int i) {
            p.key ^= keys_[static_cast<std::size_t>(i)];
            if (board_.IsFree(i, p.left)) p.free.Add(i);
        });
        Position root = p;
        TakeWholeClasses(root);
        if (!PlaysOut(root, Bonds{})) return Verdict::Unwinnable;
        const std::vector<SolverPair> rootLine = line_;
        for (int64_t limit = kFirstRestartNodes;; limit *= 2) {
            line_ = rootLine;
            if (FindPairing(root, limit * kTriesPerNode)) {
                line = line_;
                return Verdict::Winnable;
            }
            if (stopped_) return Verdict::Unknown;
            cut_ = false;
            restartEnd_ = nodes_ + limit;
            Pairing start;
            start.ways.fill(7);
            const Outcome outcome = SearchBonds(root, start);
            if (outcome == Outcome::Won) {
                line = line_;
                return Verdict::Winnable;
            }
            if (stopped_) return Verdict::Unknown;
            if (!cut_ && outcome == Outcome::Lost) return Verdict::Unwinnable;
            cut_ = false;
            restartEnd_ = nodes_ + limit / kMoveShare;
            line_.clear();
            if (Explore(p)) {
                line = line_;
                return Verdict::Winnable;
            }
            if (stopped_) return Verdict::Unknown;
            if (!cut_) return Verdict::Unwinnable;
            ++restarts_;
        }
    }

    int64_t nodes() const { return nodes_; }

    bool RelaxedPlayClears(const TileSet& left, const std::vector<std::pair<int, int>>& bound) {
        Position p;
        p.left = left;
        left.ForEach([&](int i) {
            p.key ^= keys_[static_cast<std::size_t>(i)];
            if (board_.IsFree(i, left)) p.free.Add(i);
        });
        Bonds bonds;
        for (const auto& [a, b] : bound) bonds.Bind(a, b);
        return PlaysOut(p, bonds);
    }

private:
    void Take(Position& p, int a, int b) {
        p.left.Remove(a);
        p.left.Remove(b);
        p.free.Remove(a);
        p.free.Remove(b);
        p.key ^= keys_[static_cast<std::size_t>(a)] ^ keys_[static_cast<std::size_t>(b)];
        const int classLeft = (p.left & board_.classes[static_cast<std::size_t>(Tile(a).match)]).Count();
        if (classLeft == 2 || classLeft == 4) p.newPair = true;
        const TileSet touched = (Blocks(a) | Blocks(b)) & p.left;
        touched.Without(p.free).ForEach([&](int t) {
            if (board_.IsFree(t, p.left)) p.free.Add(t);
        });
        line_.push_back(PairOf(a, b));
    }

    const TileSet& Blocks(int i) const { return board_.tiles[static_cast<std::size_t>(i)].blocks; }
    const SolverTile& Tile(int i) const { return board_.tiles[static_cast<std::size_t>(i)]; }

    SolverPair PairOf(int a, int b) const {
        const SolverTile& s = Tile(a);
        const SolverTile& t = Tile(b);
        return {s.x, s.y, s.layer, t.x, t.y, t.layer};
    }

    // A class whose tiles left are all free goes off whole: the pairs among them can be
    // made in any way, and taking free tiles away never blocks another tile.
    void TakeWholeClasses(Position& p) {
        for (bool again = true; again;) {
            again = false;
            for (const TileSet& cls : board_.classes) {
                const TileSet here = p.left & cls;
                if (TakeAroundIdleTile(p, here)) {
                    again = true;
                    continue;
                }
                if (here.Empty() || !(here.Without(p.free)).Empty() || here.Count() % 2 != 0) continue;
                int first = -1;
                here.ForEach([&](int t) {
                    if (first < 0) {
                        first = t;
                        return;
                    }
                    Take(p, first, t);
                    first = -1;
                });
                again = true;
            }
        }
    }

    // Four tiles of a class left, three of them free, and one of those blocks no tile: the
    // other two can go now. That idle tile stays free and blocks nothing however long it
    // waits, so it can always take the fourth tile's place in a winning line.
    bool TakeAroundIdleTile(Position& p, const TileSet& here) {
        if (here.Count() != 4) return false;
        const TileSet free = here & p.free;
        if (free.Count() != 3) return false;
        int idle = -1;
        free.ForEach([&](int t) {
            if (idle < 0 && !Blocks(t).Meets(p.left)) idle = t;
        });
        if (idle < 0) return false;
        TileSet pair = free;
        pair.Remove(idle);
        int first = -1;
        pair.ForEach([&](int t) {
            if (first < 0) first = t;
            else Take(p, first, t);
        });
        return true;
    }

    // Plainly lost: a tile whose partners left all lie above it, so that each of them has
    // to go before it can; or an odd number left of a class (only a board built so can hold one).
    bool PlainlyLost(const Position& p) const {
        for (const TileSet& cls : board_.classes) {
            const TileSet here = p.left & cls;
            if (here.Empty()) continue;
            if (here.Count() % 2 != 0) return true;
            bool dead = false;
            here.Without(p.free).ForEach([&](int t) {
                TileSet partners = here;
                partners.Remove(t);
                if (partners.Without(Tile(t).above).Empty()) dead = true;
            });
            if (dead) return true;
        }
        return false;
    }

    // Can u and v go together some time: neither lies above the other.
    bool CanPair(int u, int v) const { return !Tile(u).above.Has(v) && !Tile(v).above.Has(u); }
    // Must a tile of (u, v) go before a tile of (w, z)?
    bool Before(int u, int v, int w, int z) const {
        const TileSet later = Tile(w).above | Tile(z).above;
        return later.Has(u) || later.Has(v);
    }

    // The tiles bound to go together, each with its partner.
    struct Bonds {
        TileSet fixed;
        int16_t partner[kMostSolverTiles];
        void Bind(int a, int b) {
            fixed.Add(a);
            fixed.Add(b);
            partner[a] = static_cast<int16_t>(b);
            partner[b] = static_cast<int16_t>(a);
        }
    };
    // Four tiles of a class, in ascending order, with more than one way of pairing them left.
    struct Open {
        std::size_t cls;
        int t[4];
    };
    static void BindWay(Bonds& bonds, const int t[4], int w) {
        bonds.Bind(t[kWays[w][0]], t[kWays[w][1]]);
        bonds.Bind(t[kWays[w][2]], t[kWays[w][3]]);
    }

    // The ways of pairing four tiles that can be played at all: no pair with one tile above
    // the other, and not each pair having to go before the other.
    uint8_t Playable(const int t[4]) const {
        uint8_t mask = 0;
        for (int w = 0; w < 3; ++w) {
            const int a = t[kWays[w][0]], b = t[kWays[w][1]], c = t[kWays[w][2]], d = t[kWays[w][3]];
            if (!CanPair(a, b) || !CanPair(c, d)) continue;
            if (Before(a, b, c, d) && Before(c, d, a, b)) continue;
            mask = static_cast<uint8_t>(mask | 1 << w);
        }
        return mask;
    }

    // The check of a position of the search over moves. Bound are the last two of a class
    // and the pairs of the only way four tiles of a class can still be paired; when the
    // relaxed play leaves tiles, the position is lost. Then a guess binding every tile:
    // when it plays out, that is a winning line. Four tiles with more ways are tried one
    // way at a time until one plays out; a way that does not is struck off for this
    // position and every later one. No way left: lost.
    Outcome Check(Position& p) {
        Bonds bonds;
        Open open[kMostSolverTiles / 4];
        int opens = 0;
        for (std::size_t c = 0; c < board_.classes.size(); ++c) {
            const TileSet here = p.left & board_.classes[c];
            const int count = here.Count();
            if (count == 2) {
                int a = -1, b = -1;
                here.ForEach([&](int t) { (a < 0 ? a : b) = t; });
                bonds.Bind(a, b);
            } else if (count == 4) {
                Open& o = open[opens];
                int n = 0;
                here.ForEach([&](int t) { o.t[n++] = t; });
                uint8_t mask = Playable(o.t);
                if (c < p.ways.size()) mask = p.ways[c] &= mask;
                if (mask == 0) return Outcome::Lost;
                if (std::has_single_bit(mask)) {
                    BindWay(bonds, o.t, std::countr_zero(mask));
                } else {
                    o.cls = c;
                    ++opens;
                }
            }
        }
        uint16_t freedAt[kMostSolverTiles];
        if (!PlaysOut(p, bonds, freedAt)) return Outcome::Lost;
        if (Wins(p, Guess(p, bonds, freedAt))) return Outcome::Won;
        for (int k = 0; k < opens; ++k) {
            const Open& o = open[k];
            uint8_t mask = o.cls < p.ways.size() ? p.ways[o.cls] : Playable(o.t);
            for (int w = 0; w < 3; ++w) {
                if (!(mask >> w & 1)) continue;
                BindWay(bonds, o.t, w);
                const bool out = PlaysOut(p, bonds);
                for (int i : o.t) bonds.fixed.Remove(i);
                if (out) break;
                mask = static_cast<uint8_t>(mask & ~(1 << w));
            }
            if (o.cls < p.ways.size()) p.ways[o.cls] = mask;
            if (mask == 0) return Outcome::Lost;
            if (std::has_single_bit(mask)) BindWay(bonds, o.t, std::countr_zero(mask));
        }
        return Outcome::Open;
    }

    // Whether the bonds, binding every tile, play out: then their play is a winning line.
    bool Wins(const Position& p, const Bonds& bonds) {
        if (!p.left.Without(bonds.fixed).Empty()) return false;
        const std::size_t depth = line_.size();
        if (PlaysOut(p, bonds, nullptr, &line_)) return true;
        line_.resize(depth);
        return false;
    }

    // Every tile bound: the classes not bound yet paired in the order in which the relaxed
    // play freed their tiles, four tiles by the way still open that frees both pairs
    // soonest. Played out, such bonds are moves of the game itself.
    Bonds Guess(const Position& p, const Bonds& bound, const uint16_t freedAt[]) const {
        Bonds bonds = bound;
        for (std::size_t c = 0; c < board_.classes.size(); ++c) {
            const TileSet here = (p.left & board_.classes[c]).Without(bonds.fixed);
            if (here.Empty()) continue;
            int t[kMostSolverTiles], n = 0;
            here.ForEach([&](int i) { t[n++] = i; });
            if (n == 4 && c < p.ways.size()) {
                int best = -1, soonest = 0;
                for (int w = 0; w < 3; ++w) {
                    if (!(p.ways[c] >> w & 1)) continue;
                    const int* k = kWays[w];
                    const int at = std::max(freedAt[t[k[0]]], freedAt[t[k[1]]]) + std::max(freedAt[t[k[2]]], freedAt[t[k[3]]]);
                    if (best < 0 || at < soonest) best = w, soonest = at;
                }
                if (best >= 0) BindWay(bonds, t, best);
                continue;
            }
            std::sort(t, t + n, [&](int a, int b) { return freedAt[a] < freedAt[b]; });
            for (int i = 0; i + 1 < n; i += 2) bonds.Bind(t[i], t[i + 1]);
        }
        return bonds;
    }

    // The relaxed play: a bound tile goes with its partner once both are free, a tile not
    // bound once one more tile of its class that is not bound either is free or gone.
    // Whatever a real game that keeps the bonds takes away, this play can take away too,
    // and taking away more never blocks a tile; so when it leaves tiles on the board, no
    // winning line keeps the bonds. With every tile bound it is the game itself, and line
    // gets its pairs. Each tile is looked at when it becomes free (freedAt: the order of
    // that), each removal looks at the tiles it may free; what the play leaves (rest) does
    // not hang on the order in which it takes tiles away.
    bool PlaysOut(const Position& p, const Bonds& bonds, uint16_t freedAt[] = nullptr,
                  std::vector<SolverPair>* line = nullptr, TileSet* rest = nullptr) const {
        const std::vector<Blockers>& start = BlockersOf(p);
        Blockers count[kMostSolverTiles];
        std::copy(start.begin(), start.end(), count);
        TileSet on = p.left, free = p.free;
        uint16_t reached[kMostSolverTiles];  // per class: its tiles free or gone
        std::fill(reached, reached + board_.classes.size(), uint16_t{0});
        int waiting[kMostSolverTiles];  // in the order they became free
        int first = 0, last = 0;
        const auto freed = [&](int t) {
            if (freedAt) freedAt[t] = static_cast<uint16_t>(last);
            waiting[last++] = t;
        };
        free.ForEach(freed);
        const auto take = [&](int t) {
            on.Remove(t);
            for (const Link& link : links_[static_cast<std::size_t>(t)]) {
                Blockers& b = count[link.tile];
                --b.side[link.side];
                if (free.Has(link.tile) || !on.Has(link.tile) || !FreeBy(link.tile, b)) continue;
                free.Add(link.tile);
                freed(link.tile);
            }
        };
        while (first < last) {
            const int t = waiting[first++];
            if (!on.Has(t)) continue;
            if (bonds.fixed.Has(t)) {
                const int u = bonds.partner[t];
                if (free.Has(u) && on.Has(u)) {
                    if (line) line->push_back(PairOf(t, u));
                    take(t);
                    take(u);
                }
                continue;
            }
            const int match = Tile(t).match;
            if (++reached[match] < 2) continue;
            (free & on & board_.classes[static_cast<std::size_t>(match)]).Without(bonds.fixed).ForEach(take);
        }
        if (freedAt) on.ForEach([&](int t) { freedAt[t] = static_cast<uint16_t>(last); });
        if (rest) *rest = on;
        return on.Empty();
    }

    // How many tiles of a position lie on a tile, touch its left and touch its right.
    struct Blockers {
        uint8_t side[3] = {0, 0, 0};
    };
    // A tile whose freedom hangs on another: on which side of it the other lies.
    struct Link {
        int16_t tile;
        uint8_t side;  // 0 on it, 1 at its left, 2 at its right
    };
    enum : uint8_t { kCover, kLeft, kRight };

    bool FreeBy(int i, const Blockers& b) const {
        const SolverTile& t = Tile(i);
        if (t.never || b.side[kCover] != 0) return false;
        return t.leftOpen || t.rightOpen || (!t.leftWall && b.side[kLeft] == 0) || (!t.rightWall && b.side[kRight] == 0);
    }

    // The counts of the position, kept for the plays of the same position.
    const std::vector<Blockers>& BlockersOf(const Position& p) const {
        if (countedKey_ == p.key && counted_ == p.left) return counts_;
        counts_.assign(board_.tiles.size(), Blockers{});
        p.left.ForEach([&](int t) {
            for (const Link& link : links_[static_cast<std::size_t>(t)]) {
                if (p.left.Has(link.tile)) ++counts_[static_cast<std::size_t>(link.tile)].side[link.side];
            }
        });
        countedKey_ = p.key;
        counted_ = p.left;
        return counts_;
    }

    // Looks for bonds of every tile that play out, by small changes to the guess: a tile
    // the play leaves on the board trades partners with another pair of its class. A change
    // is kept when the play clears no fewer tiles, and now and then when it clears fewer.
    bool FindPairing(const Position& p, int64_t tries) {
        uint16_t freedAt[kMostSolverTiles];
        Bonds bonds;
        PlaysOut(p, bonds, freedAt);
        bonds = Guess(p, bonds, freedAt);
        if (!p.left.Without(bonds.fixed).Empty()) return false;
        TileSet rest;
        PlaysOut(p, bonds, nullptr, nullptr, &rest);
        int stuck = rest.Count();
        uint64_t state = keys_.empty() ? 1 : keys_[0] + static_cast<uint64_t>(restarts_);
        int tiles[kMostSolverTiles];
        for (int64_t n = 0; n < tries && stuck > 0; ++n) {
            if ((++nodes_ & 255) == 1 && Exhausted()) {
                stopped_ = true;
                return false;
            }
            int count = 0;
            rest.ForEach([&](int t) {
                if (board_.IsFree(t, rest)) tiles[count++] = t;
            });
            if (count == 0) rest.ForEach([&](int t) { tiles[count++] = t; });
            const int t = tiles[Mix(state) % static_cast<uint64_t>(count)];
            const int u = bonds.partner[t];
            count = 0;
            (p.left & board_.classes[static_cast<std::size_t>(Tile(t).match)]).ForEach([&](int v) {
                if (v != t && v != u && (!rest.Has(v) || board_.IsFree(v, rest))) tiles[count++] = v;
            });
            if (count == 0) {
                (p.left & board_.classes[static_cast<std::size_t>(Tile(t).match)]).ForEach([&](int v) {
                    if (v != t && v != u) tiles[count++] = v;
                });
            }
            if (count == 0) continue;
            const int v = tiles[Mix(state) % static_cast<uint64_t>(count)];
            const int w = bonds.partner[v];
            if (!CanPair(t, v) || !CanPair(u, w)) continue;
            bonds.Bind(t, v);
            bonds.Bind(u, w);
            TileSet after;
            PlaysOut(p, bonds, nullptr, nullptr, &after);
            const int left = after.Count();
            if (left <= stuck || Mix(state) % 32 == 0) {
                rest = after;
                stuck = left;
            } else {
                bonds.Bind(t, u);
                bonds.Bind(v, w);
            }
        }
        return stuck == 0 && Wins(p, bonds);
    }

    // A node of the search over pairings: the bonds made so far and, per class with four
    // tiles not bound, the ways of pairing them not yet known to lose.
    struct Pairing {
        Bonds bonds;
        std::array<uint8_t, kMostSolverTiles / 2> ways;
    };

    // The board is won exactly when its tiles can be bound in pairs of a class, no tile of
    // a pair above the other, so that the bonds play out: a winning line binds them so, and
    // bonds that play out are played as a winning line. This searches the bonds: class by
    // class, the ways to pair the tiles left unbound, each node first binding what is forced
    // and striking the ways the relaxed play shows to lose. Open: the budget ran out.
    Outcome SearchBonds(const Position& p, Pairing node) {
        if (OutOfBudget()) return Outcome::Open;
        Open open[kMostSolverTiles / 4];
        int opens = 0;
        int wide = -1;  // a class with more than four tiles unbound
        uint16_t freedAt[kMostSolverTiles];
        for (bool again = true; again;) {
            again = false;
            opens = 0;
            wide = -1;
            for (std::size_t c = 0; c < board_.classes.size(); ++c) {
                const TileSet here = (p.left & board_.classes[c]).Without(node.bonds.fixed);
                if (here.Empty()) continue;
                int t[kMostSolverTiles], n = 0;
                here.ForEach([&](int i) { t[n++] = i; });
                if (n % 2 != 0) return Outcome::Lost;
                if (n == 2) {
                    if (!CanPair(t[0], t[1])) return Outcome::Lost;
                    node.bonds.Bind(t[0], t[1]);
                } else if (n == 4) {
                    Open& o = open[opens];
                    std::copy(t, t + 4, o.t);
                    uint8_t mask = Playable(o.t);
                    if (c < node.ways.size()) mask = node.ways[c] &= mask;
                    if (mask == 0) return Outcome::Lost;
                    if (std::has_single_bit(mask)) {
                        BindWay(node.bonds, o.t, std::countr_zero(mask));
                    } else {
                        o.cls = c;
                        ++opens;
                    }
                } else if (wide < 0) {
                    wide = static_cast<int>(c);
                }
            }
            if (!Plays(p, node.bonds, freedAt)) return Outcome::Lost;
            if (opens == 0 && wide < 0) return Wins(p, node.bonds) ? Outcome::Won : Outcome::Lost;
            for (int k = 0; k < opens; ++k) {
                const Open& o = open[k];
                uint8_t mask = o.cls < node.ways.size() ? node.ways[o.cls] : Playable(o.t);
                for (int w = 0; w < 3; ++w) {
                    if (!(mask >> w & 1)) continue;
                    BindWay(node.bonds, o.t, w);
                    ++nodes_;
                    const bool out = Plays(p, node.bonds, nullptr);
                    for (int i : o.t) node.bonds.fixed.Remove(i);
                    if (out) break;
                    mask = static_cast<uint8_t>(mask & ~(1 << w));
                }
                if (o.cls < node.ways.size()) node.ways[o.cls] = mask;
                if (mask == 0) return Outcome::Lost;
                if (std::has_single_bit(mask)) again = true;
            }
            if (wide >= 0 && !again) {
                // The partners of the first unbound tile of the wide class that play out.
                int t[kMostSolverTiles], n = 0, kept = -1, survivors = 0;
                (p.left & board_.classes[static_cast<std::size_t>(wide)]).Without(node.bonds.fixed).ForEach([&](int v) { t[n++] = v; });
                for (int i = 1; i < n; ++i) {
                    if (!CanPair(t[0], t[i])) continue;
                    node.bonds.Bind(t[0], t[i]);
                    ++nodes_;
                    const bool out = Plays(p, node.bonds, nullptr);
                    node.bonds.fixed.Remove(t[0]);
                    node.bonds.fixed.Remove(t[i]);
                    if (out) ++survivors, kept = t[i];
                    if (survivors > 1) break;
                }
                if (survivors == 0) return Outcome::Lost;
                if (survivors == 1) {
                    node.bonds.Bind(t[0], kept);
                    if (static_cast<std::size_t>(wide) < node.ways.size()) node.ways[static_cast<std::size_t>(wide)] = 7;
                    again = true;
                }
            }
        }
        const uint64_t key = KeyOf(node.bonds);
        if (lostBonds_.Has(node.bonds.fixed, key)) return Outcome::Lost;
        const Outcome outcome = Branch(p, node, open, opens, wide, freedAt);
        if (outcome == Outcome::Lost) lostBonds_.Add(node.bonds.fixed, key);
        return outcome;
    }

    // The relaxed play of the search over bonds. The classes of the tiles a play leaves
    // on the board gain weight, so that the search binds first what keeps losing.
    bool Plays(const Position& p, const Bonds& bonds, uint16_t freedAt[]) {
        TileSet rest;
        if (PlaysOut(p, bonds, freedAt, nullptr, &rest)) return true;
        rest.ForEach([&](int t) {
            if (board_.IsFree(t, rest)) weight_[static_cast<std::size_t>(Tile(t).match)] += gain_;
        });
        gain_ *= 1.3;
        if (gain_ > 1e100) {
            for (double& w : weight_) w *= 1e-100;
            gain_ *= 1e-100;
        }
        return false;
    }

    // A key of the pairs bound, for the table of bonds that lose.
    uint64_t KeyOf(const Bonds& bonds) const {
        uint64_t key = 0;
        bonds.fixed.ForEach([&](int t) {
            const int u = bonds.partner[t];
            if (t < u) key += keys_[static_cast<std::size_t>(t)] * (keys_[static_cast<std::size_t>(u)] | 1);
        });
        return key;
    }

    Outcome Branch(const Position& p, const Pairing& node, const Open* open, int opens, int wide,
                   const uint16_t freedAt[]) {
        bool cut = false;
        double heaviest = -1;
        for (int k = 0; k < opens; ++k) heaviest = std::max(heaviest, weight_[open[k].cls]);
        if (opens > 0 && (wide < 0 || weight_[static_cast<std::size_t>(wide)] <= heaviest)) {
            // The class whose tiles the relaxed play frees last, its ways soonest first.
            int pick = 0;
            double best = -1;
            for (int k = 0; k < opens; ++k) {
                int at = 0;
                for (int i : open[k].t) at = std::max(at, static_cast<int>(freedAt[i]));
                const double score = weight_[open[k].cls] * 1024 + at;
                if (score > best) pick = k, best = score;
            }
            const Open& o = open[pick];
            const uint8_t mask = o.cls < node.ways.size() ? node.ways[o.cls] : Playable(o.t);
            int order[3], n = 0, cost[3] = {0, 0, 0};
            for (int w = 0; w < 3; ++w) {
                if (!(mask >> w & 1)) continue;
                const int* k = kWays[w];
                cost[w] = std::max(freedAt[o.t[k[0]]], freedAt[o.t[k[1]]]) + std::max(freedAt[o.t[k[2]]], freedAt[o.t[k[3]]]) + Noise(o.t[k[0]], o.t[k[1]]);
                order[n++] = w;
            }
            for (int i = 1; i < n; ++i) {
                for (int j = i; j > 0 && cost[order[j]] < cost[order[j - 1]]; --j) std::swap(order[j], order[j - 1]);
            }
            for (int i = 0; i < n; ++i) {
                Pairing child = node;
                BindWay(child.bonds, o.t, order[i]);
                const Outcome outcome = SearchBonds(p, child);
                if (outcome == Outcome::Won) return outcome;
                if (outcome == Outcome::Open) cut = true;
                if (Cut()) return Outcome::Open;
            }
        } else {
            // More than four tiles of a class unbound: the partners of the first of them.
            const std::size_t c = static_cast<std::size_t>(wide);
            int t[kMostSolverTiles], n = 0;
            (p.left & board_.classes[c]).Without(node.bonds.fixed).ForEach([&](int v) { t[n++] = v; });
            for (int i = 1; i < n; ++i) {
                if (!CanPair(t[0], t[i])) continue;
                Pairing child = node;
                child.bonds.Bind(t[0], t[i]);
                if (c < child.ways.size()) child.ways[c] = 7;
                const Outcome outcome = SearchBonds(p, child);
                if (outcome == Outcome::Won) return outcome;
                if (outcome == Outcome::Open) cut = true;
                if (Cut()) return Outcome::Open;
            }
        }
        return cut || Cut() ? Outcome::Open : Outcome::Lost;
    }

    bool OutOfBudget() {
        if (stopped_ || cut_) return true;
        if (nodes_ >= restartEnd_) {
            cut_ = true;
            return true;
        }
        if ((++nodes_ & 255) == 1 && Exhausted()) stopped_ = true;
        return stopped_;
    }
    bool Exhausted() const {
        return nodes_ >= budget_.nodes || stop_.stop_requested() || std::chrono::steady_clock::now() >= deadline_;
    }
    bool Cut() const { return stopped_ || cut_; }

    // How many tiles the removal of a and b makes free.
    int Freed(const Position& p, int a, int b) const {
        TileSet on = p.left;
        on.Remove(a);
        on.Remove(b);
        int freed = 0;
        ((Blocks(a) | Blocks(b)) & on).Without(p.free).ForEach([&](int t) {
            if (board_.IsFree(t, on)) ++freed;
        });
        return freed;
    }

    // Nothing in the first search; after that a few points, fixed per move and search.
    int Noise(int a, int b) const {
        if (restarts_ == 0) return 0;
        uint64_t state = restarts_ * 0x9E3779B97F4A7C15ull ^ keys_[static_cast<std::size_t>(a)] ^ (keys_[static_cast<std::size_t>(b)] << 1);
        return static_cast<int>(Mix(state) % 64);
    }

    // The moves of a position, best first, into the buffer of its depth.
    void Moves(const Position& p, std::vector<Move>& moves) const {
        moves.clear();
        // A free tile that blocks nothing stays so to the end: one such tile of a class
        // stands for all of them, and a pair of two of them frees nothing and can always
        // wait until its class goes off whole.
        int tiles[kMostSolverTiles];
        for (const TileSet& cls : board_.classes) {
            const TileSet free = p.free & cls;
            int n = 0, idle = -1;
            free.ForEach([&](int t) {
                if (Blocks(t).Meets(p.left)) tiles[n++] = t;
                else if (idle < 0) idle = t;
            });
            if (idle >= 0) tiles[n++] = idle;
            if (n < 2) continue;
            const int left = (p.left & cls).Count();
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    if (tiles[j] == idle && tiles[i] == idle) continue;
                    moves.push_back({tiles[i], tiles[j], Freed(p, tiles[i], tiles[j]) * 8 - left + Noise(tiles[i], tiles[j])});
                }
            }
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& m, const Move& n) { return m.score > n.score; });
    }

    bool Explore(Position p) {
        const std::size_t depth = line_.size();
        TakeWholeClasses(p);
        if (p.left.Empty()) return true;
        if (OutOfBudget()) return Back(depth);
        if (lost_.Has(p.left, p.key) || PlainlyLost(p)) return Back(depth);
        // A board that passed the full check keeps passing it until a class comes down to
        // two or four tiles: what cleared it then clears it without the pairs taken since.
        if (p.newPair) {
            const Outcome outcome = Check(p);
            if (outcome == Outcome::Lost) return Back(depth);
            if (outcome == Outcome::Won) return true;
        }
        p.newPair = false;
        const std::size_t reduced = line_.size();
        if (buffers_.size() <= reduced) buffers_.resize(reduced + 1);
        std::vector<Move> moves = std::move(buffers_[reduced]);
        Moves(p, moves);
        const bool won = TryMoves(p, moves, depth, reduced);
        buffers_[reduced] = std::move(moves);
        return won;
    }

    bool TryMoves(const Position& p, const std::vector<Move>& moves, std::size_t depth, std::size_t reduced) {
        for (const Move& m : moves) {
            Position next = p;
            Take(next, m.a, m.b);
            if (Explore(next)) return true;
            if (Cut()) return Back(depth);
            line_.resize(reduced);
        }
        lost_.Add(p.left, p.key);
        return Back(depth);
    }

    bool Back(std::size_t depth) {
        line_.resize(depth);
        return false;
    }

    const SolverBoard& board_;
    SolverBudget budget_;
    std::stop_token stop_;
    std::chrono::steady_clock::time_point deadline_;
    std::vector<uint64_t> keys_;
    LostTable lost_;
    LostTable lostBonds_;
    std::vector<double> weight_;  // per class, how often it was left on the board
    double gain_ = 1;
    std::vector<std::vector<Link>> links_;  // per tile, the tiles whose freedom hangs on it
    mutable std::vector<Blockers> counts_;
    mutable TileSet counted_;
    mutable uint64_t countedKey_ = 0;
  // bonds of the tiles after the first reductions that lose
    std::vector<SolverPair> line_;
    std::vector<std::vector<Move>> buffers_;  // the moves of each depth, kept for reuse
    int64_t nodes_ = 0;
    bool stopped_ = false;
    bool cut_ = false;  // this search reached its node limit
    int64_t restartEnd_ = 0;
    uint64_t restarts_ = 0;
    static constexpr int64_t kFirstRestartNodes = 100;
    static constexpr int64_t kTriesPerNode = 4;  // tries of the pairing search per node of a round
    static constexpr int64_t kMoveShare = 4;     // the search over moves gets 1/4 of the nodes
};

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

bool RelaxedPlayClears(const SolverBoard& board, const TileSet& left, const std::vector<std::pair<int, int>>& bound) {
    return Search(board, {}, {}).RelaxedPlayClears(left, bound);
}

SolveResult Solve(const Grid& cells, const CodeGrid& codes, const SolverBudget& budget, std::stop_token stop) {
    SolveResult result;
    const SolverBoard board = ReadSolverBoard(cells, codes);
    if (board.tooLarge) return result;
    if (board.unmatched) {
        result.verdict = Verdict::Unwinnable;
        return result;
    }
    for (const SolverTile& t : board.tiles) {
        if (t.never) {
            result.verdict = Verdict::Unwinnable;
            return result;
        }
    }
    Search search(board, budget, std::move(stop));
    result.verdict = search.Run(result.pairs);
    result.nodes = search.nodes();
    return result;
}

}  // namespace kw
