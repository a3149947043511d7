#include "ui/FixedDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kw::ui {

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

FixedDialog::FixedDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void FixedDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && !ClosedByModel()) event->ignore();
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    Shown();
}

}  // namespace kw::ui
