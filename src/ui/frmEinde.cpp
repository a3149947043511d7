#include "ui/frmEinde.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

#include "game/MainWindowEvents.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/WindowScale.h"
#include "ui/Shell.h"

namespace kw::ui {

namespace {

constexpr uint32_t kDarkBlue = 0x000080;
constexpr int kPictureWidth = 6375;
constexpr int kPictureHeight = 6015;

const char* const kThanks = QT_TRANSLATE_NOOP("frmEinde",
    "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor "
    "je moeite en ...          tot een volgende keer !");

QLabel* ThanksLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Arial(15.75, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(*label, kDarkBlue);
    return label;
}

}  // namespace

// The runs of blanks in the thanks mark where the label breaks the text: one phrase a line.
QString ThanksLines(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral(" {2,}"))).join(QLatin1Char('\n'));
}

frmEinde::frmEinde(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      imgKind(new QLabel(this)),
      Label2(ThanksLabel(this, "Label2", QCoreApplication::translate("frmEinde", "Bedankt. "))),
      Label1(ThanksLabel(this, "Label1", ThanksLines(QCoreApplication::translate("frmEinde", kThanks)))),
      shell_(shell) {
    setObjectName(QStringLiteral("frmEinde"));
    SetBackground(*this, kWindowGrey);
    imgKind->setObjectName(QStringLiteral("imgKind"));
    imgKind->setScaledContents(true);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    PlaceControls();
}

void frmEinde::Timer1_Timer() {
    Timer1.stop();
    shell_.Forward([this] { GoodbyeTimer(shell_.program()); });
}

void frmEinde::Sync() {
    const GoodbyeModel& model = shell_.program().frmEinde;
    const QString caption = FromBytes(model.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    if (!pictureShown_ && !model.imgKind.empty()) {
        // A missing picture leaves the place empty.
        imgKind->setPixmap(QPixmap::fromImage(SurfaceImage(model.imgKind)));
        pictureShown_ = true;
    }
    BindTimer(Timer1, model.Timer1);
}

void frmEinde::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

// WindowScaler has scaled the window just before this, its fonts and the places of its
// controls too; those places are this window's own to set, at its size and scale.
void frmEinde::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceControls();
}

// The picture at the top centre, the two labels centred under it.
void frmEinde::PlaceControls() {
    const double scale = ProgramWindowScale();
    const QSize picture = QSize(Px(kPictureWidth), Px(kPictureHeight)) * scale;
    imgKind->setGeometry((width() - picture.width()) / 2, 0, picture.width(), picture.height());
    Label2->setGeometry(0, picture.height() + static_cast<int>(16 * scale), width(), Label2->sizeHint().height());
    const int bodyTop = Label2->geometry().bottom() + static_cast<int>(8 * scale);
    Label1->setGeometry(0, bodyTop, width(), Label1->sizeHint().height());
}

}  // namespace kw::ui
