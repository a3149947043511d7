/*
 * Computes when a timer should tick, without touching a real timer. FollowRecord must have the
 * pace running before NextTick divides by its period. Ticked then stores the moment, so NextTick
 * moves past it.
 */
#include "forms/TimerPace.h"

#include <algorithm>

namespace kw {

bool FollowRecord(TimerPace& pace, const Timer& record, int64_t now) {
    const bool run = record.enabled && record.interval > 0;
    if (!run) {
        pace.running = false;
        return false;
    }
    if (pace.running && pace.period == record.interval && pace.stops == record.stops) return false;
    pace = TimerPace{true, record.interval, now, 0, record.stops};
    return true;
}

// An overdue tick gives a negative difference and is also due.
bool DueNow(int64_t at, int64_t now) { return at - now <= kPaceEarlyNs; }

PaceStep NextTick(const TimerPace& pace, int64_t since, int64_t now) {
    const int64_t period = int64_t{pace.period} * 1'000'000;
    const int64_t after = std::max<int64_t>(0, since - kPaceLateNs - pace.start);
    // Rounds up to a whole period: at 50 ms, work 120 ms after the start counts as 118 and gets
    // moment 3, at 150 ms.
    const int64_t moment = std::max(pace.ticked + 1, (after + period - 1) / period);
    PaceStep step;
    step.moment = moment;
    step.at = pace.start + moment * period;
    step.now = DueNow(step.at, now);
    return step;
}

int64_t WorkSince(const std::optional<int64_t>& tickMoment, int64_t now) {
    if (tickMoment && now - *tickMoment <= kPaceHandlingNs) return *tickMoment;
    return now;
}

void Ticked(TimerPace& pace, const PaceStep& step) {
    pace.ticked = std::max(pace.ticked, step.moment);
}

}  // namespace kw
