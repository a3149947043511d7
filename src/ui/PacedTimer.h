// The QTimer behind a timer record of a window model, paced by the core's TimerPace: its
// ticks keep the moments of the record's interval from the moment it was started, but the real
// timer is armed only while the core has work for the next tick: a timer with nothing to do
// wakes nobody.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "forms/Controls.h"
#include "forms/TimerPace.h"

namespace kw::ui {

// The clock that the paced timers of a window share, and the moment of the tick being
// handled: work that a tick brings about arose at that tick's moment, even when its timer
// fired a little late.
class PaceClock {
  public:
    PaceClock() { clock_.start(); }
    int64_t Now() const { return clock_.nsecsElapsed(); }
    int64_t Since() const { return WorkSince(handling_, Now()); }

  private:
    friend class PacedTimer;
    QElapsedTimer clock_;
    std::optional<int64_t> handling_;
};

class PacedTimer final : public QObject {
    Q_OBJECT
  public:
    explicit PacedTimer(PaceClock& clock, QObject* parent = nullptr);

    // Runs while the record is enabled with a positive interval; a changed interval starts
    // the moments anew. With work, the real timer is armed for the next moment not yet ticked,
    // or fires at once when that moment is (nearly) there.
    void Follow(const Timer& record, bool hasWork);

    bool running() const { return pace_.running; }  // the record's ticks are due at their moments
    int period() const { return pace_.period; }     // the record's interval while running
    bool armed() const { return timer_.isActive(); }

  signals:
    void timeout();

  private:
    void Fire();

    PaceClock& clock_;
    QTimer timer_;
    TimerPace pace_;
    PaceStep armedFor_;
};

}  // namespace kw::ui
