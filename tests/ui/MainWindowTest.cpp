// frmKwintel shows its model and forwards its events to the core.
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "render/ClientScale.h"
#include "ui/Look.h"
#include <QScreen>

using kw::test::UiProgram;

namespace {

using LabelField = kw::Label kw::MainWindowModel::*;
using ButtonField = kw::Button kw::MainWindowModel::*;

struct NamedLabel {
    const char* name;
    LabelField field;
};

const NamedLabel kLabels[] = {
    {"lblAantalBlokjes2", &kw::MainWindowModel::lblAantalBlokjes2},
    {"lblAantalBlokjes", &kw::MainWindowModel::lblAantalBlokjes},
    {"lblAantalZetten2", &kw::MainWindowModel::lblAantalZetten2},
    {"lblAantalZetten", &kw::MainWindowModel::lblAantalZetten},
    {"lblStart", &kw::MainWindowModel::lblStart},
    {"lblTijd2", &kw::MainWindowModel::lblTijd2},
    {"lblTijd", &kw::MainWindowModel::lblTijd},
    {"lblStraf", &kw::MainWindowModel::lblStraf},
    {"lblPauze", &kw::MainWindowModel::lblPauze},
    {"lblKansen2", &kw::MainWindowModel::lblKansen2},
    {"lblKansen", &kw::MainWindowModel::lblKansen},
};

struct NamedButton {
    const char* name;
    ButtonField field;
    const char* toolTip;
};

const NamedButton kButtons[] = {
    {"cmdOngedaan", &kw::MainWindowModel::cmdOngedaan, "De laatste zet ongedaan maken"},
    {"cmdTekstTonen", &kw::MainWindowModel::cmdTekstTonen,
     "Cijfers en letters op de blokjes tonen"},
    {"cmdHint", &kw::MainWindowModel::cmdHint, "Tip (hint) voor een mogelijke zet weergeven"},
    {"cmdPauze", &kw::MainWindowModel::cmdPauze, "Even pauzeren"},
    {"cmdHelp", &kw::MainWindowModel::cmdHelp, "De spelregels (HELP) weergeven"},
    {"cmdScores", &kw::MainWindowModel::cmdScores, "De hoogste scores tonen"},
};

// Every node of the model's menu tree, depth first.
void ForEachNode(const kw::MenuNode& node, const std::function<void(const kw::MenuNode&)>& visit) {
    visit(node);
    for (const kw::MenuNode& child : node.children) ForEachNode(child, visit);
}

QColor TextColour(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

// The play loop's pass, as its timer runs it.
void RunPass(kw::ui::frmKwintel& window) {
    QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // The first size is the largest that fits the screen's free area; the window is centred.
    void windowOpensOnTheScreenCentred() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenPlacedMainWindow();
        QVERIFY(window.isVisible());
        const QRect area = window.screen()->availableGeometry();
        QVERIFY2(area.contains(window.frameGeometry()), "the window lies on the screen");
        const int leftRoom = window.frameGeometry().left() - area.left();
        const int rightRoom = area.right() - window.frameGeometry().right();
        QVERIFY(std::abs(leftRoom - rightRoom) <= 16);
        const double scale = window.View().scale;
        QVERIFY(scale < 1.0);  // the test screen is smaller than the designed window
        QCOMPARE(window.Client()->size(), QSize(static_cast<int>(std::lround(kw::kClientWidth * scale)),
                                                static_cast<int>(std::lround(kw::kClientHeight * scale))));
    }

    void windowIsPlacedAndSizedAsDesigned() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("   TORVELA  :  KWINTEL"));
        QCOMPARE(window.picSpeelveld->geometry(), QRect(0, 0, 981, 677));
        QCOMPARE(window.centralWidget()->size(), QSize(1018, 730));
        QCOMPARE(window.Client()->geometry(), QRect(0, 0, 1018, 730));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.lblStart->pos(), QPoint(248, 688));
        QCOMPARE(window.cmdScores->geometry(), QRect(496, 680, 41, 41));
        QCOMPARE(window.cmdVerder->geometry(), QRect(408, 312, 121, 49));
        QCOMPARE(window.cmdVerder->parentWidget(), window.picSpeelveld);
    }

    // A label shows its record's caption (Windows-1252 bytes), visibility and colour.
    void labelsShowTheirRecords() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        for (const NamedLabel& entry : kLabels) {
            auto* label = window.findChild<QLabel*>(QString::fromLatin1(entry.name));
            QVERIFY2(label != nullptr, entry.name);
            kw::Label& record = model.*entry.field;
            QCOMPARE(label->text(), kw::ui::FromBytes(record.caption));
            QCOMPARE(label->isVisibleTo(&window), record.visible);

            record.caption = "Twee\xEB\xE9";  // Windows-1252: e with diaeresis, e with acute
            record.visible = !record.visible;
            record.foreColor = 0x123456;
            ++model.version;  // as every change the core makes
            ui.shell.Sync();
            QCOMPARE(label->text(), QString::fromUtf8("Twee\xC3\xAB\xC3\xA9"));
            QCOMPARE(label->isVisibleTo(&window), record.visible);
            QCOMPARE(TextColour(*label), QColor(0x12, 0x34, 0x56));
        }
    }

    // The verdict in the menu bar's corner ends where the bar ends, whatever its text, also
    // after a longer one.
    void theVerdictStandsFlushRight() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        model.lblWinbaar.visible = true;
        for (const char* text : {"Winbaar", "Niet meer winbaar", "Winbaar"}) {
            model.lblWinbaar.caption = text;
            ++model.version;
            ui.shell.Sync();
            QCoreApplication::processEvents();
            QLabel* label = window.lblWinbaar;
            QCOMPARE(label->text(), QString::fromLatin1(text));
            QVERIFY2(label->width() <= label->sizeHint().width() + 1, text);
            QCOMPARE(label->geometry().right(), window.menuBar()->rect().right());
        }
    }

    // A Sync leaves the widgets alone while the model's version stands still: nothing but the
    // version tells the window that a record changed.
    void syncFollowsTheModelsVersion() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        const QString shown = window.lblTijd->text();
        model.lblTijd.caption = "12:34:56";
        ui.shell.Sync();
        QCOMPARE(window.lblTijd->text(), shown);
        ++model.version;
        ui.shell.Sync();
        QCOMPARE(window.lblTijd->text(), QStringLiteral("12:34:56"));
    }

    // The clock keeps one size while only its digits change, and that size always holds the
    // whole time; a time of another pattern (three-digit hours) sizes it anew.
    void theClockHoldsEveryTime() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        const auto show = [&](const char* time) {
            model.lblTijd.caption = time;
            ++model.version;
            ui.shell.Sync();
            QCOMPARE(window.lblTijd->text(), QString::fromLatin1(time));
            QVERIFY2(window.lblTijd->width() >= window.lblTijd->sizeHint().width(), time);
            QVERIFY2(window.lblTijd->height() >= window.lblTijd->sizeHint().height(), time);
        };
        show("00:00:01");
        const QSize first = window.lblTijd->size();
        for (const char* time : {"00:00:11", "00:17:44", "08:59:59", "23:40:07"}) {
            show(time);
            QCOMPARE(window.lblTijd->size(), first);
        }
        for (const char* time : {"100:00:00", "1234:56:07", "00:00:02"}) show(time);
        QCOMPARE(window.lblTijd->size(), first);
    }

    // The play loop's real timer is armed only while the core has work for its next tick: a
    // game left alone wakes nobody for it, a move onto another tile arms it, the tick disarms it.
    void thePlayLoopIsArmedOnlyWithWork() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        QVERIFY(window.tmrSpelen.running());
        QVERIFY(!window.tmrSpelen.armed());  // the start painted the board at once
        QVERIFY(window.tmrTijd.armed());
        const QPoint face = kw::test::FaceCentre(kw::test::kTileColumns[3], kw::test::kTileRow);
        QTest::mouseMove(window.picSpeelveld, face);
        QCoreApplication::processEvents();
        QVERIFY(window.tmrSpelen.armed());
        QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
        QVERIFY(!window.tmrSpelen.armed());
        // The clock's tick leaves its label to the play loop, which is armed for it.
        QMetaObject::invokeMethod(&window.tmrTijd, "timeout", Qt::DirectConnection);
        QVERIFY(window.tmrSpelen.armed());
        QVERIFY(!window.tmrMidi.armed());  // no tune open: the music status is not asked for
    }

    // Moves are remembered, and the play loop's pass acts on the last one: a burst of moves
    // costs one hover update, and a pointer back at a place it just left (a hand wobbling the
    // mouse by a pixel, a jump in that then rests) is followed like any other move.
    void thePassActsOnTheLastMove() {
        const int first = kw::test::kTileColumns[0], last = kw::test::kTileColumns[2];
        const QPoint a = kw::test::FaceCentre(first, kw::test::kTileRow);
        const QPoint b = kw::test::FaceCentre(last, kw::test::kTileRow);
        const QPoint bare(900, 600);
        struct Case {
            const char* what;
            std::vector<QPoint> before;  // moves, each followed by a pass
            std::vector<QPoint> burst;   // moves with no pass between them
            int column;                  // the hovered tile after the pass; 0: none
        };
        const Case cases[] = {
            {"a jump onto a tile", {}, {a}, first},
            {"a burst ends on the last tile", {}, {a, bare, a, b}, last},
            {"a burst ends on the bare field", {b}, {a, bare}, 0},
            {"one pixel away and back", {a}, {a + QPoint(1, 0), a}, first},
            {"back to the tile just left", {a, b}, {b + QPoint(0, 1), a}, first},
        };
        for (const Case& c : cases) {
            UiProgram ui;
            kw::ui::frmKwintel& window = ui.StartNormalGame();
            auto moveTo = [&](QPoint at) {
                QMouseEvent move(QEvent::MouseMove, at, window.picSpeelveld->mapToGlobal(at), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(window.picSpeelveld, &move);
            };
            for (const QPoint at : c.before) {
                moveTo(at);
                RunPass(window);
            }
            const kw::Hover before = ui.program.play.Hover;
            const uint64_t painted = ui.program.sprites.fieldVersion;
            for (const QPoint at : c.burst) moveTo(at);
            QVERIFY2(ui.program.play.Hover.valid == before.valid && ui.program.play.Hover.x == before.x, c.what);
            QVERIFY2(window.tmrSpelen.armed(), c.what);  // the loop's next moment takes the move
            RunPass(window);
            QCOMPARE(ui.program.play.Hover.valid, c.column != 0 ? kw::kTrue : kw::kFalse);
            if (c.column != 0) QCOMPARE(int{ui.program.play.Hover.x}, c.column);
            QVERIFY2(ui.program.sprites.fieldVersion <= painted + 1, c.what);  // one repaint for the burst
        }
    }

    // A pointer that comes back in where it left brings Qt no move, only the entry: the pass
    // acts on the entry's place.
    void anEntryIsTakenAsAMove() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const int column = kw::test::kTileColumns[1];
        const QPointF face = kw::test::FaceCentre(column, kw::test::kTileRow);
        QEnterEvent enter(face, window.picSpeelveld->mapTo(&window, face), window.picSpeelveld->mapToGlobal(face));
        QCoreApplication::sendEvent(window.picSpeelveld, &enter);
        RunPass(window);
        QCOMPARE(ui.program.play.Hover.valid, kw::kTrue);
        QCOMPARE(int{ui.program.play.Hover.x}, column);
    }

    // A click runs the play loop's pass right after it, not at the loop's next tick: the
    // selection is painted before the timer fires.
    void aClickIsPaintedAtOnce() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        QSignalSpy ticks(&window.tmrSpelen, &kw::ui::PacedTimer::timeout);
        const uint64_t painted = ui.program.sprites.fieldVersion;
        const QPoint face = kw::test::FaceCentre(kw::test::kTileColumns[1], kw::test::kTileRow);
        QTest::mouseClick(window.picSpeelveld, Qt::LeftButton, {}, face);
        QCOMPARE(ui.program.play.Selection.active, kw::kTrue);
        QCoreApplication::processEvents();
        QVERIFY(ui.program.sprites.fieldVersion > painted);
        QVERIFY(!ui.program.shell.boardChanged);
        QCOMPARE(ticks.count(), 0);
        // A key the same way.
        const uint64_t selected = ui.program.sprites.fieldVersion;
        QTest::keyClick(window.picSpeelveld, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(ui.program.sprites.fieldVersion > selected);
        QCOMPARE(ticks.count(), 0);
    }

    void captionLabelsBreakOntoTwoLines() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        const int oneLine = window.lblTijd2->fontMetrics().height();
        QVERIFY(window.lblAantalBlokjes2->wordWrap());
        QVERIFY(window.lblAantalBlokjes2->heightForWidth(window.lblAantalBlokjes2->width()) >=
                2 * oneLine);
        QVERIFY(window.lblAantalBlokjes2->geometry().right() < window.lblAantalBlokjes->x());
        QVERIFY(window.lblAantalZetten2->geometry().right() < window.lblAantalZetten->x());
    }

    void buttonsCarryTheirToolTipsAndFollowTheModel() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        for (const NamedButton& entry : kButtons) {
            auto* button = window.findChild<QPushButton*>(QString::fromLatin1(entry.name));
            QVERIFY2(button != nullptr, entry.name);
            QCOMPARE(button->toolTip(), QString::fromLatin1(entry.toolTip));
            QVERIFY2(!button->isVisibleTo(&window) && !button->isEnabled(), entry.name);
        }
        ui.Trigger("mnuNieuwSpel");
        for (const NamedButton& entry : kButtons) {
            auto* button = window.findChild<QPushButton*>(QString::fromLatin1(entry.name));
            QVERIFY2(button->isVisibleTo(&window) && button->isEnabled(), entry.name);
        }
    }

    // Each item of the model's tree has its action, with the caption and states of its record.
    void menuMirrorsTheModelTree() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        int items = 0;
        ForEachNode(kw::MenuTree(ui.program.frmKwintel), [&](const kw::MenuNode& node) {
            ++items;
            QAction* action = window.MenuAction(node.name, node.index);
            QVERIFY2(action != nullptr, node.name.c_str());
            QCOMPARE(action->isSeparator(), node.separator());
            if (!node.separator())
                QCOMPARE(action->text(), kw::ui::MenuText(node.item->caption, node.accessKey, node.shortcut));
            // Qt disables a hidden action whatever its record says.
            if (node.item->visible)
                QVERIFY2(action->isEnabled() == node.item->enabled, node.name.c_str());
            QCOMPARE(action->isChecked(), node.item->checked);
            QCOMPARE(action->isVisible(), node.item->visible);
            QCOMPARE(action->menu() != nullptr, !node.children.empty());
        });
        QVERIFY(items > 30);
        QCOMPARE(window.MenuAction("mnuInstellingen")->isEnabled(), false);
        QCOMPARE(window.MenuAction("mnuTijdslimiet", 1)->isChecked(), true);
    }

    // The access key only marks a letter of the caption; the shortcut stands after a tab.
    void menuTextsMarkTheAccessKeyAndShowTheShortcut() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QCOMPARE(window.MenuAction("mnuMenu")->text(), QStringLiteral("&Menu : dit spel gebruiken"));
        QCOMPARE(window.MenuAction("mnuOpnieuw")->text(),
                 QStringLiteral("Zet &opnieuw doen\tCtrl+Shift+Z, Ctrl+Y"));
        QCOMPARE(window.MenuAction("mnuNieuwSpel")->text(), QStringLiteral("&Kwintel Gewoon\tCtrl+N"));
        QCOMPARE(window.MenuAction("mnuNieuwSpel")->shortcut(), QKeySequence());  // the core owns the keys
        QCOMPARE(kw::ui::MenuText("Tom & Jerry", 6, ""), QStringLiteral("Tom && &Jerry"));
    }

    // Keys pressed in the window reach the core: a shortcut runs its entry, Tab moves the mark
    // and is not taken by the focus chain.
    void keysInTheWindowGoToTheCore() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QTest::keyClick(window.picSpeelveld, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ui.program.board.TilesLeft, int16_t{4});
        QTest::keyClick(window.picSpeelveld, Qt::Key_Tab);
        QVERIFY(ui.program.play.KeyMark.shown);
        QCOMPARE(ui.program.play.KeyMark.x, int16_t{3});
        QTest::keyClick(window.picSpeelveld, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(ui.program.play.KeyMark.x, int16_t{15});
        QTest::keyClick(window.picSpeelveld, Qt::Key_Space);
        QVERIFY(ui.program.play.Selection.active != 0);
        QTest::keyClick(window.picSpeelveld, Qt::Key_Escape);
        QCOMPARE(ui.program.play.Selection.active, int16_t{0});
        const int requests = ui.program.frmKwintel.menuOpenRequest;
        QTest::keyClick(window.picSpeelveld, Qt::Key_F10);
        QTest::keyPress(window.picSpeelveld, Qt::Key_Alt);
        QTest::keyRelease(window.picSpeelveld, Qt::Key_Alt);
        QCOMPARE(ui.program.frmKwintel.menuOpenRequest, requests + 2);
        QTest::keyClick(window.picSpeelveld, Qt::Key_Escape);
        QTest::keyClick(window.picSpeelveld, Qt::Key_Escape);
        const int16_t labels = ui.program.settings.ShowLabels;
        QTest::keyClick(window.picSpeelveld, Qt::Key_L);
        QVERIFY(ui.program.settings.ShowLabels != labels);
    }

    // Leaving the field by any side takes the hover mark away.
    void leavingTheFieldEndsTheHover() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        QTest::mouseMove(window.picSpeelveld, kw::test::FaceCentre(kw::test::kTileColumns[0], kw::test::kTileRow));
        ui.program.play.Hover.valid = kw::kTrue;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window.picSpeelveld, &leave);
        QCOMPARE(ui.program.play.Hover.valid, kw::kFalse);
    }

    void menuStatesFollowTheModel() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        model.mnuHelp.enabled = true;
        model.mnuPauze.checked = true;
        model.mnuStoppen.visible = false;
        model.mnuNieuw.enabled = false;
        ++model.version;
        ui.shell.Sync();
        QVERIFY(window.MenuAction("mnuHelp")->isEnabled());
        QVERIFY(window.MenuAction("mnuPauze")->isChecked());
        QVERIFY(!window.MenuAction("mnuStoppen")->isVisible());
        QVERIFY(!window.MenuAction("mnuNieuw")->isEnabled());
        model.mnuPauze.checked = false;
        ++model.version;
        ui.shell.Sync();
        QVERIFY(!window.MenuAction("mnuPauze")->isChecked());
    }

    // Qt toggles a checked item when it is clicked; the mark stays what the model says.
    void checkMarkStaysWithTheModelAfterAClick() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        QAction* music = window.MenuAction("mnuMuziek3");
        QVERIFY(music->isChecked());
        ui.program.frmKwintel.mnuMuziek3.checked = true;
        music->trigger();
        QCOMPARE(music->isChecked(), ui.program.frmKwintel.mnuMuziek3.checked);
    }

    // A new item list revision rebuilds the submenus from the lists.
    void itemListsAreRebuiltOnANewRevision() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        const int next = static_cast<int>(model.mnuAchtergrond.size());
        model.mnuAchtergrond.push_back(kw::MenuItem{"Zonsondergang", true, true});
        QVERIFY(window.MenuAction("mnuAchtergrond", next) == nullptr);
        ++model.menuRevision;
        ++model.version;
        ui.shell.Sync();
        QAction* added = window.MenuAction("mnuAchtergrond", next);
        QVERIFY(added != nullptr);
        QCOMPARE(added->text().remove(QLatin1Char('&')), QStringLiteral("Zonsondergang"));
        QVERIFY(added->isChecked());
        QCOMPARE(window.MenuAction("mnuKiesAchtergrond")->menu()->actions().size(), next + 1);
    }

    // "Kwintel Gewoon" reaches the core: the game controls switch on and the game timers run.
    void normalStartFromTheMenuRunsTheGame() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const kw::MainWindowModel& model = ui.program.frmKwintel;
        QVERIFY(!model.lblStart.visible);
        QVERIFY(!window.lblStart->isVisibleTo(&window));
        QVERIFY(window.Line1->isVisibleTo(&window) && window.Line2->isVisibleTo(&window));
        QVERIFY(window.MenuAction("mnuHint")->isEnabled());
        QVERIFY(window.MenuAction("mnuInstellingen")->isEnabled());
        QVERIFY(window.tmrSpelen.running());
        QCOMPARE(window.tmrSpelen.period(), 50);
        QVERIFY(window.tmrTijd.running());
        QCOMPARE(window.tmrTijd.period(), 1000);
        QVERIFY(!window.tmrNieuwSpel.running());
        // The play loop's first tick writes the tile count.
        QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
        QCOMPARE(window.lblAantalBlokjes->text(), QStringLiteral("4"));
    }

    // Each timer runs exactly while its record is enabled, with the record's interval.
    void timersFollowTheirRecords() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        const std::pair<kw::ui::PacedTimer*, kw::Timer*> timers[] = {
            {&window.tmrSpelen, &model.tmrSpelen},       {&window.tmrTijd, &model.tmrTijd},
            {&window.tmrNieuwSpel, &model.tmrNieuwSpel}, {&window.tmrPauze, &model.tmrPauze},
            {&window.tmrTijdSpel, &model.tmrTijdSpel},   {&window.tmrMidi, &model.tmrMidi},
            {&window.tmrOrnament, &model.tmrOrnament}, {&window.tmrFlits, &model.tmrFlits},
            {&window.tmrStraf, &model.tmrStraf}};
        for (auto [timer, record] : timers) {
            QCOMPARE(timer->running(), record->enabled && record->interval > 0);
            record->interval = 250;
            record->enabled = true;
            ui.shell.Sync();
            QVERIFY(timer->running());
            QCOMPARE(timer->period(), 250);
            record->interval = 400;
            ui.shell.Sync();
            QCOMPARE(timer->period(), 400);
            record->enabled = false;
            ui.shell.Sync();
            QVERIFY(!timer->running());
            record->interval = 0;  // enabled without an interval never fires
            record->enabled = true;
            ui.shell.Sync();
            QVERIFY(!timer->running());
        }
    }

    // The clock's tick goes through the QTimer to the core and back into the label.
    void clockTickShowsInTheLabel() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        ui.program.game.ElapsedSeconds = 3599;
        QMetaObject::invokeMethod(&window.tmrTijd, "timeout", Qt::DirectConnection);
        QCOMPARE(ui.program.game.ElapsedSeconds, 3600);
        QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
        QCOMPARE(window.lblTijd->text(), QStringLiteral("01:00:00"));
    }

    // The decoration boxes stretch the pictures their records name, and stay empty without.
    void decorationsShowTheirPictures() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::MainWindowModel& model = ui.program.frmKwintel;
        QVERIFY(window.imgOrnament1->pixmap().isNull());
        const std::string shipped = std::string(KWINTEL_DATA_DIR) + "/Beeld/ornament2.gif";
        model.imgOrnament = {shipped, shipped, ""};
        ++model.version;
        ui.shell.Sync();
        // The picture of 37 x 249 pixels, stretched smoothly to the box.
        const QImage stretched = QImage(QString::fromStdString(shipped))
                                     .scaled(29, 249, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window.imgOrnament1->grab().toImage().convertToFormat(QImage::Format_RGB32), stretched);
        QCOMPARE(window.imgOrnament2->pixmap().toImage(), window.imgOrnament1->pixmap().toImage());
        QVERIFY(window.imgOrnament3->pixmap().isNull());
        // Between the column's frame lines and above the bottom line, touching none of them.
        QCOMPARE(window.imgOrnament1->geometry(), QRect(986, 0, 29, 249));
        QCOMPARE(window.imgOrnament3->geometry(), QRect(986, 480, 29, 247));
        for (const QWidget* box : {window.imgOrnament1, window.imgOrnament2, window.imgOrnament3}) {
            for (const QFrame* line : {window.Line4, window.Line5, window.Line6})
                QVERIFY(!box->geometry().intersects(line->geometry()));
        }
    }

    // The play field shows the field's pixels as they are composed.
    void playFieldPaintsTheSurface() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        kw::Surface& field = ui.program.sprites.picWissen;
        field = kw::Surface(kw::kFieldWidth, kw::kFieldHeight, 0xFF102030u);
        field.at(5, 7) = 0xFFFF0000u;
        field.at(980, 676) = 0xFF00FF00u;
        kw::ClearField(ui.program.sprites);
        ui.shell.Sync();
        const QImage shown = window.picSpeelveld->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
        QCOMPARE(shown.pixelColor(5, 7), QColor(0xFF, 0, 0));
        QCOMPARE(shown.pixelColor(980, 676), QColor(0, 0xFF, 0));
    }

    // The timed start shows the bar; the widget shows the bar's surface and follows its version.
    void timeBarShowsTheSurface() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QVERIFY(!window.picTijdbalk->isVisibleTo(&window));
        ui.Trigger("mnuTijdslimiet", 0);
        QVERIFY(window.picTijdbalk->isVisibleTo(&window));
        QCOMPARE(window.picTijdbalk->size(), QSize(129, 17));
        kw::Surface& bar = ui.program.sprites.picTijdbalk;
        bar = kw::Surface(129, 17, 0xFF102030u);
        bar.at(5, 7) = 0xFFFF0000u;
        bar.at(128, 16) = 0xFF00FF00u;
        ++ui.program.sprites.timeBarVersion;
        ui.shell.Sync();
        QImage shown = window.picTijdbalk->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
        QCOMPARE(shown.pixelColor(5, 7), QColor(0xFF, 0, 0));
        QCOMPARE(shown.pixelColor(128, 16), QColor(0, 0xFF, 0));
        kw::DrawTimeBar(ui.program, 100);
        ui.shell.Sync();
        shown = window.picTijdbalk->grab().toImage();
        const kw::Surface& consumed = ui.program.sprites.picCONSUMO;
        QCOMPARE(shown.pixelColor(64, 8).rgb(), QColor::fromRgb(consumed.at(64, 8)).rgb());
    }

    // The bar's percentage label: "0 %" inside the bar, hidden; drawing the bar hides it.
    void timeBarLabelSitsHiddenInTheBar() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QLabel* label = window.lblTijdBalk;
        QCOMPARE(label->objectName(), QStringLiteral("lblTijdBalk"));
        QCOMPARE(label->parentWidget(), window.picTijdbalk);
        QCOMPARE(label->text(), QStringLiteral("0 %"));
        QVERIFY(window.picTijdbalk->rect().contains(label->geometry()));
        ui.Trigger("mnuTijdslimiet", 0);
        QVERIFY(!label->isVisibleTo(&window));
        {
            kw::WindowChange change(ui.program.frmKwintel);
            ui.program.frmKwintel.lblTijdBalk.visible = true;
        }
        ui.shell.Sync();
        QVERIFY(label->isVisibleTo(&window));
        kw::TimerTick(ui.program, kw::MainTimer::tmrTijdSpel);
        ui.shell.Sync();
        QVERIFY(!label->isVisibleTo(&window));
    }

    // Scaled, a part of the field repainted alone shows the pixels a whole repaint shows there,
    // to within the rounding of the resampling (one step of a channel, on a field whose
    // neighbouring pixels differ by a few steps, so that a part one pixel out of place fails):
    // the part is composed with neighbours to spare and drawn where the whole field lies.
    void aScaledPartShowsTheWholeRepaintsPixels() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        window.ResizeToScale(1.24);
        kw::Surface& field = ui.program.sprites.picWissen;
        field = kw::Surface(kw::kFieldWidth, kw::kFieldHeight);
        const auto wave = [](int i) { return static_cast<uint32_t>(i % 510 > 255 ? 510 - i % 510 : i % 510); };
        for (int y = 0; y < field.height; ++y)
            for (int x = 0; x < field.width; ++x)
                field.at(x, y) = 0xFF000000u | wave(x * 5) << 16 | wave(y * 7) << 8 | wave((x + y) * 3);
        kw::ClearField(ui.program.sprites);
        ui.shell.Sync();
        kw::ui::PlayField& shown = *window.picSpeelveld;
        const QImage whole = shown.grab().toImage();
        for (const QRect part : {QRect(101, 57, 83, 95), QRect(0, 0, 40, 30), QRect(shown.width() - 61, shown.height() - 45, 61, 45)}) {
            const QImage alone = shown.grab(part).toImage();
            const QImage expected = whole.copy(part);
            QCOMPARE(alone.size(), expected.size());
            for (int y = 0; y < part.height(); ++y) {
                for (int x = 0; x < part.width(); ++x) {
                    const QRgb a = alone.pixel(x, y), b = expected.pixel(x, y);
                    const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                              std::abs(qBlue(a) - qBlue(b))});
                    if (off > 1) QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of %3,%4 is off by %5").arg(x).arg(y).arg(part.x()).arg(part.y()).arg(off)));
                }
            }
        }
    }

    // At scale 2 every control stands at twice its designed place, with fonts twice as large,
    // and the field shows the surface scaled up.
    void theWholeClientAreaScalesAsOne() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        const QRect scores = window.cmdScores->geometry();
        const QPoint start = window.lblStart->pos();
        const double startFont = window.lblStart->font().pointSizeF();
        const QRect caption = window.lblAantalBlokjes2->geometry();
        window.ResizeToScale(2.0);
        QCOMPARE(window.View().scale, 2.0);
        QCOMPARE(window.Client()->geometry(), QRect(0, 0, 2036, 1460));
        QCOMPARE(window.picSpeelveld->geometry(), QRect(0, 0, 1962, 1354));
        QCOMPARE(window.cmdScores->geometry(), QRect(scores.topLeft() * 2, scores.size() * 2));
        QCOMPARE(window.lblStart->pos(), start * 2);
        QCOMPARE(window.lblStart->font().pointSizeF(), 2 * startFont);
        QCOMPARE(window.lblAantalBlokjes2->geometry(), QRect(caption.topLeft() * 2, caption.size() * 2));
        QCOMPARE(window.cmdVerder->geometry(), QRect(816, 624, 242, 98));
        QCOMPARE(window.imgOrnament3->geometry(), QRect(1972, 960, 58, 494));
        QCOMPARE(window.cmdScores->iconSize(), window.cmdScores->size() - QSize(12, 12));
        // The field at twice the size: each field pixel covers 2 x 2 window pixels.
        ui.program.sprites.art = 1;  // the plain surface, whatever the art follows
        kw::Surface& field = ui.program.sprites.picWissen;
        field = kw::Surface(kw::kFieldWidth, kw::kFieldHeight, 0xFF102030u);
        field.at(5, 7) = 0xFFFF0000u;
        kw::ClearField(ui.program.sprites);
        ui.shell.Sync();
        const QImage shown = window.picSpeelveld->grab().toImage();
        QCOMPARE(shown.size(), QSize(1962, 1354));
        QCOMPARE(shown.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
        QCOMPARE(shown.pixelColor(100, 100), QColor(0x10, 0x20, 0x30));
        QVERIFY(shown.pixelColor(11, 15).red() > 0x80);  // the red pixel, smoothly enlarged
    }

    // At a scale between whole pixels, a repaint of a part of the field (the tiles of a hover
    // change, a block of many bands, a single pixel) shows there exactly what a whole repaint
    // shows, to its edges.
    void aPartOfTheScaledFieldShowsTheWholeRepaintsPixels() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const int menu = window.height() - window.centralWidget()->height();
        window.resize(1252, menu + 898);
        QCoreApplication::processEvents();
        QVERIFY(window.View().scale > 1.2 && window.View().scale < 1.25);
        QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
        kw::ui::PlayField& field = *window.picSpeelveld;
        const QImage whole = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect parts[] = {QRect(137, 91, 83, 105), QRect(500, 300, 67, 97), QRect(3, 2, 611, 430),
                               QRect(1, 1, 1, 1), field.rect()};
        for (const QRect& r : parts) {
            const QImage shown = field.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, whole.copy(r));
        }
    }

    // A window wider or taller than the client's shape keeps the shape, centred; the room on
    // both sides shows the table: the field's background repeated from the field's corner.
    // Back at the design the client fills the window again.
    void spareRoomIsSharedOnBothSides() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        ui.program.sprites.art = 1;  // the plain surface, whatever the art follows
        kw::Surface& field = ui.program.sprites.picWissen;
        field = kw::Surface(kw::kFieldWidth, kw::kFieldHeight, 0xFFC00000u);  // red on the left
        for (int y = 0; y < field.height; ++y)
            for (int x = 490; x < field.width; ++x) field.at(x, y) = 0xFF0000C0u;  // blue on the right
        kw::ClearField(ui.program.sprites);
        ui.shell.Sync();
        const QColor red(0xC0, 0, 0), blue(0, 0, 0xC0);
        const int menu = window.height() - window.centralWidget()->height();
        struct Case {
            QSize area;
            QRect client;
            QPoint spare;  // a point beside the client, and the colour the table shows there
            QColor colour;
        };
        const Case cases[] = {
            {QSize(1600, 730), QRect(291, 0, 1018, 730), QPoint(100, 100), blue},   // field x 790
            {QSize(1600, 730), QRect(291, 0, 1018, 730), QPoint(1400, 100), red},   // field x 128
            {QSize(1018, 1200), QRect(0, 235, 1018, 730), QPoint(100, 100), red},   // field row 542
            {QSize(1018, 1200), QRect(0, 235, 1018, 730), QPoint(900, 1150), blue}, // field row 238
        };
        for (const Case& c : cases) {
            window.resize(c.area.width(), menu + c.area.height());
            QCoreApplication::processEvents();
            QCOMPARE(window.centralWidget()->size(), c.area);
            QCOMPARE(window.View().scale, 1.0);
            QCOMPARE(window.Client()->geometry(), c.client);
            QCOMPARE(window.picSpeelveld->geometry(), QRect(0, 0, 981, 677));  // the field keeps its place
            QCOMPARE(window.centralWidget()->grab().toImage().pixelColor(c.spare), c.colour);
        }
        window.resize(2036 + 300, menu + 1460);
        QCoreApplication::processEvents();
        QCOMPARE(window.View().scale, 2.0);
        QCOMPARE(window.Client()->geometry(), QRect(150, 0, 2036, 1460));
    }

    // At any scale a move and a click at the scaled place of a face reach its tile.
    void clicksAtScaledPlacesReachTheirTiles() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const int menu = window.height() - window.centralWidget()->height();
        for (const QSize area : {QSize(1527, 1095 + 200), QSize(2419 + 333, 1730), QSize(764, 548)}) {
            window.resize(area.width(), menu + area.height());
            QCoreApplication::processEvents();
            const double scale = window.View().scale;
            for (int column : kw::test::kTileColumns) {
                const QPoint face = kw::test::FaceCentre(column, kw::test::kTileRow);
                const QPoint at(static_cast<int>(face.x() * scale), static_cast<int>(face.y() * scale));
                QTest::mouseMove(window.picSpeelveld, at);
                RunPass(window);  // the pass acts on the last move
                QCOMPARE(ui.program.play.Hover.valid, kw::kTrue);
                QCOMPARE(int{ui.program.play.Hover.x}, column);
            }
            const int x = kw::test::kTileColumns[2];
            const QPoint face = kw::test::FaceCentre(x, kw::test::kTileRow);
            QTest::mouseClick(window.picSpeelveld, Qt::LeftButton, {},
                              QPoint(static_cast<int>(face.x() * scale), static_cast<int>(face.y() * scale)));
            QCOMPARE(ui.program.play.Selection.active, kw::kTrue);
            QCOMPARE(int{ui.program.play.Selection.x}, x);
            ui.program.play.Selection.active = kw::kFalse;
        }
    }

    // A changed part of the field is repainted over every window pixel that shows it.
    void changedPartsMapToTheScaledField() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QCOMPARE(window.picSpeelveld->WidgetRect({125, 82, 64, 78}), QRect(124, 81, 66, 80));
        window.ResizeToScale(2.37);
        const QRect shown = window.picSpeelveld->WidgetRect({125, 82, 64, 78});
        QVERIFY(shown.contains(QRect(QPoint(296, 194), QPoint(447, 379))));  // 125 * 2.37 .. 189 * 2.37
        QVERIFY(shown.width() <= 64 * 2.37 + 4);
        QCOMPARE(window.picSpeelveld->WidgetRect({0, 0, kw::kFieldWidth, kw::kFieldHeight}),
                 window.picSpeelveld->rect());
    }

    // The art follows the physical scale: twice the size from 1.5 up.
    void theFieldArtFollowsTheScale() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QCOMPARE(ui.program.sprites.art, 1);
        window.ResizeToScale(1.6);
        QTRY_COMPARE(ui.program.sprites.art, 2);
        QCOMPARE(ui.program.sprites.picWissen.width, 2 * kw::kFieldWidth);
        window.ResizeToScale(1.2);
        QTRY_COMPARE(ui.program.sprites.art, 1);
        QCOMPARE(ui.program.sprites.picWissen.width, kw::kFieldWidth);
    }

    // F11 is the window's own: full screen and back.
    void f11TogglesFullScreen() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.OpenMainWindow();
        QAction* action = window.FullScreenAction();
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(window.actions().contains(action));
        action->trigger();
        QVERIFY(window.windowState().testFlag(Qt::WindowFullScreen));
        action->trigger();
        QVERIFY(!window.windowState().testFlag(Qt::WindowFullScreen));
    }

    // A move and a click at a tile's face reach the core as play-field coordinates.
    void clickOnATileSelectsIt() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const int x = kw::test::kTileColumns[1];
        const QPoint face = kw::test::FaceCentre(x, kw::test::kTileRow);
        QTest::mouseMove(window.picSpeelveld, face);
        RunPass(window);  // the pass acts on the last move
        QCOMPARE(ui.program.play.Hover.valid, kw::kTrue);
        QCOMPARE(int{ui.program.play.Hover.x}, x);
        QTest::mouseClick(window.picSpeelveld, Qt::LeftButton, {}, face);
        QCOMPARE(ui.program.play.Selection.active, kw::kTrue);
        QCOMPARE(int{ui.program.play.Selection.x}, x);
        QCOMPARE(int{ui.program.play.Selection.y}, kw::test::kTileRow);
        // Off the tiles the hover ends; a right click selects nothing.
        QTest::mouseMove(window.picSpeelveld, QPoint(900, 600));
        RunPass(window);
        QCOMPARE(ui.program.play.Hover.valid, kw::kFalse);
        QTest::mouseClick(window.picSpeelveld, Qt::RightButton, {},
                          kw::test::FaceCentre(kw::test::kTileColumns[0], kw::test::kTileRow));
        QCOMPARE(int{ui.program.play.Selection.x}, x);
    }

    // The labels button runs the same procedure as its menu item.
    void pictureButtonRunsItsMenuProcedure() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        const int16_t before = ui.program.settings.ShowLabels;
        QTest::mouseClick(window.cmdTekstTonen, Qt::LeftButton);
        QCOMPARE(ui.program.settings.ShowLabels, static_cast<int16_t>(~before));
        QCOMPARE(window.MenuAction("mnuTekstTonen")->isChecked(),
                 ui.program.settings.ShowLabels != 0);
        ui.Trigger("mnuTekstTonen");
        QCOMPARE(ui.program.settings.ShowLabels, before);
    }

    // Help shows "Ga verder" and stops the clock; the button resumes it.
    void helpAndGaVerder() {
        UiProgram ui;
        kw::ui::frmKwintel& window = ui.StartNormalGame();
        QTest::mouseClick(window.cmdHelp, Qt::LeftButton);
        QCOMPARE(ui.fakes.help.shown.size(), std::size_t{1});
        QCOMPARE(ui.fakes.help.shown[0], ui.program.paths.Data() / "Kwintel.html");
        QVERIFY(window.cmdVerder->isVisibleTo(&window));
        QVERIFY(!window.tmrTijd.running());
        QTest::mouseClick(window.cmdVerder, Qt::LeftButton);
        QVERIFY(!window.cmdVerder->isVisibleTo(&window));
        QVERIFY(window.tmrTijd.running());
        QVERIFY(window.tmrSpelen.running());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
