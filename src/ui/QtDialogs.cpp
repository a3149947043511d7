#include "ui/QtDialogs.h"

#include <QCoreApplication>
#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include "ui/Binding.h"

#include "game/Program.h"
#include "ui/Look.h"
#include "ui/frmBlokjes.h"
#include "ui/frmOpstelling.h"
#include "ui/frmOpstellingMaken.h"
#include "ui/frmScores.h"
#include "ui/frmScores2.h"
#include "ui/frmStatistieken.h"

namespace kw::ui {

QWidget* ModalParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow()) return top;
    }
    return nullptr;
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer QtDialogs::Message(const std::string& text, const std::string& title,
                                 MessageIcon icon, MessageButtons buttons) {
    if (beforeModal) beforeModal();
    QMessageBox box(QtIcon(icon), FromBytes(title), FromBytes(text), QMessageBox::NoButton,
                    ModalParent());
    // Once shown the box has its size: then it moves to the middle of the program's screen.
    QTimer::singleShot(0, &box, [&box] { CentreOnProgramScreen(box); });
    if (buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(QCoreApplication::translate("QtDialogs", "Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QCoreApplication::translate("QtDialogs", "Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        if (beforeMessage) beforeMessage(box);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.addButton(QMessageBox::Ok);
    if (beforeMessage) beforeMessage(box);
    box.exec();
    return MessageAnswer::Ok;
}

std::optional<std::string> QtDialogs::AskText(const std::string& text, const std::string& title) {
    if (beforeModal) beforeModal();
    QInputDialog box(ModalParent());
    box.setWindowTitle(FromBytes(title));
    box.setLabelText(FromBytes(text));
    box.setInputMode(QInputDialog::TextInput);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QCoreApplication::translate("QtDialogs", "Annuleren"));
    QTimer::singleShot(0, &box, [&box] { CentreOnProgramScreen(box); });
    if (beforeInput) beforeInput(box);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return ToBytes(box.textValue());
}

void QtDialogs::ShowModal(ModalWindow window) {
    if (program_ == nullptr) return;
    if (beforeModal) beforeModal();
    switch (window) {
        case ModalWindow::frmScores2: {
            frmScores2 dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
        case ModalWindow::frmScores: {
            frmScores dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
        case ModalWindow::frmOpstelling: {
            frmOpstelling dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
        case ModalWindow::frmBlokjes: {
            frmBlokjes dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
        case ModalWindow::frmOpstellingMaken: {
            frmOpstellingMaken dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
        case ModalWindow::frmStatistieken: {
            frmStatistieken dialog(*program_, ModalParent());
            dialog.exec();
            return;
        }
    }
}

}  // namespace kw::ui
