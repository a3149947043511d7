// Repeats of a key held down reach only the window the key was pressed in (and its menus).
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <memory>
#include <vector>

#include "ui/HeldKeys.h"

namespace {

// A window that notes the key presses that reach it.
class KeyWindow : public QWidget {
public:
    std::vector<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.push_back(event->key()); }
};

class KeyMenu : public QMenu {
public:
    using QMenu::QMenu;
    std::vector<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.push_back(event->key()); }
};

// A key event as the X server delivers it: a time stamp, and the repeat mark only where
// Qt recognised the repeat.
void Send(QWidget& to, QEvent::Type type, quint64 time, bool markedRepeat = false, int key = Qt::Key_Return) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), markedRepeat);
    event.setTimestamp(time);
    QApplication::sendEvent(&to, &event);
}

// A repeat of a held key: a release and a press with one time stamp.
void Repeat(QWidget& to, quint64 time, bool marked) {
    Send(to, QEvent::KeyRelease, time, marked);
    Send(to, QEvent::KeyPress, time, marked);
}

}  // namespace

class HeldKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kw::ui::HeldKeys> held_;

private slots:
    void init() {
        held_ = std::make_unique<kw::ui::HeldKeys>();
        qApp->installEventFilter(held_.get());
    }
    void cleanup() { held_.reset(); }

    // The Return that closed a message box is still down when the main window opens.
    void RepeatsOfAKeyPressedInAnotherWindowAreDropped() {
        KeyWindow box, main;
        KeyMenu menu(&main);
        Send(box, QEvent::KeyPress, 1000);
        QCOMPARE(box.pressed.size(), 1u);
        for (quint64 t = 1660; t < 1900; t += 40) {
            const bool marked = t % 80 == 0;  // Qt marks only some repeats
            Repeat(main, t, marked);
            Repeat(menu, t + 20, marked);
        }
        QVERIFY(main.pressed.empty());
        QVERIFY(menu.pressed.empty());
    }

    // The release of the key that closed the box went nowhere: the next press is a press.
    void APressAfterAReleaseThatWentNowhereGoesThrough() {
        KeyWindow box, main;
        Send(box, QEvent::KeyPress, 1000);
        Send(main, QEvent::KeyPress, 4000);
        QCOMPARE(main.pressed, std::vector<int>{Qt::Key_Return});
    }

    void AKeyPressedAgainAfterItsReleaseGoesThrough() {
        KeyWindow box, main;
        Send(box, QEvent::KeyPress, 1000);
        Repeat(main, 1660, false);
        Send(main, QEvent::KeyRelease, 1700);
        Send(main, QEvent::KeyPress, 1800);
        QCOMPARE(main.pressed, std::vector<int>{Qt::Key_Return});
    }

    // Holding an arrow key in a window or in one of its menus scrolls as usual.
    void RepeatsInTheWindowOfThePressGoThrough() {
        KeyWindow main;
        KeyMenu menu(&main);
        Send(main, QEvent::KeyPress, 1000);
        Repeat(main, 1660, false);
        Repeat(main, 1700, true);
        QCOMPARE(main.pressed.size(), 3u);
        Send(menu, QEvent::KeyRelease, 1800);
        Send(menu, QEvent::KeyPress, 1900);
        Repeat(menu, 2560, false);
        QCOMPARE(menu.pressed.size(), 2u);
    }

    // Other keys are not held up by the one held down.
    void OtherKeysGoThroughWhileOneIsHeld() {
        KeyWindow box, main;
        Send(box, QEvent::KeyPress, 1000);
        Repeat(main, 1660, false);
        Send(main, QEvent::KeyPress, 1680, false, Qt::Key_Escape);
        QCOMPARE(main.pressed, std::vector<int>{Qt::Key_Escape});
    }
};

QTEST_MAIN(HeldKeysTest)
#include "HeldKeysTest.moc"
