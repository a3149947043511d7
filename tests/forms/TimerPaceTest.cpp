// The moments of the paced timers on a fake clock: when a timer with work ticks, and which
// ticks share one wake-up of the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "forms/TimerPace.h"

namespace kw {
namespace {

constexpr int64_t kMs = 1'000'000;

TimerPace Started(int period, int64_t at) {
    TimerPace pace;
    FollowRecord(pace, Timer{period, true}, at);
    return pace;
}

TEST(TimerPace, FollowsTheRecord) {
    TimerPace pace;
    FollowRecord(pace, Timer{50, false}, 0);
    EXPECT_FALSE(pace.running);
    FollowRecord(pace, Timer{0, true}, 0);  // enabled without an interval never ticks
    EXPECT_FALSE(pace.running);

    EXPECT_TRUE(FollowRecord(pace, Timer{50, true}, 7 * kMs));
    ASSERT_TRUE(pace.running);
    EXPECT_EQ(pace.start, 7 * kMs);
    pace.ticked = 3;
    EXPECT_FALSE(FollowRecord(pace, Timer{50, true}, 300 * kMs));  // running: the moments go on
    EXPECT_EQ(pace.start, 7 * kMs);
    EXPECT_EQ(pace.ticked, 3);

    FollowRecord(pace, Timer{80, true}, 310 * kMs);  // a new interval starts anew
    EXPECT_EQ(pace.period, 80);
    EXPECT_EQ(pace.start, 310 * kMs);
    EXPECT_EQ(pace.ticked, 0);

    FollowRecord(pace, Timer{80, false}, 400 * kMs);
    EXPECT_FALSE(pace.running);
    FollowRecord(pace, Timer{80, true}, 450 * kMs);  // stopped and enabled again: anew
    EXPECT_EQ(pace.start, 450 * kMs);
    EXPECT_EQ(pace.ticked, 0);

    // Stopped and enabled again by one handler, never seen stopped: anew all the same.
    Timer record{80, true};
    FollowRecord(pace, record, 460 * kMs);
    pace.ticked = 2;
    StopTimer(record);
    EXPECT_FALSE(record.enabled);
    record.enabled = true;
    EXPECT_TRUE(FollowRecord(pace, record, 700 * kMs));
    EXPECT_EQ(pace.start, 700 * kMs);
    EXPECT_EQ(pace.ticked, 0);
    FollowRecord(pace, record, 720 * kMs);  // and only once
    EXPECT_EQ(pace.start, 700 * kMs);
}

// The play loop's 50 ms moments from 0: where the tick for work that arose at `since` goes.
TEST(TimerPace, WorkRunsAtTheFirstMomentAfterItAroseOrAtOnceWhenThatIsClose) {
    struct Case {
        const char* what;
        int64_t ticked, since, now;
        int64_t moment;
        bool atOnce;
    };
    const Case cases[] = {
        {"an event just after a moment counts as at it", 2, 151 * kMs, 151 * kMs, 3, true},
        {"an event well after a moment waits for the next", 3, 155 * kMs, 155 * kMs, 4, false},
        {"an event 11 ms before a moment waits for it", 3, 189 * kMs, 189 * kMs, 4, false},
        {"an event 10 ms before a moment takes it now", 3, 190 * kMs, 190 * kMs, 4, true},
        {"a moment already ticked is not ticked again", 4, 192 * kMs, 192 * kMs, 5, false},
        {"the first tick is one period after the start", 0, 0, 0, 1, false},
        {"work from a tick at 1000 ms, its timer 4 ms late", 19, 1000 * kMs, 1004 * kMs, 20, true},
        {"the same work seen as arising at 1004 ms", 19, 1004 * kMs, 1004 * kMs, 21, false},
        {"a timer idle for long ticks at the moment now, not the missed ones", 3, 1000 * kMs, 1000 * kMs, 20, true},
    };
    const TimerPace started = Started(50, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimerPace pace = started;
        pace.ticked = c.ticked;
        const PaceStep step = NextTick(pace, c.since, c.now);
        EXPECT_EQ(step.moment, c.moment);
        EXPECT_EQ(step.at, c.moment * 50 * kMs);
        EXPECT_EQ(step.now, c.atOnce);
    }
}

TEST(TimerPace, WorkArisesAtTheMomentOfTheTickBeingHandled) {
    EXPECT_EQ(WorkSince(std::nullopt, 500 * kMs), 500 * kMs);
    EXPECT_EQ(WorkSince(1000 * kMs, 1004 * kMs), 1000 * kMs);   // a timer that fired late
    EXPECT_EQ(WorkSince(1000 * kMs, 995 * kMs), 1000 * kMs);    // a tick taken early
    EXPECT_EQ(WorkSince(1000 * kMs, 1020 * kMs), 1000 * kMs);
    EXPECT_EQ(WorkSince(1000 * kMs, 1021 * kMs), 1021 * kMs);   // long after: a modal window
}

// The clock and the play loop start together. Each clock tick fires up to 9 ms late; the loop
// has work only because the clock label is behind. The loop's tick that shows the new second
// then runs in the clock's own wake-up, every second, and never a second time.
TEST(TimerPace, TheClockLabelTickSharesTheClocksWakeUp) {
    TimerPace loop = Started(50, 0);
    TimerPace clock = Started(1000, 3'000);  // the second Follow of the same Sync
    for (int64_t second = 1; second <= 120; ++second) {
        const PaceStep tick = NextTick(clock, clock.start, clock.start);
        ASSERT_EQ(tick.moment, second);
        const int64_t fired = tick.at + (second * 7 % 10) * kMs;  // late by 0-9 ms
        Ticked(clock, tick);
        const PaceStep show = NextTick(loop, WorkSince(tick.at, fired), fired);
        EXPECT_TRUE(show.now) << "second " << second;
        EXPECT_EQ(show.moment, 20 * second);
        Ticked(loop, show);
    }
}

// The pointer moves every 10 ms and each move changes the hover mark. The loop's ticks all run
// in the wake-ups of the moves, one per 50 ms moment, none earlier than 10 ms before it nor
// later than the move that brought its work about.
TEST(TimerPace, MovesAndTheirTicksShareWakeUps) {
    TimerPace loop = Started(50, 0);
    std::optional<PaceStep> armed;
    int ownWakeUps = 0;
    std::set<int64_t> moments;
    auto tick = [&](const PaceStep& step, int64_t at) {
        EXPECT_TRUE(moments.insert(step.moment).second) << "moment " << step.moment << " twice";
        EXPECT_LE(step.at - at, kPaceEarlyNs);
        EXPECT_LE(at - step.at, kPaceLateNs);
        Ticked(loop, step);
        armed.reset();
    };
    for (int64_t t = 3 * kMs; t < 2'000 * kMs; t += 10 * kMs) {
        if (armed && armed->at < t) {  // the timer fires on its own before this move
            ++ownWakeUps;
            tick(*armed, armed->at);
        }
        if (armed && DueNow(armed->at, t)) tick(*armed, t);  // awake for the move anyway
        if (!armed) {
            const PaceStep step = NextTick(loop, WorkSince(std::nullopt, t), t);
            if (step.now)
                tick(step, t);
            else
                armed = step;
        }
    }
    EXPECT_EQ(ownWakeUps, 0);
    EXPECT_EQ(moments.size(), 40u);  // every moment of the two seconds, each once
}

}  // namespace
}  // namespace kw
