// A key still held down when one window closes and the next one opens keeps repeating
// into the new window: a Return that closed a message box would walk the main window's
// menu, item by item, and start a game. HeldKeys drops the repeats of a key that was
// pressed in another window; a key pressed in a window repeats there and in its menus.
//
// A repeat is what the X server makes of a held key: a release and a press with the same
// time stamp. Qt marks only some of them as repeats. (Whether a key is down cannot be told:
// the release of a key that closed a window may go nowhere.)
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

namespace kw::ui {

class HeldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        QPointer<QWidget> window;  // where its last real press went
        quint64 releasedAt = 0;    // time stamp of its last release
    };
    std::map<int, Key> keys_;
};

}  // namespace kw::ui
