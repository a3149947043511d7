/*
 * Draws a waving clown with balloons and a speech bubble, and saves the picture as a GIF. One
 * painter goes through the drawing functions from back to front, so each part covers what was
 * drawn before it and the order of the calls matters. Pen and brush carry over from step to step,
 * while moves, turns and clips are kept between save and restore. Positions are fixed pixels in a
 * picture of 425 x 401, so parts that meet, such as a hand and the balloon strings, have to be
 * moved together.
 */
#include "Draw.h"
#include "GifWriter.h"
#include "Jobs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kOutline(40, 30, 40);

// Changes only the pen; the brush stays as it was, so callers set the fill themselves.
void setOutline(QPainter& p, double width = 2.4) {
    p.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawSky(QPainter& p) {
    QLinearGradient g(0, 0, 0, 401);
    g.setColorAt(0, QColor(150, 210, 250));
    g.setColorAt(1, QColor(230, 246, 255));
    p.fillRect(QRectF(0, 0, 425, 401), g);
    // confetti
    const QColor colours[5] = {QColor(240, 80, 80), QColor(250, 200, 40), QColor(80, 180, 90), QColor(90, 120, 230),
                               QColor(220, 110, 220)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Fixed steps wrapped at the width and height scatter the confetti evenly, and the same on
        // every run. Piece 5 lands at x 499.5 - 425 = 74.5 and y 337.5 - 300 = 37.5.
        const double x = std::fmod(i * 97.3 + 13, 425.0);
        const double y = std::fmod(i * 61.7 + 29, 300.0);
        p.save();
        p.translate(x, y);
        p.rotate(i * 37.0);
        p.setBrush(colours[i % 5]);
        p.drawRect(QRectF(-3, -1.5, 6, 3));
        p.restore();
    }
    // grass
    p.setBrush(QColor(110, 190, 90));
    p.drawRect(QRectF(0, 372, 425, 29));
    p.setBrush(QColor(90, 170, 70));
    // Blades are 8 wide and 9 apart. Their feet at 374 lie inside the grass strip, which starts at
    // 372, so no sky shows between them.
    for (int x = 0; x < 425; x += 9) {
        QPainterPath blade;
        blade.moveTo(x, 374);
        blade.lineTo(x + 4, 364);
        blade.lineTo(x + 8, 374);
        blade.closeSubpath();
        p.drawPath(blade);
    }
}

void drawBalloons(QPainter& p) {
    // The strings end here. The glove that drawArms puts at (110, 302) comes later and hides the
    // ends.
    const QPointF hand(110, 300);
    const struct {
        QPointF c;
        QColor colour;
    } balloons[3] = {{{62, 96}, QColor(240, 70, 80)}, {{104, 70}, QColor(250, 200, 50)}, {{140, 110}, QColor(80, 140, 240)}};
    for (const auto& b : balloons) {
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        QPainterPath string;
        // The string starts just under the balloon, whose lower edge is 29 below its centre; the
        // knot drawn last covers the join.
        string.moveTo(b.c + QPointF(0, 30));
        string.cubicTo(b.c + QPointF(8, 80), hand + QPointF(-10, -80), hand);
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        // The gradient's centre lies up and to the left of the balloon's, which puts the light
        // spot there.
        QRadialGradient g(b.c + QPointF(-8, -10), 34);
        g.setColorAt(0, b.colour.lighter(150));
        g.setColorAt(1, b.colour);
        setOutline(p, 1.8);
        p.setBrush(g);
        p.drawEllipse(b.c, 24, 29);
        QPainterPath knot;
        knot.moveTo(b.c + QPointF(-4, 33));
        knot.lineTo(b.c + QPointF(4, 33));
        knot.lineTo(b.c + QPointF(0, 28));
        knot.closeSubpath();
        p.setBrush(b.colour);
        p.drawPath(knot);
    }
}

void drawBody(QPainter& p) {
    // baggy suit in two colours with big buttons
    QPainterPath suit;
    suit.moveTo(170, 228);
    suit.cubicTo(140, 260, 140, 330, 160, 370);
    suit.lineTo(265, 370);
    suit.cubicTo(285, 330, 285, 260, 255, 228);
    suit.closeSubpath();
    setOutline(p);
    p.setBrush(QColor(250, 210, 50));
    p.drawPath(suit);
    p.save();
    // The clip keeps the red half and the dots within the suit. Red starts at x 212, the line that
    // the buttons and the head are also centred on.
    p.setClipPath(suit);
    p.setBrush(QColor(230, 60, 70));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(212, 220, 80, 160));
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(160 + (i % 2) * 22, 250 + i * 15), 5, 5);
    for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(235 + (i % 2) * 20, 258 + i * 16), 5, 5);
    p.restore();
    // The coloured halves have covered the inner part of the outline, so it is drawn again once
    // the clip is gone. This pen also serves the buttons and the shoes.
    setOutline(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(suit);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(80, 120, 230));
        p.drawEllipse(QPointF(212, 262 + i * 30), 7, 7);
    }
    // big shoes
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(128, 356, 78, 28));
    p.drawEllipse(QRectF(220, 356, 78, 28));
    p.setBrush(QColor(255, 255, 255, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(142, 360, 26, 8));
    p.drawEllipse(QRectF(234, 360, 26, 8));
}

// `c` is the middle of the palm, and a positive angle turns the glove clockwise.
void drawGlove(QPainter& p, QPointF c, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    setOutline(p, 2.0);
    p.setBrush(Qt::white);
    // The fingers stand side by side from x -13 to 15. The palm is drawn after them and the thumb,
    // and covers their lower ends.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(-13 + i * 7, -26, 7, 20), 3.5, 3.5);
    p.drawRoundedRect(QRectF(-20, -12, 10, 18), 5, 5);
    p.drawEllipse(QPointF(0, 0), 14, 13);
    p.restore();
}

void drawArms(QPainter& p) {
    // waving arm up at the right, with motion marks
    QPainterPath up;
    up.moveTo(250, 240);
    up.cubicTo(285, 230, 305, 200, 318, 160);
    setOutline(p, 2.4);
    p.setBrush(Qt::NoBrush);
    QPen sleeve(QColor(230, 60, 70), 22, Qt::SolidLine, Qt::RoundCap);
    // The arm is stroked twice: 27 wide in the dark colour, then 22 wide in the sleeve colour,
    // which leaves an edge of 2.5 pixels on both sides. strokePath uses the pen it is given, not
    // the painter's.
    p.strokePath(up, QPen(kOutline, 27, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(up, sleeve);
    drawGlove(p, QPointF(322, 146), 18);
    p.setPen(QPen(QColor(60, 60, 90), 2.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, hence the factor 16: this arc starts at 20 degrees
    // and spans 60, counter-clockwise.
    p.drawArc(QRectF(318, 96, 50, 50), 20 * 16, 60 * 16);
    p.drawArc(QRectF(308, 84, 72, 72), 25 * 16, 50 * 16);
    p.drawArc(QRectF(280, 100, 50, 50), 100 * 16, 50 * 16);
    // the other arm holds the balloons
    QPainterPath down;
    down.moveTo(175, 240);
    down.cubicTo(150, 250, 128, 270, 116, 296);
    p.strokePath(down, QPen(kOutline, 27, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(down, QPen(QColor(250, 210, 50), 22, Qt::SolidLine, Qt::RoundCap));
    drawGlove(p, QPointF(110, 302), -30);
}

void drawCollar(QPainter& p) {
    setOutline(p, 1.8);
    const QColor colours[2] = {QColor(255, 255, 255), QColor(120, 200, 250)};
    for (int i = 0; i < 12; ++i) {
        // The angle runs from 0.05 to 0.95 of half a turn, so the ruffles go from about x 161 to
        // 263 and hang up to 8 pixels lower in the middle. Neighbours overlap, leaving no gaps.
        const double a = kPi * (0.05 + 0.9 * i / 11.0);
        const QPointF c(212 - std::cos(a) * 52, 228 + std::sin(a) * 8);
        p.setBrush(colours[i % 2]);
        p.drawEllipse(c, 13, 10);
    }
}

void drawHead(QPainter& p) {
    // hair tufts
    setOutline(p, 2.0);
    p.setBrush(QColor(250, 120, 30));
    // `side` takes the values -1 and 1, which mirrors the tufts around x 212. The face is drawn
    // over their inner parts.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(212 + side * (52 + i * 4), 150 + i * 18), 18, 14);
    // face
    QRadialGradient skin(200, 140, 70);
    skin.setColorAt(0, QColor(255, 250, 245));
    skin.setColorAt(1, QColor(245, 225, 215));
    p.setBrush(skin);
    p.drawEllipse(QPointF(212, 165), 56, 60);
    // cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 140, 150, 150));
    p.drawEllipse(QPointF(176, 182), 12, 9);
    p.drawEllipse(QPointF(248, 182), 12, 9);
    // eyes: blue diamonds of paint, friendly eyes, raised brows
    for (int side = -1; side <= 1; side += 2) {
        // The centre of one eye, at x 191 or 233; the paint, the pupil and the brow are all placed
        // from it.
        const QPointF e(212 + side * 21, 150);
        QPainterPath paint;
        paint.moveTo(e + QPointF(0, -20));
        paint.lineTo(e + QPointF(11, 0));
        paint.lineTo(e + QPointF(0, 20));
        paint.lineTo(e + QPointF(-11, 0));
        paint.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 160, 240, 170));
        p.drawPath(paint);
        setOutline(p, 1.6);
        p.setBrush(Qt::white);
        p.drawEllipse(e, 7, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 120));
        // The shift is the same for both eyes rather than mirrored, so they look in one direction.
        p.drawEllipse(e + QPointF(1, 1.5), 4, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(2.2, -0.6), 1.5, 1.5);
        p.setPen(QPen(kOutline, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(e.x() - 10, e.y() - 26, 20, 14), 30 * 16, 120 * 16);
    }
    // big smile
    QPainterPath mouth;
    mouth.moveTo(180, 188);
    // The first curve is the deep lower lip from left to right, the second a flatter way back;
    // together they enclose a crescent.
    mouth.cubicTo(188, 220, 236, 220, 244, 188);
    mouth.cubicTo(232, 198, 192, 198, 180, 188);
    setOutline(p, 2.0);
    p.setBrush(QColor(220, 40, 50));
    p.drawPath(mouth);
    QPainterPath tongue;
    tongue.moveTo(200, 204);
    tongue.cubicTo(206, 214, 218, 214, 224, 204);
    tongue.cubicTo(216, 201, 208, 201, 200, 204);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 130, 140));
    p.drawPath(tongue);
    // red nose
    QRadialGradient nose(207, 167, 16);
    nose.setColorAt(0, QColor(255, 120, 120));
    nose.setColorAt(1, QColor(210, 20, 30));
    setOutline(p, 1.8);
    p.setBrush(nose);
    p.drawEllipse(QPointF(212, 172), 13, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(207, 167), 3.5, 2.5);
    // pointed hat with a pompom, tilted
    p.save();
    // The middle of the hat's base becomes the origin, so the hat tilts around the point where it
    // sits on the head.
    p.translate(212, 112);
    p.rotate(-12);
    QPainterPath hat;
    hat.moveTo(-36, 0);
    hat.lineTo(0, -86);
    hat.lineTo(36, 0);
    hat.closeSubpath();
    setOutline(p, 2.2);
    p.setBrush(QColor(80, 120, 230));
    p.drawPath(hat);
    p.save();
    // Some dots reach past the slanting sides of the hat; the clip cuts them off there.
    p.setClipPath(hat);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 60));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(-14 + (i % 3) * 14, -12 - i * 14), 4.5, 4.5);
    p.restore();
    setOutline(p, 2.0);
    p.setBrush(QColor(250, 220, 60));
    p.drawRoundedRect(QRectF(-40, -6, 80, 12), 6, 6);
    p.setBrush(QColor(240, 70, 80));
    p.drawEllipse(QPointF(0, -88), 11, 11);
    p.restore();
}

void drawBubble(QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(280, 20, 130, 52), 22, 22);
    QPainterPath tail;
    tail.moveTo(300, 66);
    tail.lineTo(286, 92);
    tail.lineTo(322, 70);
    tail.closeSubpath();
    setOutline(p, 2.2);
    p.setBrush(Qt::white);
    // Joining the two shapes removes the line between them. The tail starts at y 66, inside the
    // bubble that ends at 72, so they really overlap.
    p.drawPath(bubble.united(tail));
    drawGlyphs(p, "Tot ziens!", "Liberation Sans", QFont::Bold, 22, QPointF(345, 46), QColor(200, 30, 50));
}

QImage clown() {
    QImage img = newImage(425, 401, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawSky(p);
    drawBalloons(p);
    drawBody(p);
    drawArms(p);
    drawCollar(p);
    drawHead(p);
    drawBubble(p);
    return img;
}

}  // namespace

void writeClown(const Output& out) {
    writeGif(out.data / "Beeld" / "clown.gif", clown(), QuantizeOptions{256, true, {}});
}

}  // namespace gen
