#include "ui/DirectText.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kw::ui {

namespace {

constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight;

int64_t Sixty4ths(qreal pixels) { return std::llround(pixels * 64); }

// Qt's drawing of plain text in a label's contents rectangle.
void QtDraw(QImage& picture, const QRect& contents, const QFont& font, QColor ink, const QString& text,
            QPointF shift = {}) {
    QPainter painter(&picture);
    painter.setFont(font);
    painter.translate(shift);
    QPalette palette;
    palette.setColor(QPalette::WindowText, ink);
    QApplication::style()->drawItemText(&painter, contents, kFlags, palette, true, text, QPalette::WindowText);
}

// x * a / 255 for each byte of a pixel, rounded as Qt's raster engine rounds it.
uint32_t ByteMul(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// The coverage laid over the picture in an opaque ink, as Qt blends a glyph's coverage.
void Blend(QImage& picture, const QPoint& at, const QImage& coverage, uint32_t ink) {
    const QRect box = QRect(at, coverage.size()) & picture.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const uchar* alpha = coverage.constScanLine(y - at.y()) - at.x();
        auto* line = reinterpret_cast<uint32_t*>(picture.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const uint32_t a = alpha[x];
            if (a == 255) line[x] = ink;
            else if (a != 0) line[x] = ByteMul(ink, a) + ByteMul(line[x], 255 - a);
        }
    }
}

// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect Changed(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.format() != after.format()) return after.rect();
    const int width = after.width(), height = after.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* old = reinterpret_cast<const uint32_t*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const uint32_t*>(after.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (old[x] == now[x]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// ---- the cells --------------------------------------------------------------------------------

// The advances hold for one font, the cells also for one picture size, contents rectangle
// and pair of colours.
void TextCells::Follow(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    pairs_.clear();
    singles_.clear();
    cells_.clear();
    places_.clear();
    usable_ = true;
}

void TextCells::Follow(const QImage& picture, const QRect& contents, QColor ink) {
    const QRgb background = picture.isNull() ? 0 : picture.pixel(0, 0);
    if (picture.size() == size_ && contents == contents_ && ink == ink_ && background == background_) return;
    size_ = picture.size();
    contents_ = contents;
    ink_ = ink;
    background_ = background;
    cells_.clear();
    places_.clear();
    usable_ = true;
}

// The first character's advance before the second: Qt's layout of the two minus that of the
// second alone, which holds any kerning between them.
int64_t TextCells::Before(const QFont& font, QChar first, QChar second) {
    const auto key = std::make_pair(first.unicode(), second.unicode());
    if (const int64_t* known = pairs_.Find(key)) return *known;
    QString pair(first);
    pair += second;
    return pairs_.Add(key, Sixty4ths(QFontMetricsF(font).horizontalAdvance(pair)) - Last(font, second));
}

int64_t TextCells::Last(const QFont& font, QChar c) {
    if (const int64_t* known = singles_.Find(c.unicode())) return *known;
    return singles_.Add(c.unicode(), Sixty4ths(QFontMetricsF(font).horizontalAdvance(c)));
}

int64_t TextCells::Advance(const QFont& font, const QString& text) {
    Follow(font);
    if (text.isEmpty()) return 0;
    int64_t advance = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) advance += Before(font, text[i], text[i + 1]);
    return advance + Last(font, text.back());
}

std::vector<int64_t> TextCells::Places(const QFont& font, const QString& text, const QRect& contents) {
    std::vector<int64_t> places;
    int64_t x = int64_t{contents.left()} * 64;
    for (qsizetype i = 0; i < text.size(); ++i) {
        places.push_back(x);
        if (i + 1 < text.size()) x += Before(font, text[i], text[i + 1]);
    }
    return places;
}

const TextCells::Cell& TextCells::MakeCell(const QFont& font, const QRect& contents, QSize size, QChar c,
                                           int64_t x) {
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(Qt::black);
    QtDraw(alone, contents, font, Qt::white, QString(c), QPointF(x / 64.0 - contents.left(), 0));
    QRect ink;
    for (int y = 0; y < alone.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int i = 0; i < alone.width(); ++i) {
            if (qRed(line[i]) != 0) ink |= QRect(i, y, 1, 1);
        }
    }
    Cell cell{ink.topLeft(), QImage(ink.size(), QImage::Format_Grayscale8)};
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(ink.top() + y));
        uchar* coverage = cell.coverage.scanLine(y);
        for (int i = 0; i < ink.width(); ++i) coverage[i] = static_cast<uchar>(qRed(line[ink.left() + i]));
    }
    return cells_.Add(CellKey{c.unicode(), x}, std::move(cell));
}

void TextCells::Draw(QImage& picture, const QRect& contents, const QFont& font, QColor ink, const QString& text) {
    lastFromCells_ = false;
    if (text.isEmpty()) return;
    Follow(font);
    Follow(picture, contents, ink);
    const bool simple = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate() || c < u' '; });
    if (!usable_ || !simple || ink.alpha() != 255 || picture.format() != QImage::Format_RGB32 ||
        picture.devicePixelRatio() != 1.0) {
        return QtDraw(picture, contents, font, ink, text);
    }
    const std::vector<int64_t> places = Places(font, text, contents);
    std::vector<const Cell*> cells;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Cell* cell = cells_.Find({text[i].unicode(), places[i]});
        if (cell == nullptr) break;
        cells.push_back(cell);
    }
    const uint32_t opaque = ink.rgb() | 0xff000000u;
    if (cells.size() == static_cast<std::size_t>(text.size())) {
        for (const Cell* cell : cells) Blend(picture, cell->at, cell->coverage, opaque);
        lastFromCells_ = true;
        return;
    }
    // New cells come from Qt's drawing of each character alone; the text from them must be
    // Qt's drawing of the whole text.
    QImage composed = picture.copy();
    QtDraw(picture, contents, font, ink, text);
    MakeCells(font, contents, picture.size(), text, places);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Cell& cell = *cells_.Find({text[i].unicode(), places[i]});
        Blend(composed, cell.at, cell.coverage, opaque);
    }
    if (composed != picture) {
        cells_.clear();
        usable_ = false;
    }
}

// Every character of the text and of the set it is drawn from, at every place that any text
// had: a clock then draws from its cells from its first second on.
void TextCells::MakeCells(const QFont& font, const QRect& contents, QSize size, const QString& text,
                          const std::vector<int64_t>& places) {
    if (cells_.size() > kMostCells) cells_.clear();
    QString characters = characters_;
    for (const QChar c : text) {
        if (!characters.contains(c)) characters += c;
    }
    if (characters.size() <= kMostCharacters) characters_ = characters;
    for (const QChar first : characters) {
        for (const QChar second : characters) Before(font, first, second);
    }
    places_.insert(places.begin(), places.end());
    for (const int64_t x : places_) {
        for (const QChar c : characters) {
            if (cells_.Find({c.unicode(), x}) == nullptr) MakeCell(font, contents, size, c, x);
        }
    }
}

// ---- the widget -------------------------------------------------------------------------------

DirectText::DirectText(QWidget* parent) : DirectWidget(parent) {}

void DirectText::SetCharacters(const QString& characters) { cells_.SetCharacters(characters); }

// On screen only the pixels that changed are put: the clock's last digit, mostly.
void DirectText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    if (widestAdvance_ < 0 || cells_.Advance(font(), text_) > widestAdvance_) updateGeometry();
    const bool wasShown = composed_;
    composed_ = false;
    if (!Direct() || !isVisible() || !wasShown) return ShowNow(rect());
    std::swap(before_, shown_);  // both pictures stay allocated from one second to the next
    Picture(rect());
    ShowNow(Changed(before_, shown_));
}

QSize DirectText::sizeHint() const {
    const int64_t advance = cells_.Advance(font(), text_);
    if (widest_.isValid() && advance <= widestAdvance_) return widest_;
    QLabel probe;  // as tall and wide as a label with the text would be
    probe.setFont(font());
    probe.setText(text_);
    const QSize hint = probe.sizeHint();
    if (!widest_.isValid() || hint.width() >= widest_.width()) {
        widest_ = hint;
        widestAdvance_ = advance;
    }
    return {widest_.width(), hint.height()};
}

QImage DirectText::Picture(const QRect& area) {
    const qreal device = Direct() ? 1.0 : devicePixelRatioF();  // a direct widget's is 1
    if (!composed_ || shown_.size() != size() * device) {
        if (shown_.size() != size() * device) shown_ = QImage(size() * device, QImage::Format_RGB32);
        shown_.fill(palette().color(backgroundRole()));
        shown_.setDevicePixelRatio(device);
        cells_.Draw(shown_, contentsRect(), font(), palette().color(foregroundRole()), text_);
        composed_ = true;
    }
    if (area == rect()) return shown_;
    QImage part = shown_.copy(QRect(area.topLeft() * device, area.size() * device));
    part.setDevicePixelRatio(device);
    return part;
}

void DirectText::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
            widest_ = QSize();
            widestAdvance_ = -1;
            [[fallthrough]];
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            composed_ = false;
            update();
            break;
        default:
            break;
    }
    DirectWidget::changeEvent(event);
}

}  // namespace kw::ui
