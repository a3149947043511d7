// Pointer moves over a widget's own X window at the pace of the play loop.
//
// An X display sends a move for every step of the pointer, a hundred a second and more, and
// each one woke the program's event reader and its main thread. The field asks the display
// for motion hints instead: one move, then none until the program asks where the pointer
// is. PointerPace asks once an interval after a move (50 ms, the play loop's own interval),
// so that the game sees at most one move an interval while the pointer keeps moving, and
// the place where it stopped in the end.
//
// Elsewhere (another platform, or X input through XInput 2) every move is passed on as it
// comes, as before.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <functional>

class QWidget;

namespace kw::ui {

class PointerPace final : public QObject {
    Q_OBJECT
  public:
    // `moved` gets every point of the widget the pointer is seen at.
    PointerPace(QWidget& widget, std::function<void(QPoint)> moved, int intervalMs = 50);

    // A move Qt delivered: passed on, and the next one asked for an interval later.
    void Moved(QPoint at);

  private:
    bool Hinted();  // the widget's window asks for hints (asked for now when it did not)
    void Ask();     // where the pointer is: a move when it moved, and the display sends again

    QWidget& widget_;
    std::function<void(QPoint)> moved_;
    QTimer ask_;
    bool enabled_;
    uint32_t hintedWindow_ = 0;
    QPoint last_{-1, -1};
};

}  // namespace kw::ui
