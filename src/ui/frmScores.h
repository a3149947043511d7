// The score window: one top-10 table, chosen in a list of the layouts (view mode), or the
// table of the game just won with a name box for the new score (entry mode).
#pragma once

#include <QValidator>
#include <array>

#include "forms/ScoreWindows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

#include "ui/FixedDialog.h"

namespace kw::ui {

// Refuses texts the name box does not take: more than ten characters, the separators of
// the stored form, control characters and characters that Windows-1252 cannot hold.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

class frmScores : public FixedDialog {
    Q_OBJECT

public:
    explicit frmScores(kw::Program& program, QWidget* parent = nullptr);

    const ScoreWindowModel& model() const { return model_; }

protected:
    bool ClosedByModel() const override { return model_.closed; }
    void Shown() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Build();
    void BuildTable();
    void Sync();
    void AfterHandler();
    void LayoutActivated(int index);
    void NameEdited(const QString& text);
    void SluitenClicked();
    void WissenClicked();

    kw::Program& program_;
    ScoreWindowModel model_;
    QLabel* lblKiesOpstelling_ = nullptr;
    QComboBox* cboOpstelling_ = nullptr;
    QLabel* lblHuidigeSpeler_ = nullptr;
    QLineEdit* txtNaam_ = nullptr;
    std::array<QLabel*, 4> headings_{};
    std::array<QLabel*, kScorePlaces> lblRang_{};
    std::array<QLabel*, kScorePlaces> lblNaamSpeler_{};
    std::array<QLabel*, kScorePlaces> lblTijd_{};
    std::array<QLabel*, kScorePlaces> lblHints_{};
    std::array<QLabel*, kScorePlaces> lblDatum_{};
    QPushButton* cmdWissen_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
    QFrame* table_ = nullptr;
};

}  // namespace kw::ui
