// The main window: the play field, the status bar with its labels and picture buttons, the
// decoration column, the menu and the timers. Every widget shows its record of
// Program::frmKwintel; every event goes to the core through the shell.
#pragma once

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/MainWindow.h"
#include "render/ClientScale.h"
#include "render/Sprites.h"
#include "ui/Binding.h"
#include "ui/DirectPresenter.h"
#include "ui/DirectText.h"
#include "ui/PointerPace.h"
#include "ui/PacedTimer.h"

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kw::ui {

class Shell;

// picSpeelveld: shows the play-field surface scaled to its size and passes the mouse on as
// play-field pixels.
class PlayField final : public DirectWidget {
    Q_OBJECT
  public:
    // Where a point of this widget lies on the field; nothing off the field.
    using FieldPointOf = std::function<std::optional<PixelPoint>(QPoint)>;

    PlayField(Shell& shell, QWidget* parent, FieldPointOf fieldPointOf);

    // Repaints what changed since the picture shown last: the parts the painter reports when
    // the window missed no version, else the whole field.
    void Refresh();

    // Where a rectangle of play-field pixels lies in the widget.
    QRect WidgetRect(const FieldRect& r) const;

  protected:
    // The field holds the main window's keyboard focus: every key goes to the core from here,
    // Tab included, which would otherwise move the focus.
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    QImage Picture(const QRect& area) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ForwardKey(const QKeyEvent& key);
    void MoveTo(QPoint local);

    Shell& shell_;
    FieldPointOf fieldPointOf_;
    PointerPace* pace_;  // a child of this widget
    bool pressed_ = false;
    bool altAlone_ = false;  // Alt is down and no other key came since
    uint64_t shownVersion_ = ~uint64_t{0};  // the fieldVersion on screen
};

// The main window's central widget: the window's grey around the scaled client area.
class ClientFrame final : public QWidget {
    Q_OBJECT
  public:
    explicit ClientFrame(QWidget* parent, std::function<void()> resized);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::function<void()> resized_;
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

    // Shows the model when its version moved on: window, menu, labels, buttons and lines;
    // then the timers and what changed on the field and the time bar.
    void Sync();

    // The action of a menu item by its control name and, for control arrays, its index.
    QAction* MenuAction(const std::string& name, int index = -1) const;

    // Sizes the window so that its client area shows at this scale (1: the designed window).
    void ResizeToScale(double scale);
    // Where the client area lies in the central widget now, and at which scale.
    const ClientView& View() const { return view_; }
    // The client area, at its designed size times the scale.
    QWidget* Client() const { return client_; }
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
    DirectText* lblTijd;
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
    DirectPicture* imgOrnament1;
    DirectPicture* imgOrnament2;
    DirectPicture* imgOrnament3;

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
    struct MenuBinding {
        QAction* action;
        const MenuItem* item;
        std::string name;
        int index;
        int accessKey;
        std::string shortcut;
        MenuItem shown;  // what the action was last set to
        bool bound = false;
    };
    struct TimerBinding {
        PacedTimer* timer;
        const Timer* record;
        MainTimer which;
    };
    // A control of the client area at its designed place and font.
    struct Designed {
        QWidget* widget;
        PixelRect place;
        QFont font;
        bool autoSize;  // a value label: placed, sized by its text
    };

    QWidget* BuildClient();
    void BuildStatusBar(QWidget* client);
    QPushButton* PictureButton(QWidget* client, const char* name, const char* icon, int left);
    void BindTimers();
    void RebuildMenu();
    void AddMenuChildren(QMenu& menu, const MenuNode& node);
    void SyncModel();
    void SyncWindow();
    void SyncControls();
    void RecordDesign();
    void ApplyView(QSize area);
    void PlaceOnScreen();
    void FollowArtScale();
    std::optional<PixelPoint> FieldPointOf(QPoint inField) const;
    QString OrnamentFile(const std::string& file) const;
    const QPixmap& Ornament(const std::string& file, const QWidget& box);
    void SyncOrnaments();
    void RedrawOrnaments();

    Shell& shell_;
    MainWindowModel& model_;
    QMenu* mnuMenu_ = nullptr;
    int menuRevision_ = -1;
    int menuOpenRequest_ = 0;
    uint64_t shownVersion_ = ~uint64_t{0};  // the model's version on screen
    std::vector<MenuBinding> menu_;
    bool menuTriggered_ = false;
    Applied<Button> verderShown_;
    std::array<Applied<Shape>, 7> shapesShown_;
    std::array<Applied<Label>, 12> labelsShown_;  // the captions, then the values of SyncControls
    Applied<Label> clockShown_;
    Applied<std::string> captionShown_;
    std::array<Applied<Button>, 6> buttonsShown_;
    std::array<Applied<std::string>, 3> ornamentsShown_;
    std::vector<TimerBinding> timers_;
    ClientFrame* frame_ = nullptr;
    QWidget* client_ = nullptr;
    std::vector<Designed> designed_;
    ClientView view_;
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
