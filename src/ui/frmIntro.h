// The splash: the logo, the title and the first words, centred on the screen. Its timer
// hands over to the core, which shows the system requirements and opens the main window.
#pragma once

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

namespace kw::ui {

class Shell;

class frmIntro final : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(Shell& shell, QWidget* parent = nullptr);

    void Sync();

    QFrame* Frame1;
    QLabel* imgTalvor;
    QLabel* Label3;  // the name on one line
    QLabel* Label2;
    QLabel* lblVersion;
    QLabel* lblIntro2;
    QLabel* lblIntro3;
    QLabel* lblDank;
    QTimer Timer1;

public slots:
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Shell& shell_;
};

}  // namespace kw::ui
