#include "solver/RelaxedPlay.h"

#include <algorithm>

namespace kw {

// The helpers of one search are inline, so that the compiler may fold them into its loops.

RelaxedPlay::RelaxedPlay(const SolverBoard& board) : board_(board), first_(board.tiles.size() + 1, 0) {
    const std::size_t n = board.tiles.size();
    std::vector<std::vector<Link>> links(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SolverTile& t = board.tiles[i];
        const auto link = [&](const TileSet& set, Blockers side) {
            set.ForEach([&](int j) { links[static_cast<std::size_t>(j)].push_back({static_cast<int16_t>(i), side}); });
        };
        link(t.cover, kCover);
        link(t.left, kLeft);
        link(t.right, kRight);
        Blockers b = 0;
        if (t.never) b += kForGood * kCover;
        if (!t.leftOpen && !t.rightOpen) {
            if (t.leftWall) b += kForGood * kLeft;
            if (t.rightWall) b += kForGood * kRight;
        }
        forGood_.push_back(b);
        match_.push_back(t.match);
    }
    for (std::size_t i = 0; i < n; ++i) {
        first_[i] = static_cast<int>(links_.size());
        links_.insert(links_.end(), links[i].begin(), links[i].end());
    }
    first_[n] = static_cast<int>(links_.size());
}

inline const std::vector<RelaxedPlay::Blockers>& RelaxedPlay::BlockersOf(const Position& p) const {
    if (countedKey_ == p.key && counted_ == p.left && countedFree_ == p.free) return counts_;
    counts_ = forGood_;
    p.left.ForEach([&](int t) {
        for (int k = first_[static_cast<std::size_t>(t)]; k < first_[static_cast<std::size_t>(t) + 1]; ++k) {
            const Link& link = links_[static_cast<std::size_t>(k)];
            if (p.left.Has(link.tile)) counts_[static_cast<std::size_t>(link.tile)] += link.side;
        }
    });
    // A cover counts a few tiles at most, so taking them away never wears kSettled down to
    // nothing; a tile blocked for good has it already.
    for (std::size_t t = 0; t < counts_.size(); ++t) {
        if (!p.left.Has(static_cast<int>(t)) || p.free.Has(static_cast<int>(t))) counts_[t] |= kSettled;
    }
    countedKey_ = p.key;
    counted_ = p.left;
    countedFree_ = p.free;
    return counts_;
}

// Each tile is looked at when it becomes free, each removal looks at the tiles it may free.
bool RelaxedPlay::PlaysOut(const Position& p, const Bonds& bonds, uint16_t freedAt[], std::vector<SolverPair>* line,
                           TileSet* rest, PlayMarks* marks, TileSet* restFree) const {
    const std::vector<Blockers>& start = BlockersOf(p);
    Run run;
    std::copy(start.begin(), start.end(), run.count);
    run.on = p.left;
    run.ready = p.free & p.left;
    std::fill(run.reached, run.reached + board_.classes.size(), uint16_t{0});
    p.free.ForEach([&](int t) {
        if (freedAt) freedAt[t] = static_cast<uint16_t>(run.last);
        run.waiting[run.last++] = static_cast<int16_t>(t);
    });
    if (freedAt || line || marks) return Play(run, bonds, freedAt, line, rest, marks, restFree);
    return PlayPlain<false>(run, bonds, rest, restFree);
}

bool RelaxedPlay::PlaysOutFrom(PlayMarks& marks, int cls, const Position& p, const Bonds& bonds, TileSet* rest,
                               TileSet* restFree) const {
    const auto c = static_cast<std::size_t>(cls);
    if (c >= marks.state_.size() || marks.state_[c] != PlayMarks::kMarked)
        return PlaysOut(p, bonds, nullptr, nullptr, rest, nullptr, restFree);
    Run run;
    if (marks.heldClass_ == cls) Start(run, marks.held_);
    else Hold(marks, cls, bonds, run);
    // The tile of the class looked at before the mark counts only if it is still not bound.
    const int looked = marks.held_.looked;
    run.reached[c] = looked >= 0 && !bonds.fixed.Has(looked) ? 1 : 0;
    return PlayPlain<false>(run, bonds, rest, restFree);
}

// The play from the mark of cls, every tile going but the loose ones of cls: it stops where
// nothing more goes unless they do, and that does not hang on how they are bound. The plays
// from that mark go on from there; the run is left there, its waiting tiles those of cls
// held free.
void RelaxedPlay::Hold(PlayMarks& marks, int cls, const Bonds& bonds, Run& run) const {
    const PlayMarks::Mark& mark = marks.marks_[static_cast<std::size_t>(cls)];
    PlayMarks::Mark& held = marks.held_;
    Start(run, mark);
    held.waiting.clear();
    PlayPlain<true>(run, bonds, nullptr, nullptr, &mark.loose, &held.waiting);
    held.count.assign(run.count, run.count + board_.tiles.size());
    held.on = run.on;
    held.ready = run.ready;
    held.reached.assign(run.reached, run.reached + board_.classes.size());
    held.looked = mark.looked;
    marks.heldClass_ = cls;
    std::copy(held.waiting.begin(), held.waiting.end(), run.waiting);
    run.first = 0;
    run.last = static_cast<int>(held.waiting.size());
}

inline void RelaxedPlay::Start(Run& run, const PlayMarks::Mark& mark) const {
    std::copy(mark.count.begin(), mark.count.end(), run.count);
    run.on = mark.on;
    run.ready = mark.ready;
    std::copy(mark.reached.begin(), mark.reached.end(), run.reached);
    std::copy(mark.waiting.begin(), mark.waiting.end(), run.waiting);
    run.last = static_cast<int>(mark.waiting.size());
}

// The mark of class cls, taken as the second of its tiles not bound is looked at: up to
// there no tile of the class that is not bound has gone, whatever the bonds among them.
void RelaxedPlay::Keep(const Run& run, const Bonds& bonds, int cls, PlayMarks::Mark& mark) const {
    mark.looked = -1;
    for (int k = 0; k < run.first && mark.looked < 0; ++k) {
        const int t = run.waiting[k];
        if (match_[static_cast<std::size_t>(t)] == cls && !bonds.fixed.Has(t)) mark.looked = t;
    }
    mark.count.assign(run.count, run.count + board_.tiles.size());
    mark.on = run.on;
    mark.ready = run.ready;
    mark.reached.assign(run.reached, run.reached + board_.classes.size());
    mark.waiting.assign(run.waiting + run.first, run.waiting + run.last);
    mark.loose = board_.classes[static_cast<std::size_t>(cls)].Without(bonds.fixed);
}

// Takes t off the board: the count of each tile whose freedom hangs on it goes down, and each
// tile that this frees joins ready and is handed to freed.
template <class Freed>
inline void RelaxedPlay::TakeOff(Run& run, int t, Freed&& freed) const {
    const Link* links = links_.data();
    run.on.Remove(t);
    for (int k = first_[static_cast<std::size_t>(t)]; k < first_[static_cast<std::size_t>(t) + 1]; ++k) {
        const Link& link = links[k];
        Blockers& b = run.count[link.tile];
        b -= link.side;
        if (!FreeBy(b)) continue;
        b += kSettled;
        run.ready.Add(link.tile);
        freed(link.tile);
    }
}

bool RelaxedPlay::Play(Run& run, const Bonds& bonds, uint16_t freedAt[], std::vector<SolverPair>* line,
                              TileSet* rest, PlayMarks* marks, TileSet* restFree) const {
    if (marks && marks->marks_.size() < marks->state_.size()) marks->marks_.resize(marks->state_.size());
    TileSet& on = run.on;
    TileSet& ready = run.ready;
    const auto take = [&](int t) {
        ready.Remove(t);
        TakeOff(run, t, [&](int16_t f) {
            if (freedAt) freedAt[f] = static_cast<uint16_t>(run.last);
            run.waiting[run.last++] = f;
        });
    };
    while (run.first < run.last) {
        const int t = run.waiting[run.first];
        if (!ready.Has(t)) {
            ++run.first;
            continue;
        }
        const int match = match_[static_cast<std::size_t>(t)];
        const bool bound = bonds.fixed.Has(t);
        if (marks && run.reached[match] == 1 && !bound && static_cast<std::size_t>(match) < marks->state_.size() &&
            marks->state_[static_cast<std::size_t>(match)] == PlayMarks::kAsked) {
            Keep(run, bonds, match, marks->marks_[static_cast<std::size_t>(match)]);
            marks->state_[static_cast<std::size_t>(match)] = PlayMarks::kMarked;
        }
        ++run.first;
        if (bound) {
            const int u = bonds.partner[t];
            if (ready.Has(u)) {
                if (line) line->push_back(PairOf(board_, t, u));
                take(t);
                take(u);
            }
            continue;
        }
        if (++run.reached[match] < 2) continue;
        (ready & board_.classes[static_cast<std::size_t>(match)]).Without(bonds.fixed).ForEach(take);
    }
    if (freedAt) on.ForEach([&](int t) { freedAt[t] = static_cast<uint16_t>(run.last); });
    if (rest) *rest = on;
    if (restFree) *restFree = ready;
    return on.Empty();
}

// A bound tile goes once it and its partner are free, the loose tiles of a class once two of
// them have been free, each as soon as that holds: as a tile becomes free it is checked, and
// what may go is stacked to be taken. The tiles waiting in the run count as just freed.
template <bool kHold>
inline bool RelaxedPlay::PlayPlain(Run& run, const Bonds& bonds, TileSet* rest, TileSet* restFree, const TileSet* hold,
                                   std::vector<int16_t>* held) const {
    TileSet& on = run.on;
    TileSet& ready = run.ready;
    int going[kMostSolverTiles];
    int n = 0;
    const auto go = [&](int t) {
        ready.Remove(t);
        going[n++] = t;
    };
    const auto freed = [&](int t) {
        if (kHold && hold->Has(t)) {
            held->push_back(static_cast<int16_t>(t));
            return;
        }
        if (bonds.fixed.Has(t)) {
            const int u = bonds.partner[t];
            if (ready.Has(u)) go(t), go(u);
            return;
        }
        const int match = match_[static_cast<std::size_t>(t)];
        const int seen = ++run.reached[match];
        if (seen > 2) go(t);
        else if (seen == 2) (ready & board_.classes[static_cast<std::size_t>(match)]).Without(bonds.fixed).ForEach(go);
    };
    for (int k = run.first; k < run.last; ++k) {
        if (ready.Has(run.waiting[k])) freed(run.waiting[k]);
    }
    while (n > 0) TakeOff(run, going[--n], freed);
    if (rest) *rest = on;
    if (restFree) *restFree = ready;
    return on.Empty();
}

}  // namespace kw
