// The layout editor "Opstelling maken": the field on top, and below it the layer switch, the
// counts, the name, and the buttons. Designed at scale 1, the window takes the program's
// scale, or the largest below it at which it fits the screen's available area; its field shows
// the editor's picture resampled to its size and passes clicks on in field pixels.
#pragma once

#include "forms/LayoutEditor.h"
#include "game/Program.h"
#include "ui/FixedDialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kw::ui {

class EditorField;

class frmOpstellingMaken : public FixedDialog {
    Q_OBJECT

public:
    explicit frmOpstellingMaken(kw::Program& program, QWidget* parent = nullptr);

    const LayoutEditorModel& model() const { return model_; }

protected:
    bool ClosedByModel() const override { return model_.closed; }

private:
    friend class EditorField;
    void Build();
    void Sync();
    void FieldClicked(int x, int y);
    bool FieldKey(int key, Qt::KeyboardModifiers modifiers);

    kw::Program& program_;
    LayoutEditorModel model_;
    uint64_t shownVersion_ = 0;
    EditorField* field_ = nullptr;
    QButtonGroup* layers_ = nullptr;
    QLabel* lblTelling_ = nullptr;
    QLabel* lblMelding_ = nullptr;
    QLineEdit* txtNaam_ = nullptr;
    QPushButton* cmdOngedaan_ = nullptr;
    QTimer* tmrFlits_ = nullptr;
};

}  // namespace kw::ui
