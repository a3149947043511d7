// The layout chooser, the layout editor and the tile overview show their models and forward
// their events.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <fstream>

#include "board/Layout.h"
#include "render/Preview.h"
#include "support/Fakes.h"
#include "ui/Binding.h"
#include "ui/QtDialogs.h"
#include "ui/frmBlokjes.h"
#include "ui/frmOpstelling.h"
#include "ui/frmOpstellingMaken.h"

using namespace kw;

namespace {

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

QImage Shown(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// The mouse moved over a widget, as the window system reports it.
void MoveMouse(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QImage Of(const Surface& s) { return ui::SurfaceImage(s).copy(); }

// A sheet whose pixels all differ, so that a picture shows where it was copied from.
Surface Gradient(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.at(x, y) = 0xFF000000u | static_cast<uint32_t>(y) << 10 | static_cast<uint32_t>(x);
    return s;
}

}  // namespace

class ChooserWindowsTest : public QObject {
    Q_OBJECT

private:
    struct World {
        test::TempDir dir;
        test::FakePorts fakes;
        Program p{fakes.ports(), dir.path()};

        World() {
            std::filesystem::create_directories(p.paths.Data());
            std::filesystem::create_directories(p.paths.Layouts());
            SetDefaultSettings(p.settings);
            p.settings.KeepBackground = 0;
            Layout("a.lay", "Beta", {{1, 1}, {3, 1}, {5, 1}});
            Layout("b.lay", "Alpha", {{1, 1}});
            p.sprites.picPreviewBlokjes = Gradient(70, 46);
            p.sprites.picSetBlokjes = Gradient(486, 340);
        }
        void Layout(const std::string& file, const std::string& name, const std::vector<std::pair<int, int>>& tiles) {
            std::string grid(kLayoutGridLength, '0');
            for (auto [x, y] : tiles) grid[static_cast<std::size_t>((y - 1) * 34 + x - 1)] = '1';
            std::ofstream(p.paths.Layouts() / file, std::ios::binary) << "kwintel\r\n" << name << "\r\n" << grid << "\r\n";
        }
    };

    template <class T>
    static T* Child(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }

private slots:
    void chooserShowsItsModel() {
        World w;
        ui::frmOpstelling window(w.p);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("  KWINTEL  :  EEN OPSTELLING KIEZEN"));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        auto* list = Child<QListWidget>(window, "lstOpstellingen");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Alpha"));
        QCOMPARE(list->currentRow(), 0);
        auto* preview = Child<QLabel>(window, "picPreviewSpeelveld");
        QCOMPARE(preview->size(), QSize(kPreviewWidth, kPreviewHeight));
        QCOMPARE(Shown(preview), Of(window.model().picPreviewSpeelveld));
        QCOMPARE(Child<QLabel>(window, "lblAantalBlokjes")->text(), QStringLiteral("1"));
        QCOMPARE(Child<QLabel>(window, "lblVrijeBlokjes")->text(), QStringLiteral("1"));
        QCOMPARE(Child<QLabel>(window, "lblAantalBlokjes2")->text(), QStringLiteral("Aantal blokjes"));
        QCOMPARE(TextColour(Child<QLabel>(window, "lblAantalBlokjes")), QColor(0xC0, 0x00, 0x00));
        auto* check = Child<QCheckBox>(window, "chkHuidigeAchtergrond");
        QCOMPARE(check->text(), QStringLiteral("kiezen met huidige achtergrond"));
        QVERIFY(!check->isChecked());
        QVERIFY(!Child<QLabel>(window, "lblInfo")->isVisible());
        QCOMPARE(Child<QPushButton>(window, "cmdKiezen")->text(), QStringLiteral("Kiezen"));
    }

    void chooserForwardsListCheckBoxMouseAndKiezen() {
        World w;
        ui::frmOpstelling window(w.p);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = Child<QListWidget>(window, "lstOpstellingen");
        const QImage before = Shown(Child<QLabel>(window, "picPreviewSpeelveld"));
        list->setCurrentRow(1);
        QCOMPARE(window.model().lstOpstellingen.listIndex, 1);
        QCOMPARE(Child<QLabel>(window, "lblAantalBlokjes")->text(), QStringLiteral("3"));
        QCOMPARE(Child<QLabel>(window, "lblVrijeBlokjes")->text(), QStringLiteral("2"));
        QVERIFY(Shown(Child<QLabel>(window, "picPreviewSpeelveld")) != before);

        QTest::mouseClick(Child<QCheckBox>(window, "chkHuidigeAchtergrond"), Qt::LeftButton);
        QVERIFY(window.model().chkHuidigeAchtergrond.checked);
        QCOMPARE(w.p.settings.KeepBackground, int16_t{-1});

        auto* kiezen = Child<QPushButton>(window, "cmdKiezen");
        MoveMouse(kiezen, QPoint(10, 10));
        QVERIFY(Child<QLabel>(window, "lblInfo")->isVisible());
        QCOMPARE(Child<QLabel>(window, "lblInfo")->text(), QStringLiteral("kies daarna een 'Nieuw spel' in het Menu"));
        MoveMouse(&window, QPoint(4, window.height() - 4));
        QVERIFY(!Child<QLabel>(window, "lblInfo")->isVisible());

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QTest::mouseClick(kiezen, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(w.p.settings.LayoutFile, std::string("a.lay"));
        QCOMPARE(w.p.settings.LayoutName, std::string("Beta"));
    }

    void overviewShowsTheFacesAndLabels() {
        World w;
        ui::frmBlokjes window(w.p);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("  KWINTEL  :  VERDELING  VAN  DE  BLOKJES"));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(window.size(), QSize(644, 571));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(224, 224, 224));
        int faces = 0;
        for (const FaceStrip& strip : window.model().strips) {
            auto* surface = Child<QLabel>(window, strip.name.c_str());
            QCOMPARE(surface->geometry(), QRect(strip.left, strip.top, strip.picture.width, 68));
            QCOMPARE(Shown(surface), Of(strip.picture));
            faces += static_cast<int>(strip.codes.size());
        }
        QCOMPARE(faces, 42);
        auto* winds = Child<QLabel>(window, "lblWinden_1");
        QCOMPARE(winds->text(), QStringLiteral("[van elk blokje 2 stuks]"));
        QCOMPARE(winds->pos(), QPoint(88, 464));
        QCOMPARE(TextColour(winds), QColor(192, 0, 0));
        auto* dragons = Child<QLabel>(window, "lblDraken_0");
        QCOMPARE(dragons->text(), QStringLiteral("Draken"));
        QVERIFY(dragons->font().underline() && dragons->font().bold());
        QCOMPARE(TextColour(dragons), QColor(0, 0, 192));
        auto* sluiten = Child<QPushButton>(window, "cmdSluiten");
        QCOMPARE(sluiten->geometry(), QRect(544, 528, 93, 37));
        QVERIFY(sluiten->hasFocus());
        QTest::keyClick(&window, Qt::Key_Escape);  // presses "Sluiten"
        QVERIFY(!window.isVisible());
    }

    // Escape closes the editor as "Sluiten" does, from the field and from the name alike.
    void editorClosesWithEscapeThroughSluiten() {
        for (const char* focused : {"field", "txtNaam"}) {
            World w;
            ui::frmOpstellingMaken window(w.p);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QWidget* target = QApplication::focusWidget();
            if (std::string(focused) == "txtNaam") {
                target = Child<QLineEdit>(window, "txtNaam");
                target->setFocus();
            }
            QVERIFY2(target != nullptr && target->window() == &window, focused);
            QVERIFY(!window.model().closed);
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY2(!window.isVisible(), focused);
            QVERIFY2(window.model().closed, focused);
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
    }

    // The dialogs port opens both windows modally and returns when they close.
    void dialogsPortOpensBothWindows() {
        World w;
        ui::QtDialogs dialogs;
        dialogs.Attach(w.p);
        QStringList opened;
        auto closeWith = [&](const char* button) {
            QTimer::singleShot(0, [&, button] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr) return;
                opened << modal->objectName();
                QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            });
        };
        closeWith("cmdKiezen");
        dialogs.ShowModal(ModalWindow::frmOpstelling);
        closeWith("cmdSluiten");
        dialogs.ShowModal(ModalWindow::frmBlokjes);
        QCOMPARE(opened, (QStringList{QStringLiteral("frmOpstelling"), QStringLiteral("frmBlokjes")}));
        QCOMPARE(w.p.settings.LayoutFile, std::string("b.lay"));
    }
};

QTEST_MAIN(ChooserWindowsTest)
#include "ChooserWindowsTest.moc"
