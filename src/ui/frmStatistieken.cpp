#include "ui/frmStatistieken.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "forms/ScoreWindows.h"
#include "game/Statistics.h"
#include "ui/Look.h"

namespace kw::ui {

namespace {

// The score window's size and places.
constexpr int kWidth = 534;
constexpr int kHeight = 368;
constexpr QRect kTableFrame{8, 72, 518, 286};
constexpr int kRowTop = 8;
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 24;
constexpr int kLines = 9;
constexpr int kNameLeft = 12, kNameWidth = 330;
constexpr int kValueLeft = 350, kValueWidth = 150;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                        uint32_t face) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(Arial(15.75));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: #000000; border: 2px outset #808080; }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { border: 2px dotted #000000; }"
                       "QPushButton:disabled { color: #808080; }")
            .arg(Rgb(face).name()));
    return button;
}

}  // namespace

frmStatistieken::frmStatistieken(kw::Program& program, QWidget* parent)
    : FixedDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), program_(program) {
    setObjectName(QStringLiteral("frmStatistieken"));
    // No title bar, but the name a screen reader and the desktop give the window.
    setWindowTitle(QCoreApplication::translate("frmStatistieken", kStatisticsCaption));
    Build();
    model_ = StatisticsWindowLoad(program_);
    Sync();
}

void frmStatistieken::Build() {
    setModal(true);
    setFixedSize(kWidth, kHeight);
    SetBackground(*this, kScoreGrey);

    auto* heading = MakeLabel(this, QStringLiteral("lblKiesOpstelling"), {14, 10, 230, 22},
                              Arial(14.25, true), Qt::AlignLeft | Qt::AlignVCenter);
    heading->setText(QCoreApplication::translate("frmStatistieken", "Statistieken van :"));
    SetTextColour(*heading, kScoreNavy);
    cboOpstelling_ = new QComboBox(this);
    cboOpstelling_->setObjectName(QStringLiteral("cboOpstelling"));
    cboOpstelling_->setGeometry(14, 36, 228, 26);
    cboOpstelling_->setFont(Arial(12));
    cboOpstelling_->setStyleSheet(QStringLiteral(
        "QComboBox, QComboBox QAbstractItemView { background-color: #FFFFC0; color: #000080; }"));
    connect(cboOpstelling_, &QComboBox::activated, this, &frmStatistieken::TableActivated);

    cmdWissen_ = MakeButton(this, QStringLiteral("cmdWissen"), QCoreApplication::translate("frmStatistieken", "Wissen"), {266, 18, 152, 42},
                            kScoreLightBlue);
    cmdSluiten_ = MakeButton(this, QStringLiteral("cmdSluiten"), QCoreApplication::translate("frmStatistieken", "Sluiten"),
                             {426, 18, 96, 42}, kScoreBrightGreen);
    cmdSluiten_->setDefault(true);
    SetEscapeButton(cmdSluiten_);
    connect(cmdWissen_, &QPushButton::clicked, this, &frmStatistieken::WissenClicked);
    connect(cmdSluiten_, &QPushButton::clicked, this, &frmStatistieken::SluitenClicked);

    table_ = new QFrame(this);
    table_->setObjectName(QStringLiteral("fraTabel"));
    table_->setGeometry(kTableFrame);
    table_->setFrameShape(QFrame::Box);
    table_->setFrameShadow(QFrame::Sunken);
    for (int i = 0; i < kLines; ++i) {
        const int top = kRowTop + i * kRowPitch;
        names_.push_back(MakeLabel(table_, QStringLiteral("lblNaam_%1").arg(i),
                                   {kNameLeft, top, kNameWidth, kRowHeight}, Arial(12, true),
                                   Qt::AlignLeft | Qt::AlignVCenter));
        values_.push_back(MakeLabel(table_, QStringLiteral("lblWaarde_%1").arg(i),
                                    {kValueLeft, top, kValueWidth, kRowHeight}, Arial(12, true),
                                    Qt::AlignRight | Qt::AlignVCenter));
        SetTextColour(*names_.back(), kScoreNavy);
        SetTextColour(*values_.back(), 0x000000);
    }
}

void frmStatistieken::Sync() {
    cboOpstelling_->clear();
    for (const std::string& table : model_.tables) cboOpstelling_->addItem(FromBytes(table));
    cboOpstelling_->setCurrentIndex(model_.chosen);
    cboOpstelling_->setEnabled(!model_.tables.empty());
    for (int i = 0; i < kLines; ++i) {
        const bool shown = i < static_cast<int>(model_.lines.size());
        names_[i]->setText(shown ? QCoreApplication::translate("frmStatistieken", model_.lines[static_cast<std::size_t>(i)].first.c_str()) : QString());
        values_[i]->setText(shown ? FromBytes(model_.lines[static_cast<std::size_t>(i)].second) : QString());
        names_[i]->setVisible(shown);
        values_[i]->setVisible(shown);
    }
    cmdWissen_->setEnabled(model_.wissenEnabled);
    if (model_.closed) accept();
}

void frmStatistieken::TableActivated(int index) {
    ChooseStatisticsTable(model_, index);
    Sync();
}

void frmStatistieken::WissenClicked() {
    StatisticsWissenClick(program_, model_);
    Sync();
}

void frmStatistieken::SluitenClicked() {
    StatisticsSluitenClick(model_);
    Sync();
}

// The score window's border: the window has no title bar.
void frmStatistieken::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    DrawRaisedBorder(*this);
}

}  // namespace kw::ui
