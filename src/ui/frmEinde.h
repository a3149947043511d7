// The goodbye window: maximised, the clown picture and the thanks. Its timer tells the
// core, which ends the program.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace kw::ui {

class Shell;

class frmEinde final : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(Shell& shell, QWidget* parent = nullptr);

    // Caption, picture and timer from the model.
    void Sync();

    QLabel* imgKind;
    QLabel* Label2;
    QLabel* Label1;
    QTimer Timer1;

public slots:
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceControls();

    Shell& shell_;
    bool pictureShown_ = false;
};

QString ThanksLines(const QString& text);

}  // namespace kw::ui
