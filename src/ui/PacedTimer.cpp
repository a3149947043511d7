#include "ui/PacedTimer.h"

#include <algorithm>

namespace kw::ui {

namespace {
// A moment passed by less than this is taken as now: a timer fired this late is on time.
constexpr qint64 kLateNs = 2'000'000;
}  // namespace

PacedTimer::PacedTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTimer::Fire);
}

void PacedTimer::Follow(const Timer& record, bool hasWork) {
    const bool run = record.enabled && record.interval > 0;
    if (!run) {
        running_ = false;
        timer_.stop();
        return;
    }
    if (!running_ || period_ != record.interval) {
        running_ = true;
        period_ = record.interval;
        since_.start();
        ticked_ = 0;
        timer_.stop();
    }
    if (!hasWork) {
        timer_.stop();
        return;
    }
    if (timer_.isActive()) return;
    const qint64 periodNs = qint64{period_} * 1'000'000;
    const qint64 now = since_.nsecsElapsed();
    const qint64 due = std::max(ticked_ + 1, (now - kLateNs + periodNs - 1) / periodNs);
    armedFor_ = due;
    const qint64 waitMs = std::max<qint64>(0, (due * periodNs - now + 999'999) / 1'000'000);
    timer_.start(static_cast<int>(waitMs));
}

void PacedTimer::Fire() {
    ticked_ = armedFor_;
    emit timeout();
}

}  // namespace kw::ui
