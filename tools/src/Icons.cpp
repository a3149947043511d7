/*
 * Draws the toolbar buttons, the time bars and the logo with QPainter and writes them as GIF
 * files. A toolbar picture is made by button, which lays the common ground and then runs the
 * symbol function that writeIcons hands it. The symbols share the 42 x 42 coordinates of that
 * ground and each sets its own pen and brush. The time bars are drawn in one set of coordinates
 * and scaled by k, while the logo stacks faces from drawFace.
 */
#include "Draw.h"
#include "GifWriter.h"
#include "Jobs.h"
#include "TileFaces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A raised, rounded button ground for the 42 x 42 toolbar pictures.
QImage buttonGround() {
    // The picture has no transparency, so this grey stays visible outside the rounded corners.
    QImage img = newImage(42, 42, QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 42);
    g.setColorAt(0, QColor(250, 248, 240));
    g.setColorAt(1, QColor(206, 198, 178));
    p.setPen(QPen(QColor(120, 110, 90), 1.0));
    p.setBrush(g);
    // The half-pixel offset puts a one-pixel pen exactly on a pixel row. The frame runs from 1.5
    // to 40.5, which leaves the same margin on both sides of 42.
    p.drawRoundedRect(QRectF(1.5, 1.5, 39, 39), 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    // This light ring lies one pixel inside the frame, with a radius one smaller so that the
    // curves stay parallel.
    p.drawRoundedRect(QRectF(2.5, 2.5, 37, 37), 6, 6);
    return img;
}

// The painter inside buttonGround has ended by the time it returns, so a new one may open on the
// image. Render hints belong to a painter, which is why antialiasing is set again for the symbol.
QImage button(const std::function<void(QPainter&)>& symbol) {
    QImage img = buttonGround();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    symbol(p);
    return img;
}

void undoSymbol(QPainter& p) {
    const QColor blue(30, 80, 170);
    QPainterPath arc;
    arc.moveTo(13, 17);
    arc.cubicTo(20, 10, 33, 11, 33, 22);
    arc.cubicTo(33, 30, 26, 33, 20, 32);
    p.setPen(QPen(blue, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The head is drawn after the shaft and covers its rounded start at (13, 17).
    QPainterPath head;
    head.moveTo(7, 13);
    head.lineTo(18, 11);
    head.lineTo(14, 23);
    head.closeSubpath();
    p.setPen(QPen(blue, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    p.drawPath(head);
}

void labelsSymbol(QPainter& p) {
    // a small tile with "123" on it
    p.setPen(QPen(QColor(150, 130, 90), 1.0));
    p.setBrush(QColor(252, 248, 232));
    p.drawRoundedRect(QRectF(7, 9, 28, 24), 3, 3);
    // (21, 21) is the middle of the small tile: 7 + 28 / 2 across and 9 + 24 / 2 down.
    drawGlyphs(p, "123", "Liberation Sans", QFont::Bold, 14, QPointF(21, 21), QColor(200, 20, 30));
}

void hintSymbol(QPainter& p) {
    QRadialGradient glow(21, 17, 12);
    glow.setColorAt(0, QColor(255, 250, 190));
    glow.setColorAt(1, QColor(240, 190, 30));
    p.setPen(QPen(QColor(160, 110, 10), 1.2));
    p.setBrush(glow);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(21, 17), 9.5, 9.5);
    QPainterPath neck;
    neck.moveTo(16, 23);
    neck.lineTo(26, 23);
    neck.lineTo(25, 29);
    neck.lineTo(17, 29);
    neck.closeSubpath();
    // Uniting the shapes leaves one outline; drawn apart, they would show pen lines where bulb and
    // neck overlap.
    p.drawPath(bulb.united(neck));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(16.5, 29, 9, 6), 1.5, 1.5);
    p.setPen(QPen(QColor(80, 80, 90), 1.0));
    p.drawLine(QPointF(16.5, 31), QPointF(25.5, 31));
    p.drawLine(QPointF(16.5, 33), QPointF(25.5, 33));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. This
    // one runs from 100 to 180 degrees, the upper left of the bulb.
    p.drawArc(QRectF(15, 11, 8, 8), 100 * 16, 80 * 16);
    // rays
    p.setPen(QPen(QColor(230, 160, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Unlike drawArc, these angles go through cos and sin with y pointing down, so negative means
    // upward: -90 draws from (21, 4.5) to (21, 1).
    for (int a : {-150, -120, -90, -60, -30}) {
        const double r = a * kPi / 180;
        p.drawLine(QPointF(21 + std::cos(r) * 12.5, 17 + std::sin(r) * 12.5),
                   QPointF(21 + std::cos(r) * 16, 17 + std::sin(r) * 16));
    }
}

void pauseSymbol(QPainter& p) {
    const QColor c(40, 120, 60);
    p.setPen(QPen(c.darker(140), 1.0));
    p.setBrush(c);
    // The bars cover 12 to 19 and 23 to 30, which puts the gap around the centre at 21.
    p.drawRoundedRect(QRectF(12, 10, 7, 22), 2, 2);
    p.drawRoundedRect(QRectF(23, 10, 7, 22), 2, 2);
}

void helpSymbol(QPainter& p) {
    QRadialGradient g(18, 16, 18);
    g.setColorAt(0, QColor(110, 160, 240));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(21, 21), 14, 14);
    drawGlyphs(p, "?", "Liberation Sans", QFont::Bold, 22, QPointF(21, 21.5), Qt::white);
}

void scoresSymbol(QPainter& p) {
    const QColor gold(230, 176, 30);
    // The gradient is fixed in picture coordinates, so cup, stem and foot share one light streak
    // at x = 18.8, just left of the middle.
    QLinearGradient g(10, 0, 32, 0);
    g.setColorAt(0, gold.darker(120));
    g.setColorAt(0.4, QColor(255, 230, 120));
    g.setColorAt(1, gold.darker(130));
    p.setPen(QPen(QColor(140, 95, 10), 1.1));
    p.setBrush(Qt::NoBrush);
    // handles
    p.drawArc(QRectF(7, 10, 10, 11), 90 * 16, 180 * 16);
    // The left handle goes from the top through the left side to the bottom; this one starts at
    // the bottom, -90 degrees, and goes through the right side to the top.
    p.drawArc(QRectF(25, 10, 10, 11), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(12, 9);
    cup.lineTo(30, 9);
    cup.cubicTo(30, 20, 26, 25, 21, 25);
    cup.cubicTo(16, 25, 12, 20, 12, 9);
    cup.closeSubpath();
    p.setBrush(g);
    p.drawPath(cup);
    p.drawRect(QRectF(19, 25, 4, 5));
    p.drawRoundedRect(QRectF(13, 30, 16, 4), 1, 1);
    drawGlyphs(p, "1", "Liberation Sans", QFont::Bold, 10, QPointF(21, 16.5), QColor(140, 90, 0));
}

QImage timeBarEmpty(int k) {
    QImage img = newImage(129 * k, 17 * k, QColor(60, 60, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on the coordinates are those of the 129 x 17 bar for any k. Pens scale along, so a
    // one-pixel line is two pixels wide at k = 2.
    p.scale(k, k);
    QLinearGradient g(0, 0, 0, 17);
    g.setColorAt(0, QColor(40, 44, 48));
    g.setColorAt(1, QColor(86, 92, 98));
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 128, 16), 3, 3);
    p.setPen(QPen(QColor(120, 126, 132), 1.0));
    // Nine ticks divide the 128 wide frame into ten parts of 12.8; the fifth stands at 64.5, the
    // middle.
    for (int i = 1; i < 10; ++i) p.drawLine(QPointF(i * 12.8 + 0.5, 12), QPointF(i * 12.8 + 0.5, 15));
    return img;
}

// Size, frame and tick positions equal those of timeBarEmpty, so the two pictures line up when one
// lies over the other. A change in one belongs in the other too.
QImage timeBarFull(int k) {
    QImage img = newImage(129 * k, 17 * k, QColor(60, 60, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(k, k);
    // The colours are tied to the place along the bar: green on the left, yellow halfway, red on
    // the right.
    QLinearGradient g(0, 0, 129, 0);
    g.setColorAt(0.0, QColor(40, 170, 60));
    g.setColorAt(0.5, QColor(240, 210, 40));
    g.setColorAt(1.0, QColor(220, 40, 30));
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 128, 16), 3, 3);
    // The gloss fades to nothing at y = 9, just past the lower edge of its strip at 8.5, so no
    // hard edge shows.
    QLinearGradient gloss(0, 1, 0, 9);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(2, 1.5, 125, 7), 2, 2);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
    for (int i = 1; i < 10; ++i) p.drawLine(QPointF(i * 12.8 + 0.5, 12), QPointF(i * 12.8 + 0.5, 15));
    return img;
}

// The point is the top left corner of the 54 x 68 face. The body sticks out 9 to the left and
// below, so a tile at (30, 40) needs room from x = 21 and down to y = 117.
void drawTileInLogo(QPainter& p, QPointF at, const QImage& face, const QColor& back) {
    // side strips to the lower left, then the face
    const double d = 9;
    QPainterPath side;
    side.moveTo(at.x(), at.y());
    side.lineTo(at.x() - d, at.y() + d);
    side.lineTo(at.x() - d, at.y() + 68 + d);
    side.lineTo(at.x() + 54 - d, at.y() + 68 + d);
    side.lineTo(at.x() + 54, at.y() + 68);
    side.lineTo(at.x(), at.y() + 68);
    side.closeSubpath();
    p.setPen(QPen(back.darker(160), 1.0));
    p.setBrush(back);
    p.drawPath(side);
    p.setPen(QPen(QColor(238, 230, 205), 2.4));
    // The light line runs just outside the left and lower edges of the face, between it and the
    // coloured back.
    p.drawLine(QPointF(at.x() - 1.5, at.y() + 3), QPointF(at.x() - 1.5, at.y() + 69.5));
    p.drawLine(QPointF(at.x() - 1.5, at.y() + 69.5), QPointF(at.x() + 52, at.y() + 69.5));
    // The face goes last and covers the pen lines of the body that run along its edges.
    p.drawImage(at, face);
}

QImage logo() {
    QImage img = newImage(160, 160, QColor(20, 70, 44));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(80, 70, 110);
    g.setColorAt(0, QColor(44, 130, 84));
    g.setColorAt(1, QColor(14, 56, 34));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(226, 186, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 153, 153), 12, 12);
    const Theme t = classicTheme();
    // Each next tile stands 30 to the right and 14 higher and is painted over the right part of
    // the one before it, so the order decides which lies on top.
    drawTileInLogo(p, QPointF(30, 40), drawFace(t, 'R', 1), QColor(46, 140, 100));
    drawTileInLogo(p, QPointF(60, 26), drawFace(t, 'D', 2), QColor(58, 110, 186));
    drawTileInLogo(p, QPointF(90, 12), drawFace(t, 'D', 1), QColor(190, 66, 92));
    drawGlyphs(p, "KWINTEL", "Liberation Serif", QFont::Bold, 24, QPointF(80, 140), QColor(240, 204, 110), 1.4,
               QColor(60, 30, 0));
    return img;
}

}  // namespace

void writeIcons(const Output& out) {
    // writeGif makes no directories, so this one must already exist; writeSpriteSheets creates it.
    const auto beeld = out.data / "Beeld";
    const QuantizeOptions opts{256, false, {}};
    writeGif(beeld / "KnopOngedaan.gif", button(undoSymbol), opts);
    writeGif(beeld / "KnopTekst.gif", button(labelsSymbol), opts);
    writeGif(beeld / "KnopHint.gif", button(hintSymbol), opts);
    writeGif(beeld / "KnopPauze.gif", button(pauseSymbol), opts);
    writeGif(beeld / "KnopHelp.gif", button(helpSymbol), opts);
    writeGif(beeld / "KnopScores.gif", button(scoresSymbol), opts);
    writeGif(beeld / "TijdbalkLeeg.gif", timeBarEmpty(1), opts);
    writeGif(beeld / "TijdbalkVol.gif", timeBarFull(1), opts);
    // The double-size names are spelled out here and follow the pattern that fine in Jobs.cpp
    // builds.
    writeGif(beeld / "TijdbalkLeeg@2x.gif", timeBarEmpty(2), opts);
    writeGif(beeld / "TijdbalkVol@2x.gif", timeBarFull(2), opts);
    writeGif(beeld / "Logo.gif", logo(), QuantizeOptions{256, true, {}});
}

}  // namespace gen
