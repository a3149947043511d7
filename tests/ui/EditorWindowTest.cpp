// The layout editor on the screen this run has (the offscreen screen, or one of the screen
// configurations beside this file, see CMakeLists.txt): the window takes the program's scale,
// or the largest below it at which it fits the available area, its controls and fonts with it;
// a click where a face is shown places that tile; at scale 1 the field is the editor's picture
// pixel for pixel.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "render/BoardPainter.h"
#include "render/ClientScale.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/frmOpstellingMaken.h"

using kw::test::UiProgram;

namespace {

// The editor as designed, at scale 1: the window and its field.
constexpr int kDesignWidth = 981, kDesignHeight = 789, kFieldHeight = 677;
constexpr double kDesignPoints = 9.75;  // every control's font

struct Opened {
    UiProgram ui;
    kw::ui::frmKwintel* main = nullptr;
    std::unique_ptr<kw::ui::frmOpstellingMaken> editor;
    QWidget* field = nullptr;

    Opened() {
        main = &ui.OpenPlacedMainWindow();
        editor = std::make_unique<kw::ui::frmOpstellingMaken>(ui.program);
        editor->show();
        field = editor->findChild<QWidget*>(QStringLiteral("picVeld"));
    }
    // The editor's scale, as its field shows it.
    double Scale() const { return static_cast<double>(field->width()) / kDesignWidth; }
    // The scale of the program's windows: the main window's, never below 1.
    double ProgramScale() const { return std::max(1.0, main->View().scale); }
    // Whether the window at `scale`, with the frame the main window has, fits the available area.
    bool FitsAt(double scale) const {
        const QRect area = editor->screen()->availableGeometry();
        const QSize frame = main->frameGeometry().size() - main->geometry().size();
        return std::lround(kDesignWidth * scale) + frame.width() <= area.width() &&
               std::lround(kDesignHeight * scale) + frame.height() <= area.height();
    }
};

bool Near(int shown, double expected) { return std::abs(shown - expected) <= 1.0; }

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // The program's scale where it fits; else the largest that fits (from 1 to just above it, 1).
    void theWindowTakesTheLargestScaleThatFitsUpToTheProgramsScale() {
        Opened o;
        const double scale = o.Scale();
        const QString what = QStringLiteral("scale %1, program %2, window %3 x %4 on %5 x %6")
                                 .arg(scale).arg(o.ProgramScale()).arg(o.editor->width()).arg(o.editor->height())
                                 .arg(o.editor->screen()->availableGeometry().width())
                                 .arg(o.editor->screen()->availableGeometry().height());
        QVERIFY2(scale <= o.ProgramScale() + 0.001, qPrintable(what));
        QVERIFY2(o.FitsAt(scale), qPrintable(what));
        const double larger = scale == 1.0 ? kw::kSharpUpTo : scale + 0.01;
        QVERIFY2(std::abs(scale - o.ProgramScale()) < 0.002 || !o.FitsAt(larger), qPrintable(what));
        QVERIFY2(Near(o.editor->width(), kDesignWidth * scale), qPrintable(what));
        QVERIFY2(Near(o.editor->height(), kDesignHeight * scale), qPrintable(what));
        QVERIFY2(Near(o.field->height(), kFieldHeight * scale), qPrintable(what));
    }

    // Every control and its font at the window's scale.
    void theControlsAndTheirFontsTakeTheWindowsScale() {
        Opened o;
        const double scale = o.Scale();
        const QFont plain = kw::ui::Arial(kDesignPoints);
        const auto* bewaren = o.editor->findChild<QPushButton*>(QStringLiteral("cmdBewaren"));
        QVERIFY(bewaren != nullptr);
        QVERIFY2(Near(bewaren->width(), 96 * scale) && Near(bewaren->height(), 28 * scale),
                 qPrintable(QStringLiteral("%1 x %2 at %3").arg(bewaren->width()).arg(bewaren->height()).arg(scale)));
        int controls = 0;
        for (QWidget* control : o.editor->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(control) == nullptr && qobject_cast<QLabel*>(control) == nullptr &&
                qobject_cast<QLineEdit*>(control) == nullptr)
                continue;
            ++controls;
            QVERIFY2(std::abs(control->font().pointSizeF() - kDesignPoints * scale) < 0.01,
                     qPrintable(control->objectName() + QStringLiteral(": %1 points").arg(control->font().pointSizeF())));
        }
        QVERIFY(controls >= 12);  // five layers, five buttons, the name box and the labels
        const int mark = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        for (QRadioButton* option : o.editor->findChildren<QRadioButton*>()) {
            QStyleOptionButton style;
            style.initFrom(option);
            const QRect shown = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
            QVERIFY2(Near(shown.width(), mark * scale), qPrintable(QStringLiteral("%1: a mark of %2 at %3, %4 at 1")
                                                                     .arg(option->objectName()).arg(shown.width()).arg(scale).arg(mark)));
        }
        if (scale >= 1.0) {
            const int text = QFontMetrics(plain).height();
            QVERIFY2(std::abs(bewaren->fontMetrics().height() - text * scale) <= 2.0,
                     qPrintable(QStringLiteral("%1 at %2, %3 at 1").arg(bewaren->fontMetrics().height()).arg(scale).arg(text)));
        }
    }

    // The whole window lies in the available area, the line under the buttons included.
    void theWindowAndItsMessageLineLieInTheAvailableArea() {
        Opened o;
        o.editor->findChild<QPushButton*>(QStringLiteral("cmdBewaren"))->click();  // refused: nothing placed
        const auto* melding = o.editor->findChild<QLabel*>(QStringLiteral("lblMelding"));
        QVERIFY(melding != nullptr && melding->isVisible() && !melding->text().isEmpty());
        const QRect area = o.editor->screen()->availableGeometry();
        const QRect line(melding->mapToGlobal(QPoint(0, 0)), melding->size());
        QVERIFY2(area.contains(o.editor->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(o.editor->frameGeometry().x()).arg(o.editor->frameGeometry().y())
                                .arg(o.editor->frameGeometry().width()).arg(o.editor->frameGeometry().height())));
        QVERIFY2(area.contains(line) && o.editor->rect().contains(QRect(melding->pos(), melding->size())),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height())));
    }

    // A click on the widget pixel that shows a face's centre places the tile of that anchor,
    // on the layer being edited, near the field's corners as in its middle.
    void aClickWhereAFaceIsShownPlacesThatTile_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("top left") << 1 << 1 << 1;
        QTest::newRow("middle") << 1 << 17 << 9;
        QTest::newRow("bottom right") << 1 << 33 << 18;
        QTest::newRow("layer 3, top left") << 3 << 2 << 2;
        QTest::newRow("layer 3, bottom right") << 3 << 32 << 17;
    }

    void aClickWhereAFaceIsShownPlacesThatTile() {
        QFETCH(int, layer);
        QFETCH(int, x);
        QFETCH(int, y);
        Opened o;
        if (layer != 1) o.editor->findChild<QRadioButton*>(QStringLiteral("optLaag%1").arg(layer))->click();
        const kw::FacePos face = kw::FacePosition(x, y, layer);
        const double sx = static_cast<double>(o.field->width()) / kDesignWidth;
        const double sy = static_cast<double>(o.field->height()) / kFieldHeight;
        const QPoint shown(static_cast<int>((face.left + 27) * sx), static_cast<int>((face.top + 34) * sy));
        QTest::mouseClick(o.field, Qt::LeftButton, Qt::NoModifier, shown);
        const kw::LayoutEditorModel& m = o.editor->model();
        QCOMPARE(m.layer, layer);
        QCOMPARE(kw::EditorTileCount(m), 1);
        QVERIFY2(m.cells.at(x, y, layer) == 1, qPrintable(QStringLiteral("clicked at %1,%2 of %3 x %4")
                                                              .arg(shown.x()).arg(shown.y()).arg(o.field->width()).arg(o.field->height())));
    }

    // At scale 1 the field shows the editor's picture as it is.
    void atScaleOneTheFieldIsThePicturePixelForPixel() {
        Opened o;
        if (o.Scale() != 1.0) QSKIP("the editor is not at scale 1 on this screen");
        QCOMPARE(o.editor->size(), QSize(kDesignWidth, kDesignHeight));
        const kw::FacePos face = kw::FacePosition(5, 5, 1);
        QTest::mouseClick(o.field, Qt::LeftButton, Qt::NoModifier, QPoint(face.left + 27, face.top + 34));
        QCOMPARE(kw::EditorTileCount(o.editor->model()), 1);
        const QImage shown = o.field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = kw::ui::SurfaceImage(o.editor->model().picVeld).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        QVERIFY(shown == picture);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EditorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorWindowTest.moc"
