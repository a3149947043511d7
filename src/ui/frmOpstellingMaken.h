// The layout editor "Opstelling maken": the field on top, and below it the layer switch, the
// counts, the name, and the buttons. The window is built at the program's scale, or smaller
// where it would not fit the screen's available area at it; its field shows the editor's
// picture resampled to that scale and passes clicks on in field pixels.
#pragma once

#include "forms/LayoutEditor.h"
#include "game/Program.h"
#include "ui/FixedDialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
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
    // A rectangle and the font of the design at the window's scale.
    QRect At(int left, int top, int width, int height) const;
    QFont Font(bool bold = false) const;
    void ScaleIndicator(QRadioButton& option) const;
    void Build();
    void Sync();
    void FieldClicked(int x, int y);
    bool FieldKey(int key, Qt::KeyboardModifiers modifiers);

    kw::Program& program_;
    LayoutEditorModel model_;
    double scale_;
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
