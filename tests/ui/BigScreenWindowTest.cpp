// On a 3840 x 2160 screen every window takes the scale that the main window chose: the menu
// bar's text and each window's size are that scale times their size at scale 1.
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "render/Preview.h"
#include "ui/MenuBinder.h"
#include "ui/QtDialogs.h"
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include "ui/HelpWindow.h"
#include "ui/frmBlokjes.h"
#include "ui/frmEinde.h"
#include "ui/frmGebruik.h"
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

// The format of the text at an offset into a block.
QTextCharFormat FormatAt(const QTextBlock& block, int offset) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (offset < fragment.position() - block.position() + fragment.length()) return fragment.charFormat();
    }
    return block.charFormat();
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


    // The program's message boxes, opened as the program opens them (over the splash, with their
    // icon and buttons), keep each line of their text whole and stand in the screen's middle, also
    // after a later layout request (a font or style change asks the box to size itself again).
    void theProgramsMessagesKeepTheirLinesWhole() {
        struct Case {
            const char* text;
            kw::MessageIcon icon;
            kw::MessageButtons buttons;
        };
        const Case cases[] = {
            {"Dit spel wordt best gespeeld op een Pentium III (en hoger).\r\n"
             "Een videokaart met (Direct)3D-versnelling en 12MB RAM\r\n"
             "en een resolutie van (minimaal) 1024x768 worden aangeraden.",
             kw::MessageIcon::Information, kw::MessageButtons::Ok},
            {"Het vorige spel voortzetten?", kw::MessageIcon::Question, kw::MessageButtons::YesNo},
            {"De instellingen konden niet bewaard worden in het bestand Parameters.prm.\r\n"
             "Het spel gaat gewoon verder; de gekozen instellingen gelden tot het spel gestopt wordt.",
             kw::MessageIcon::Warning, kw::MessageButtons::Ok},
        };
        struct Seen {
            QRect box, text;
            int textWidth, lineSpacing, lines, widestLine;
        };
        const auto see = [](QMessageBox& box) {
            QTest::qWait(50);  // whatever the box and its scaling still have queued
            auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QStringList lines = text->text().split(QRegularExpression(QStringLiteral("\\r?\\n")));
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, text->fontMetrics().horizontalAdvance(line));
            return Seen{box.frameGeometry(), text->geometry(), text->contentsRect().width(),
                        text->fontMetrics().lineSpacing(), static_cast<int>(lines.size()), widest};
        };
        UiProgram ui;
        ui.shell.Sync();  // the splash, which the first box stands over
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const Case& c : cases) {
            kw::ui::QtDialogs dialogs;
            std::vector<Seen> seen;
            dialogs.beforeMessage = [&](QMessageBox& box) {
                QTimer::singleShot(0, &box, [&] {
                    seen.push_back(see(box));
                    box.layout()->invalidate();
                    seen.push_back(see(box));
                    box.done(0);
                });
            };
            dialogs.Message(c.text, "TITEL", c.icon, c.buttons);
            QCOMPARE(seen.size(), 2u);
            for (const Seen& s : seen) {
                const QString what = QStringLiteral("%1: box %2,%3 %4 x %5, text %6 x %7, widest line %8")
                                         .arg(QString::fromUtf8(c.text).left(30)).arg(s.box.x()).arg(s.box.y())
                                         .arg(s.box.width()).arg(s.box.height()).arg(s.text.width())
                                         .arg(s.text.height()).arg(s.widestLine);
                QVERIFY2(s.widestLine <= s.textWidth, qPrintable(what));
                QVERIFY2(s.text.height() < (s.lines + 1) * s.lineSpacing, qPrintable(what));
                QVERIFY2(screen.contains(s.box), qPrintable(what));
                QVERIFY2(std::abs(s.box.center().x() - screen.center().x()) <= 2, qPrintable(what));
                QVERIFY2(std::abs(s.box.center().y() - screen.center().y()) <= 2, qPrintable(what));
            }
        }
    }

    // The goodbye window, shown at the size it has already (as over a desktop that does not
    // resize it), with the clown at the top centre at the window's scale and the thanks under
    // it, all inside the window.
    void theGoodbyeStandsInTheMiddle() {
        UiProgram ui;
        ui.fakes.pictures.pictures["clown.gif"] = kw::Surface(10, 10, 0xFFAA5500u);
        const double scale = ui.OpenPlacedMainWindow().View().scale;
        kw::ui::frmEinde goodbye(ui.shell);
        goodbye.resize(QGuiApplication::primaryScreen()->availableSize());
        goodbye.show();
        QCoreApplication::processEvents();
        const QRect window = goodbye.rect();
        const QRect clown = goodbye.imgKind->geometry();
        const QString what = QStringLiteral("window %1 x %2, clown %3,%4 %5 x %6, thanks from %7 to %8")
                                 .arg(window.width()).arg(window.height()).arg(clown.x()).arg(clown.y())
                                 .arg(clown.width()).arg(clown.height()).arg(goodbye.Label2->geometry().top())
                                 .arg(goodbye.Label1->geometry().bottom());
        QVERIFY2(Scaled(clown.width(), 425, scale) && Scaled(clown.height(), 401, scale), qPrintable(what));
        QVERIFY2(std::abs(clown.center().x() - window.center().x()) <= 1 && clown.top() == 0, qPrintable(what));
        for (const QLabel* label : {goodbye.Label2, goodbye.Label1}) {
            QVERIFY2(window.contains(label->geometry()), qPrintable(what));
            QVERIFY2(label->geometry().top() > clown.bottom(), qPrintable(what));
        }
        QVERIFY2(goodbye.Label1->geometry().top() > goodbye.Label2->geometry().bottom(), qPrintable(what));
    }

    // Every preview the layout chooser shows fills its scaled box, the first and each one after
    // it: a layout picked in the list, the list filtered.
    void everyPreviewFillsTheChoosersBox() {
        UiProgram ui;
        std::ofstream(ui.program.paths.Layouts() / "Berg.lay", std::ios::binary)
            << "Kwintel opstelling\r\nBerg\r\n" << kw::test::FourTileGrid() << "\r\n";
        const double scale = ui.OpenPlacedMainWindow().View().scale;
        kw::ui::frmOpstelling window(ui.program);
        window.show();
        auto* preview = window.findChild<QLabel*>(QStringLiteral("picPreviewSpeelveld"));
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstOpstellingen"));
        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("txtZoeken"));
        QVERIFY(preview != nullptr && list != nullptr && filter != nullptr);
        QVERIFY(Scaled(preview->width(), kw::kPreviewWidth, scale));
        const auto fills = [&](const QString& when) {
            const QSize shown = preview->pixmap().deviceIndependentSize().toSize();
            QVERIFY2(!preview->pixmap().isNull() && std::abs(shown.width() - preview->width()) <= 1 &&
                         std::abs(shown.height() - preview->height()) <= 1,
                     qPrintable(QStringLiteral("%1: picture %2 x %3 in a box of %4 x %5").arg(when)
                                    .arg(shown.width()).arg(shown.height()).arg(preview->width()).arg(preview->height())));
        };
        fills(QStringLiteral("at the showing"));
        const int first = list->currentRow();
        for (int row = 0; row < list->count(); ++row) {
            if (row == first || !(list->item(row)->flags() & Qt::ItemIsSelectable)) continue;
            list->setCurrentRow(row);
            fills(list->item(row)->text());
        }
        QTest::keyClicks(filter, QStringLiteral("kla"));
        fills(QStringLiteral("filtered"));
    }

    // The help window and its document at the window's scale: each piece of text, the body as
    // well as the headings, and each margin the scale times its size in the same document read
    // at scale 1; shown again, after a link within it and after the other language's
    // document, still once.
    void theHelpTakesTheScale() {
        UiProgram ui;
        const double scale = ui.OpenPlacedMainWindow().View().scale;
        const auto document = [](const char* name) { return std::filesystem::path(KWINTEL_DATA_DIR) / "Data" / name; };
        kw::ui::HelpWindow help;
        const std::function<bool()> steps[] = {
            [&] { return help.Show(document("Kwintel.html")); },
            [&] { return help.Show(document("Kwintel.html")); },
            [&] {
                QUrl link = help.browser()->source();
                link.setFragment(QStringLiteral("tijd"));
                help.browser()->setSource(link);
                return help.browser()->source().fragment() == QStringLiteral("tijd");
            },
            [&] { help.ShowInstead(document("Kwintel_en.html")); return true; },
            [&] { help.ShowInstead(document("Kwintel.html")); return true; },
        };
        const char* shownName[] = {"Kwintel.html", "Kwintel.html", "Kwintel.html", "Kwintel_en.html", "Kwintel.html"};
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            QVERIFY(steps[step]());
            QFile source(QString::fromStdString(document(shownName[step]).string()));
            QVERIFY(source.open(QIODevice::ReadOnly));
            QTextDocument plain;
            plain.setHtml(QString::fromUtf8(source.readAll()));
            const QTextDocument& shown = *help.browser()->document();
            QCOMPARE(shown.blockCount(), plain.blockCount());
            int pieces = 0;
            for (QTextBlock block = shown.begin(), designed = plain.begin(); block.isValid();
                 block = block.next(), designed = designed.next()) {
                // A block's own format sizes its list mark and an empty line.
                const int mark = QFontInfo(block.charFormat().font()).pixelSize();
                const int markAtOne = QFontInfo(designed.charFormat().font()).pixelSize();
                QVERIFY2(std::abs(mark - markAtOne * scale) <= 2,
                         qPrintable(QStringLiteral("step %1: block \"%2\" %3 px, %4 px at scale 1")
                                        .arg(step).arg(block.text().left(30)).arg(mark).arg(markAtOne)));
                for (const auto margin : {&QTextBlockFormat::topMargin, &QTextBlockFormat::bottomMargin,
                                          &QTextBlockFormat::leftMargin}) {
                    QVERIFY2(std::abs((block.blockFormat().*margin)() - (designed.blockFormat().*margin)() * scale) < 0.5,
                             qPrintable(QStringLiteral("step %1: the margins of \"%2\"").arg(step).arg(block.text().left(30))));
                }
                for (auto it = block.begin(); !it.atEnd(); ++it, ++pieces) {
                    const QTextFragment fragment = it.fragment();
                    const int at = QFontInfo(fragment.charFormat().font()).pixelSize();
                    const int atOne = QFontInfo(FormatAt(designed, fragment.position() - block.position()).font()).pixelSize();
                    QVERIFY2(std::abs(at - atOne * scale) <= 2,
                             qPrintable(QStringLiteral("step %1, %2: \"%3\" %4 px, %5 px at scale 1")
                                            .arg(step).arg(shownName[step], fragment.text().left(30)).arg(at).arg(atOne)));
                }
            }
            QVERIFY(pieces > 100);
            QVERIFY(std::abs(shown.indentWidth() - plain.indentWidth() * scale) < 0.5);
            QVERIFY(std::abs(shown.documentMargin() - plain.documentMargin() * scale) < 0.5);
        }
        const QRect area = help.screen()->availableGeometry();
        QVERIFY2(help.width() >= 440 * scale - 1 && area.contains(help.geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(help.width()).arg(help.height())));
        QVERIFY(Scaled(help.height(), 760, scale) || help.height() == area.height() - 48);
    }

    // In the about window the agreement's box may grow to its designed height times the scale,
    // and the button keeps its room around the caption: the scale times its size at scale 1.
    void theAboutWindowKeepsItsProportions() {
        UiProgram ui;
        const double scale = ui.OpenPlacedMainWindow().View().scale;
        const kw::ui::frmGebruik designed(ui.shell);  // never shown: at scale 1
        ui.Trigger("mnuGebruik");
        kw::ui::frmGebruik* about = ui.shell.about();
        QVERIFY(about != nullptr && about->isVisible());
        QCoreApplication::processEvents();
        const QString what = QStringLiteral("text %1 high (%2 at 1), button %3 x %4 (%5 x %6 at 1)")
                                 .arg(about->Text2->height()).arg(designed.Text2->maximumHeight())
                                 .arg(about->cmdSluit->width()).arg(about->cmdSluit->height())
                                 .arg(designed.cmdSluit->sizeHint().width()).arg(designed.cmdSluit->sizeHint().height());
        QVERIFY2(about->Text2->height() > designed.Text2->maximumHeight(), qPrintable(what));
        QVERIFY2(Scaled(about->Text2->maximumHeight(), designed.Text2->maximumHeight(), scale), qPrintable(what));
        QVERIFY2(about->cmdSluit->width() >= designed.cmdSluit->sizeHint().width() * scale - 2, qPrintable(what));
        QVERIFY2(about->cmdSluit->height() >= designed.cmdSluit->sizeHint().height() * scale - 2, qPrintable(what));
    }

    // The marks of check boxes and the scroll bars grow with the text beside them: the scale
    // times the style's size at scale 1, in the layout chooser, the about window and the help.
    void checkMarksAndScrollBarsTakeTheScale() {
        UiProgram ui;
        const double scale = ui.OpenPlacedMainWindow().View().scale;
        QStyle& plain = *QApplication::style();
        kw::ui::frmOpstelling chooser(ui.program);
        chooser.show();
        auto* check = chooser.findChild<QCheckBox*>(QStringLiteral("chkHuidigeAchtergrond"));
        QVERIFY(check != nullptr);
        QStyleOptionButton option;
        option.initFrom(check);
        const int mark = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).width();
        QVERIFY2(Scaled(mark, plain.pixelMetric(QStyle::PM_IndicatorWidth), scale), qPrintable(QString::number(mark)));
        QVERIFY2(check->sizeHint().width() <= check->width(), "the caption beside the bigger mark stays whole");

        ui.Trigger("mnuGebruik");
        kw::ui::HelpWindow help;
        QVERIFY(help.Show(std::filesystem::path(KWINTEL_DATA_DIR) / "Data" / "Kwintel.html"));
        const std::pair<const char*, QAbstractScrollArea*> areas[] = {
            {"layout list", chooser.findChild<QListWidget*>(QStringLiteral("lstOpstellingen"))},
            {"agreement", ui.shell.about()->Text2},
            {"help", help.browser()},
        };
        const int extent = plain.pixelMetric(QStyle::PM_ScrollBarExtent);
        for (const auto& [name, area] : areas) {
            QVERIFY2(area != nullptr, name);
            const int shown = area->verticalScrollBar()->sizeHint().width();  // as the area lays it out
            QVERIFY2(Scaled(shown, extent, scale), qPrintable(QStringLiteral("%1: %2, %3 at scale 1").arg(name).arg(shown).arg(extent)));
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
