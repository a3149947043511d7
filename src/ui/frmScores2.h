// The result window after a won game: the verdict, the game's time and "Sluiten", which
// leads on to the score window when the time enters the table.
#pragma once

#include <QDialog>
#include <array>

#include "forms/ScoreWindows.h"

class QLabel;
class QPushButton;

namespace kw::ui {

class frmScores2 : public QDialog {
    Q_OBJECT

public:
    explicit frmScores2(kw::Program& program, QWidget* parent = nullptr);

    const ResultWindowModel& model() const { return model_; }

protected:
    void reject() override;  // no close box: Escape does nothing
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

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
