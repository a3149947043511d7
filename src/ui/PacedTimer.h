// The QTimer behind a timer record of a window model. Its ticks keep the moments of the
// record's interval from the moment it was enabled, but the real timer is armed only while
// the core has work for the next tick: a timer with nothing to do wakes nobody.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "forms/Controls.h"

namespace kw::ui {

class PacedTimer final : public QObject {
    Q_OBJECT
  public:
    explicit PacedTimer(QObject* parent = nullptr);

    // Runs while the record is enabled with a positive interval; a changed interval starts
    // the moments anew. With work, the real timer is armed for the next moment not yet ticked.
    void Follow(const Timer& record, bool hasWork);

    bool running() const { return running_; }   // the record's ticks are due at their moments
    int period() const { return period_; }      // the record's interval while running
    bool armed() const { return timer_.isActive(); }

  signals:
    void timeout();

  private:
    void Fire();

    QTimer timer_;
    QElapsedTimer since_;  // from the moment the record was enabled
    bool running_ = false;
    int period_ = 0;
    qint64 ticked_ = 0;  // the last moment ticked, counted in periods
    qint64 armedFor_ = 0;
};

}  // namespace kw::ui
