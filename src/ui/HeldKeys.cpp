#include "ui/HeldKeys.h"

#include <QKeyEvent>

namespace kw::ui {

namespace {

// The window a widget's keys belong to: a popup menu's keys belong to the window it opened from.
QWidget* KeyWindow(QWidget* widget) {
    QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget() != nullptr)
        window = window->parentWidget()->window();
    return window;
}

}  // namespace

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || widget == nullptr)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<const QKeyEvent*>(event);
    Key& key = keys_[press->key()];
    if (type == QEvent::KeyRelease) {
        key.releasedAt = press->timestamp();
        return QObject::eventFilter(watched, event);
    }
    QWidget* window = KeyWindow(widget);
    const bool repeat =
        press->isAutoRepeat() || (key.releasedAt != 0 && press->timestamp() == key.releasedAt);
    if (!repeat) key.window = window;
    if (repeat && key.window != window) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace kw::ui
