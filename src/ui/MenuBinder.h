// The main window's menu: built from the model's menu tree in the window's menu bar, every
// action bound to its item record, and a click forwarded to the core as its menu command.
#pragma once

#include <QFont>
#include <QObject>
#include <string>
#include <vector>

#include "forms/MainWindow.h"

class QAction;
class QMenu;
class QMenuBar;
class QStyle;

namespace kw::ui {

class Shell;

// The menu's font at scale 1.
QFont MenuFont();

class MenuBinder final : public QObject {
    Q_OBJECT
  public:
    MenuBinder(Shell& shell, QMenuBar& bar, MainWindowModel& model);

    // Every action shows its record; a new revision of the item lists rebuilds the menu.
    void Sync();
    // Whether a click on an action came since the last Sync: Qt may have toggled its mark.
    bool Triggered() const { return triggered_; }

    // The action of a menu item by its control name and, for control arrays, its index.
    QAction* Action(const std::string& name, int index = -1) const;
    // The one menu of the bar.
    QMenu* Top() const { return top_; }

    // The font of the bar and every menu (the window's scale sets it); applied at once.
    void SetFont(const QFont& font);

  private:
    struct Binding {
        QAction* action;
        const MenuItem* item;
        std::string name;
        int index;
        int accessKey;
        std::string shortcut;
        MenuItem shown;  // what the action was last set to
        bool bound = false;
    };

    void Rebuild();
    void AddChildren(QMenu& menu, const MenuNode& node);

    Shell& shell_;
    QMenuBar& bar_;
    MainWindowModel& model_;
    QFont font_;
    QMenu* top_ = nullptr;
    QStyle* rowStyle_ = nullptr;  // every menu's: rows wide enough for their text at any font size
    int revision_ = -1;
    std::vector<Binding> bindings_;
    bool triggered_ = false;
};

}  // namespace kw::ui
