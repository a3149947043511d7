// The music menu of frmKwintel: the tunes of Geluid as actions, their check marks, the
// clicks forwarded to the music, and the music poll's timer.
#include <QAction>
#include <QTest>
#include <fstream>

#include "UiFixture.h"

using kw::test::UiProgram;

namespace {

// Drives the music menu of a real main window on fake ports, and checks the marks in the menu as
// well as the calls that reach the fake audio. The constructor adds two tune files to the tree
// that the base has already built, so they are on disk before a test opens the window. Each test
// makes its own program, so settings and recorded calls do not carry over.
struct TunesProgram : UiProgram {
    TunesProgram() {
        for (const char* tune : {"Aria.mid", "Bas.mid"})
            std::ofstream(program.paths.Tunes() / tune, std::ios::binary) << "MThd";
    }
};

}  // namespace

class MusicMenuTest : public QObject {
    Q_OBJECT

private slots:
    void tunesBecomeActionsAndAChosenTunePlays() {
        TunesProgram u;
        // Queued before the window opens, because the load itself already draws a tune.
        u.fakes.random.Push(0.0);
        kw::ui::frmKwintel& window = u.OpenMainWindow();
        // Default settings: random choice and the opening music, so the load played a tune.
        QCOMPARE(u.fakes.audio.calls.back(), std::string("play"));
        QVERIFY(window.tmrMidi.running());
        QCOMPARE(window.tmrMidi.period(), 3000);

        QAction* random = window.MenuAction("mnuMuziek2", 0);
        QAction* bas = window.MenuAction("mnuMuziek2", 4);
        QVERIFY(random != nullptr && bas != nullptr);
        // The tunes follow the fixed entries, Aria at index 3 and Bas at 4, without their
        // extension. An ampersand marks a shortcut key in Qt menu texts, so it is taken out first.
        QCOMPARE(window.MenuAction("mnuMuziek2", 3)->text().remove(QLatin1Char('&')), QString("Aria"));
        QCOMPARE(bas->text().remove(QLatin1Char('&')), QString("Bas"));
        QVERIFY(!window.MenuAction("mnuMuziek2", 2)->isVisible());
        QVERIFY(random->isChecked());

        // Drops the calls of the load, so that the four counted below belong to the click.
        u.fakes.audio.calls.clear();
        u.Trigger("mnuMuziek2", 4);
        QCOMPARE(u.fakes.audio.calls.size(), std::size_t{4});
        QCOMPARE(u.fakes.audio.calls[2], std::string("open Bas.mid"));
        QVERIFY(bas->isChecked());
        QVERIFY(!random->isChecked());
    }

    void switchesShowTheirMarks() {
        TunesProgram u;
        kw::ui::frmKwintel& window = u.OpenMainWindow();
        QAction* background = window.MenuAction("mnuMuziek3", -1);
        QAction* opening = window.MenuAction("mnuMuziek", 0);
        QVERIFY(background != nullptr && opening != nullptr);
        QVERIFY(background->isChecked());
        QVERIFY(opening->isChecked());
        u.Trigger("mnuMuziek3");
        QVERIFY(!background->isChecked());
        QCOMPARE(u.fakes.audio.calls.back(), std::string("close"));
        u.Trigger("mnuMuziek", 0);
        QVERIFY(!opening->isChecked());
        QCOMPARE(u.program.settings.OpeningMusic, int16_t{0});
    }
};

QTEST_MAIN(MusicMenuTest)
#include "MusicMenuTest.moc"
