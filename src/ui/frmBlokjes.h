// The tile overview: the faces of the current tile set by suit, with how many tiles of each
// face the game uses, and "Sluiten".
#pragma once

#include <QDialog>
#include <array>

#include "forms/TileOverview.h"

class QLabel;
class QPushButton;

namespace kw::ui {

class frmBlokjes : public QDialog {
    Q_OBJECT

public:
    explicit frmBlokjes(kw::Program& program, QWidget* parent = nullptr);

    const TileOverviewModel& model() const { return model_; }

protected:
    void reject() override;  // no close box: Escape does nothing
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void SluitenClicked();

    TileOverviewModel model_;
    QPushButton* cmdSluiten_ = nullptr;
};

}  // namespace kw::ui
