#include "ui/frmOpstellingMaken.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "game/LayoutDesign.h"
#include "render/ClientScale.h"
#include "render/Surface.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/WindowScale.h"

namespace kw::ui {

namespace {

constexpr int kMargin = 8;
constexpr int kRowHeight = 28;
constexpr int kControlsTop = kEditorFieldHeight + kMargin;
constexpr int kWindowWidth = kEditorFieldWidth;
constexpr int kWindowHeight = kControlsTop + 3 * (kRowHeight + 4) + kMargin;
// What a window manager's frame adds around a window, before the main window shows it.
constexpr int kFrameGuessWidth = 16, kFrameGuessHeight = 48;

// What the frame adds around the program's windows: the main window's own frame once it is
// shown, else a guess.
QSize FrameAround() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("frmKwintel") && top->isVisible())
            return top->frameGeometry().size() - top->geometry().size();
    }
    return QSize(kFrameGuessWidth, kFrameGuessHeight);
}

// The program's scale, or less where the window with its frame would not fit the available
// area of the program's screen at it.
double EditorScale() {
    const QScreen* screen = ProgramScreen();
    if (screen == nullptr) return 1.0;
    const QSize room = screen->availableGeometry().size() - FrameAround();
    return FitScale(ProgramWindowScale(), kWindowWidth, kWindowHeight, room.width(), room.height());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& place) {
    auto* button = new QPushButton(QCoreApplication::translate("frmOpstellingMaken", caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(Arial(9.75));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // the keys belong to the field
    return button;
}

}  // namespace

// The field: shows the model's picture, and passes clicks and keys on.
class EditorField : public QWidget {
public:
    explicit EditorField(frmOpstellingMaken& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("picVeld"));
        setFocusPolicy(Qt::StrongFocus);
    }
    void Show(const Surface& picture) {
        image_ = SurfaceImage(picture).copy();
        update();
    }

protected:
    // The picture at the field's own size as it is, else resampled to the widget's size.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (image_.size() == size()) {
            painter.drawImage(0, 0, image_);
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    }
    // A widget pixel stands for the field point under its centre.
    void mousePressEvent(QMouseEvent* event) override {
        setFocus();
        if (event->button() != Qt::LeftButton) return;
        const QPoint at = event->position().toPoint();
        const int x = static_cast<int>(std::floor((at.x() + 0.5) * kEditorFieldWidth / width()));
        const int y = static_cast<int>(std::floor((at.y() + 0.5) * kEditorFieldHeight / height()));
        if (x >= 0 && y >= 0 && x < kEditorFieldWidth && y < kEditorFieldHeight) window_.FieldClicked(x, y);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!window_.FieldKey(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
    }
    bool focusNextPrevChild(bool) override { return false; }  // Tab stays with the field

private:
    frmOpstellingMaken& window_;
    QImage image_;
};

frmOpstellingMaken::frmOpstellingMaken(kw::Program& program, QWidget* parent)
    : FixedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program) {
    setObjectName(QStringLiteral("frmOpstellingMaken"));
    LoadLayoutEditor(program_, model_);
    Build();
    Sync();
    // Built at scale 1, the window takes its scale at once, before the program's scaler sees it.
    ScaleWindow(*this, EditorScale());
    setProperty(kScaledProperty, true);
    field_->setFocus();
}

void frmOpstellingMaken::Build() {
    setWindowTitle(FromBytes(model_.caption));
    setModal(true);
    setFixedSize(kWindowWidth, kWindowHeight);
    field_ = new EditorField(*this);
    field_->setGeometry(0, 0, kEditorFieldWidth, kEditorFieldHeight);

    layers_ = new QButtonGroup(this);
    int left = kMargin;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        auto* option = new QRadioButton(QCoreApplication::translate("frmOpstellingMaken", "Laag %1").arg(layer), this);
        option->setObjectName(QStringLiteral("optLaag%1").arg(layer));
        option->setGeometry(left, kControlsTop, 74, kRowHeight);
        option->setFont(Arial(9.75));
        option->setFocusPolicy(Qt::NoFocus);
        layers_->addButton(option, layer);
        left += 78;
    }
    connect(layers_, &QButtonGroup::idClicked, this, [this](int layer) {
        ChangeLayer(model_, layer);
        Sync();
        field_->setFocus();
    });
    lblTelling_ = new QLabel(this);
    lblTelling_->setObjectName(QStringLiteral("lblTelling"));
    lblTelling_->setGeometry(left + 12, kControlsTop, kWindowWidth - left - 12 - kMargin, kRowHeight);
    lblTelling_->setFont(Arial(9.75, true));

    const int row2 = kControlsTop + kRowHeight + 4;
    connect(MakeButton(this, "cmdNieuw", QT_TRANSLATE_NOOP("frmOpstellingMaken", "Nieuw"), {kMargin, row2, 90, kRowHeight}), &QPushButton::clicked, this, [this] {
        EditorNewClick(model_);
        Sync();
    });
    connect(MakeButton(this, "cmdKopie", QT_TRANSLATE_NOOP("frmOpstellingMaken", "Kopie van de gekozen"), {kMargin + 96, row2, 170, kRowHeight}), &QPushButton::clicked,
            this, [this] {
                EditorCopyClick(program_, model_);
                Sync();
            });
    cmdOngedaan_ = MakeButton(this, "cmdOngedaan", "Ongedaan maken", {kMargin + 272, row2, 130, kRowHeight});
    connect(cmdOngedaan_, &QPushButton::clicked, this, [this] {
        UndoEdit(model_);
        Sync();
    });
    auto* naam = new QLabel(QCoreApplication::translate("frmOpstellingMaken", "Naam :"), this);
    naam->setGeometry(kMargin + 420, row2, 54, kRowHeight);
    naam->setFont(Arial(9.75));
    txtNaam_ = new QLineEdit(this);
    txtNaam_->setObjectName(QStringLiteral("txtNaam"));
    txtNaam_->setGeometry(kMargin + 476, row2, 250, kRowHeight);
    txtNaam_->setFont(Arial(9.75));
    txtNaam_->setMaxLength(100);
    connect(txtNaam_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.txtNaam = ToBytes(text); });
    connect(txtNaam_, &QLineEdit::returnPressed, this, [this] { field_->setFocus(); });
    connect(MakeButton(this, "cmdBewaren", QT_TRANSLATE_NOOP("frmOpstellingMaken", "Bewaren"), {kWindowWidth - kMargin - 196, row2, 96, kRowHeight}),
            &QPushButton::clicked, this, [this] {
                EditorSaveClick(program_, model_);
                Sync();
            });
    auto* sluiten = MakeButton(this, "cmdSluiten", QT_TRANSLATE_NOOP("frmOpstellingMaken", "Sluiten"),
                               {kWindowWidth - kMargin - 96, row2, 96, kRowHeight});
    connect(sluiten, &QPushButton::clicked, this, [this] {
        model_.closed = true;
        accept();
    });
    SetEscapeButton(sluiten);

    lblMelding_ = new QLabel(this);
    lblMelding_->setObjectName(QStringLiteral("lblMelding"));
    lblMelding_->setGeometry(kMargin, row2 + kRowHeight + 4, kWindowWidth - 2 * kMargin, kRowHeight);
    lblMelding_->setFont(Arial(9.75, true));
    lblMelding_->setStyleSheet(QStringLiteral("color: #C00000;"));

    tmrFlits_ = new QTimer(this);
    tmrFlits_->setSingleShot(true);
    connect(tmrFlits_, &QTimer::timeout, this, [this] {
        EditorFlashTick(model_);
        Sync();
    });
}

void frmOpstellingMaken::Sync() {
    const LayoutEditorModel& m = model_;
    if (shownVersion_ != m.fieldVersion) {
        field_->Show(m.picVeld);
        shownVersion_ = m.fieldVersion;
    }
    if (layers_->checkedId() != m.layer) layers_->button(m.layer)->setChecked(true);
    lblTelling_->setText(FromBytes(m.lblTelling.caption));
    lblMelding_->setText(FromBytes(m.lblMelding.caption));
    lblMelding_->setVisible(m.lblMelding.visible);
    if (txtNaam_->text() != FromBytes(m.txtNaam)) txtNaam_->setText(FromBytes(m.txtNaam));
    cmdOngedaan_->setEnabled(m.cmdOngedaan.enabled);
    if (m.tmrFlits.enabled && !tmrFlits_->isActive()) tmrFlits_->start(m.tmrFlits.interval);
    if (!m.tmrFlits.enabled) tmrFlits_->stop();
}

void frmOpstellingMaken::FieldClicked(int x, int y) {
    EditorClick(model_, x, y);
    Sync();
}

bool frmOpstellingMaken::FieldKey(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Left: MoveCursor(model_, -1, 0); break;
        case Qt::Key_Right: MoveCursor(model_, 1, 0); break;
        case Qt::Key_Up: MoveCursor(model_, 0, -1); break;
        case Qt::Key_Down: MoveCursor(model_, 0, 1); break;
        case Qt::Key_Space: ToggleAnchor(model_, model_.cursorX, model_.cursorY); break;
        case Qt::Key_PageUp: ChangeLayer(model_, model_.layer + 1); break;
        case Qt::Key_PageDown: ChangeLayer(model_, model_.layer - 1); break;
        case Qt::Key_Z:
            if (!(modifiers & Qt::ControlModifier)) return false;
            UndoEdit(model_);
            break;
        default: return false;
    }
    Sync();
    return true;
}

}  // namespace kw::ui
