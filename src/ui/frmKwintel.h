// The main window: the play field, the status bar with its labels and picture buttons, the
// decoration column, the menu and the timers. Every widget shows its record of
// Program::frmKwintel; every event goes to the core through the shell.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>

#include "forms/MainWindow.h"
#include "render/ClientScale.h"
#include "ui/Binding.h"
#include "ui/PacedTimer.h"
#include "ui/PlayField.h"
#include "ui/ScaledClient.h"
#include "ui/TimeBar.h"

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kw::ui {

class MenuBinder;
class Shell;

class frmKwintel final : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmKwintel(Shell& shell, QWidget* parent = nullptr);

    // Shows the model when its version moved on: window, menu, labels, buttons and lines;
    // then the timers and what changed on the field and the time bar.
    void Sync();

    // The action of a menu item by its control name and, for control arrays, its index.
    QAction* MenuAction(const std::string& name, int index = -1) const;

    // Sizes the window so that its client area shows at this scale (1: the designed window).
    void ResizeToScale(double scale);
    // Where the client area lies in the central widget now, and at which scale.
    const ClientView& View() const { return frame_->View(); }
    // The client area, at its designed size times the scale.
    QWidget* Client() const { return frame_->Client(); }
    // F11: full screen and back.
    QAction* FullScreenAction() const { return fullScreen_; }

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
    QLabel* lblStraf;
    TimeBar* picTijdbalk;
    QLabel* lblTijdBalk;  // inside picTijdbalk
    QLabel* lblPauze;
    QLabel* lblKansen2;
    QLabel* lblWinbaar;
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

    PaceClock pace;  // before the timers that share it
    PacedTimer tmrSpelen{pace};
    PacedTimer tmrTijd{pace};
    PacedTimer tmrNieuwSpel{pace};
    PacedTimer tmrPauze{pace};
    PacedTimer tmrTijdSpel{pace};
    PacedTimer tmrMidi{pace};
    PacedTimer tmrOrnament{pace};
    PacedTimer tmrFlits{pace};
    PacedTimer tmrStraf{pace};

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Alt pressed on its own puts the menu bar in its keyboard mode and gives it the focus, so
    // that the release reaches the menu bar: from there it goes to the core as the Alt key.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildClient(QWidget* client);
    void BuildStatusBar(QWidget* client);
    QPushButton* PictureButton(QWidget* client, const char* name, const char* icon, int left);
    void BindTimers();
    void FollowTimers();
    // The play loop's pass: the last pointer move, then the loop's tick.
    void Pass();
    void PointerMoved();
    void SyncModel();
    void SyncWindow();
    void SyncControls();
    void Fitted(bool rescaled);
    void PlaceOnScreen();
    // The scale the window chose: the menu's fonts and every other window follow it.
    void ChooseScale(double scale);
    void FollowArtScale();
    std::optional<PixelPoint> FieldPointOf(QPoint inField) const;
    QString OrnamentFile(const std::string& file) const;
    const QPixmap& Ornament(const std::string& file, const QWidget& box);
    void SyncOrnaments();
    void PlaceInCorner(QWidget& corner);
    void RedrawOrnaments();

    Shell& shell_;
    MainWindowModel& model_;
    ScaledClient* frame_ = nullptr;
    MenuBinder* menu_ = nullptr;
    QTimer passSoon_;  // one pass right after a click, a key or a move outside a game
    int menuOpenRequest_ = 0;
    uint64_t shownVersion_ = ~uint64_t{0};  // the model's version on screen
    Applied<Button> verderShown_;
    std::array<Applied<Shape>, 7> shapesShown_;
    std::array<Applied<Label>, 13> labelsShown_;  // the captions, then the values of SyncControls
    Applied<std::string> captionShown_;
    std::array<Applied<Button>, 6> buttonsShown_;
    std::array<Applied<std::string>, 3> ornamentsShown_;
    Applied<uint64_t> tableVersion_;  // the field's version when the table was last looked at
    QAction* fullScreen_ = nullptr;
    bool placed_ = false;
    bool screenWatched_ = false;
    struct OrnamentKey {
        std::string file;
        int width, height;  // device pixels
        qreal device;
        auto operator<=>(const OrnamentKey&) const = default;
    };
    std::map<OrnamentKey, QPixmap> ornaments_;  // the decorations, stretched to each box size
};

}  // namespace kw::ui
