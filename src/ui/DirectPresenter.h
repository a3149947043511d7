// Pictures put straight into a widget's own X window, past Qt's backing store.
//
// The widgets that change while a game sits on screen (the play field, the clock of
// DirectText and the decorations of DirectPicture) paint this way on an X display. Qt's shared-memory backing store waits for
// the display (a round trip) before it paints over a part it has just put on screen, so a
// clock painted once a second woke the program twice, and every hover change of the field
// once more. A put of our own sends the pixels down the connection and never waits. The
// backing store also keeps no copy of these widgets: its pages under them stay untouched.
//
// Elsewhere (another platform, the offscreen platform of the tests, an unusual visual or a
// device pixel ratio other than 1) a DirectWidget paints through Qt as any widget does.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace kw::ui {

// One widget's native X window, and a graphics context on it.
class DirectPresenter {
  public:
    // Whether this display takes our pixels as they lie in a QImage::Format_RGB32: X11,
    // TrueColor of depth 24 at 32 bits a pixel, in this machine's byte order.
    static bool DisplayFits();
    // The presenter of the widget's native window (made now if it has none yet); nothing
    // when the display does not fit or the window is not of the screen's depth.
    static std::unique_ptr<DirectPresenter> For(QWidget& widget);
    ~DirectPresenter();
    DirectPresenter(const DirectPresenter&) = delete;
    DirectPresenter& operator=(const DirectPresenter&) = delete;

    // Puts an RGB32 picture with its top-left at `at` of the window, in bands that each fit a
    // request, and sends them off. Nothing waits for the display.
    void Put(const QImage& picture, QPoint at);

    // Puts a picture that comes back again and again (the decorations go round their boxes):
    // the first time it is kept on the display under `key`, later it is copied there, and
    // `picture` is not asked for. The display keeps at most kKeptPictures of them.
    static constexpr std::size_t kKeptPictures = 32;
    void PutKept(uint64_t key, QSize size, const std::function<QImage()>& picture, QPoint at);

  private:
    DirectPresenter(void* connection, uint32_t window, uint32_t context, std::size_t maxBytes);

    void* connection_;  // xcb_connection_t
    uint32_t window_;
    uint32_t context_;
    std::size_t maxBytes_;  // the most picture bytes one request may carry
};

// A widget that paints straight into its own window where the display allows it. Subclasses
// paint a part of themselves into a picture; on screen that picture is put, elsewhere drawn.
class DirectWidget : public QWidget {
    Q_OBJECT
  public:
    explicit DirectWidget(QWidget* parent);
    // Whether this widget puts its pixels itself.
    bool Direct() const { return direct_; }

  protected:
    // The widget's pixels of `area` (widget coordinates), as a picture of area's size.
    virtual QImage Picture(const QRect& area) = 0;
    // A widget whose whole picture comes back again and again names it by a key (0: none):
    // it is then kept on the display and copied from there.
    virtual uint64_t KeptKey() const { return 0; }
    // Shows `area` anew: put at once when the widget puts its pixels itself and is on
    // screen, else painted on Qt's next pass.
    void ShowNow(const QRect& area);

    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Show(const QRegion& region);

    bool direct_;
    std::unique_ptr<DirectPresenter> presenter_;
    uint32_t window_ = 0;  // the window presenter_ puts into
};

// A label of one colour, put straight into its window: the lines beside the decorations and
// the grey between them and the field, which with the decoration boxes cover the column from
// top to bottom. Anything else it shows (text, a picture, a frame) QLabel paints through Qt.
class DirectLabel : public QLabel {
    Q_OBJECT
  public:
    explicit DirectLabel(QWidget* parent);
    bool Direct() const { return direct_; }

  protected:
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Plain() const;

    bool direct_;
    std::unique_ptr<DirectPresenter> presenter_;
    uint32_t window_ = 0;
};

// A box showing a picture as a QLabel shows it (at the left, centred in height, over the
// box's colour), put at once when it changes: the decorations, which go round their boxes
// while nothing else changes. Each picture is kept on the display the first time.
class DirectPicture : public DirectWidget {
    Q_OBJECT
  public:
    explicit DirectPicture(QWidget* parent);
    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

  protected:
    QImage Picture(const QRect& area) override;
    uint64_t KeptKey() const override;

  private:
    static constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPixmap pixmap_;
};

}  // namespace kw::ui
