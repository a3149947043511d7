#include "ui/frmKwintel.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/PlayFieldAccessible.h"
#include "ui/MenuBinder.h"
#include "ui/Shell.h"
#include "ui/WindowScale.h"

namespace kw::ui {

namespace {

constexpr uint32_t kLineBlue = 0x000080;
constexpr uint32_t kVerderGreen = 0x00FF00;

// Positions in twips.
constexpr int kStatusTop = 10200;
constexpr int kStatusBottom = 10920;
constexpr int kValueTop = 10320;
constexpr int kColumnLeft = 14760;
constexpr int kColumnRight = 15240;
constexpr int kButtonSize = 615;

// The decoration boxes stand between the column's frame lines (x 983-985 and 1015-1017) and
// above the bottom line (y 727-729); the lower boxes overlap the upper ones by 9 pixels.
constexpr int kOrnamentLeft = 986, kOrnamentWidth = 29;
constexpr int kOrnamentPitch = 240, kOrnamentHeight = 249, kOrnamentBottom = 727;

// What a window manager adds around the window before it has been shown: a guess on the
// large side, so that the first size fits the screen with room to spare.
constexpr int kFrameGuessWidth = 16, kFrameGuessHeight = 48;

// Every timer of the window: the widget's paced timer, the model's record and the core's name.
struct TimerEntry {
    PacedTimer frmKwintel::*timer;
    Timer MainWindowModel::*record;
    MainTimer which;
};
constexpr TimerEntry kTimers[] = {
    {&frmKwintel::tmrSpelen, &MainWindowModel::tmrSpelen, MainTimer::tmrSpelen},
    {&frmKwintel::tmrTijd, &MainWindowModel::tmrTijd, MainTimer::tmrTijd},
    {&frmKwintel::tmrNieuwSpel, &MainWindowModel::tmrNieuwSpel, MainTimer::tmrNieuwSpel},
    {&frmKwintel::tmrPauze, &MainWindowModel::tmrPauze, MainTimer::tmrPauze},
    {&frmKwintel::tmrTijdSpel, &MainWindowModel::tmrTijdSpel, MainTimer::tmrTijdSpel},
    {&frmKwintel::tmrMidi, &MainWindowModel::tmrMidi, MainTimer::tmrMidi},
    {&frmKwintel::tmrOrnament, &MainWindowModel::tmrOrnament, MainTimer::tmrOrnament},
    {&frmKwintel::tmrFlits, &MainWindowModel::tmrFlits, MainTimer::tmrFlits},
    {&frmKwintel::tmrStraf, &MainWindowModel::tmrStraf, MainTimer::tmrStraf},
};

QFont CaptionFont() { return Arial(14.25, true); }
QFont ValueFont() { return Arial(15.75, true); }
QFont PromptFont() { return Arial(21.75, true); }

QFrame* NewLine(QWidget* parent, const char* name, const QRect& place) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    SetBackground(*line, kLineBlue);
    return line;
}

QRect Horizontal(int y, int left, int right, int thickness) {
    return QRect(Px(left), Px(y) - thickness / 2, Px(right) - Px(left) + 1, thickness);
}

QRect Vertical(int x, int top, int bottom, int thickness) {
    return QRect(Px(x) - thickness / 2, Px(top), thickness, Px(bottom) - Px(top) + 1);
}

// An auto-sized label (value labels, prompts) at its twips position.
QLabel* NewLabel(QWidget* parent, const char* name, const QFont& font, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(Px(left), Px(top));
    label->setProperty(kAutoSizeProperty, true);
    return label;
}

// A caption label of the status bar: as wide as the room up to its value label, breaking
// its words onto a second line when they do not fit.
QLabel* CaptionLabel(QWidget* parent, const char* name, int left, int top, int valueLeft) {
    auto* label = NewLabel(parent, name, CaptionFont(), left, top);
    label->setProperty(kAutoSizeProperty, false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->resize(Px(valueLeft) - Px(left), Px(kStatusBottom) - Px(top));
    return label;
}

}  // namespace

frmKwintel::frmKwintel(Shell& shell, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMaximizeButtonHint),
      shell_(shell),
      model_(shell.program().frmKwintel) {
    setObjectName(QStringLiteral("frmKwintel"));
    setProperty(kChosenScaleProperty, 1.0);  // the window scales itself
    // A main window hovers for the separators of dock widgets, which this one has none of: each
    // pointer move would also go to it as a hover event.
    setAttribute(Qt::WA_Hover, false);
    SetBackground(*this, kWindowGrey);
    frame_ = new ScaledClient(this, [this](bool rescaled) { Fitted(rescaled); });
    BuildClient(frame_->Client());
    frame_->RecordDesign();
    frame_->ShowTable(shell_.program().sprites);
    setCentralWidget(frame_);
    BindTimers();
    menu_ = new MenuBinder(shell_, *menuBar(), model_);
    menuBar()->installEventFilter(this);
    passSoon_.setSingleShot(true);
    passSoon_.setInterval(0);
    connect(&passSoon_, &QTimer::timeout, this, [this] { Pass(); });

    // The window's own: full screen and back, before any key reaches the game.
    fullScreen_ = new QAction(this);
    fullScreen_->setObjectName(QStringLiteral("actFullScreen"));
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreen_->setShortcutContext(Qt::WindowShortcut);
    connect(fullScreen_, &QAction::triggered, this,
            [this] { isFullScreen() ? showNormal() : showFullScreen(); });
    addAction(fullScreen_);

    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(static_cast<int>(std::ceil(kClientWidth * kMinScale)),
                   menuHeight + static_cast<int>(std::ceil(kClientHeight * kMinScale)));
    ResizeToScale(1.0);
}

void frmKwintel::BuildClient(QWidget* client) {
    picSpeelveld = new PlayField(shell_, client, [this](QPoint at) { return FieldPointOf(at); });
    picSpeelveld->pointerMoved = [this] { PointerMoved(); };
    picSpeelveld->passNow = [this] { passSoon_.start(); };

    cmdVerder = new QPushButton(picSpeelveld);
    cmdVerder->setObjectName(QStringLiteral("cmdVerder"));
    cmdVerder->setGeometry(TwipsRect(6120, 4680, 1815, 735));
    cmdVerder->setFont(Arial(18));
    cmdVerder->setFocusPolicy(Qt::NoFocus);  // the keys belong to the play field
    QPalette green = cmdVerder->palette();
    green.setColor(QPalette::Button, Rgb(kVerderGreen));
    cmdVerder->setPalette(green);
    cmdVerder->setAutoFillBackground(true);
    connect(cmdVerder, &QPushButton::clicked, this,
            [this] { shell_.Forward([this] { cmdVerderClick(shell_.program()); }); });

    Line3 = NewLine(client, "Line3", Horizontal(kStatusTop, 0, kColumnRight, 3));
    Line5 = NewLine(client, "Line5", Horizontal(kStatusBottom, 0, kColumnRight, 3));
    Line6 = NewLine(client, "Line6", Vertical(kColumnLeft, 0, kStatusBottom, 3));
    Line4 = NewLine(client, "Line4", Vertical(kColumnRight, 0, kStatusBottom, 3));
    Line2 = NewLine(client, "Line2", Vertical(3720, kStatusTop, kStatusBottom, 2));
    Line1 = NewLine(client, "Line1", Vertical(8160, kStatusTop, kStatusBottom, 2));

    BuildStatusBar(client);

    QLabel** ornaments[] = {&imgOrnament1, &imgOrnament2, &imgOrnament3};
    for (int i = 0; i < 3; ++i) {
        auto* image = new QLabel(client);
        image->setObjectName(QStringLiteral("imgOrnament%1").arg(i + 1));
        image->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        image->setAutoFillBackground(true);  // as the clock: repainted without the client under it
        const int top = i * kOrnamentPitch;
        image->setGeometry(kOrnamentLeft, top, kOrnamentWidth, std::min(kOrnamentHeight, kOrnamentBottom - top));
        *ornaments[i] = image;
    }
}

void frmKwintel::BuildStatusBar(QWidget* client) {
    lblAantalBlokjes2 = CaptionLabel(client, "lblAantalBlokjes2", 240, kStatusTop, 1440);
    lblAantalBlokjes = NewLabel(client, "lblAantalBlokjes", ValueFont(), 1440, kValueTop);
    lblAantalZetten2 = CaptionLabel(client, "lblAantalZetten2", 2160, kStatusTop, 3240);
    lblAantalZetten = NewLabel(client, "lblAantalZetten", ValueFont(), 3240, kValueTop);
    lblStart = NewLabel(client, "lblStart", PromptFont(), 3720, kValueTop);
    lblTijd2 = CaptionLabel(client, "lblTijd2", 8280, kValueTop, 9360);
    lblTijd = NewLabel(client, "lblTijd", ValueFont(), 9360, kValueTop);
    // The clock changes every second: filled with the client's grey itself, it is repainted
    // without the client under it.
    lblTijd->setAutoFillBackground(true);
    lblStraf = NewLabel(client, "lblStraf", Arial(9.75, true), 9390, 10650);
    lblPauze = NewLabel(client, "lblPauze", PromptFont(), 11040, kValueTop);
    lblKansen2 = CaptionLabel(client, "lblKansen2", 12840, kStatusTop, 14040);
    lblKansen = NewLabel(client, "lblKansen", ValueFont(), 14040, kValueTop);
    // In the menu bar's right corner, where it covers no control of the client area.
    lblWinbaar = NewLabel(menuBar(), "lblWinbaar", Arial(9.75, true), 0, 0);
    lblWinbaar->setContentsMargins(0, 0, 8, 0);
    menuBar()->setCornerWidget(lblWinbaar, Qt::TopRightCorner);

    picTijdbalk = new TimeBar(shell_, client);
    picTijdbalk->setGeometry(TwipsRect(10800, kValueTop, 1935, 255));
    lblTijdBalk = new QLabel(picTijdbalk);
    lblTijdBalk->setObjectName(QStringLiteral("lblTijdBalk"));
    lblTijdBalk->setFont(Arial(8.25, true));
    lblTijdBalk->setAlignment(Qt::AlignCenter);
    lblTijdBalk->setGeometry(picTijdbalk->rect());

    cmdOngedaan = PictureButton(client, "cmdOngedaan", "KnopOngedaan.gif", 3840);
    cmdTekstTonen = PictureButton(client, "cmdTekstTonen", "KnopTekst.gif", 4560);
    cmdHint = PictureButton(client, "cmdHint", "KnopHint.gif", 5280);
    cmdPauze = PictureButton(client, "cmdPauze", "KnopPauze.gif", 6000);
    cmdHelp = PictureButton(client, "cmdHelp", "KnopHelp.gif", 6720);
    cmdScores = PictureButton(client, "cmdScores", "KnopScores.gif", 7440);
}

QPushButton* frmKwintel::PictureButton(QWidget* client, const char* name, const char* icon, int left) {
    auto* button = new QPushButton(client);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, kStatusTop, kButtonSize, kButtonSize));
    button->setFocusPolicy(Qt::NoFocus);
    const QPixmap picture(QString::fromStdString((shell_.program().paths.Sheets() / icon).string()));
    if (!picture.isNull()) {
        button->setProperty(kPictureProperty, picture);
        button->setIcon(QIcon(picture));
    }
    const MenuCommand command = CommandOfButton(name);
    connect(button, &QPushButton::clicked, this, [this, command] {
        shell_.Forward([this, command] { MenuClick(shell_.program(), command); });
    });
    return button;
}

// ---- the timers and the play loop's pass -----------------------------------------------------

void frmKwintel::BindTimers() {
    for (const TimerEntry& entry : kTimers) {
        const MainTimer which = entry.which;
        connect(&(this->*entry.timer), &PacedTimer::timeout, this, [this, which] {
            if (which == MainTimer::tmrSpelen) return Pass();
            shell_.Forward([this, which] { TimerTick(shell_.program(), which); });
        });
    }
}

// A timer's real clock is armed only while its tick has work; the play loop's tick also has
// the last pointer move to act on.
void frmKwintel::FollowTimers() {
    const bool pointer = picSpeelveld->PointerWaiting();
    for (const TimerEntry& entry : kTimers) {
        const bool work = TimerHasWork(shell_.program(), entry.which) ||
                          (entry.which == MainTimer::tmrSpelen && pointer);
        (this->*entry.timer).Follow(model_.*entry.record, work);
    }
}

void frmKwintel::Pass() {
    passSoon_.stop();
    shell_.Forward([this] {
        Program& p = shell_.program();
        if (const auto at = picSpeelveld->TakePointer()) PlayFieldMouseMove(p, at->x, at->y);
        TimerTick(p, MainTimer::tmrSpelen);
    });
}

// The play loop's next tick takes the move; without a running loop one pass does, soon.
void frmKwintel::PointerMoved() {
    if (tmrSpelen.running()) FollowTimers();
    else passSoon_.start();
}

// ---- the scale ----------------------------------------------------------------------------

void frmKwintel::Fitted(bool rescaled) {
    if (rescaled) RedrawOrnaments();
    FollowArtScale();
}

void frmKwintel::ChooseScale(double scale) {
    setProperty(kChosenScaleProperty, scale);
    const double fonts = std::max(1.0, scale);  // a window that fits at 1 needs no smaller menu
    menu_->SetFont(ScaledFont(MenuFont(), fonts));
    lblWinbaar->setFont(ScaledFont(Arial(9.75, true), fonts));
    lblWinbaar->setContentsMargins(0, 0, static_cast<int>(std::lround(8 * fonts)), 0);
    lblWinbaar->adjustSize();
}

void frmKwintel::ResizeToScale(double scale) {
    ChooseScale(scale);
    const int width = static_cast<int>(std::lround(kClientWidth * scale));
    const int height = static_cast<int>(std::lround(kClientHeight * scale));
    resize(width, menuBar()->sizeHint().height() + height);
    frame_->Fit(QSize(width, height));  // at once: the frame's own resize may come later
}

// The first showing: the largest scale at which the whole window fits the available area of
// its screen, centred there.
void frmKwintel::PlaceOnScreen() {
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // The menu bar grows with the scale: the scale is chosen again with the menu at its size.
    const auto extraHeight = [this] { return menuBar()->sizeHint().height() + kFrameGuessHeight; };
    ChooseScale(StartScale(area.width(), area.height(), kFrameGuessWidth, extraHeight()));
    ResizeToScale(StartScale(area.width(), area.height(), kFrameGuessWidth, extraHeight()));
    const int outerWidth = width() + kFrameGuessWidth, outerHeight = height() + kFrameGuessHeight;
    move(area.left() + std::max(0, (area.width() - outerWidth) / 2),
         area.top() + std::max(0, (area.height() - outerHeight) / 2));
}

// From a physical scale of 1.5 up the field is drawn from the art of twice the size. The core
// is told after the event that changed the scale: a resize may come in the middle of a Sync.
void frmKwintel::FollowArtScale() {
    const int art = ArtScaleFor(View().scale * devicePixelRatioF());
    if (art == shell_.program().sprites.art) return;
    QTimer::singleShot(0, this, [this] {
        const int now = ArtScaleFor(View().scale * devicePixelRatioF());
        if (now == shell_.program().sprites.art) return;
        shell_.Forward([this, now] { SetArtScale(shell_.program(), now); });
        SyncControls();
        RedrawOrnaments();  // the decorations at the new art too
    });
}

std::optional<PixelPoint> frmKwintel::FieldPointOf(QPoint inField) const {
    const QPoint at = picSpeelveld->mapTo(frame_, inField);
    return WindowToField(View(), at.x(), at.y());
}

// The decorations again from their files, at the boxes' size now.
void frmKwintel::RedrawOrnaments() {
    ornaments_.clear();
    for (auto& shown : ornamentsShown_) shown = {};
    SyncOrnaments();
}

QString frmKwintel::OrnamentFile(const std::string& file) const {
    const QString plain = QString::fromStdString(file);
    if (shell_.program().sprites.art != 2) return plain;
    const int dot = plain.lastIndexOf(QLatin1Char('.'));
    const QString fine = plain.left(dot) + QStringLiteral("@2x") + plain.mid(dot);
    return dot > 0 && QFile::exists(fine) ? fine : plain;
}

// ---- showing the model ------------------------------------------------------------------

QAction* frmKwintel::MenuAction(const std::string& name, int index) const { return menu_->Action(name, index); }

void frmKwintel::Sync() {
    if (shownVersion_ != model_.version || menu_->Triggered()) {
        shownVersion_ = model_.version;
        SyncModel();
    }
    FollowTimers();
    picSpeelveld->Refresh();
    picTijdbalk->Refresh();
    // A new background always comes with a new version of the field.
    if (tableVersion_.Changed(shell_.program().sprites.fieldVersion)) frame_->Refresh();
    FollowPlayField(picSpeelveld);
}

void frmKwintel::SyncModel() {
    menu_->Sync();
    SyncControls();
    if (menuOpenRequest_ != model_.menuOpenRequest) {
        menuOpenRequest_ = model_.menuOpenRequest;
        // After the key's own handling: the menu bar may still be settling its Alt state.
        QTimer::singleShot(0, this, [this] {
            QMenu* top = menu_->Top();
            if (menuBar()->activeAction() == nullptr) menuBar()->setActiveAction(top->menuAction());
            if (!top->isVisible()) {
                const QRect title = menuBar()->actionGeometry(top->menuAction());
                top->popup(menuBar()->mapToGlobal(title.bottomLeft()));
            }
        });
    }
    SyncWindow();
}

void frmKwintel::SyncWindow() {
    if (captionShown_.Changed(model_.caption)) setWindowTitle(FromBytes(model_.caption));
    if (model_.visible && !isVisible()) {
        if (!placed_) PlaceOnScreen();
        placed_ = true;
        show();
        picSpeelveld->setFocus();
        if (windowHandle() != nullptr && !screenWatched_) {
            connect(windowHandle(), &QWindow::screenChanged, this, [this] {
                RedrawOrnaments();  // at the new screen's device pixel ratio
                FollowArtScale();
            });
            screenWatched_ = true;
        }
    } else if (!model_.visible && isVisible()) {
        hide();
    }
}

void frmKwintel::SyncControls() {
    if (verderShown_.Changed(model_.cmdVerder)) BindButton(*cmdVerder, model_.cmdVerder);
    const std::pair<QFrame*, const Shape*> shapes[] = {{Line1, &model_.Line1},
                                                       {Line2, &model_.Line2},
                                                       {Line3, &model_.Line3},
                                                       {Line4, &model_.Line4},
                                                       {Line5, &model_.Line5},
                                                       {Line6, &model_.Line6},
                                                       {picTijdbalk, &model_.picTijdbalk}};
    std::size_t i = 0;
    for (auto [frame, shape] : shapes) {
        if (shapesShown_[i++].Changed(*shape)) BindVisible(*frame, shape->visible);
    }

    const std::pair<QLabel*, const Label*> captions[] = {
        {lblAantalBlokjes2, &model_.lblAantalBlokjes2},
        {lblAantalZetten2, &model_.lblAantalZetten2},
        {lblTijd2, &model_.lblTijd2},
        {lblKansen2, &model_.lblKansen2}};
    i = 0;
    for (auto [label, record] : captions) {
        if (labelsShown_[i++].Changed(*record)) BindLabel(*label, *record, LabelSize::Fixed);
    }
    // The clock ticks every second: it keeps one size for every time of the same pattern.
    struct Value {
        QLabel* label;
        const Label* record;
        LabelSize size = LabelSize::ToText;
    };
    const Value values[] = {{lblAantalBlokjes, &model_.lblAantalBlokjes},
                            {lblAantalZetten, &model_.lblAantalZetten},
                            {lblStart, &model_.lblStart},
                            {lblTijd, &model_.lblTijd, LabelSize::ToWidestDigits},
                            {lblStraf, &model_.lblStraf},
                            {lblPauze, &model_.lblPauze},
                            {lblKansen, &model_.lblKansen},
                            {lblWinbaar, &model_.lblWinbaar},
                            {lblTijdBalk, &model_.lblTijdBalk}};
    static_assert(std::size(captions) + std::size(values) == std::tuple_size_v<decltype(labelsShown_)>);
    for (const Value& value : values) {
        if (!labelsShown_[i++].Changed(*value.record)) continue;
        BindLabel(*value.label, *value.record, value.size);
        if (value.label == lblWinbaar) PlaceInCorner(*lblWinbaar);
    }

    const std::pair<QPushButton*, const Button*> buttons[] = {
        {cmdOngedaan, &model_.cmdOngedaan}, {cmdTekstTonen, &model_.cmdTekstTonen},
        {cmdHint, &model_.cmdHint},         {cmdPauze, &model_.cmdPauze},
        {cmdHelp, &model_.cmdHelp},         {cmdScores, &model_.cmdScores}};
    i = 0;
    for (auto [button, record] : buttons) {
        if (buttonsShown_[i++].Changed(*record)) BindButton(*button, *record);
    }

    SyncOrnaments();
}

// The menu bar places its corner widget when it is shown or the bar is resized, not when
// the widget's text changes its size: a verdict of another length is placed again here, so
// that it stays flush right.
void frmKwintel::PlaceInCorner(QWidget& corner) {
    if (!corner.isVisible()) return;
    QResizeEvent again(menuBar()->size(), menuBar()->size());
    QCoreApplication::sendEvent(menuBar(), &again);
}

// The decorations: each box shows the picture its record names stretched to the box (none
// while empty). The stretched pictures are kept per box size: the pictures go round the
// boxes, and a QLabel that stretches its own picture does it again at every new picture.
void frmKwintel::SyncOrnaments() {
    QLabel* ornaments[] = {imgOrnament1, imgOrnament2, imgOrnament3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& file = model_.imgOrnament[i];
        if (!ornamentsShown_[i].Changed(file)) continue;
        ornaments[i]->setPixmap(file.empty() ? QPixmap() : Ornament(OrnamentFile(file).toStdString(), *ornaments[i]));
    }
}

bool frmKwintel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Alt && !key.isAutoRepeat() && !menu_->Top()->isVisible()) {
            KeyPress alt;
            alt.key = Key::Alt;
            shell_.Forward([this, alt] { KeyDown(shell_.program(), alt); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

const QPixmap& frmKwintel::Ornament(const std::string& file, const QWidget& box) {
    const qreal device = box.devicePixelRatioF();
    const QSize size = box.size() * device;
    const OrnamentKey key{file, size.width(), size.height(), device};
    auto it = ornaments_.find(key);
    if (it != ornaments_.end()) return it->second;
    QPixmap stretched;
    const QImage picture(QString::fromStdString(file));
    if (!picture.isNull() && !size.isEmpty()) {
        stretched = QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        stretched.setDevicePixelRatio(device);
    }
    return ornaments_.emplace(key, std::move(stretched)).first->second;
}

// The window has no close box; a desktop that closes it all the same stops the program.
void frmKwintel::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!model_.visible) return;
    shell_.Forward([this] { MainWindowClosing(shell_.program()); });
}

}  // namespace kw::ui
