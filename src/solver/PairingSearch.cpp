#include "solver/PairingSearch.h"

#include <algorithm>
#include <bit>

namespace kw {

// The helpers of one search are inline, so that the compiler may fold them into its loops.

// Can u and v go together some time: neither lies above the other.
inline bool PairingSearch::CanPair(int u, int v) const { return !board_.Tile(u).above.Has(v) && !board_.Tile(v).above.Has(u); }

// Must a tile of (u, v) go before a tile of (w, z)?
inline bool PairingSearch::Before(int u, int v, int w, int z) const {
    const TileSet later = board_.Tile(w).above | board_.Tile(z).above;
    return later.Has(u) || later.Has(v);
}

// The ways of pairing four tiles that can be played at all: no pair with one tile above
// the other, and not each pair having to go before the other.
inline uint8_t PairingSearch::Playable(const int t[4]) const {
    uint8_t mask = 0;
    for (int w = 0; w < 3; ++w) {
        const int a = t[kWays[w][0]], b = t[kWays[w][1]], c = t[kWays[w][2]], d = t[kWays[w][3]];
        if (!CanPair(a, b) || !CanPair(c, d)) continue;
        if (Before(a, b, c, d) && Before(c, d, a, b)) continue;
        mask = static_cast<uint8_t>(mask | 1 << w);
    }
    return mask;
}

// Whether the bonds, binding every tile, play out: then their play is a winning line.
inline bool PairingSearch::Wins(const Position& p, const Bonds& bonds) {
    if (!p.left.Without(bonds.fixed).Empty()) return false;
    const std::size_t depth = s_.line.size();
    if (play_.PlaysOut(p, bonds, nullptr, &s_.line)) return true;
    s_.line.resize(depth);
    return false;
}

// Every tile bound: the classes not bound yet paired in the order in which the relaxed
// play freed their tiles, four tiles by the way still open that frees both pairs
// soonest. Played out, such bonds are moves of the game itself.
Bonds PairingSearch::Guess(const Position& p, const Bonds& bound, const uint16_t freedAt[]) const {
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

bool PairingSearch::FindPairing(const Position& p, int64_t tries) {
    uint16_t freedAt[kMostSolverTiles];
    Bonds bonds;
    if (deepestBound_ >= 0) bonds = deepest_;
    play_.PlaysOut(p, bonds, freedAt);
    bonds = Guess(p, bonds, freedAt);
    if (!p.left.Without(bonds.fixed).Empty()) return false;
    TileSet rest, restFree;
    play_.PlaysOut(p, bonds, nullptr, nullptr, &rest, nullptr, &restFree);
    int stuck = rest.Count();
    saved_ = bonds;
    savedLeft_ = stuck;
    uint64_t state = s_.keys.empty() ? 1 : s_.keys[0] + static_cast<uint64_t>(s_.round);
    int tiles[kMostSolverTiles];
    for (int64_t n = 0; n < tries && stuck > 0; ++n) {
        if (s_.Step()) return false;
        int count = 0;
        restFree.ForEach([&](int t) { tiles[count++] = t; });
        if (count == 0) rest.ForEach([&](int t) { tiles[count++] = t; });
        const int t = tiles[Mix(state) % static_cast<uint64_t>(count)];
        const int u = bonds.partner[t];
        count = 0;
        (p.left & board_.classes[static_cast<std::size_t>(board_.Tile(t).match)]).ForEach([&](int v) {
            if (v != t && v != u && (!rest.Has(v) || restFree.Has(v))) tiles[count++] = v;
        });
        if (count == 0) {
            (p.left & board_.classes[static_cast<std::size_t>(board_.Tile(t).match)]).ForEach([&](int v) {
                if (v != t && v != u) tiles[count++] = v;
            });
        }
        if (count == 0) continue;
        const int v = tiles[Mix(state) % static_cast<uint64_t>(count)];
        const int w = bonds.partner[v];
        if (!CanPair(t, v) || !CanPair(u, w)) continue;
        bonds.Bind(t, v);
        bonds.Bind(u, w);
        TileSet after, afterFree;
        play_.PlaysOut(p, bonds, nullptr, nullptr, &after, nullptr, &afterFree);
        const int left = after.Count();
        if (left <= stuck || Mix(state) % 32 == 0) {
            rest = after;
            restFree = afterFree;
            stuck = left;
            if (left < savedLeft_) saved_ = bonds, savedLeft_ = left;
        } else {
            bonds.Bind(t, u);
            bonds.Bind(v, w);
        }
    }
    return stuck == 0 && Wins(p, bonds);
}

// One node: binds what is forced and strikes the ways that lose until nothing changes,
// then branches on an open class; bonds that lose go into the table. Lost, why holds the
// choices above the node that the loss hangs on: with those, every binding below loses too.
Outcome PairingSearch::SearchNode(const Position& p, Pairing node, int depth, Levels& why) {
    if (s_.OutOfBudget()) return Outcome::Open;
    Open open[kMostSolverTiles / 4];
    int opens = 0;
    int wide = -1;  // a class with more than four tiles unbound, the one to branch on
    // The classes with more than four tiles unbound whose partners are tried: the first, and
    // in the last round all of them.
    int wides[kMostSolverTiles / 6], wideCount = 0;
    uint16_t freedAt[kMostSolverTiles];
    // The long last round tries every way of each open class, the short ones stop at the
    // first way that plays out.
    const bool everyWay = s_.LastRound();
    for (bool again = true; again;) {
        again = false;
        opens = 0;
        wide = -1;
        wideCount = 0;
        marks_.Clear();
        for (std::size_t c = 0; c < board_.classes.size(); ++c) {
            const TileSet here = (p.left & board_.classes[c]).Without(node.bonds.fixed);
            if (here.Empty()) continue;
            int t[kMostSolverTiles], n = 0;
            here.ForEach([&](int i) { t[n++] = i; });
            if (n % 2 != 0 || (n == 2 && !CanPair(t[0], t[1]))) {
                why = HangsOf(node, c);
                return Outcome::Lost;
            }
            if (n == 2) {
                node.bonds.Bind(t[0], t[1]);
            } else if (n == 4) {
                Open& o = open[opens];
                std::copy(t, t + 4, o.t);
                uint8_t mask = Playable(o.t);
                if (c < node.ways.size()) mask = node.ways[c] &= mask;
                if (mask == 0) {
                    why = HangsOf(node, c) | StruckOf(node, c);
                    return Outcome::Lost;
                }
                if (std::has_single_bit(mask)) {
                    BindWay(node.bonds, o.t, std::countr_zero(mask));
                    if (c < node.hangs.size()) node.hangs[c] |= node.struck[c];
                } else {
                    o.cls = c;
                    ++opens;
                    marks_.Ask(static_cast<int>(c));
                }
            } else {
                if (wide < 0) wide = static_cast<int>(c);
                if (wide == static_cast<int>(c) || everyWay) {
                    wides[wideCount++] = static_cast<int>(c);
                    marks_.Ask(static_cast<int>(c));
                }
            }
        }
        uint8_t barred[kMostSolverTiles / 4];
        Levels barredWhy[kMostSolverTiles / 4][3];
        if (Refuted(node, open, opens, barred, barredWhy, why)) return Outcome::Lost;
        if (!Plays(p, node, node.bonds, why, freedAt, &marks_)) return Outcome::Lost;
        if (const int bound = node.bonds.fixed.Count(); bound > deepestBound_) deepest_ = node.bonds, deepestBound_ = bound;
        if (opens == 0 && wide < 0) {
            if (Wins(p, node.bonds)) return Outcome::Won;
            why = kEveryLevel;
            return Outcome::Lost;
        }
        for (int k = 0; k < opens; ++k) {
            const Open& o = open[k];
            uint8_t mask = o.cls < node.ways.size() ? node.ways[o.cls] : Playable(o.t);
            Levels struck = StruckOf(node, o.cls);
            for (int w = 0; w < 3; ++w) {
                if (!((mask & barred[k]) >> w & 1)) continue;
                mask = static_cast<uint8_t>(mask & ~(1 << w));
                struck |= barredWhy[k][w];
            }
            for (int w = 0; w < 3; ++w) {
                if (!(mask >> w & 1)) continue;
                BindWay(node.bonds, o.t, w);
                ++s_.nodes;
                Levels strike = 0;
                const bool out = PlaysFrom(static_cast<int>(o.cls), p, node, node.bonds, strike);
                for (int i : o.t) node.bonds.fixed.Remove(i);
                if (out && !everyWay) break;
                if (!out) mask = static_cast<uint8_t>(mask & ~(1 << w)), struck |= strike;
            }
            if (o.cls < node.ways.size()) node.ways[o.cls] = mask, node.struck[o.cls] = struck;
            if (mask == 0) {
                why = HangsOf(node, o.cls) | struck;
                Learn(why);
                return Outcome::Lost;
            }
            if (std::has_single_bit(mask)) again = true;
        }
        for (int wi = 0; wi < wideCount && !again; ++wi) {
            // The partners of an unbound tile of a wide class that play out: of the first tile,
            // and in the last round of each until one has a single partner left.
            const int cw = wides[wi];
            const auto c = static_cast<std::size_t>(cw);
            int t[kMostSolverTiles], n = 0;
            (p.left & board_.classes[c]).Without(node.bonds.fixed).ForEach([&](int v) { t[n++] = v; });
            for (int j = 0; j < (everyWay ? n : 1) && !again; ++j) {
                int kept = -1, survivors = 0;
                Levels struck = HangsOf(node, c);
                for (int i = 0; i < n; ++i) {
                    if (i == j || !CanPair(t[j], t[i])) continue;
                    node.bonds.Bind(t[j], t[i]);
                    ++s_.nodes;
                    Levels strike = 0;
                    const bool out = PlaysFrom(cw, p, node, node.bonds, strike);
                    node.bonds.fixed.Remove(t[j]);
                    node.bonds.fixed.Remove(t[i]);
                    if (out) ++survivors, kept = t[i];
                    else struck |= strike;
                    if (survivors > 1) break;
                }
                if (survivors == 0) {
                    why = struck;
                    return Outcome::Lost;
                }
                if (survivors == 1) {
                    node.bonds.Bind(t[j], kept);
                    if (c < node.ways.size()) node.ways[c] = 7, node.hangs[c] = struck, node.struck[c] = 0;
                    again = true;
                }
            }
        }
    }
    // Bonds found in the table hang, for all that is known here, on every choice above.
    const uint64_t key = KeyOf(node.bonds);
    if (lostBonds_.Has(node.bonds.fixed, key)) {
        why = kEveryLevel;
        return Outcome::Lost;
    }
    const Outcome outcome = Branch(p, node, depth, why, open, opens, wide, freedAt);
    if (outcome == Outcome::Lost) lostBonds_.Add(node.bonds.fixed, key);
    return outcome;
}

// The relaxed play of the search over bonds. A failed play gives weight to the classes
// chosen at the depths its loss hangs on, so that the search binds first what the losses
// come back to.
inline bool PairingSearch::Plays(const Position& p, const Pairing& node, const Bonds& bonds, Levels& why,
                                 uint16_t freedAt[], PlayMarks* marks) {
    TileSet rest, free;
    if (play_.PlaysOut(p, bonds, freedAt, nullptr, &rest, marks, &free)) return true;
    why = Conflict(p, node, bonds, rest, free);
    Weigh(why);
    return false;
}

// The same as Plays, gone on from the mark of class cls of the last play with marks.
inline bool PairingSearch::PlaysFrom(int cls, const Position& p, const Pairing& node, const Bonds& bonds, Levels& why) {
    TileSet rest, free;
    if (play_.PlaysOutFrom(marks_, cls, p, bonds, &rest, &free)) return true;
    why = Conflict(p, node, bonds, rest, free);
    Weigh(why);
    return false;
}

// The choices that a failed play hangs on: those of the classes of a deadlock among the
// tiles it left. A few free tiles it left start one each, those whose class hangs on the
// least first; the deadlock that hangs on the least deep choices is kept (compared as
// numbers, the deepest choice counts most).
inline PairingSearch::Levels PairingSearch::Conflict(const Position& p, const Pairing& node, const Bonds& bonds,
                                                     const TileSet& rest, const TileSet& free) const {
    struct Start {
        Levels least;
        int tile;
    };
    Start starts[kMostSolverTiles];
    int n = 0;
    // All the tiles left are a deadlock too, of the classes of all the free ones.
    Levels best = 0;
    free.ForEach([&](int t) {
        const Levels least = HangsOf(node, static_cast<std::size_t>(board_.Tile(t).match));
        starts[n++] = {least, t};
        best |= least;
    });
    const int tries = std::min(n, kDeadlockStarts);
    std::partial_sort(starts, starts + tries, starts + n, [](const Start& a, const Start& b) { return a.least < b.least; });
    TileSet core;
    for (int i = 0; i < tries && starts[i].least < best; ++i) {
        Levels levels = 0;
        const bool kept = core_.Grow(starts[i].tile, p.left, rest, free, bonds, core, [&](int c) {
            levels |= HangsOf(node, static_cast<std::size_t>(c));
            return levels < best;
        });
        if (kept) best = levels;
    }
    return best;
}

// Later losses weigh more: the gain grows with every failed play.
inline void PairingSearch::Weigh(Levels why) {
    gain_ *= 1.3;
    if (gain_ > 1e100) {
        for (double& w : weight_) w *= 1e-100;
        gain_ *= 1e-100;
    }
    for (Levels d = why & ~Level(63); d != 0; d &= d - 1) {
        const int cls = chosen_[static_cast<std::size_t>(std::countr_zero(d))];
        if (cls >= 0) weight_[static_cast<std::size_t>(cls)] += gain_;
    }
}

// A key of the pairs bound, for the table of bonds that lose.
inline uint64_t PairingSearch::KeyOf(const Bonds& bonds) const {
    uint64_t key = 0;
    bonds.fixed.ForEach([&](int t) {
        const int u = bonds.partner[t];
        if (t < u) key += s_.keys[static_cast<std::size_t>(t)] * (s_.keys[static_cast<std::size_t>(u)] | 1);
    });
    return key;
}

// The way of an open class's tiles in the bonds saved from the local search; -1 when those
// pair its first tile outside the four.
inline int PairingSearch::SavedWay(const Open& o) const {
    if (savedLeft_ < 0 || !saved_.fixed.Has(o.t[0])) return -1;
    for (int w = 0; w < 3; ++w) {
        if (saved_.partner[o.t[0]] == o.t[kWays[w][1]]) return w;
    }
    return -1;
}

// Moves the tile with the fewest tiles it can pair with among t[0..n) to t[0]: branching on
// it gives the fewest children.
inline void PairingSearch::FewestPartnersFirst(int t[], int n) const {
    int first = 0, fewest = n;
    for (int j = 0; j < n; ++j) {
        int partners = 0;
        for (int i = 0; i < n; ++i) partners += i != j && CanPair(t[j], t[i]);
        if (partners < fewest) fewest = partners, first = j;
    }
    std::swap(t[0], t[first]);
}

// Moves the partner that the saved bonds give t[0] to t[1], if it is among t[1..n), the
// others keeping their order.
inline void PairingSearch::SavedPartnerFirst(int t[], int n) const {
    if (savedLeft_ < 0 || !saved_.fixed.Has(t[0])) return;
    int* const at = std::find(t + 1, t + n, saved_.partner[t[0]]);
    if (at != t + n) std::rotate(t + 1, at, at + 1);
}

// Lost, a child's loss that does not hang on the choice of this node holds for every other
// choice too: the node is lost for the same reason, and the rest of its children are not
// searched. Otherwise the node's loss hangs on what its children's losses hang on, and on
// what its class's own bonds and struck ways hang on.
inline Outcome PairingSearch::Branch(const Position& p, const Pairing& node, int depth, Levels& why, const Open* open,
                                     int opens, int wide, const uint16_t freedAt[]) {
    bool cut = false;
    const Levels here = Level(depth);
    Levels lost = 0;
    // Whether a child settles the node: won, or lost for a reason above the node.
    const auto settles = [&](Outcome outcome, Levels childWhy) {
        if (outcome == Outcome::Won) return true;
        if (outcome == Outcome::Open) {
            cut = true;
            return false;
        }
        if (!(childWhy & here)) {
            why = childWhy;
            return true;
        }
        lost |= depth > 63 ? childWhy : childWhy & ~here;
        return false;
    };
    double heaviest = -1;
    for (int k = 0; k < opens; ++k) heaviest = std::max(heaviest, weight_[open[k].cls]);
    if (opens > 0 && (wide < 0 || weight_[static_cast<std::size_t>(wide)] <= heaviest)) {
        // A class with two ways left first, then the heaviest, then the class whose tiles the
        // relaxed play frees last; its ways soonest first, the way of the saved bonds before them.
        int pick = 0;
        double best = -1;
        bool bestTwo = false;
        for (int k = 0; k < opens; ++k) {
            int at = 0;
            for (int i : open[k].t) at = std::max(at, static_cast<int>(freedAt[i]));
            const double score = weight_[open[k].cls] * 1024 + at;
            const bool two = std::popcount(WaysOf(node, open[k])) == 2;
            if (two > bestTwo || (two == bestTwo && score > best)) pick = k, best = score, bestTwo = two;
        }
        const Open& o = open[pick];
        Choose(depth, o.cls);
        const uint8_t mask = WaysOf(node, o);
        int order[3], n = 0, cost[3] = {0, 0, 0};
        for (int w = 0; w < 3; ++w) {
            if (!(mask >> w & 1)) continue;
            const int* k = kWays[w];
            cost[w] = std::max(freedAt[o.t[k[0]]], freedAt[o.t[k[1]]]) + std::max(freedAt[o.t[k[2]]], freedAt[o.t[k[3]]]) + s_.Noise(o.t[k[0]], o.t[k[1]]);
            order[n++] = w;
        }
        if (const int saved = SavedWay(o); saved >= 0) cost[saved] = -1;
        for (int i = 1; i < n; ++i) {
            for (int j = i; j > 0 && cost[order[j]] < cost[order[j - 1]]; --j) std::swap(order[j], order[j - 1]);
        }
        for (int i = 0; i < n; ++i) {
            Pairing child = node;
            BindWay(child.bonds, o.t, order[i]);
            Pick(depth, o.t[kWays[order[i]][0]], o.t[kWays[order[i]][1]], o.t[kWays[order[i]][2]], o.t[kWays[order[i]][3]]);
            if (o.cls < child.hangs.size()) child.hangs[o.cls] |= here;
            Levels childWhy = kEveryLevel;
            const Outcome outcome = SearchNode(p, child, depth + 1, childWhy);
            if (settles(outcome, childWhy)) return outcome;
            if (s_.Cut()) return Outcome::Open;
        }
        lost |= HangsOf(node, o.cls) | StruckOf(node, o.cls);
    } else {
        // More than four tiles of a class unbound: the partners of the first of them, its
        // partner in the saved bonds first.
        const std::size_t c = static_cast<std::size_t>(wide);
        Choose(depth, c);
        int t[kMostSolverTiles], n = 0;
        (p.left & board_.classes[c]).Without(node.bonds.fixed).ForEach([&](int v) { t[n++] = v; });
        FewestPartnersFirst(t, n);
        SavedPartnerFirst(t, n);
        for (int i = 1; i < n; ++i) {
            if (!CanPair(t[0], t[i])) continue;
            Pairing child = node;
            child.bonds.Bind(t[0], t[i]);
            Pick(depth, t[0], t[i], -1, -1);
            if (c < child.ways.size()) child.ways[c] = 7, child.hangs[c] |= here, child.struck[c] = 0;
            Levels childWhy = kEveryLevel;
            const Outcome outcome = SearchNode(p, child, depth + 1, childWhy);
            if (settles(outcome, childWhy)) return outcome;
            if (s_.Cut()) return Outcome::Open;
        }
        lost |= HangsOf(node, c);
    }
    if (cut || s_.Cut()) return Outcome::Open;
    why = lost;
    Learn(lost);
    return Outcome::Lost;
}

// A loss found by the search of every child, or by striking every way of a class, is learned
// as the pairs chosen at the depths it hangs on, when there are few of them. A loss of the
// last bit (every depth from 63 on) is not: those choices are not kept.
void PairingSearch::Learn(Levels why) {
    if (why == 0 || (why & Level(63)) || std::popcount(why) > kMostNogoodChoices) return;
    Nogood n;
    for (Levels d = why; d != 0; d &= d - 1) {
        const std::array<int16_t, 4>& t = picked_[static_cast<std::size_t>(std::countr_zero(d))];
        for (int i = 0; i < 4 && t[static_cast<std::size_t>(i)] >= 0; i += 2) {
            const int16_t a = t[static_cast<std::size_t>(i)], b = t[static_cast<std::size_t>(i) + 1];
            n.pair[n.pairs][0] = std::min(a, b);
            n.pair[n.pairs][1] = std::max(a, b);
            ++n.pairs;
            n.tiles.Add(a);
            n.tiles.Add(b);
        }
    }
    if (nogoods_.size() < kMostNogoods) {
        nogoods_.push_back(n);
    } else {
        nogoods_[nextNogood_] = n;
        nextNogood_ = (nextNogood_ + 1) % kMostNogoods;
    }
}

// Whether the bonds hold every pair of a nogood: then the node is lost, for what the classes
// of those pairs hang on. Otherwise, per open class, the ways that would make a nogood whole
// are barred, each for what the other pairs of the nogood hang on (the least deep such).
bool PairingSearch::Refuted(const Pairing& node, const Open* open, int opens, uint8_t barred[], Levels barredWhy[][3],
                            Levels& why) const {
    std::fill(barred, barred + opens, uint8_t{0});
    const Bonds& b = node.bonds;
    for (const Nogood& n : nogoods_) {
        if (n.tiles.Without(b.fixed).Count() > 4) continue;
        Levels hangs = 0;
        int k = -1, way = -1;
        bool fits = true;
        for (int i = 0; i < n.pairs && fits; ++i) {
            const int x = n.pair[i][0], y = n.pair[i][1];
            const bool boundX = b.fixed.Has(x), boundY = b.fixed.Has(y);
            if (boundX || boundY) {
                fits = boundX && boundY && b.partner[x] == y;
                hangs |= HangsOf(node, static_cast<std::size_t>(board_.Tile(x).match));
                continue;
            }
            // Both loose: a pair of a way of an open class, the same for every loose pair.
            int at = -1;
            for (int j = 0; j < opens && at < 0; ++j) {
                if (static_cast<int>(open[j].cls) == board_.Tile(x).match) at = j;
            }
            if (at < 0 || (k >= 0 && at != k)) {
                fits = false;
                continue;
            }
            const int* t = open[at].t;
            const int ix = static_cast<int>(std::find(t, t + 4, x) - t), iy = static_cast<int>(std::find(t, t + 4, y) - t);
            const int w = ix == 0 ? iy - 1 : 5 - ix - iy;
            fits = way < 0 || way == w;
            k = at, way = w;
        }
        if (!fits) continue;
        if (k < 0) {
            why = hangs;
            return true;
        }
        if (!(barred[k] >> way & 1) || hangs < barredWhy[k][way]) barredWhy[k][way] = hangs;
        barred[k] = static_cast<uint8_t>(barred[k] | 1 << way);
    }
    return false;
}

std::vector<std::vector<std::pair<int, int>>> PairingSearch::Nogoods() const {
    std::vector<std::vector<std::pair<int, int>>> all;
    for (const Nogood& n : nogoods_) {
        all.emplace_back();
        for (int i = 0; i < n.pairs; ++i) all.back().emplace_back(n.pair[i][0], n.pair[i][1]);
    }
    return all;
}

}  // namespace kw
