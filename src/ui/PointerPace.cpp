#include "ui/PointerPace.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include <xcb/xcb.h>

#include "ui/X11Connection.h"

namespace kw::ui {

PointerPace::PointerPace(QWidget& widget, std::function<void(QPoint)> moved, int intervalMs)
    : QObject(&widget),
      widget_(widget),
      moved_(std::move(moved)),
      // Hints come with the display's own pointer events; through XInput 2 they would not.
      enabled_(X11Connection() != nullptr && !qEnvironmentVariableIsEmpty("QT_XCB_NO_XI2")) {
    ask_.setSingleShot(true);
    ask_.setInterval(intervalMs);
    connect(&ask_, &QTimer::timeout, this, &PointerPace::Ask);
}

void PointerPace::Moved(QPoint at) {
    last_ = at;
    moved_(at);
    if (enabled_ && Hinted() && !ask_.isActive()) ask_.start();
}

bool PointerPace::Hinted() {
    if (!widget_.testAttribute(Qt::WA_NativeWindow)) return false;
    const auto window = static_cast<xcb_window_t>(widget_.winId());
    if (window == hintedWindow_) return true;
    xcb_connection_t* c = X11Connection();
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (attributes == nullptr) return false;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_POINTER_MOTION_HINT;
    std::free(attributes);
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    hintedWindow_ = window;
    return true;
}

// The question itself lets the display send the next move.
void PointerPace::Ask() {
    xcb_connection_t* c = X11Connection();
    const auto window = static_cast<xcb_window_t>(widget_.winId());
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr);
    if (pointer == nullptr) return;
    const QPoint at(pointer->win_x, pointer->win_y);
    const bool onIt = pointer->same_screen != 0 && widget_.rect().contains(at);
    std::free(pointer);
    if (onIt && at != last_) {
        last_ = at;
        moved_(at);
    }
}

}  // namespace kw::ui
