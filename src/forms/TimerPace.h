// The moments at which a timer record ticks, apart from any toolkit. A running record ticks at
// the moments of its interval counted from when it was started; the real timer behind it is
// armed only while the core has work for the next tick, so a timer with nothing to do wakes
// nobody. Times are nanoseconds of one monotonic clock.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/Controls.h"

namespace kw {

// A moment passed by less than this is taken as now: the clock and the timer round.
inline constexpr int64_t kPaceLateNs = 2'000'000;
// A moment this close ahead is taken at once by a program that is awake anyway (handling an
// event or another timer's tick), so that their work shares one wake-up and one repaint. It
// stays well inside the play loop's 50 ms: the ticks keep their moments, one may come a
// little early.
inline constexpr int64_t kPaceEarlyNs = 10'000'000;

// A timer's tick counts as handled at its moment for this long after it: work that the tick
// brings about arose at the moment even when the timer fired a little late. Past it (a busy
// machine, a modal window opened by the tick) work arises when it arises.
inline constexpr int64_t kPaceHandlingNs = 20'000'000;

struct TimerPace {
    bool running = false;
    int period = 0;        // milliseconds, while running
    int64_t start = 0;     // when the record was started
    int64_t ticked = 0;    // the last moment ticked, counted in periods from the start
    uint32_t stops = 0;    // the record's stops when it was started
};

// What a timer with work does next: tick at once, or wait for the moment `at`.
struct PaceStep {
    bool now = false;
    int64_t moment = 0;  // the moment this tick stands for, counted in periods
    int64_t at = 0;      // when that moment comes
};

// Follows the record at time `now`: a record enabled with a positive interval runs; a
// changed interval, or a record that was stopped since (even if enabled again before it was
// seen), starts its moments anew from `now`.
// Says whether the moments started anew.
bool FollowRecord(TimerPace& pace, const Timer& record, int64_t now);

// Whether a tick due `at` is taken at once by a program awake at `now`.
bool DueNow(int64_t at, int64_t now);

// The next tick of a running pace whose work arose at `since` (the moment of the tick being
// handled, or `now` for an event): the first moment not yet ticked that is not before
// `since`. It is taken at once when it comes within kPaceEarlyNs of `now`.
PaceStep NextTick(const TimerPace& pace, int64_t since, int64_t now);

// When work that arises `now` arose: at the moment of the tick being handled, if any and
// not longer ago than kPaceHandlingNs, else now.
int64_t WorkSince(const std::optional<int64_t>& tickMoment, int64_t now);

// Records that the tick of `step` ran; the next one is the moment after it.
void Ticked(TimerPace& pace, const PaceStep& step);

}  // namespace kw
