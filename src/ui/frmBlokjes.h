// The tile overview: the faces of the current tile set by suit, with how many tiles of each
// face the game uses, and "Sluiten".
#pragma once

#include <array>

#include "forms/TileOverview.h"

class QLabel;
class QPushButton;

#include "ui/FixedDialog.h"
#include "ui/FixedPlace.h"

namespace kw::ui {

class frmBlokjes : public FixedDialog {
    Q_OBJECT

public:
    explicit frmBlokjes(kw::Program& program, QWidget* parent = nullptr);

    const TileOverviewModel& model() const { return model_; }

protected:
    bool ClosedByModel() const override { return model_.closed; }
    void Shown() override { AskForFixedPlace(*this); }  // the player cannot move it

private:
    void Build();
    void SluitenClicked();

    TileOverviewModel model_;
    QPushButton* cmdSluiten_ = nullptr;
};

}  // namespace kw::ui
