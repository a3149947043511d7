#include "ui/MenuBinder.h"

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/Shell.h"

namespace kw::ui {

namespace {

// A menu that gives its window back when it closes, and with it the backing store that
// held its picture; Qt makes both again when it opens.
class Popup final : public QMenu {
  public:
    Popup(const QString& title, QWidget* parent) : QMenu(title, parent) {}

  protected:
    void hideEvent(QHideEvent* event) override {
        QMenu::hideEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) destroy();
        });
    }
};

// Fusion draws a menu row's check column as wide as four fifths of the row's height, but
// sizes the row for a column of fixed width, and elides in the middle any text that the
// difference leaves without room. With the menu font scaled up for a big screen, that cut
// the captions of rows without a shortcut ("Genumme…pel ..."). This style widens each row
// by the difference. Fusion's submenu arrow keeps its size at any font, a dot beside text
// three times as big; with a bigger font this style draws it grown as much as the text.
class MenuRowStyle final : public QProxyStyle {
  public:
    MenuRowStyle(QStyle* base, const QFont& plain) : QProxyStyle(base), plainHeight_(QFontMetrics(plain).height()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool arrow = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowLeft;
        const double grown = option->fontMetrics.height() / static_cast<double>(plainHeight_);
        if (!arrow || !fusion_ || qobject_cast<const QMenu*>(widget) == nullptr || grown < 1.05) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion's arrow at the plain font: about 4.5 pixels wide and 7 high.
        const QPointF centre = QRectF(option->rect).center();
        const double half = 3.5 * grown, width = 4.5 * grown;
        const double tip = element == PE_IndicatorArrowRight ? width / 2 : -width / 2;
        const QPointF corners[3] = {centre + QPointF(-tip, -half), centre + QPointF(tip, 0), centre + QPointF(-tip, half)};
        QColor colour = option->palette.windowText().color();
        colour.setAlpha(160);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPolygon(corners, 3);
        painter->restore();
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || item == nullptr || !fusion_) return size;
        const int fixedColumn =
            std::max(item->maxIconWidth, static_cast<int>(std::lround(kFixedCheckColumn * item->fontMetrics.fontDpi() / 96)));
        const int drawnColumn = static_cast<int>(std::ceil(size.height() * 0.8));
        size.rwidth() += std::max(0, drawnColumn - fixedColumn);
        return size;
    }

  private:
    static constexpr int kFixedCheckColumn = 12;
    const int plainHeight_;  // of a line of the menu font at scale 1
    const bool fusion_ = baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
};

}  // namespace

QFont MenuFont() { return Arial(9.75); }

MenuBinder::MenuBinder(Shell& shell, QMenuBar& bar, MainWindowModel& model)
    : QObject(&bar), shell_(shell), bar_(bar), model_(model), font_(MenuFont()) {
    rowStyle_ = new MenuRowStyle(QStyleFactory::create(QApplication::style()->name()), MenuFont());
    rowStyle_->setParent(this);
    Rebuild();
}

void MenuBinder::SetFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    bar_.setFont(font_);
    for (QMenu* menu : bar_.findChildren<QMenu*>()) menu->setFont(font_);
}

// The old menu is discarded later: its action may be the one being triggered.
void MenuBinder::Rebuild() {
    MenuNode tree = MenuTree(model_);
    bar_.clear();
    if (top_ != nullptr) top_->deleteLater();
    bindings_.clear();
    top_ = new Popup(MenuText(tree.item->caption, tree.accessKey, ""), &bar_);
    bar_.addMenu(top_);
    top_->setObjectName(QString::fromStdString(tree.name));
    bar_.setFont(font_);
    top_->setFont(font_);
    top_->setStyle(rowStyle_);
    bindings_.push_back({top_->menuAction(), tree.item, tree.name, tree.index, tree.accessKey, "", {}, false});
    AddChildren(*top_, tree);
    revision_ = model_.menuRevision;
}

void MenuBinder::AddChildren(QMenu& menu, const MenuNode& node) {
    for (const MenuNode& child : node.children) {
        QAction* action = nullptr;
        if (!child.children.empty()) {
            QMenu* submenu = new Popup(MenuText(child.item->caption, child.accessKey, ""), &menu);
            menu.addMenu(submenu);
            submenu->setObjectName(QString::fromStdString(child.name));
            submenu->setFont(font_);
            submenu->setStyle(rowStyle_);
            action = submenu->menuAction();
            AddChildren(*submenu, child);
        } else if (child.separator()) {
            action = menu.addSeparator();
        } else {
            action = menu.addAction(MenuText(child.item->caption, child.accessKey, child.shortcut));
            const MenuCommand command = child.command;
            const int index = child.index < 0 ? 0 : child.index;
            if (command != MenuCommand::None) {
                connect(action, &QAction::triggered, this, [this, command, index] {
                    triggered_ = true;  // Qt may have toggled the action's own check mark
                    shell_.Forward([this, command, index] { MenuClick(shell_.program(), command, index); });
                });
            }
        }
        action->setObjectName(QString::fromStdString(child.name) +
                              (child.index < 0 ? QString() : QString::number(child.index)));
        bindings_.push_back({action, child.item, child.name, child.index, child.accessKey, child.shortcut, {}, false});
    }
}

QAction* MenuBinder::Action(const std::string& name, int index) const {
    for (const Binding& binding : bindings_) {
        if (binding.name == name && binding.index == index) return binding.action;
    }
    return nullptr;
}

void MenuBinder::Sync() {
    if (revision_ != model_.menuRevision) Rebuild();
    // A click on a checkable item toggles the action itself: after a click, compare the
    // actions' own marks too.
    const bool compareMarks = std::exchange(triggered_, false);
    for (Binding& binding : bindings_) {
        const MenuItem& item = *binding.item;
        if (binding.bound && binding.shown == item && !(compareMarks && binding.action->isChecked() != item.checked))
            continue;
        BindMenuItem(*binding.action, item, binding.accessKey, binding.shortcut);
        binding.shown = item;
        binding.bound = true;
    }
}

}  // namespace kw::ui
