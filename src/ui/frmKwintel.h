// The main window: the play field, the status bar with its labels and picture buttons, the
// decoration column, the menu and the timers. Every widget shows its record of
// Program::frmKwintel; every event goes to the core through the shell.
#pragma once

#include <QFrame>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "forms/MainWindow.h"
#include "ui/Binding.h"

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kw::ui {

class Shell;

// picSpeelveld: shows the play-field surface and passes the mouse on as play-field pixels.
class PlayField final : public QWidget {
    Q_OBJECT
  public:
    PlayField(Shell& shell, QWidget* parent);

    // Repaints when the surface differs from what was shown last: the play loop redraws the
    // whole field twenty times a second, mostly into the same pixels.
    void Refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Shell& shell_;
    bool pressed_ = false;
    uint64_t shownVersion_ = ~uint64_t{0};  // the fieldVersion on screen
};

// picTijdbalk: shows the time-bar surface, repainting when its version moves on.
class TimeBar final : public QFrame {
    Q_OBJECT
  public:
    TimeBar(Shell& shell, QWidget* parent);
    void Refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shell& shell_;
    uint64_t shownVersion_ = ~uint64_t{0};
};

class frmKwintel final : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmKwintel(Shell& shell, QWidget* parent = nullptr);

    // Shows the model: window, menu, labels, buttons, lines and timers; repaints the field.
    void Sync();

    // The action of a menu item by its control name and, for control arrays, its index.
    QAction* MenuAction(const std::string& name, int index = -1) const;

    PlayField* picSpeelveld;
    QPushButton* cmdVerder;
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    QFrame* Line4;
    QFrame* Line5;
    QFrame* Line6;
    QLabel* lblAantalBlokjes2;
    QLabel* lblAantalBlokjes;
    QLabel* lblAantalZetten2;
    QLabel* lblAantalZetten;
    QLabel* lblStart;
    QLabel* lblTijd2;
    QLabel* lblTijd;
    TimeBar* picTijdbalk;
    QLabel* lblTijdBalk;  // inside picTijdbalk
    QLabel* lblPauze;
    QLabel* lblKansen2;
    QLabel* lblKansen;
    QPushButton* cmdOngedaan;
    QPushButton* cmdTekstTonen;
    QPushButton* cmdHint;
    QPushButton* cmdPauze;
    QPushButton* cmdHelp;
    QPushButton* cmdScores;
    QLabel* imgOrnament1;
    QLabel* imgOrnament2;
    QLabel* imgOrnament3;

    QTimer tmrSpelen;
    QTimer tmrTijd;
    QTimer tmrNieuwSpel;
    QTimer tmrPauze;
    QTimer tmrTijdSpel;
    QTimer tmrMidi;
    QTimer tmrOrnament;

    // The height of the client area under the menu bar.
    static constexpr int kClientHeight = 780;
    static constexpr int kClientWidth = 1265;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct MenuBinding {
        QAction* action;
        const MenuItem* item;
        std::string name;
        int index;
        MenuItem shown;  // what the action was last set to
        bool bound = false;
    };
    struct TimerBinding {
        QTimer* timer;
        const Timer* record;
    };

    QWidget* BuildClient();
    void BuildStatusBar(QWidget* client);
    QPushButton* PictureButton(QWidget* client, const char* name, const char* icon, int left);
    void BindTimers();
    void RebuildMenu();
    void AddMenuChildren(QMenu& menu, const MenuNode& node);
    void SyncWindow();
    void SyncControls();

    Shell& shell_;
    MainWindowModel& model_;
    QMenu* mnuMenu_ = nullptr;
    int menuRevision_ = -1;
    std::vector<MenuBinding> menu_;
    bool menuTriggered_ = false;
    Applied<Button> verderShown_;
    std::array<Applied<Shape>, 7> shapesShown_;
    std::array<Applied<Label>, 11> labelsShown_;
    std::array<Applied<Button>, 6> buttonsShown_;
    std::array<Applied<std::string>, 3> ornamentsShown_;
    std::vector<TimerBinding> timers_;
};

}  // namespace kw::ui
