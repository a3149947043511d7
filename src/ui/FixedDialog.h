// The program's modal windows: no close box, Escape does nothing, a close from the window
// manager is refused (only the window's own button or the program's ending closes it), and
// the window opens centred on the main window's screen.
#pragma once

#include <QDialog>

namespace kw::ui {

// Centres a window on the program's screen (the main window's).
void CentreOnScreen(QWidget& window);

class FixedDialog : public QDialog {
public:
    FixedDialog(QWidget* parent, Qt::WindowFlags flags);

protected:
    // True once the window's model has closed it; then any close goes through.
    virtual bool ClosedByModel() const = 0;
    // Runs after the window has been shown and centred.
    virtual void Shown() {}

    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace kw::ui
