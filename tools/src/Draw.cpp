/*
 * Supplies the colour themes of the tile sets and the drawing helpers shared by the picture code.
 * Both text functions turn the text into an outline with glyphPath, place it by the box around its
 * ink, and paint it with fillPath. Placement therefore follows the visible shape and not the
 * font's baseline or advance width.
 */
#include "Draw.h"

#include <algorithm>

namespace gen {

Theme classicTheme() {
    Theme t;
    // The name is also the file name that writeTileSets uses, and writeContactSheets loads the set
    // by the same literal, so the two must change together.
    t.name = "Klassiek";
    t.faceLight = QColor(252, 249, 236);
    t.faceDark = QColor(236, 228, 200);
    t.edge = QColor(168, 150, 112);
    t.ink = QColor(22, 26, 60);
    t.red = QColor(196, 28, 36);
    t.green = QColor(20, 128, 64);
    t.blue = QColor(30, 70, 160);
    t.stick = QColor(40, 140, 70);
    t.stickDark = QColor(14, 80, 36);
    t.serif = "Noto Serif CJK SC";
    return t;
}

Theme ivoryTheme() {
    Theme t;
    t.name = "Ivoor";
    t.faceLight = QColor(246, 234, 206);
    t.faceDark = QColor(222, 204, 166);
    t.edge = QColor(140, 110, 70);
    t.ink = QColor(70, 40, 20);
    t.red = QColor(150, 30, 30);
    t.green = QColor(40, 100, 80);
    t.blue = QColor(40, 70, 110);
    t.stick = QColor(70, 120, 70);
    t.stickDark = QColor(40, 70, 36);
    t.serif = "Noto Serif CJK SC";
    t.engravedFrame = true;
    t.rosettes = true;
    t.stickWidth = 7.6;
    return t;
}

Theme largeTheme() {
    Theme t;
    t.name = "Groot";
    t.faceLight = QColor(255, 255, 255);
    t.faceDark = QColor(244, 244, 238);
    t.edge = QColor(60, 60, 60);
    t.ink = QColor(0, 0, 0);
    t.red = QColor(220, 0, 0);
    t.green = QColor(0, 140, 0);
    t.blue = QColor(0, 60, 220);
    t.stick = QColor(0, 150, 20);
    t.stickDark = QColor(0, 70, 0);
    // The field takes any family name; this theme puts a sans face in it.
    t.serif = "Noto Sans CJK SC";
    t.cjkWeight = QFont::Black;
    t.outline = 1.2;
    t.large = true;
    t.cornerDigits = true;
    t.stickWidth = 9.6;
    return t;
}

QImage newImage(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// t = 0 gives a and t = 1 gives b. Adding 0.5 before the cut to int rounds to nearest: 10 and 21
// at t = 0.5 give 15.5, then 16. The clamp catches a t outside 0 to 1. Alpha is not mixed, so the
// result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    const double s = 1.0 - t;
    return QColor(std::clamp(int(a.red() * s + b.red() * t + 0.5), 0, 255),
                  std::clamp(int(a.green() * s + b.green() * t + 0.5), 0, 255),
                  std::clamp(int(a.blue() * s + b.blue() * t + 0.5), 0, 255));
}

namespace {

QPainterPath glyphPath(const QString& text, const QString& family, int weight, double pixelSize) {
    QFont font(family);
    // Qt wants a whole pixel size above zero, so 9.6 becomes 10 and anything below 1 becomes 1.
    font.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& colour, double outlineWidth,
              const QColor& outlineColour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (outlineWidth > 0) {
        // A stroke lies half inside the path, and the fill painted afterwards covers that half.
        // Doubling the pen leaves the asked width visible: 1.4 needs a pen of 2.8.
        QPen pen(outlineColour, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, colour);
    p.restore();
}

}  // namespace

void drawGlyphs(QPainter& p, const QString& text, const QString& family, int weight, double pixelSize,
                QPointF centre, const QColor& colour, double outlineWidth, const QColor& outlineColour) {
    QPainterPath path = glyphPath(text, family, weight, pixelSize);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    fillPath(p, path, colour, outlineWidth, outlineColour);
}

void drawGlyphsFitted(QPainter& p, const QString& text, const QString& family, int weight, QRectF box,
                      const QColor& colour) {
    // 100 is only a working size that the scale below cancels out. The text must leave some ink,
    // since its width and height are divisors.
    QPainterPath path = glyphPath(text, family, weight, 100.0);
    const QRectF ink = path.boundingRect();
    // The smaller ratio wins so that both sides fit: ink of 60 x 100 in a box of 30 x 40 gives 0.5
    // and 0.4, so it becomes 24 x 40.
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform tr;
    // The steps reach a point in reverse order: ink centre to the origin, then scaling, then on to
    // the centre of the box.
    tr.translate(box.center().x(), box.center().y());
    tr.scale(scale, scale);
    tr.translate(-ink.center().x(), -ink.center().y());
    fillPath(p, tr.map(path), colour, 0.0, Qt::black);
}

}  // namespace gen
