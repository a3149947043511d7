// The production ports of the window layer: message boxes, the help window, the audio device
// without a sound card.
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QInputDialog>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/qt/QtPictureLoader.h"
#include "platform/qt/QtTextLookup.h"
#include "platform/sdl/SdlAudio.h"
#include "support/Fakes.h"
#include "ui/HelpWindow.h"
#include "ui/QtDialogs.h"

namespace {

// Holds copies of what the box showed, so a test can compare them after Message has returned and
// no longer depends on the box itself.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Captions in the order in which QMessageBox::buttons() lists them. Tests compare the whole
    // list, so a changed order fails just like a changed caption.
    QStringList buttons;
};

// Records the box and clicks the button with the given caption once its loop runs.
std::function<void(QMessageBox&)> Answer(SeenBox& seen, const QString& caption) {
    // The callback keeps a reference to seen, so the SeenBox must outlive the Message call. The
    // caption is held by value because the click happens later, after this callback has returned.
    return [&seen, caption](QMessageBox& box) {
        seen.title = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        // Emptied first, so a callback that runs for a second box does not append to the captions
        // of the first.
        seen.buttons.clear();
        for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
        // A zero timer fires only once an event loop runs, which here is the box's own, so the
        // click lands on a box that is already waiting for an answer. Passing the box as context
        // drops the timer if the box is destroyed first.
        QTimer::singleShot(0, &box, [&box, caption] {
            for (QAbstractButton* button : box.buttons()) {
                // The captions must match exactly. If none does, nothing is clicked, the box stays
                // open and Message does not return.
                if (button->text() == caption) button->click();
            }
        });
    };
}

// Whether a library whose file name starts so is mapped into this process.
bool Mapped(const char* library) {
    // Linux lists the mappings of the running process here, one per line with the path at the end.
    // Where the file cannot be opened, the loop does not run and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // Only the start of the file name is compared, so version suffixes do not matter: for a
        // path ending in /libSDL2_mixer-2.0.so.0 the 13 characters after the last slash match
        // "libSDL2_mixer". Mappings without a path have no slash and are skipped.
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, std::strlen(library), library) == 0) return true;
    }
    return false;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration, all in one process, and a slot
// ending in _data fills the table for the slot of the same name. Translations, environment
// variables and loaded libraries belong to the process, so what one test leaves behind reaches the
// next.
class QtPortsTest : public QObject {
    Q_OBJECT

  private slots:
    // English is the compiled translation of the build; the windows' own texts change with
    // the core's, and Dutch or a missing translation gives the texts of the code.
    void textLookupTranslatesCoreAndWindowTexts() {
        kw::QtTextLookup texts{std::filesystem::path(KWINTEL_QM_DIR)};
        QVERIFY(texts.Use(kw::Language::English));
        QCOMPARE(QString::fromStdString(texts.Text("frmKwintel", "Nieuw spel")), QStringLiteral("New game"));
        // This asks Qt itself and not the lookup object, which shows that Use changes the
        // translation for the whole application.
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Ja"), QStringLiteral("Yes"));
        QCOMPARE(QString::fromStdString(texts.Text("frmKwintel", "geen tekst van het spel")),
                 QStringLiteral("geen tekst van het spel"));
        // Switching back has to remove the English texts again, both for the lookup and for Qt's
        // own translate call below.
        QVERIFY(texts.Use(kw::Language::Dutch));
        QCOMPARE(QString::fromStdString(texts.Text("frmKwintel", "Nieuw spel")), QStringLiteral("Nieuw spel"));
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Ja"), QStringLiteral("Ja"));

        kw::test::TempDir empty;
        kw::QtTextLookup none{empty.path()};
        // A failed Use leaves the object usable: Text then hands back the text it was given.
        QVERIFY(!none.Use(kw::Language::English));
        QCOMPARE(QString::fromStdString(none.Text("frmKwintel", "Nieuw spel")), QStringLiteral("Nieuw spel"));
    }

    // Each format the data tree uses decodes to its size and pixels; a missing or broken file
    // gives nothing.
    void pictureLoaderDecodesJpegAndBmp_data() {
        QTest::addColumn<QString>("format");
        // Largest difference allowed per colour channel. BMP keeps the pixels exactly, while JPEG
        // is lossy and gets some room.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("bmp") << QStringLiteral("bmp") << 0;
        QTest::newRow("jpg") << QStringLiteral("jpg") << 24;
    }

    // Qt writes no GIF: the shipped body sheet is one, white outside its mask, black inside.
    void pictureLoaderDecodesAShippedGif() {
        kw::QtPictureLoader loader;
        const auto sheet =
            loader.Load(std::filesystem::path(KWINTEL_DATA_DIR) / "Beeld" / "BlokjeSchaduw.gif");
        QVERIFY(sheet.has_value());
        QCOMPARE(sheet->width, 320);
        QCOMPARE(sheet->height, 156);
        // Half of the height 156 is 78, so this is the first pixel of the lower half. The second
        // sample lies in that half too, at row 78 + 39 = 117. The highest byte FF in both values
        // means fully opaque.
        QCOMPARE(sheet->at(0, 78), 0xFFFFFFFFu);
        QCOMPARE(sheet->at(32, 78 + 39), 0xFF000000u);
    }

    void pictureLoaderDecodesJpegAndBmp() {
        QFETCH(QString, format);
        QFETCH(int, tolerance);
        kw::test::TempDir dir;
        // Columns 0 to 19 stay black and columns 20 to 39 turn white, so one sample from each half
        // tells whether the pixels arrived in the right place.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 0));
        for (int y = 0; y < 30; ++y) {
            for (int x = 20; x < 40; ++x) picture.setPixel(x, y, qRgb(255, 255, 255));
        }
        const QString file = QString::fromStdString((dir.path() / "p.").string()) + format;
        QVERIFY(picture.save(file, format.toLatin1().constData()));

        kw::QtPictureLoader loader;
        const auto surface = loader.Load(file.toStdString());
        QVERIFY(surface.has_value());
        QCOMPARE(surface->width, 40);
        QCOMPARE(surface->height, 30);
        // Checks the three lower bytes against the same grey value and requires the top byte to be
        // exactly FF. With tolerance 24 and value 255, a channel of 232 passes (difference 23) and
        // one of 230 fails (difference 25).
        const auto near = [tolerance](uint32_t pixel, int value) {
            for (int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - value) > tolerance)
                    return false;
            }
            return (pixel >> 24) == 0xFF;
        };
        // Both samples lie well away from the edge at column 20, where JPEG compression may blend
        // black and white.
        QVERIFY(near(surface->at(2, 15), 0));
        QVERIFY(near(surface->at(37, 15), 255));

        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir.path() / "broken.gif") << "not a picture";
        QVERIFY(!loader.Load(dir.path() / "broken.gif").has_value());
        QVERIFY(!loader.Load(dir.path() / "missing.jpg").has_value());
    }

    void messageBoxShowsTitleTextAndIcon_data() {
        // Both enums travel as int, a type the test table can store and print without
        // registration.
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expected");
        QTest::newRow("information")
            << int(kw::MessageIcon::Information) << int(QMessageBox::Information);
        QTest::newRow("warning") << int(kw::MessageIcon::Warning) << int(QMessageBox::Warning);
        QTest::newRow("question") << int(kw::MessageIcon::Question) << int(QMessageBox::Question);
        QTest::newRow("critical") << int(kw::MessageIcon::Critical) << int(QMessageBox::Critical);
    }

    void messageBoxShowsTitleTextAndIcon() {
        QFETCH(int, icon);
        QFETCH(int, expected);
        kw::ui::QtDialogs dialogs;
        SeenBox seen;
        // The hook must be set before Message, which returns only when the box has been answered.
        dialogs.beforeMessage = Answer(seen, QStringLiteral("OK"));
        // Windows-1252: "één" and a line break as the program writes it.
        const auto answer =
            dialogs.Message("\xE9\xE9n\r\ntwee", "OEPS ! EEN FOUT !",
                            static_cast<kw::MessageIcon>(icon), kw::MessageButtons::Ok);
        QVERIFY(answer == kw::MessageAnswer::Ok);
        QCOMPARE(seen.title, QStringLiteral("OEPS ! EEN FOUT !"));
        // Each Windows-1252 byte E9 becomes the UTF-8 pair C3 A9, while the carriage return and
        // line feed reach the box unchanged.
        QCOMPARE(seen.text, QString::fromUtf8("\xC3\xA9\xC3\xA9n\r\ntwee"));
        QCOMPARE(int(seen.icon), expected);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    }

    void yesNoBoxAnswersInDutch_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("answer");
        QTest::newRow("Ja") << QStringLiteral("Ja") << int(kw::MessageAnswer::Yes);
        QTest::newRow("Nee") << QStringLiteral("Nee") << int(kw::MessageAnswer::No);
    }

    void yesNoBoxAnswersInDutch() {
        QFETCH(QString, clicked);
        QFETCH(int, answer);
        kw::ui::QtDialogs dialogs;
        SeenBox seen;
        dialogs.beforeMessage = Answer(seen, clicked);
        const auto result = dialogs.Message("Alle scores wissen ?", "EVEN OPLETTEN !",
                                            kw::MessageIcon::Question, kw::MessageButtons::YesNo);
        QCOMPARE(int(result), answer);
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}));
    }

    // Escape on a Yes/No box is No, never Yes.
    void escapeOnYesNoIsNo() {
        kw::ui::QtDialogs dialogs;
        dialogs.beforeMessage = [](QMessageBox& box) {
            // The key goes to the box itself once its loop runs. Message can only return if the
            // box accepts Escape as an answer, so a box that ignored the key would hang here.
            QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
        };
        const auto result = dialogs.Message("Wissen ?", "EVEN OPLETTEN !",
                                            kw::MessageIcon::Question, kw::MessageButtons::YesNo);
        QVERIFY(result == kw::MessageAnswer::No);
    }

    // The typed line comes back in Windows-1252; Annuleren or Escape is no answer.
    void inputBoxGivesTheTypedLineOrNothing() {
        kw::ui::QtDialogs dialogs;
        QString label;
        dialogs.beforeInput = [&label](QInputDialog& box) {
            label = box.labelText();
            // The text is set and accepted from inside the dialog's loop, as a player's typing
            // would be. The inner lambda refers to the dialog itself, which is still alive
            // whenever the timer fires.
            QTimer::singleShot(0, &box, [&box] {
                box.setTextValue(QString::fromUtf8("12 \xC3\xA9"));
                box.accept();
            });
        };
        const auto typed = dialogs.AskText("Welk nummer?", "GENUMMERD SPEL");
        QVERIFY(typed.has_value());
        // The two UTF-8 bytes of the last letter come back as the single byte E9, so the answer is
        // four bytes long.
        QVERIFY(*typed == std::string("12 \xE9"));
        QCOMPARE(label, QStringLiteral("Welk nummer?"));
        // Replaces the first hook; otherwise the second call would be filled in and accepted
        // again.
        dialogs.beforeInput = [](QInputDialog& box) {
            QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
        };
        QVERIFY(!dialogs.AskText("Welk nummer?", "GENUMMERD SPEL").has_value());
    }

    // The input box's buttons speak the language of the run.
    void inputBoxButtonsInTheLanguageOfTheRun_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Dutch") << int(kw::Language::Dutch) << QStringLiteral("Annuleren");
        QTest::newRow("English") << int(kw::Language::English) << QStringLiteral("Cancel");
    }

    void inputBoxButtonsInTheLanguageOfTheRun() {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        kw::QtTextLookup texts{std::filesystem::path(KWINTEL_QM_DIR)};
        QVERIFY(texts.Use(static_cast<kw::Language>(language)));
        kw::ui::QtDialogs dialogs;
        QString ok, shown;
        // The captions are read before the dialog runs, so the language must have been chosen with
        // Use before AskText is called.
        dialogs.beforeInput = [&](QInputDialog& box) {
            ok = box.okButtonText();
            shown = box.cancelButtonText();
            QTimer::singleShot(0, &box, [&box] { box.reject(); });
        };
        QVERIFY(!dialogs.AskText("Welk nummer?", "GENUMMERD SPEL").has_value());
        QCOMPARE(ok, QStringLiteral("OK"));
        QCOMPARE(shown, cancel);
        // The language holds for the whole process, so the English row sets it back to Dutch for
        // the tests that follow.
        QVERIFY(texts.Use(kw::Language::Dutch));
    }

    void helpWindowShowsTheDocument() {
        kw::test::TempDir dir;
        const auto file = dir.path() / "Kwintel.html";
        std::ofstream(file)
            << "<html><body><h1>Spelregels</h1><p>Neem twee vrije blokjes.</p></body></html>";
        kw::ui::HelpWindow help;
        QVERIFY(help.Show(file));
        QVERIFY(help.isVisible());
        QVERIFY(help.isWindow());
        QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("Neem twee vrije blokjes.")));
    }

    // A change of language while the help is open shows the other document at once; a closed
    // help stays closed.
    void helpWindowOnScreenTakesTheDocumentOfTheNewLanguage() {
        kw::test::TempDir dir;
        const auto dutch = dir.path() / "Kwintel.html";
        const auto english = dir.path() / "Kwintel_en.html";
        std::ofstream(dutch) << "<html><body><p>Neem twee vrije blokjes.</p></body></html>";
        std::ofstream(english) << "<html><body><p>Take two free tiles.</p></body></html>";
        kw::ui::HelpWindow help;
        // Nothing has been shown yet, so this call must not open the window.
        help.ShowInstead(english);
        QVERIFY(!help.isVisible());
        QVERIFY(help.Show(dutch));
        help.ShowInstead(english);
        QVERIFY(help.isVisible());
        QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("Take two free tiles.")));
        help.hide();
        // The browser keeps the English text: on a hidden help the call changes neither the
        // visibility nor the document.
        help.ShowInstead(dutch);
        QVERIFY(!help.isVisible());
        QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("Take two free tiles.")));
    }

    // The help opens wholly on the screen, title bar included, right of the game where the
    // screen has room for it, else left of it.
    void helpWindowOpensOnTheScreenBesideTheGame() {
        kw::test::TempDir dir;
        const auto file = dir.path() / "Kwintel.html";
        std::ofstream(file) << "<html><body><p>Spelregels</p></body></html>";
        QWidget game;
        game.setObjectName(QStringLiteral("frmKwintel"));
        // The available area leaves out task bars and need not start at zero, which is why the
        // positions below are offsets from its left and top.
        const QRect area = game.screen()->availableGeometry();
        // The first round puts the game at the left edge, the second flush with the right edge. On
        // an area 1280 wide the second offset is 980, so the game covers columns 980 to 1279 and
        // only its left side has room.
        for (const int gameLeft : {0, area.width() - 300}) {
            game.setGeometry(area.left() + gameLeft, area.top(), 300, 200);
            game.show();
            // A new window in each round, so the place chosen in the first cannot carry over into
            // the second.
            kw::ui::HelpWindow help;
            QVERIFY(help.Show(file));
            // The frame geometry counts the title bar and borders, which the plain geometry leaves
            // out.
            QVERIFY2(area.contains(help.frameGeometry()), "the help lies on the screen");
            QVERIFY(help.width() >= 440);
            QVERIFY(!help.frameGeometry().intersects(game.frameGeometry()));
            if (gameLeft == 0) {
                // QRect::right() is the last column inside the rectangle, so a larger x means that
                // the help starts beyond the frame of the game.
                QVERIFY(help.x() > game.frameGeometry().right());
            } else {
                QVERIFY(help.frameGeometry().right() < game.x());
            }
        }
    }

    // Asked to show itself while a modal window is open, the help does not take the front.
    void helpWindowLeavesTheFrontToAModalWindow() {
        kw::test::TempDir dir;
        const auto file = dir.path() / "Kwintel.html";
        std::ofstream(file) << "<html><body><p>Spelregels</p></body></html>";
        kw::ui::HelpWindow help;
        QVERIFY(help.Show(file));
        QDialog modal;
        modal.setModal(true);
        modal.show();
        // Keeps the event loop running until the dialog counts as the active modal window;
        // checking at once could come too early.
        QTRY_COMPARE(QApplication::activeModalWidget(), &modal);
        // Show still reports success here: the document is shown, only the front is not taken.
        QVERIFY(help.Show(file));
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        // Activation is a request that is handled later, so the wait gives it time to take effect
        // before the active window is checked.
        help.activateWindow();
        QTest::qWait(50);
        QVERIFY(QApplication::activeWindow() != &help);
    }

    void helpWindowRefusesAMissingOrEmptyDocument() {
        kw::test::TempDir dir;
        kw::ui::HelpWindow help;
        QVERIFY(!help.Show(dir.path() / "Kwintel.html"));
        // Opening the stream creates the file and nothing is written, which leaves a document of
        // zero bytes. The next case passes a directory in place of a file.
        std::ofstream(dir.path() / "Leeg.html").flush();
        QVERIFY(!help.Show(dir.path() / "Leeg.html"));
        QVERIFY(!help.Show(dir.path()));
        QVERIFY(!help.isVisible());
    }

    // A driver that plays into nothing counts as no device: every request does nothing.
    void audioWithoutASoundCardIsSilent() {
        // SDL reads the driver name when its audio starts, so the variable must be set before the
        // SdlAudio object is used.
        qputenv("SDL_AUDIODRIVER", "dummy");
        kw::test::TempDir dir;
        const auto tune = dir.path() / "Wals.mid";
        std::ofstream(tune, std::ios::binary) << "MThd";
        kw::SdlAudio audio;
        QCOMPARE(audio.WaveOutputDevices(), 0);
        QCOMPARE(audio.MidiOutputDevices(), 0);
        // Mapped looks at the whole process, so this test has to run before
        // audioPlaysTunesAndWavesOnADevice, which loads the mixer.
        QVERIFY(!Mapped("libSDL2_mixer"));  // no device: the mixer chain is never loaded
        QVERIFY(!Mapped("libfluidsynth"));
        QVERIFY(!audio.OpenMidi(tune));
        QVERIFY(!audio.PlayMidi());
        // False although nothing plays: MidiStopped does not simply mean silence.
        QVERIFY(!audio.MidiStopped());
        // These calls return no result. The test is that they come back without a device or an
        // open tune, and that the device count stays zero.
        audio.StopMidi();
        audio.CloseMidi();
        audio.PlayWave(dir.path() / "Selecteer.wav");
        QCOMPARE(audio.WaveOutputDevices(), 0);
    }

    // The disk driver writing to /dev/null stands in for a sound card: the tunes of the data
    // tree open, play, stop and close through the sound font.
    void audioPlaysTunesAndWavesOnADevice() {
        // QSKIP leaves the test at once, before the environment is changed, so there is nothing to
        // restore.
        if (kw::InstalledSoundFont().empty()) QSKIP("no General MIDI sound font installed");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
        const std::filesystem::path data = KWINTEL_DATA_DIR;
        kw::SdlAudio audio(true);
        QVERIFY(audio.WaveOutputDevices() >= 1);
        QCOMPARE(audio.MidiOutputDevices(), 1);
        QVERIFY(!audio.MidiStopped());  // nothing open yet
        QVERIFY(!Mapped("libSDL2_mixer"));  // counting the devices needs no mixer
        // The first wave brings the mixer into the process, before any tune is opened.
        audio.PlayWave(data / "Geluid2" / "Selecteer.wav");
        QVERIFY(Mapped("libSDL2_mixer"));
        QVERIFY(audio.OpenMidi(data / "Geluid" / "Ierse-dans-1.mid"));
        QVERIFY(audio.PlayMidi());
        // The answer follows the state of the tune: false while it plays, true after StopMidi, and
        // false again after CloseMidi because no tune is open any more.
        QVERIFY(!audio.MidiStopped());
        // Two waves directly after each other while the tune is playing; neither may keep StopMidi
        // from working afterwards.
        audio.PlayWave(data / "Geluid2" / "Selecteer.wav");
        audio.PlayWave(data / "Geluid2" / "Selecteer.wav");
        audio.StopMidi();
        QVERIFY(audio.MidiStopped());
        audio.CloseMidi();
        QVERIFY(!audio.MidiStopped());
        QVERIFY(!audio.OpenMidi(data / "Geluid" / "Bestaat-niet.mid"));
        // The failed open leaves no tune behind, not even the one closed before, so there is
        // nothing to play.
        QVERIFY(!audio.PlayMidi());
        // Both variables belong to the process and would otherwise steer any audio started later.
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
    }
};

// Generates main, which creates the application object that the windows need and runs the slots.
// The class is declared in a .cpp file, so the moc output has to be included below it.
QTEST_MAIN(QtPortsTest)
#include "QtPortsTest.moc"
