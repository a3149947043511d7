#include "ui/frmOpstelling.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "render/Preview.h"
#include "ui/Look.h"
#include "ui/WindowScale.h"

namespace kw::ui {

namespace {

constexpr int kClientWidth = 428;
constexpr int kMargin = 12;
// Under the preview: the counts, then the check box and "Kiezen", then the line lblInfo.
constexpr int kBottomRow = kMargin + kPreviewHeight + 62;
constexpr int kInfoTop = kBottomRow + 34;
constexpr int kInfoHeight = 20;
// Below lblInfo: how many layouts could not be read, and "Waarom ?".
constexpr int kStatusTop = kInfoTop + kInfoHeight + 4;
constexpr int kClientHeight = kStatusTop + 26 + kMargin / 2;
constexpr int kFilterHeight = 24;
constexpr int kPreviewLeft = kClientWidth - kMargin - kPreviewWidth;  // 196
constexpr int kListWidth = kPreviewLeft - 2 * kMargin;


QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(Arial(9.75, true));
    return label;
}

void ShowLabel(QLabel& widget, Applied<Label>& applied, const Label& record) {
    if (applied.Changed(record)) BindLabel(widget, record, LabelSize::Fixed);
}

}  // namespace

frmOpstelling::frmOpstelling(kw::Program& program, QWidget* parent)
    : FixedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program) {
    setObjectName(QStringLiteral("frmOpstelling"));
    Build();
    LoadLayoutChooser(program_, model_);
    setWindowTitle(FromBytes(model_.caption));  // in the language of the load
    Sync();
}

void frmOpstelling::Build() {
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    SetBackground(*this, kChooserGrey);
    setMouseTracking(true);

    txtZoeken_ = new QLineEdit(this);
    txtZoeken_->setObjectName(QStringLiteral("txtZoeken"));
    txtZoeken_->setGeometry(kMargin, kMargin, kListWidth, kFilterHeight);
    txtZoeken_->setFont(Arial(9.75));
    txtZoeken_->setPlaceholderText(QCoreApplication::translate("frmOpstelling", "zoeken"));
    txtZoeken_->setAccessibleName(QCoreApplication::translate("frmOpstelling", "Opstelling zoeken"));
    connect(txtZoeken_, &QLineEdit::textEdited, this, &frmOpstelling::FilterEdited);

    lstOpstellingen_ = new QListWidget(this);
    lstOpstellingen_->setAccessibleName(QCoreApplication::translate("frmOpstelling", "Opstellingen"));
    lstOpstellingen_->setObjectName(QStringLiteral("lstOpstellingen"));
    lstOpstellingen_->setGeometry(kMargin, kMargin + kFilterHeight + 4, kListWidth, kPreviewHeight + 46 - kFilterHeight);
    lstOpstellingen_->installEventFilter(this);
    lstOpstellingen_->setFont(Arial(9.75));
    connect(lstOpstellingen_, &QListWidget::currentRowChanged, this, &frmOpstelling::ListRowChanged);

    picPreviewSpeelveld_ = new QLabel(this);
    picPreviewSpeelveld_->setObjectName(QStringLiteral("picPreviewSpeelveld"));
    picPreviewSpeelveld_->setGeometry(kPreviewLeft, kMargin, kPreviewWidth, kPreviewHeight);
    SetBackground(*picPreviewSpeelveld_, kPreviewGreen & 0xFFFFFF);

    lblMelding_ = MakeLabel(this, QStringLiteral("lblMelding"),
                            {kPreviewLeft + 8, kMargin + 40, kPreviewWidth - 16, kPreviewHeight - 80});
    lblMelding_->setWordWrap(true);
    lblMelding_->setAlignment(Qt::AlignCenter);
    SetBackground(*lblMelding_, kChooserGrey);

    const int countsTop = kMargin + kPreviewHeight + 8;
    lblAantalBlokjes2_ = MakeLabel(this, QStringLiteral("lblAantalBlokjes2"), {kPreviewLeft, countsTop, 130, 20});
    lblAantalBlokjes_ = MakeLabel(this, QStringLiteral("lblAantalBlokjes"), {kPreviewLeft + 130, countsTop, 60, 20});
    lblVrijeBlokjes2_ = MakeLabel(this, QStringLiteral("lblVrijeBlokjes2"), {kPreviewLeft, countsTop + 22, 130, 20});
    lblVrijeBlokjes_ = MakeLabel(this, QStringLiteral("lblVrijeBlokjes"), {kPreviewLeft + 130, countsTop + 22, 60, 20});

    const int bottomRow = kBottomRow;
    chkHuidigeAchtergrond_ = new QCheckBox(this);
    chkHuidigeAchtergrond_->setObjectName(QStringLiteral("chkHuidigeAchtergrond"));
    chkHuidigeAchtergrond_->setGeometry(kMargin, bottomRow, 260, 24);
    chkHuidigeAchtergrond_->setFont(Arial(9.75));
    connect(chkHuidigeAchtergrond_, &QCheckBox::clicked, this, &frmOpstelling::CheckClicked);

    cmdKiezen_ = new QPushButton(this);
    cmdKiezen_->setObjectName(QStringLiteral("cmdKiezen"));
    cmdKiezen_->setGeometry(kClientWidth - kMargin - 100, bottomRow - 4, 100, 32);
    cmdKiezen_->setFont(Arial(11.25, true));
    cmdKiezen_->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #00FF00; color: #000000; border: 2px outset #60C060; }"
        "QPushButton:pressed { border-style: inset; }"
        "QPushButton:focus { border: 2px dotted #000000; }"
        "QPushButton:disabled { background-color: #B8D8B8; color: #707070; border: 2px solid #98B898; }"));
    cmdKiezen_->setDefault(true);
    cmdKiezen_->setMouseTracking(true);
    cmdKiezen_->installEventFilter(this);
    connect(cmdKiezen_, &QPushButton::clicked, this, &frmOpstelling::KiezenClicked);

    lblInfo_ = MakeLabel(this, QStringLiteral("lblInfo"), {kMargin, kInfoTop, kClientWidth - 2 * kMargin, kInfoHeight});
    lblInfo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblNietGelezen_ = MakeLabel(this, QStringLiteral("lblNietGelezen"), {kMargin, kStatusTop, kClientWidth - 3 * kMargin - 90, 24});
    cmdWaarom_ = new QPushButton(this);
    cmdWaarom_->setObjectName(QStringLiteral("cmdWaarom"));
    cmdWaarom_->setGeometry(kClientWidth - kMargin - 90, kStatusTop, 90, 26);
    cmdWaarom_->setFont(Arial(9.75));
    cmdWaarom_->setAutoDefault(false);
    connect(cmdWaarom_, &QPushButton::clicked, this, [this] { WaaromClick(program_, model_); });
}

// The rows of the model; a group's heading cannot be selected.
void frmOpstelling::ShowList() {
    const LayoutChooserModel& m = model_;
    lstOpstellingen_->clear();
    for (std::size_t row = 0; row < m.lstOpstellingen.items.size(); ++row) {
        auto* item = new QListWidgetItem(FromBytes(m.lstOpstellingen.items[row]), lstOpstellingen_);
        if (row < m.rows.size() && m.rows[row] < 0) {
            item->setFlags(Qt::ItemIsEnabled);
            QFont bold = lstOpstellingen_->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(QColor(0x00, 0x00, 0xC0));
        }
    }
    lstOpstellingen_->setCurrentRow(m.lstOpstellingen.listIndex);
}

void frmOpstelling::FilterEdited(const QString& text) {
    ChooserFilterChanged(program_, model_, ToBytes(text));
    Sync();
}

void frmOpstelling::Sync() {
    syncing_ = true;
    const LayoutChooserModel& m = model_;
    if (appliedList_.Changed(m.lstOpstellingen)) ShowList();
    ShowLabel(*lblNietGelezen_, appliedNietGelezen_, m.lblNietGelezen);
    if (appliedWaarom_.Changed(m.cmdWaarom)) BindButton(*cmdWaarom_, m.cmdWaarom);
    if (appliedCheck_.Changed(m.chkHuidigeAchtergrond)) {
        chkHuidigeAchtergrond_->setText(FromBytes(m.chkHuidigeAchtergrond.caption));
        chkHuidigeAchtergrond_->setChecked(m.chkHuidigeAchtergrond.checked);
        chkHuidigeAchtergrond_->setVisible(m.chkHuidigeAchtergrond.visible);
    }
    if (appliedPreview_.Changed(m.previewVersion)) {
        ShowPicture(*picPreviewSpeelveld_, SurfaceImage(m.picPreviewSpeelveld).copy());
    }
    ShowLabel(*lblMelding_, appliedMelding_, m.lblMelding);
    ShowLabel(*lblAantalBlokjes2_, appliedTiles2_, m.lblAantalBlokjes2);
    ShowLabel(*lblAantalBlokjes_, appliedTiles_, m.lblAantalBlokjes);
    ShowLabel(*lblVrijeBlokjes2_, appliedFree2_, m.lblVrijeBlokjes2);
    ShowLabel(*lblVrijeBlokjes_, appliedFree_, m.lblVrijeBlokjes);
    ShowLabel(*lblInfo_, appliedInfo_, m.lblInfo);
    if (appliedKiezen_.Changed(m.cmdKiezen)) BindButton(*cmdKiezen_, m.cmdKiezen);
    syncing_ = false;
}

void frmOpstelling::ListRowChanged(int row) {
    if (syncing_ || row < 0) return;
    LayoutListClick(program_, model_, row);
    Sync();
}

void frmOpstelling::CheckClicked(bool checked) {
    BackgroundCheckClick(program_, model_, checked);
    Sync();
}

void frmOpstelling::KiezenClicked() {
    KiezenClick(program_, model_);
    Sync();
    if (model_.closed) accept();
}

bool frmOpstelling::eventFilter(QObject* watched, QEvent* event) {
    // Typing a name in the list filters it, as typing in the search box does.
    if (watched == lstOpstellingen_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && (key->modifiers() & ~Qt::ShiftModifier) == 0) {
            txtZoeken_->setFocus();
            txtZoeken_->insert(text);
            FilterEdited(txtZoeken_->text());
            return true;
        }
    }
    if (watched == cmdKiezen_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        KiezenMouseMove(model_);
        Sync();
    }
    return QDialog::eventFilter(watched, event);
}

// Moves that a child does not take reach the window too; only the bare window hides lblInfo.
void frmOpstelling::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        ChooserMouseMove(model_);
        Sync();
    }
    QDialog::mouseMoveEvent(event);
}

}  // namespace kw::ui
