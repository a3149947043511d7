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
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "render/BoardPainter.h"
#include "ui/Binding.h"
#include "ui/Look.h"
#include "ui/Shell.h"

namespace kw::ui {

namespace {

constexpr uint32_t kLineBlue = 0x000080;
constexpr uint32_t kVerderGreen = 0x00FF00;
constexpr uint32_t kFieldGreen = 0x004000;  // the field before any picture is there
constexpr uint32_t kTimeBarWhite = 0xFFFFFF;

// Positions in twips.
constexpr int kStatusTop = 10200;
constexpr int kStatusBottom = 10920;
constexpr int kValueTop = 10320;
constexpr int kColumnLeft = 14760;
constexpr int kColumnRight = 15240;
constexpr int kButtonSize = 615;
constexpr int kButtonIconMargin = 6;

// The decoration boxes stand between the column's frame lines (x 983-985 and 1015-1017) and
// above the bottom line (y 727-729); the lower boxes overlap the upper ones by 9 pixels.
constexpr int kOrnamentLeft = 986, kOrnamentWidth = 29;
constexpr int kOrnamentPitch = 240, kOrnamentHeight = 249, kOrnamentBottom = 727;

// What a window manager adds around the window before it has been shown: a guess on the
// large side, so that the first size fits the screen with room to spare.
constexpr int kFrameGuessWidth = 16, kFrameGuessHeight = 48;

constexpr const char* kAutoSize = "autoSize";
constexpr const char* kPicture = "picture";  // a picture button's icon at its own size

// The button's picture at its icon size: a QIcon never draws a picture larger than it is.
void ScaleIcon(QPushButton& button, int margin) {
    button.setIconSize(button.size() - QSize(margin, margin));
    const QPixmap picture = button.property(kPicture).value<QPixmap>();
    if (picture.isNull()) return;
    const qreal device = button.devicePixelRatioF();
    QPixmap scaled = picture.scaled(button.iconSize() * device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(device);
    button.setIcon(QIcon(scaled));
}

QFont CaptionFont() {
    return Arial(14.25, true);
}
QFont ValueFont() {
    return Arial(15.75, true);
}
QFont PromptFont() {
    return Arial(21.75, true);
}

// `Line` is DirectLabel for the lines beside the decorations: with the decoration boxes
// between them they cover the column from top to bottom, and Qt's backing store then holds
// nothing of the field's rows but the status bar.
template <typename Line = QFrame>
QFrame* NewLine(QWidget* parent, const char* name, const QRect& place) {
    auto* line = new Line(parent);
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

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }
PixelRect ToPixelRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QFont Scaled(const QFont& font, double scale) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

// Qt's raster engine shares a transformed draw of 96 lines or more out to its pool of threads
// and waits for them: the main thread sleeps and wakes once more for every such draw, and
// every pooled thread too. Drawn in bands of fewer lines, a repaint stays on the main thread.
constexpr int kPresentBandLines = 64;

// Draws a surface over the whole widget, only the part under `area`: smoothly resampled
// unless the surface's pixels are the device's own. Each band is the draw of the whole
// surface clipped to the band, so that a part shows exactly the pixels of a whole repaint.
void DrawScaled(QPainter& painter, const QWidget& widget, const Surface& surface, const QRect& area) {
    const double sx = static_cast<double>(surface.width) / widget.width();
    const double sy = static_cast<double>(surface.height) / widget.height();
    const double device = widget.devicePixelRatioF();
    const bool exact = std::abs(sx * device - 1.0) < 1e-9 && std::abs(sy * device - 1.0) < 1e-9;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    const QImage image = SurfaceImage(surface);
    const QRectF whole(widget.rect());
    const int band = std::max(1, static_cast<int>(kPresentBandLines / device));
    for (int top = area.top(); top <= area.bottom(); top += band) {
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
        painter.drawImage(whole, image, QRectF(image.rect()));
    }
    painter.setClipping(false);
}

// An auto-sized label (value labels, prompts) at its twips position.
// `Label` is DirectText for the clock, which changes while a game is left alone.
template <typename Label = QLabel>
Label* NewLabel(QWidget* parent, const char* name, const QFont& font, int left, int top) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(Px(left), Px(top));
    label->setProperty(kAutoSize, true);
    return label;
}

// A caption label of the status bar: as wide as the room up to its value label, breaking
// its words onto a second line when they do not fit.
QLabel* CaptionLabel(QWidget* parent, const char* name, int left, int top, int valueLeft) {
    auto* label = NewLabel(parent, name, CaptionFont(), left, top);
    label->setProperty(kAutoSize, false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->resize(Px(valueLeft) - Px(left), Px(kStatusBottom) - Px(top));
    return label;
}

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

// The key as the core knows it; Key::None for keys the game does not use.
KeyPress Translate(const QKeyEvent& e) {
    KeyPress k;
    const Qt::KeyboardModifiers mods = e.modifiers();
    k.ctrl = mods.testFlag(Qt::ControlModifier);
    k.shift = mods.testFlag(Qt::ShiftModifier);
    k.alt = mods.testFlag(Qt::AltModifier);
    const int key = e.key();
    switch (key) {
        case Qt::Key_Left: k.key = Key::Left; break;
        case Qt::Key_Right: k.key = Key::Right; break;
        case Qt::Key_Up: k.key = Key::Up; break;
        case Qt::Key_Down: k.key = Key::Down; break;
        case Qt::Key_Tab: k.key = Key::Tab; break;
        case Qt::Key_Backtab: k.key = Key::Tab; k.shift = true; break;
        case Qt::Key_Space: k.key = Key::Space; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: k.key = Key::Return; break;
        case Qt::Key_Escape: k.key = Key::Escape; break;
        case Qt::Key_F1: k.key = Key::F1; break;
        case Qt::Key_F10: k.key = Key::F10; break;
        case Qt::Key_Pause: k.key = Key::Pause; break;
        default:
            if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
                k.key = Key::Character;
                k.character = static_cast<char>(key);
            }
            break;
    }
    return k;
}

}  // namespace

// ---- the play field ---------------------------------------------------------------------

PlayField::PlayField(Shell& shell, QWidget* parent, FieldPointOf fieldPointOf)
    : DirectWidget(parent), shell_(shell), fieldPointOf_(std::move(fieldPointOf)) {
    setObjectName(QStringLiteral("picSpeelveld"));
    setMouseTracking(true);
    pace_ = new PointerPace(*this, [this](QPoint at) { MoveTo(at); });
    setGeometry(0, 0, kFieldWidth, kFieldHeight);
    setFocusPolicy(Qt::StrongFocus);
}

bool PlayField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        altAlone_ = key.key() == Qt::Key_Alt && !key.isAutoRepeat();
        if (key.key() != Qt::Key_Alt) ForwardKey(key);
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Alt && std::exchange(altAlone_, false)) {
            KeyPress alt;
            alt.key = Key::Alt;
            shell_.Forward([this, alt] { KeyDown(shell_.program(), alt); });
        }
        return true;
    }
    return QWidget::event(event);
}

void PlayField::ForwardKey(const QKeyEvent& key) {
    const KeyPress press = Translate(key);
    if (press.key == Key::None) return;
    shell_.Forward([this, press] { KeyDown(shell_.program(), press); });
}

void PlayField::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    shell_.Forward([this] { PlayFieldMouseLeave(shell_.program()); });
}


// The field's rectangle in the widget at the scale the field is shown, rounded outward, and a
// pixel more on every side for the rounding of the widget's own size.
QRect PlayField::WidgetRect(const FieldRect& r) const {
    ClientView view;
    view.scale = static_cast<double>(width()) / kFieldWidth;
    const PixelRect shown = ClientToWindow(view, {r.left, r.top, r.width, r.height});
    return QRect(shown.left, shown.top, shown.width, shown.height).adjusted(-1, -1, 1, 1) & rect();
}

void PlayField::Refresh() {
    const Sprites& sprites = shell_.program().sprites;
    const uint64_t version = sprites.fieldVersion;
    if (version == shownVersion_) return;
    const bool missed = version != shownVersion_ + 1;
    shownVersion_ = version;
    if (missed) {
        update();
        return;
    }
    for (const FieldRect& part : sprites.fieldChanged) update(WidgetRect(part));
}

// The field's pixels under `area` of the widget. At the field's own pixels that part is
// composed straight into the picture; scaled, a part a little larger is composed and
// resampled, drawn where the whole field would lie, so that it shows what a whole repaint shows
// there (to within the rounding of the resampling).
QImage PlayField::Picture(const QRect& area) {
    Sprites& sprites = shell_.program().sprites;
    const PlayFieldSize field = ShownFieldSize(sprites);
    const qreal device = devicePixelRatioF();
    const int art = std::max(sprites.art, 1);
    if (sprites.picWissen.empty() || field.width <= 0 || field.height <= 0) {
        QImage green(area.size() * device, QImage::Format_RGB32);
        green.setDevicePixelRatio(device);
        green.fill(Rgb(kFieldGreen));
        return green;
    }
    const double sx = static_cast<double>(field.width) / width(), sy = static_cast<double>(field.height) / height();
    const bool exact = std::abs(sx * device * art - 1.0) < 1e-9 && std::abs(sy * device * art - 1.0) < 1e-9;
    // The picture shows the canvas itself, until the next part is composed on it.
    if (exact && device == 1.0) return SurfaceImage(ComposeField(sprites, {area.x(), area.y(), area.width(), area.height()}));
    constexpr int kMargin = 2;  // field pixels around the part for the resampling's neighbours
    const int left = static_cast<int>(std::floor(area.left() * sx)) - kMargin;
    const int top = static_cast<int>(std::floor(area.top() * sy)) - kMargin;
    const int right = static_cast<int>(std::ceil((area.right() + 1) * sx)) + kMargin;
    const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * sy)) + kMargin;
    const FieldRect part{std::max(left, 0), std::max(top, 0), std::min(right, field.width) - std::max(left, 0),
                         std::min(bottom, field.height) - std::max(top, 0)};
    const Surface& composed = ComposeField(sprites, part);
    QImage picture(area.size() * device, QImage::Format_RGB32);
    picture.setDevicePixelRatio(device);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    // Field pixels to the widget's: the part's own corner is placed exactly, as a target
    // rectangle would be rounded to whole pixels.
    painter.setTransform(QTransform::fromTranslate(-area.left(), -area.top()).scale(1 / (sx * art), 1 / (sy * art)), false);
    painter.drawImage(QPointF(part.left * art, part.top * art), SurfaceImage(composed));
    return picture;
}

// Each move that arrives is passed on at once; on X the display sends them at the play loop's
// pace (PointerPace).
void PlayField::mouseMoveEvent(QMouseEvent* event) { pace_->Moved(event->position().toPoint()); }

void PlayField::MoveTo(QPoint local) {
    const auto at = fieldPointOf_(local);
    if (!at) return;
    shell_.Forward([this, at] { PlayFieldMouseMove(shell_.program(), at->x, at->y); });
}

void PlayField::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button on the field.
void PlayField::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    const QPoint local = event->position().toPoint();
    if (!rect().contains(local)) return;
    const auto at = fieldPointOf_(local);
    if (!at) return;
    shell_.Forward([this, at] { PlayFieldClick(shell_.program(), at->x, at->y); });
}

// ---- the frame around the client ----------------------------------------------------------

ClientFrame::ClientFrame(QWidget* parent, std::function<void()> resized)
    : QWidget(parent), resized_(std::move(resized)) {
    setObjectName(QStringLiteral("clientFrame"));
    SetBackground(*this, kWindowGrey);
}

void ClientFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resized_();
}

// ---- the time bar ------------------------------------------------------------------------

TimeBar::TimeBar(Shell& shell, QWidget* parent) : QFrame(parent), shell_(shell) {
    setObjectName(QStringLiteral("picTijdbalk"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimeBar::Refresh() {
    const uint64_t version = shell_.program().sprites.timeBarVersion;
    if (version == shownVersion_) return;
    shownVersion_ = version;
    update();
}

void TimeBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Surface& bar = shell_.program().sprites.picTijdbalk;
    painter.fillRect(event->rect(), Rgb(kTimeBarWhite));
    const bool whole =
        !bar.empty() && bar.pixels.size() == static_cast<std::size_t>(bar.width) * bar.height;
    if (whole) DrawScaled(painter, *this, bar, event->rect());
}

// ---- the window ---------------------------------------------------------------------------

frmKwintel::frmKwintel(Shell& shell, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMaximizeButtonHint),
      shell_(shell),
      model_(shell.program().frmKwintel) {
    setObjectName(QStringLiteral("frmKwintel"));
    // A main window hovers for the separators of dock widgets, which this one has none of: each
    // pointer move would also go to it as a hover event.
    setAttribute(Qt::WA_Hover, false);
    SetBackground(*this, kWindowGrey);
    frame_ = new ClientFrame(this, [this] { ApplyView(frame_->size()); });
    client_ = BuildClient();
    RecordDesign();
    setCentralWidget(frame_);
    BindTimers();
    RebuildMenu();
    menuBar()->installEventFilter(this);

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

QWidget* frmKwintel::BuildClient() {
    auto* client = new QWidget(frame_);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, 0, kClientWidth, kClientHeight);
    SetBackground(*client, kWindowGrey);

    picSpeelveld = new PlayField(shell_, client, [this](QPoint at) { return FieldPointOf(at); });

    cmdVerder = new QPushButton(picSpeelveld);
    cmdVerder->setObjectName(QStringLiteral("cmdVerder"));
    cmdVerder->setGeometry(TwipsRect(6120, 4680, 1815, 735));
    cmdVerder->setFont(Arial(18));
    cmdVerder->setFocusPolicy(Qt::NoFocus);  // the keys belong to the play field
    if (picSpeelveld->Direct()) {
        // A window of its own over the field's, which the field's puts then leave alone.
        cmdVerder->setAttribute(Qt::WA_DontCreateNativeAncestors);
        cmdVerder->setAttribute(Qt::WA_NativeWindow);
    }
    QPalette green = cmdVerder->palette();
    green.setColor(QPalette::Button, Rgb(kVerderGreen));
    cmdVerder->setPalette(green);
    cmdVerder->setAutoFillBackground(true);
    connect(cmdVerder, &QPushButton::clicked, this,
            [this] { shell_.Forward([this] { cmdVerderClick(shell_.program()); }); });

    Line3 = NewLine(client, "Line3", Horizontal(kStatusTop, 0, kColumnRight, 3));
    Line5 = NewLine(client, "Line5", Horizontal(kStatusBottom, 0, kColumnRight, 3));
    Line6 = NewLine<DirectLabel>(client, "Line6", Vertical(kColumnLeft, 0, kStatusBottom, 3));
    // The grey between the field and Line6, put as the column is.
    auto* gap = new DirectLabel(client);
    gap->setObjectName(QStringLiteral("fieldGap"));
    gap->setGeometry(kFieldWidth, 0, Line6->x() - kFieldWidth, kFieldHeight);
    Line4 = NewLine<DirectLabel>(client, "Line4", Vertical(kColumnRight, 0, kStatusBottom, 3));
    Line2 = NewLine(client, "Line2", Vertical(3720, kStatusTop, kStatusBottom, 2));
    Line1 = NewLine(client, "Line1", Vertical(8160, kStatusTop, kStatusBottom, 2));

    BuildStatusBar(client);

    DirectPicture** ornaments[] = {&imgOrnament1, &imgOrnament2, &imgOrnament3};
    for (int i = 0; i < 3; ++i) {
        auto* image = new DirectPicture(client);
        image->setObjectName(QStringLiteral("imgOrnament%1").arg(i + 1));
        const int top = i * kOrnamentPitch;
        image->setGeometry(kOrnamentLeft, top, kOrnamentWidth,
                           std::min(kOrnamentHeight, kOrnamentBottom - top));
        *ornaments[i] = image;
    }
    return client;
}

void frmKwintel::BuildStatusBar(QWidget* client) {
    lblAantalBlokjes2 = CaptionLabel(client, "lblAantalBlokjes2", 240, kStatusTop, 1440);
    lblAantalBlokjes = NewLabel(client, "lblAantalBlokjes", ValueFont(), 1440, kValueTop);
    lblAantalZetten2 = CaptionLabel(client, "lblAantalZetten2", 2160, kStatusTop, 3240);
    lblAantalZetten = NewLabel(client, "lblAantalZetten", ValueFont(), 3240, kValueTop);
    lblStart = NewLabel(client, "lblStart", PromptFont(), 3720, kValueTop);
    lblTijd2 = CaptionLabel(client, "lblTijd2", 8280, kValueTop, 9360);
    lblTijd = NewLabel<DirectText>(client, "lblTijd", ValueFont(), 9360, kValueTop);
    lblTijd->SetCharacters(QStringLiteral("0123456789:"));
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

QPushButton* frmKwintel::PictureButton(QWidget* client, const char* name, const char* icon,
                                       int left) {
    auto* button = new QPushButton(client);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, kStatusTop, kButtonSize, kButtonSize));
    button->setFocusPolicy(Qt::NoFocus);
    const QPixmap picture(
        QString::fromStdString((shell_.program().paths.Sheets() / icon).string()));
    if (!picture.isNull()) {
        button->setProperty(kPicture, picture);
        button->setIcon(QIcon(picture));
    }
    const MenuCommand command = CommandOfButton(name);
    connect(button, &QPushButton::clicked, this, [this, command] {
        shell_.Forward([this, command] { MenuClick(shell_.program(), command); });
    });
    return button;
}

// ---- the scale ----------------------------------------------------------------------------

// Every control of the client area keeps its designed place and font; a view scales them.
void frmKwintel::RecordDesign() {
    for (QWidget* widget : client_->findChildren<QWidget*>()) {
        const bool autoSize = widget->property(kAutoSize).toBool();
        designed_.push_back({widget, ToPixelRect(widget->geometry()), widget->font(), autoSize});
    }
}

void frmKwintel::ApplyView(QSize area) {
    const ClientView view = FitClient(area.width(), area.height());
    const bool rescaled = view.scale != view_.scale || view.width != client_->width();
    view_ = view;
    client_->setGeometry(view.left, view.top, view.width, view.height);
    if (rescaled) {
        for (const Designed& d : designed_) {
            d.widget->setFont(Scaled(d.font, view.scale));
            const PixelRect place = ScaleRect(view.scale, d.place);
            if (d.autoSize) {
                d.widget->move(place.left, place.top);
                d.widget->adjustSize();
            } else {
                d.widget->setGeometry(ToQRect(place));
            }
            if (auto* button = qobject_cast<QPushButton*>(d.widget)) {
                ScaleIcon(*button, static_cast<int>(std::lround(kButtonIconMargin * view.scale)));
            }
        }
        RedrawOrnaments();
    }
    FollowArtScale();
}

void frmKwintel::ResizeToScale(double scale) {
    const int width = static_cast<int>(std::lround(kClientWidth * scale));
    const int height = static_cast<int>(std::lround(kClientHeight * scale));
    resize(width, menuBar()->sizeHint().height() + height);
    ApplyView(QSize(width, height));  // at once: the frame's own resize may come later
}

// The first showing: the largest scale at which the whole window fits the available area of
// its screen, centred there.
void frmKwintel::PlaceOnScreen() {
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int extraHeight = menuBar()->sizeHint().height() + kFrameGuessHeight;
    ResizeToScale(StartScale(area.width(), area.height(), kFrameGuessWidth, extraHeight));
    const int outerWidth = width() + kFrameGuessWidth, outerHeight = height() + kFrameGuessHeight;
    move(area.left() + std::max(0, (area.width() - outerWidth) / 2),
         area.top() + std::max(0, (area.height() - outerHeight) / 2));
}

// From a physical scale of 1.5 up the field is drawn from the art of twice the size. The core
// is told after the event that changed the scale: a resize may come in the middle of a Sync.
void frmKwintel::FollowArtScale() {
    const int art = ArtScaleFor(view_.scale * devicePixelRatioF());
    if (art == shell_.program().sprites.art) return;
    QTimer::singleShot(0, this, [this] {
        const int now = ArtScaleFor(view_.scale * devicePixelRatioF());
        if (now == shell_.program().sprites.art) return;
        shell_.Forward([this, now] { SetArtScale(shell_.program(), now); });
        SyncControls();
        RedrawOrnaments();  // the decorations at the new art too
    });
}

std::optional<PixelPoint> frmKwintel::FieldPointOf(QPoint inField) const {
    const QPoint at = picSpeelveld->mapTo(frame_, inField);
    return WindowToField(view_, at.x(), at.y());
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

void frmKwintel::BindTimers() {
    const std::pair<PacedTimer*, MainTimer> timers[] = {
        {&tmrSpelen, MainTimer::tmrSpelen},       {&tmrTijd, MainTimer::tmrTijd},
        {&tmrNieuwSpel, MainTimer::tmrNieuwSpel}, {&tmrPauze, MainTimer::tmrPauze},
        {&tmrTijdSpel, MainTimer::tmrTijdSpel},   {&tmrMidi, MainTimer::tmrMidi},
        {&tmrOrnament, MainTimer::tmrOrnament},   {&tmrFlits, MainTimer::tmrFlits},
        {&tmrStraf, MainTimer::tmrStraf},
    };
    const Timer* records[] = {&model_.tmrSpelen,  &model_.tmrTijd,     &model_.tmrNieuwSpel,
                              &model_.tmrPauze,   &model_.tmrTijdSpel, &model_.tmrMidi,
                              &model_.tmrOrnament, &model_.tmrFlits,   &model_.tmrStraf};
    for (std::size_t i = 0; i < std::size(timers); ++i) {
        PacedTimer* timer = timers[i].first;
        const MainTimer which = timers[i].second;
        connect(timer, &PacedTimer::timeout, this, [this, which] {
            shell_.Forward([this, which] { TimerTick(shell_.program(), which); });
        });
        timers_.push_back({timer, records[i], which});
    }
}

// ---- the menu -------------------------------------------------------------------------------

// The menu is built from the model's tree; a new revision of the item lists rebuilds it.
// The old menu is discarded later: its action may be the one being triggered.
void frmKwintel::RebuildMenu() {
    MenuNode tree = MenuTree(model_);
    menuBar()->clear();
    if (mnuMenu_ != nullptr) mnuMenu_->deleteLater();
    menu_.clear();
    mnuMenu_ = new Popup(MenuText(tree.item->caption, tree.accessKey, ""), menuBar());
    menuBar()->addMenu(mnuMenu_);
    mnuMenu_->setObjectName(QString::fromStdString(tree.name));
    menuBar()->setFont(Arial(9.75));
    mnuMenu_->setFont(Arial(9.75));
    menu_.push_back({mnuMenu_->menuAction(), tree.item, tree.name, tree.index, tree.accessKey, "", {}, false});
    AddMenuChildren(*mnuMenu_, tree);
    menuRevision_ = model_.menuRevision;
}

void frmKwintel::AddMenuChildren(QMenu& menu, const MenuNode& node) {
    for (const MenuNode& child : node.children) {
        QAction* action = nullptr;
        if (!child.children.empty()) {
            QMenu* submenu = new Popup(MenuText(child.item->caption, child.accessKey, ""), &menu);
            menu.addMenu(submenu);
            submenu->setObjectName(QString::fromStdString(child.name));
            submenu->setFont(menu.font());
            action = submenu->menuAction();
            AddMenuChildren(*submenu, child);
        } else if (child.separator()) {
            action = menu.addSeparator();
        } else {
            action = menu.addAction(MenuText(child.item->caption, child.accessKey, child.shortcut));
            const MenuCommand command = child.command;
            const int index = child.index < 0 ? 0 : child.index;
            if (command != MenuCommand::None) {
                connect(action, &QAction::triggered, this, [this, command, index] {
                    menuTriggered_ = true;  // Qt may have toggled the action's own check mark
                    shell_.Forward(
                        [this, command, index] { MenuClick(shell_.program(), command, index); });
                });
            }
        }
        action->setObjectName(QString::fromStdString(child.name) +
                              (child.index < 0 ? QString() : QString::number(child.index)));
        menu_.push_back(
            {action, child.item, child.name, child.index, child.accessKey, child.shortcut, {}, false});
    }
}

QAction* frmKwintel::MenuAction(const std::string& name, int index) const {
    for (const MenuBinding& binding : menu_) {
        if (binding.name == name && binding.index == index) return binding.action;
    }
    return nullptr;
}

// ---- showing the model ------------------------------------------------------------------

void frmKwintel::Sync() {
    if (shownVersion_ != model_.version || menuTriggered_) {
        shownVersion_ = model_.version;
        SyncModel();
    }
    for (const TimerBinding& binding : timers_)
        binding.timer->Follow(*binding.record, TimerHasWork(shell_.program(), binding.which));
    picSpeelveld->Refresh();
    picTijdbalk->Refresh();
}

void frmKwintel::SyncModel() {
    if (menuRevision_ != model_.menuRevision) RebuildMenu();
    // A click on a checkable item toggles the action itself: after a click, compare the
    // actions' own marks too.
    const bool compareMarks = std::exchange(menuTriggered_, false);
    for (MenuBinding& binding : menu_) {
        const MenuItem& item = *binding.item;
        if (binding.bound && binding.shown == item &&
            !(compareMarks && binding.action->isChecked() != item.checked))
            continue;
        BindMenuItem(*binding.action, item, binding.accessKey, binding.shortcut);
        binding.shown = item;
        binding.bound = true;
    }
    SyncControls();
    if (menuOpenRequest_ != model_.menuOpenRequest) {
        menuOpenRequest_ = model_.menuOpenRequest;
        // After the key's own handling: the menu bar may still be settling its Alt state.
        QTimer::singleShot(0, this, [this] {
            if (menuBar()->activeAction() == nullptr) menuBar()->setActiveAction(mnuMenu_->menuAction());
            if (!mnuMenu_->isVisible()) {
                const QRect title = menuBar()->actionGeometry(mnuMenu_->menuAction());
                mnuMenu_->popup(menuBar()->mapToGlobal(title.bottomLeft()));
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
        if (labelsShown_[i++].Changed(*record)) BindLabel(*label, *record, false);
    }
    const std::pair<QLabel*, const Label*> values[] = {{lblAantalBlokjes, &model_.lblAantalBlokjes},
                                                       {lblAantalZetten, &model_.lblAantalZetten},
                                                       {lblStart, &model_.lblStart},
                                                       {lblStraf, &model_.lblStraf},
                                                       {lblPauze, &model_.lblPauze},
                                                       {lblKansen, &model_.lblKansen},
                                                       {lblWinbaar, &model_.lblWinbaar},
                                                       {lblTijdBalk, &model_.lblTijdBalk}};
    static_assert(std::size(captions) + std::size(values) == std::tuple_size_v<decltype(labelsShown_)>);
    for (auto [label, record] : values) {
        if (labelsShown_[i++].Changed(*record)) BindLabel(*label, *record, true);
    }
    if (clockShown_.Changed(model_.lblTijd)) BindLabel(*lblTijd, model_.lblTijd, true);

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

// The decorations: each box shows the picture its record names stretched to the box (none
// while empty). The stretched pictures are kept per box size: the pictures go round the
// boxes, and a QLabel that stretches its own picture does it again at every new picture.
void frmKwintel::SyncOrnaments() {
    DirectPicture* ornaments[] = {imgOrnament1, imgOrnament2, imgOrnament3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& file = model_.imgOrnament[i];
        if (!ornamentsShown_[i].Changed(file)) continue;
        ornaments[i]->setPixmap(file.empty() ? QPixmap() : Ornament(OrnamentFile(file).toStdString(), *ornaments[i]));
    }
}

bool frmKwintel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Alt && !key.isAutoRepeat() && !mnuMenu_->isVisible()) {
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
