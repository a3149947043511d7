// The result window after a won game: the verdict, the game's time and "Sluiten", which
// leads on to the score window when the time enters the table.
#pragma once

#include <array>

#include "forms/ScoreWindows.h"

class QLabel;
class QPushButton;

#include "ui/FixedDialog.h"

namespace kw::ui {

class frmScores2 : public FixedDialog {
    Q_OBJECT

public:
    explicit frmScores2(kw::Program& program, QWidget* parent = nullptr);

    const ResultWindowModel& model() const { return model_; }

protected:
    bool ClosedByModel() const override { return model_.closed; }

private:
    void Build();
    void Sync();
    void SluitenClicked();

    kw::Program& program_;
    ResultWindowModel model_;
    std::array<QLabel*, 4> lblScore_{};
    QLabel* lblTijd_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
};

}  // namespace kw::ui
