#include "ui/HelpWindow.h"

#include "ui/Binding.h"
#include "ui/WindowScale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace kw::ui {

namespace {

constexpr int kHelpWidth = 640;
constexpr int kNarrowestHelp = 440;
constexpr int kHelpHeight = 760;
// What the window manager adds around the window before it has been shown: a guess.
constexpr int kFrameGuessWidth = 16, kFrameGuessHeight = 48;

// A size of the format's own, in points or pixels; a heading's size follows the browser's font,
// which the window's scale has set already.
bool FixedSize(const QTextCharFormat& format) {
    return !format.hasProperty(QTextFormat::FontSizeAdjustment) &&
           (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize));
}

QTextCharFormat Scaled(const QTextCharFormat& format, double scale) {
    QTextCharFormat scaled;
    if (format.hasProperty(QTextFormat::FontPointSize)) scaled.setFontPointSize(format.fontPointSize() * scale);
    if (format.hasProperty(QTextFormat::FontPixelSize))
        scaled.setProperty(QTextFormat::FontPixelSize, qRound(format.intProperty(QTextFormat::FontPixelSize) * scale));
    return scaled;
}

QTextBlockFormat ScaledMargins(const QTextBlockFormat& format, double scale) {
    QTextBlockFormat scaled;
    scaled.setTopMargin(format.topMargin() * scale);
    scaled.setBottomMargin(format.bottomMargin() * scale);
    scaled.setLeftMargin(format.leftMargin() * scale);
    scaled.setRightMargin(format.rightMargin() * scale);
    return scaled;
}

// Every text of a fixed size in the document (the body's, a table's) and the margins of its
// paragraphs times the scale.
void ScaleDocument(QTextDocument& document, double scale) {
    struct Run {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    std::vector<std::pair<int, QTextBlockFormat>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's own character format sizes its list mark and an empty line.
        if (FixedSize(block.charFormat())) runs.push_back({block.position(), -1, Scaled(block.charFormat(), scale)});
        blocks.emplace_back(block.position(), ScaledMargins(block.blockFormat(), scale));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (FixedSize(fragment.charFormat()))
                runs.push_back({fragment.position(), fragment.position() + fragment.length(),
                                Scaled(fragment.charFormat(), scale)});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [at, format] : blocks) {
        cursor.setPosition(at);
        cursor.mergeBlockFormat(format);
    }
    for (const Run& run : runs) {
        cursor.setPosition(run.from);
        if (run.to < 0) {
            cursor.mergeBlockCharFormat(run.format);
            continue;
        }
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.format);
    }
    cursor.endEditBlock();
}

// The browser of the help: each document it loads is at the program's window scale, the text
// of a fixed size and the spacing too, so that the body grows with the headings.
class HelpBrowser final : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent)
        : QTextBrowser(parent), indent_(document()->indentWidth()), margin_(document()->documentMargin()) {}

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        // Every source set, a link within the document too, reads the text anew; the indent of
        // the lists and the document's own margin stay from one text to the next.
        const double scale = ProgramWindowScale();
        if (scale <= 1.0) return;
        ScaleDocument(*document(), scale);
        document()->setIndentWidth(indent_ * scale);
        document()->setDocumentMargin(margin_ * scale);
    }

  private:
    const qreal indent_, margin_;
};

QWidget* MainWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("frmKwintel") && top->isVisible()) return top;
    }
    return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new HelpBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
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
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Kwintel : de spelregels"));
    if (!isVisible()) PlaceBesideGame();
    show();
    // Never in front of a modal window: that one keeps the front until it closes.
    if (QApplication::activeModalWidget() == nullptr) {
        raise();
        activateWindow();
    }
    return true;
}

void HelpWindow::ShowInstead(const std::filesystem::path& document) {
    if (!isVisible()) return;
    const QFileInfo info(QString::fromStdString(document.string()));
    if (!info.isFile() || !info.isReadable()) return;
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Kwintel : de spelregels"));
}

// A modal window opened after the help stays in front of it: activating the help while
// one is open hands the front back to the modal window.
bool HelpWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this) {
            modal->raise();
            modal->activateWindow();
        }
    }
    return handled;
}

// Beside the main window where the screen has room for it, right of the game first, then
// left of it; else against the screen's right edge, over the board's right side. The whole
// window, frame and title bar, lies on the screen; its sizes are at the program's window scale.
void HelpWindow::PlaceBesideGame() {
    const QScreen* screen = ProgramScreen();
    if (screen == nullptr) return;
    const double scale = ProgramWindowScale();
    const int narrowest = qRound(kNarrowestHelp * scale);
    const QRect area = screen->availableGeometry();
    const QWidget* game = MainWindow();
    const QRect gameFrame = game != nullptr ? game->frameGeometry() : QRect(area.topLeft(), QSize(0, 0));
    const int rightRoom = area.right() - gameFrame.right() - kFrameGuessWidth;
    const int leftRoom = gameFrame.left() - area.left() - kFrameGuessWidth;
    const int width = qMin(area.width() - kFrameGuessWidth,
                           qBound(narrowest, qMax(rightRoom, leftRoom), qRound(kHelpWidth * scale)));
    const int height = qMin(qRound(kHelpHeight * scale), area.height() - kFrameGuessHeight);
    const int outerWidth = width + kFrameGuessWidth;
    int left = area.right() + 1 - outerWidth;  // no room beside the game
    if (rightRoom >= narrowest) {
        left = gameFrame.right() + 1;
    } else if (leftRoom >= narrowest) {
        left = gameFrame.left() - outerWidth;
    }
    resize(width, height);
    move(qMax(area.left(), left), area.top());
}

}  // namespace kw::ui
