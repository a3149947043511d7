// The splash, the about window, the stop and the goodbye: windows opened and closed as the
// models say, their events forwarded to the core.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "UiFixture.h"
#include "ui/frmEinde.h"
#include "ui/frmGebruik.h"

using kw::test::UiProgram;

// Takes the shell through its windows, from the splash to the main window, the about window and
// the goodbye. A Sync or a forwarded event makes the shell open and close windows to suit the
// model, so the tests ask the shell again after a step and expect null for a window that has gone.
// Such a window object can outlive its place in the shell until its events are done, which the
// QPointers watch. The handlers of the splash and goodbye timers are called directly, so no test
// waits out their seconds.
class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void splashOpensFirst() {
        UiProgram ui;
        ui.shell.Sync();
        kw::ui::frmIntro* intro = ui.shell.intro();
        QVERIFY(intro != nullptr);
        QVERIFY(intro->isVisible());
        QVERIFY(ui.shell.main() == nullptr);
        QCOMPARE(intro->size(), QSize(522, 338));
        QVERIFY(intro->Timer1.isActive());
        QCOMPARE(intro->Timer1.interval(), 3000);
        QCOMPARE(intro->Label2->text(), QStringLiteral("Kwintel"));
        QCOMPARE(intro->lblVersion->text(), QStringLiteral("Versie 1.0"));
        QCOMPARE(intro->lblIntro3->text(),
                 QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TALVOR\" "
                                "VOOR MEER UITLEG."));
        QVERIFY(intro->windowFlags().testFlag(Qt::SplashScreen));
    }

    // The timer shows the requirements once, closes the splash and opens the main window.
    void splashTimerHandsOverToTheMainWindow() {
        UiProgram ui;
        ui.shell.Sync();
        // Turns null by itself when the window is deleted, where a plain pointer would be left
        // dangling.
        QPointer<kw::ui::frmIntro> intro = ui.shell.intro();
        intro->Timer1_Timer();
        QCOMPARE(ui.fakes.dialogs.messages.size(), std::size_t{1});
        QCOMPARE(ui.fakes.dialogs.messages[0].title, std::string("SYSTEEMVEREISTEN KWINTEL"));
        QVERIFY(ui.fakes.dialogs.messages[0].icon == kw::MessageIcon::Information);
        QVERIFY(ui.shell.intro() == nullptr);
        QVERIFY(ui.shell.main() != nullptr && ui.shell.main()->isVisible());
        // The shell has already let go of the splash, but the object still exists here: its
        // deletion waits for the event loop, because its own handler was running.
        QVERIFY(!intro->Timer1.isActive());
        QTRY_VERIFY(intro.isNull());  // discarded once its events are done
        // Another Sync must not show the requirements a second time.
        ui.shell.Sync();
        QCOMPARE(ui.fakes.dialogs.messages.size(), std::size_t{1});
    }

    // The about window replaces the main window and its button leads back, clock running.
    void aboutWindowAndBack() {
        UiProgram ui;
        ui.StartNormalGame();
        kw::ui::frmKwintel* main = ui.shell.main();
        ui.Trigger("mnuGebruik");
        kw::ui::frmGebruik* about = ui.shell.about();
        QVERIFY(about != nullptr && about->isVisible());
        QVERIFY(!main->isVisible());
        // The playing time stands still while the about window is open.
        QVERIFY(!main->tmrTijd.running());
        QCOMPARE(about->lblGebruik->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
        QVERIFY(about->lblGebruik->font().underline());
        QVERIFY(about->Text2->isReadOnly());
        QVERIFY(!about->Text2->toPlainText().isEmpty());
        QCOMPARE(about->Text2->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(about->lblEmail->text(), QStringLiteral("E-mail : "));
        QCOMPARE(about->lblWebsite->text(), QStringLiteral("Website : "));
        QCOMPARE(about->cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        QTest::mouseClick(about->cmdSluit, Qt::LeftButton);
        QVERIFY(ui.shell.about() == nullptr);
        // The same pointer as before: the main window was only hidden, so the game in it goes on.
        QVERIFY(main->isVisible());
        QVERIFY(main->tmrTijd.running());
        QVERIFY(main->tmrSpelen.running());
    }

    // "Stoppen": settings saved, main window gone, the goodbye window with its timer.
    void stopShowsTheGoodbyeAndItsTimerEndsTheProgram() {
        UiProgram ui;
        ui.StartNormalGame();
        // Removed first, so that finding the file afterwards proves that stopping wrote it.
        std::filesystem::remove(ui.program.paths.SettingsFile());
        QPointer<kw::ui::frmKwintel> main = ui.shell.main();
        ui.Trigger("mnuStoppen");
        QVERIFY(std::filesystem::exists(ui.program.paths.SettingsFile()));
        QVERIFY(ui.shell.main() == nullptr);
        // Out of the shell and hidden, but not yet deleted, so its timers can still be checked.
        // The deletion follows once events are processed.
        QVERIFY(!main.isNull() && !main->isVisible());
        QVERIFY(!main->tmrSpelen.running() && !main->tmrTijd.running());
        QTRY_VERIFY(main.isNull());
        kw::ui::frmEinde* goodbye = ui.shell.goodbye();
        QVERIFY(goodbye != nullptr && goodbye->isVisible());
        QCOMPARE(goodbye->windowTitle(), QStringLiteral("  TORVELA"));
        QVERIFY(goodbye->Timer1.isActive());
        QCOMPARE(goodbye->Timer1.interval(), 3500);
        QCOMPARE(goodbye->Label2->text(), QStringLiteral("Bedankt. "));
        // Showing the goodbye does not end the program yet; that is left to its timer.
        QCOMPARE(ui.ends, 0);
        goodbye->Timer1_Timer();
        QCOMPARE(ui.ends, 1);
        // A later Sync must not report the end twice.
        ui.shell.Sync();
        QCOMPARE(ui.ends, 1);
    }

    // A desktop closing the main window stops the program the same way.
    void closingTheMainWindowStops() {
        UiProgram ui;
        kw::ui::frmKwintel& main = ui.OpenMainWindow();
        main.close();
        QCOMPARE(ui.program.game.GameMode, kw::kModeStopping);
        QVERIFY(ui.shell.goodbye() != nullptr);
        // The reference can still be read, as the closed window is deleted only when events run
        // again.
        QVERIFY(!main.isVisible());
    }

    // The goodbye picture is the model's surface, stretched over 425 x 401 at the top centre.
    void goodbyePictureAtTheTopCentre() {
        UiProgram ui;
        // One colour throughout, opaque AA 55 00, so stretching cannot change any pixel.
        kw::Surface clown(10, 10, 0xFFAA5500u);
        ui.fakes.pictures.pictures["clown.gif"] = clown;
        ui.OpenMainWindow();
        ui.Trigger("mnuStoppen");
        kw::ui::frmEinde* goodbye = ui.shell.goodbye();
        goodbye->resize(1000, 800);
        // The division is in whole numbers: 575 / 2 gives a left edge of 287.
        QCOMPARE(goodbye->imgKind->geometry(), QRect((1000 - 425) / 2, 0, 425, 401));
        const QImage shown = goodbye->imgKind->grab().toImage();
        // The source is only 10 pixels wide and high, so colour at 200, 200 shows that it was
        // stretched.
        QCOMPARE(shown.pixelColor(200, 200), QColor(0xAA, 0x55, 0x00));
        QVERIFY(goodbye->Label1->geometry().top() > goodbye->Label2->geometry().top());
    }

    // The runs of blanks in the thanks break it into its four phrases.
    void thanksBreakIntoFourPhrases() {
        const QString text = QStringLiteral(
            "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor "
            "je moeite en ...          tot een volgende keer !");
        // Only the wide gaps become line breaks. The single blanks within a phrase stay, and no
        // blanks are left at the ends of the lines.
        QCOMPARE(kw::ui::ThanksLines(text).split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("Vond je het de moeite waard ?"), QStringLiteral("Fijn zo !"),
                              QStringLiteral("Bedankt voor je moeite en ..."),
                              QStringLiteral("tot een volgende keer !")}));
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "ShellWindowsTest.moc"
