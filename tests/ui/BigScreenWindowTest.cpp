// On a 3840 x 2160 screen every window takes the scale that the main window chose: the menu
// bar's text and each window's size are that scale times their size at scale 1.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "UiFixture.h"
#include "ui/MenuBinder.h"
#include "ui/frmBlokjes.h"
#include "ui/frmIntro.h"
#include "ui/frmOpstelling.h"
#include "ui/frmScores.h"
#include "ui/frmScores2.h"

using kw::test::UiProgram;

namespace {

// Within a pixel or two of the scale times the size at scale 1.
bool Scaled(int shown, int designed, double scale) { return std::abs(shown - designed * scale) <= 2.0; }

// A paint device that keeps the text drawn on it, piece by piece, and draws nothing.
class TextRecorder final : public QPaintDevice {
  public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QString Text() const { return engine_.text; }
    // The height of the tallest triangle drawn.
    double Triangle() const { return engine_.triangle; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

  private:
    struct Engine final : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            if (count != 3) return;
            const auto [low, high] = std::minmax({points[0].y(), points[1].y(), points[2].y()});
            triangle = std::max(triangle, high - low);
        }
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text(); }
        Type type() const override { return User; }
        QString text;
        double triangle = 0;
    };
    QSize size_;
    mutable Engine engine_;
};

// A caption as a menu shows it: without its access key's mark and its shortcut.
QString Shown(const QAction& action) {
    QString text = action.text();
    text = text.left(text.indexOf(QLatin1Char('\t')));
    return text.remove(QLatin1Char('&'));
}

}  // namespace

class BigScreenWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuBarsTextFollowsTheScale() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenPlacedMainWindow();
        const double scale = window.View().scale;
        QVERIFY2(scale > 2.5, qPrintable(QString::number(scale)));
        const int plain = QFontMetrics(kw::ui::MenuFont()).height();
        QVERIFY2(Scaled(window.menuBar()->fontMetrics().height(), plain, scale),
                 qPrintable(QStringLiteral("%1 at scale %2, %3 at 1").arg(window.menuBar()->fontMetrics().height()).arg(scale).arg(plain)));
    }

    // Every menu draws each of its captions whole: none is cut short to fit its row.
    void everyMenuShowsItsCaptionsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Dutch") << QStringLiteral("NL");
        QTest::newRow("English") << QStringLiteral("EN");
    }

    void everyMenuShowsItsCaptionsWhole() {
        QFETCH(QString, language);
        UiProgram ui;
        ui.UseLanguage(language.toStdString());
        kw::ui::frmKwintel& window = ui.OpenPlacedMainWindow();
        QVERIFY(window.View().scale > 2.5);
        const QList<QMenu*> menus = window.menuBar()->findChildren<QMenu*>();
        QVERIFY(menus.size() > 3);
        for (QMenu* menu : menus) {
            menu->resize(menu->sizeHint());
            TextRecorder drawn(menu->size());
            menu->render(&drawn);
            const QString text = drawn.Text();
            QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(menu->objectName() + QStringLiteral(": ") + text));
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible()) continue;
                QVERIFY2(text.contains(Shown(*action)), qPrintable(Shown(*action) + QStringLiteral(" in ") + text));
            }
        }
    }

    // A submenu's arrow grows with the menu's text.
    void theSubmenuArrowsFollowTheScale() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenPlacedMainWindow();
        const double scale = window.View().scale;
        QMenu* top = window.menuBar()->findChild<QMenu*>();
        QVERIFY(top != nullptr);
        top->resize(top->sizeHint());
        TextRecorder drawn(top->size());
        top->render(&drawn);
        QVERIFY2(drawn.Triangle() > 6 * scale, qPrintable(QString::number(drawn.Triangle())));
    }

    // Each window of a fixed size shows at the scale times that size, with fonts to match.
    void everyWindowTakesTheMainWindowsScale() {
        UiProgram ui;
        kw::ui::frmKwintel& main = ui.OpenPlacedMainWindow();
        const double scale = main.View().scale;
        const std::function<std::unique_ptr<QWidget>()> windows[] = {
            [&] { return std::make_unique<kw::ui::frmIntro>(ui.shell); },
            [&] { return std::make_unique<kw::ui::frmScores2>(ui.program); },
            [&] { return std::make_unique<kw::ui::frmScores>(ui.program); },
            [&] { return std::make_unique<kw::ui::frmOpstelling>(ui.program); },
            [&] { return std::make_unique<kw::ui::frmBlokjes>(ui.program); },
        };
        for (const auto& make : windows) {
            const std::unique_ptr<QWidget> window = make();
            const QSize designed = window->size();
            const int text = window->fontMetrics().height();
            window->show();
            const QString what = QStringLiteral("%1: %2 x %3 at scale 1, %4 x %5 shown")
                                     .arg(window->objectName()).arg(designed.width()).arg(designed.height())
                                     .arg(window->width()).arg(window->height());
            QVERIFY2(Scaled(window->width(), designed.width(), scale), qPrintable(what));
            QVERIFY2(Scaled(window->height(), designed.height(), scale), qPrintable(what));
            QVERIFY2(Scaled(window->fontMetrics().height(), text, scale), qPrintable(what));
            window->hide();
        }
    }

    // A message box takes the scale in its font, and keeps each line of its text whole.
    void aMessageBoxTakesTheScale() {
        UiProgram ui;
        kw::ui::frmKwintel& main = ui.OpenPlacedMainWindow();
        const double scale = main.View().scale;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Titel"),
                        QStringLiteral("Dit spel wordt best gespeeld op een Pentium III (en hoger).\nEen tweede regel."));
        const int text = box.fontMetrics().height();
        box.show();
        QTRY_VERIFY(box.width() > 600 * scale / 2);  // widened to its text
        QVERIFY(Scaled(box.fontMetrics().height(), text, scale));
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        QVERIFY(label->height() < 4 * box.fontMetrics().height());  // two lines, not broken further
    }
};

int main(int argc, char** argv) {
    // The offscreen platform on one 3840 x 2160 screen.
    const QString config = QDir::temp().filePath(QStringLiteral("kwintel-big-screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens":[{"name":"big","x":0,"y":0,"width":3840,"height":2160,"logicalDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    BigScreenWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BigScreenWindowTest.moc"
