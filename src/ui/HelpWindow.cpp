#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kw::ui {

namespace {

constexpr int kGameWidth = 1271;
constexpr int kHelpWidth = 640;
constexpr int kNarrowestHelp = 440;
constexpr int kHelpHeight = 760;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kwintel : de spelregels"));
    browser_->setObjectName(QStringLiteral("txtHelp"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWidth, kHelpHeight);
}

bool HelpWindow::Show(const std::filesystem::path& document) {
    const QString file = QString::fromStdString(document.string());
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (browser_->document()->isEmpty()) return false;
    if (!isVisible()) PlaceBesideGame();
    show();
    raise();
    activateWindow();
    return true;
}

// Right of the main window, as wide as the room there allows; on a narrow screen it
// narrows to a readable width against the screen's right edge, over the board's right side.
void HelpWindow::PlaceBesideGame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int room = area.width() - kGameWidth;
    const int width = qMin(area.width(), qBound(kNarrowestHelp, room, kHelpWidth));
    const int height = qMin(kHelpHeight, area.height());
    setGeometry(area.right() + 1 - width, area.top(), width, height);
}

}  // namespace kw::ui
