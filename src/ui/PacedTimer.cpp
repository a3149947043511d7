#include "ui/PacedTimer.h"

#include <utility>

namespace kw::ui {

PacedTimer::PacedTimer(PaceClock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTimer::Fire);
}

void PacedTimer::Follow(const Timer& record, bool hasWork) {
    const int64_t now = clock_.Now();
    const bool restarted = FollowRecord(pace_, record, now);
    if (!pace_.running || !hasWork || restarted) timer_.stop();
    if (!pace_.running || !hasWork) return;
    if (timer_.isActive()) {
        // Awake anyway: a moment nearly there is taken now, with this wake-up's work.
        if (DueNow(armedFor_.at, now)) timer_.start(0);
        return;
    }
    armedFor_ = NextTick(pace_, clock_.Since(), now);
    const int64_t waitNs = armedFor_.now ? 0 : armedFor_.at - now;
    timer_.start(static_cast<int>((waitNs + 999'999) / 1'000'000));
}

void PacedTimer::Fire() {
    Ticked(pace_, armedFor_);
    const std::optional<int64_t> outer = std::exchange(clock_.handling_, armedFor_.at);
    emit timeout();
    clock_.handling_ = outer;
}

}  // namespace kw::ui
