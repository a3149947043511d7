#include "ui/DirectPresenter.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include <sys/socket.h>
#include <xcb/xcb.h>

#include "ui/X11Connection.h"

namespace kw::ui {

namespace {

// The most lines a picture of a paint event is made of at a time: a band of the widest
// field is about 300 KiB, and nothing field-sized is allocated for a whole repaint.
constexpr int kBandLines = 64;

bool VisualFits(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem != 0; xcb_depth_next(&depths)) {
        if (depths.data->depth != screen.root_depth) continue;
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem != 0; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen.root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                   v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
        }
    }
    return false;
}

// The decorations change together, three pictures of some 40 KiB each at once: with the
// socket's default send buffer the third put waited for the display to read the first.
void WidenSendBuffer(xcb_connection_t* c) {
    const int bytes = 1 << 20;  // the kernel keeps it within its own maximum
    setsockopt(xcb_get_file_descriptor(c), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

bool CheckDisplay() {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr || qGuiApp->devicePixelRatio() != 1.0) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool ours = std::endian::native == std::endian::little ? setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST
                                                                   : setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    if (!ours) return false;
    bool format = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem != 0; xcb_format_next(&f)) {
        if (f.data->depth == 24) format = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    }
    const auto screens = xcb_setup_roots_iterator(setup);
    const bool fits = format && screens.rem != 0 && screens.data->root_depth == 24 && VisualFits(*screens.data);
    if (fits) WidenSendBuffer(c);
    return fits;
}

// Direct painting: a native window of its own that Qt neither fills nor paints into its
// backing store, and no native windows for the ancestors or siblings.
void MakeDirect(QWidget& widget) {
    widget.setAttribute(Qt::WA_DontCreateNativeAncestors);
    widget.setAttribute(Qt::WA_NativeWindow);
    widget.setAttribute(Qt::WA_PaintOnScreen);
    widget.setAttribute(Qt::WA_NoSystemBackground);
}

// From now on the widget paints through Qt, and is painted again so.
void PaintThroughQt(QWidget& widget, bool& direct) {
    direct = false;
    widget.setAttribute(Qt::WA_PaintOnScreen, false);
    widget.update();
}

// The presenter of the widget's window now, made again when Qt made a new window. Without
// one (a window of another depth) the widget goes back to painting through Qt.
DirectPresenter* Current(std::unique_ptr<DirectPresenter>& presenter, uint32_t& window, QWidget& widget,
                         bool& direct) {
    const auto id = static_cast<uint32_t>(widget.winId());
    if (presenter == nullptr || id != window) {
        presenter = DirectPresenter::For(widget);
        window = id;
    }
    if (presenter == nullptr) PaintThroughQt(widget, direct);
    return presenter.get();
}

// An RGB32 picture into a drawable at `at`, in bands that each fit a request.
void PutImage(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t context, std::size_t maxBytes,
              const QImage& picture, QPoint at) {
    if (picture.isNull() || picture.format() != QImage::Format_RGB32) return;
    const int width = picture.width();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const int rowsPerPut = static_cast<int>(std::max<std::size_t>(1, maxBytes / row));
    const bool packed = static_cast<std::size_t>(picture.bytesPerLine()) == row;
    for (int top = 0; top < picture.height(); top += rowsPerPut) {
        const int rows = std::min(rowsPerPut, picture.height() - top);
        const QImage band = packed ? QImage() : picture.copy(0, top, width, rows);
        const uchar* bits = packed ? picture.constScanLine(top) : band.constBits();
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, context, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(rows), static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y() + top), 0,
                      24, static_cast<uint32_t>(row * rows), bits);
    }
}

// Sends what the puts of this pass of the event loop asked for, once, before the program
// sleeps: the three decorations that change together cost one write to the display, not three.
void SendBeforeSleep(xcb_connection_t* c) {
    static xcb_connection_t* pending = nullptr;
    static QMetaObject::Connection hook;
    if (!hook) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher == nullptr) return static_cast<void>(xcb_flush(c));
        hook = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
            if (xcb_connection_t* connection = std::exchange(pending, nullptr)) xcb_flush(connection);
        });
    }
    pending = c;
}

}  // namespace

// ---- the presenter ----------------------------------------------------------------------------

bool DirectPresenter::DisplayFits() {
    static const bool fits = CheckDisplay();
    return fits;
}

std::unique_ptr<DirectPresenter> DirectPresenter::For(QWidget& widget) {
    if (!DisplayFits()) return nullptr;
    xcb_connection_t* c = X11Connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const bool depth24 = geometry != nullptr && geometry->depth == 24;
    std::free(geometry);
    if (!depth24) return nullptr;
    const xcb_gcontext_t context = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const std::size_t maxBytes = std::size_t{xcb_get_maximum_request_length(c)} * 4 - 64;
    return std::unique_ptr<DirectPresenter>(new DirectPresenter(c, window, context, maxBytes));
}

DirectPresenter::DirectPresenter(void* connection, uint32_t window, uint32_t context, std::size_t maxBytes)
    : connection_(connection), window_(window), context_(context), maxBytes_(maxBytes) {}

DirectPresenter::~DirectPresenter() {
    if (X11Connection() != connection_) return;  // the display is gone, and the context with it
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_free_gc(c, context_);
    xcb_flush(c);
}

void DirectPresenter::Put(const QImage& picture, QPoint at) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    PutImage(c, window_, context_, maxBytes_, picture, at);
    SendBeforeSleep(c);
}

namespace {

// The pictures kept on the display, by key, for every window of the program: all of them are
// of the screen's depth.
struct KeptPicture {
    xcb_pixmap_t pixmap;
    QSize size;
};
std::map<uint64_t, KeptPicture>& Kept() {
    static std::map<uint64_t, KeptPicture> kept;
    return kept;
}

}  // namespace

void DirectPresenter::PutKept(uint64_t key, QSize size, const std::function<QImage()>& picture, QPoint at) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    auto& kept = Kept();
    auto it = kept.find(key);
    if (it != kept.end() && it->second.size != size) {
        xcb_free_pixmap(c, it->second.pixmap);
        kept.erase(it);
        it = kept.end();
    }
    if (it == kept.end()) {
        const QImage shown = picture();
        if (shown.size() != size || shown.format() != QImage::Format_RGB32) return Put(shown, at);
        if (kept.size() >= kKeptPictures) {
            for (const auto& [_, old] : kept) xcb_free_pixmap(c, old.pixmap);
            kept.clear();
        }
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, 24, pixmap, window_, static_cast<uint16_t>(size.width()),
                          static_cast<uint16_t>(size.height()));
        PutImage(c, pixmap, context_, maxBytes_, shown, QPoint(0, 0));
        it = kept.emplace(key, KeptPicture{pixmap, size}).first;
    }
    xcb_copy_area(c, it->second.pixmap, window_, context_, 0, 0, static_cast<int16_t>(at.x()),
                  static_cast<int16_t>(at.y()), static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()));
    SendBeforeSleep(c);
}

// ---- the widgets ------------------------------------------------------------------------------

DirectWidget::DirectWidget(QWidget* parent) : QWidget(parent), direct_(DirectPresenter::DisplayFits()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (direct_) MakeDirect(*this);
}

QPaintEngine* DirectWidget::paintEngine() const { return direct_ ? nullptr : QWidget::paintEngine(); }

void DirectWidget::paintEvent(QPaintEvent* event) { Show(event->region()); }

void DirectWidget::ShowNow(const QRect& area) {
    if (direct_ && isVisible()) Show(area & rect());
    else update(area);
}

void DirectWidget::Show(const QRegion& region) {
    DirectPresenter* presenter = nullptr;
    if (direct_) {
        presenter = Current(presenter_, window_, *this, direct_);
        if (presenter == nullptr) return;  // painted again through Qt
    }
    if (const uint64_t key = KeptKey(); presenter != nullptr && key != 0) {
        presenter->PutKept(key, size(), [this] { return Picture(rect()); }, QPoint(0, 0));
        return;
    }
    std::optional<QPainter> painter;
    if (presenter == nullptr) painter.emplace(this);
    for (const QRect& part : region) {
        for (int top = part.top(); top <= part.bottom(); top += kBandLines) {
            const QRect band(part.left(), top, part.width(), std::min(kBandLines, part.bottom() + 1 - top));
            const QImage picture = Picture(band);
            if (presenter != nullptr) presenter->Put(picture, band.topLeft());
            else painter->drawImage(band.topLeft(), picture);
        }
    }
}

DirectLabel::DirectLabel(QWidget* parent) : QLabel(parent), direct_(DirectPresenter::DisplayFits()) {
    if (direct_) MakeDirect(*this);
}

QPaintEngine* DirectLabel::paintEngine() const { return direct_ ? nullptr : QLabel::paintEngine(); }

// The label's colour alone, which the label draws as QLabel does; not text, a picture or a
// frame.
bool DirectLabel::Plain() const { return text().isEmpty() && pixmap().isNull() && frameWidth() == 0; }

// Anything else QLabel paints itself, through Qt: the label stops putting its pixels, as a
// window of another depth makes it.
void DirectLabel::paintEvent(QPaintEvent* event) {
    if (!Plain()) {
        if (direct_) PaintThroughQt(*this, direct_);
        else QLabel::paintEvent(event);
        return;
    }
    const QRect area = event->rect() & rect();
    QImage colour(area.size() * devicePixelRatioF(), QImage::Format_RGB32);
    colour.setDevicePixelRatio(devicePixelRatioF());
    colour.fill(palette().color(backgroundRole()));
    if (!direct_) return QPainter(this).drawImage(area.topLeft(), colour);
    if (DirectPresenter* presenter = Current(presenter_, window_, *this, direct_)) presenter->Put(colour, area.topLeft());
}

DirectPicture::DirectPicture(QWidget* parent) : DirectWidget(parent) {}

void DirectPicture::setPixmap(const QPixmap& pixmap) {
    if (pixmap.cacheKey() == pixmap_.cacheKey()) return;
    pixmap_ = pixmap;
    ShowNow(rect());
}

QImage DirectPicture::Picture(const QRect& area) {
    const qreal device = devicePixelRatioF();
    QImage picture(area.size() * device, QImage::Format_RGB32);
    picture.setDevicePixelRatio(device);
    picture.fill(palette().color(backgroundRole()));
    if (pixmap_.isNull()) return picture;
    QPainter painter(&picture);
    painter.translate(-area.topLeft());
    style()->drawItemPixmap(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), kAlignment), pixmap_);
    return picture;
}

uint64_t DirectPicture::KeptKey() const {
    if (pixmap_.isNull()) return 0;
    return static_cast<uint64_t>(pixmap_.cacheKey()) * 1000003u ^ palette().color(backgroundRole()).rgb();
}

}  // namespace kw::ui
