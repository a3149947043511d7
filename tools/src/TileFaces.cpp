/*
 * Paints tile faces as vector drawings and packs them into one sheet. drawTileSet asks drawFace
 * for one image per cell; drawFace sets up a scaled painter and hands it to paintFace, which lays
 * the ground, picks a motif by suit letter and adds the corner index last. Coordinates are in
 * unscaled face units, with many motifs centred near (27, 34), so the painter's scale alone
 * decides the final size. The motif painters share one QPainter and leave pen and brush changed,
 * so each sets its own before drawing. Theme supplies colours, fonts and the switches that choose
 * bolder or plainer variants.
 */
#include "TileFaces.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Shared background of painted and blank faces. The edge colour is laid first and the rounded
// gradient plate is inset by 0.6, so the edge stays visible as a thin rim and in the four corners.
void drawFaceGround(QPainter& p, const Theme& t) {
    p.fillRect(QRectF(0, 0, kFaceW, kFaceH), t.edge);
    QLinearGradient g(0, 0, kFaceW, kFaceH);
    g.setColorAt(0.0, t.faceLight);
    g.setColorAt(0.55, mix(t.faceLight, t.faceDark, 0.45));
    g.setColorAt(1.0, t.faceDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.6, 0.6, kFaceW - 1.2, kFaceH - 1.2), 3.5, 3.5);
    // a soft highlight along the top and right, a soft shade along the left and bottom
    QPen light(QColor(255, 255, 255, 150), 1.0);
    p.setPen(light);
    p.drawLine(QPointF(3, 1.6), QPointF(kFaceW - 3, 1.6));
    p.drawLine(QPointF(kFaceW - 1.6, 3), QPointF(kFaceW - 1.6, kFaceH - 3));
    QPen shade(mix(t.faceDark, t.edge, 0.35), 1.0);
    p.setPen(shade);
    p.drawLine(QPointF(3, kFaceH - 1.6), QPointF(kFaceW - 3, kFaceH - 1.6));
    p.drawLine(QPointF(1.6, 3), QPointF(1.6, kFaceH - 3));
    // The engraved look comes from drawing the same frame twice: a dark line, then a translucent
    // white one shifted right and down by 0.8, which is exactly the pen width, so the two lie side
    // by side.
    if (t.engravedFrame) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(mix(t.faceDark, t.edge, 0.6), 0.8));
        p.drawRoundedRect(QRectF(3.5, 3.5, kFaceW - 7, kFaceH - 7), 2.5, 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
        p.drawRoundedRect(QRectF(4.3, 4.3, kFaceW - 7, kFaceH - 7), 2.5, 2.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::NoPen);
}

// ---- circles ---------------------------------------------------------------

void drawDot(QPainter& p, const Theme& t, QPointF c, double r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    // Discs are stacked from large to small, each hiding the middle of the one before, so the
    // order matters. The outline here is a fixed 1.3 wide whatever the radius, while the light
    // centre grows with r.
    if (t.large) {
        p.setBrush(t.ink);
        p.drawEllipse(c, r, r);
        p.setBrush(colour);
        p.drawEllipse(c, r - 1.3, r - 1.3);
        p.setBrush(t.faceLight);
        p.drawEllipse(c, r * 0.34, r * 0.34);
        return;
    }
    if (t.rosettes) {
        p.setBrush(colour.darker(130));
        p.drawEllipse(c, r, r);
        p.setBrush(colour);
        p.drawEllipse(c, r * 0.86, r * 0.86);
        p.setBrush(t.faceLight);
        // Six petals centred at 0.45 r with radius 0.24 r reach out to 0.69 r, which keeps them
        // inside the 0.86 r disc; the small dark disc drawn afterwards forms the heart.
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * kPi * i / 6;
            p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.45, c.y() + std::sin(a) * r * 0.45), r * 0.24, r * 0.24);
        }
        p.setBrush(colour.darker(140));
        p.drawEllipse(c, r * 0.2, r * 0.2);
        return;
    }
    // Alternating discs at 1.0, 0.78 and 0.6 of r leave an outer ring 0.22 r wide and a light gap
    // of 0.18 r around the core.
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setBrush(t.faceLight);
    p.drawEllipse(c, r * 0.78, r * 0.78);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.6, r * 0.6);
    // a ring of small light notches gives the coin its traditional pattern
    p.setBrush(t.faceLight);
    // In this plain style ranks 2 to 6 use radii from 8.4 to 12.6 and get eight notches; ranks 7
    // to 9 use 6.8 to 7.4 and get six, so that the notches don't crowd a small coin.
    const int notches = r > 8 ? 8 : 6;
    for (int i = 0; i < notches; ++i) {
        const double a = 2 * kPi * i / notches;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.42, c.y() + std::sin(a) * r * 0.42), r * 0.1, r * 0.1);
    }
    p.setBrush(t.faceLight);
    p.drawEllipse(c, r * 0.2, r * 0.2);
}

// Single coin of rank 1. In the large style drawDot leaves a light centre of radius 21 * 0.34,
// about 7.1, which the green disc of radius 10 then covers completely.
void drawBigCoin(QPainter& p, const Theme& t) {
    const QPointF c(27, 34);
    if (t.large) {
        drawDot(p, t, c, 21, t.red);
        p.setBrush(t.green);
        p.drawEllipse(c, 10, 10);
        p.setBrush(t.faceLight);
        p.drawEllipse(c, 4, 4);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(t.green);
    p.drawEllipse(c, 22, 22);
    p.setBrush(t.faceLight);
    p.drawEllipse(c, 20, 20);
    p.setBrush(t.blue);
    p.drawEllipse(c, 18.5, 18.5);
    p.setBrush(t.faceLight);
    // twelve petals around the middle
    for (int i = 0; i < 12; ++i) {
        // Petals of radius 2.6 on a circle of 14 span 11.4 to 16.6 from the centre, so they stay
        // on the blue disc, between its rim at 18.5 and the red disc of radius 10 drawn next.
        const double a = 2 * kPi * i / 12;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * 14, c.y() + std::sin(a) * 14), 2.6, 2.6);
    }
    p.setBrush(t.red);
    p.drawEllipse(c, 10, 10);
    p.setBrush(t.faceLight);
    p.drawEllipse(c, 7.5, 7.5);
    p.setBrush(t.green);
    p.drawEllipse(c, 5.5, 5.5);
    p.setBrush(t.faceLight);
    for (int i = 0; i < 6; ++i) {
        // The extra 30 degrees places one light dot straight above the centre and one straight
        // below it.
        const double a = 2 * kPi * i / 6 + kPi / 6;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * 3.2, c.y() + std::sin(a) * 3.2), 0.9, 0.9);
    }
    p.setBrush(t.red);
    p.drawEllipse(c, 1.6, 1.6);
}

// One coin of a layout, with its centre in face units. The colour number indexes the array at the
// end of drawCircles, so the two must keep the same order.
struct Dot {
    double x, y;
    int colour;  // 0 blue, 1 green, 2 red
};

// Looks up coin centres and one common radius per rank, then draws them in a single loop. Any rank
// outside 1 to 8 ends up as the three by three grid of rank 9.
void drawCircles(QPainter& p, const Theme& t, int rank) {
    if (rank == 1) {
        drawBigCoin(p, t);
        return;
    }
    const double big = t.large ? 1.12 : 1.0;
    std::vector<Dot> dots;
    double r = 7;
    switch (rank) {
        case 2: dots = {{27, 19.5, 1}, {27, 48.5, 0}}; r = 12.6; break;
        case 3: dots = {{13.5, 15, 0}, {27, 34, 2}, {40.5, 53, 1}}; r = 9.6; break;
        case 4: dots = {{15.5, 19, 0}, {38.5, 19, 1}, {15.5, 49, 1}, {38.5, 49, 0}}; r = 10.4; break;
        case 5: dots = {{14, 15.5, 0}, {40, 15.5, 1}, {27, 34, 2}, {14, 52.5, 1}, {40, 52.5, 0}}; r = 9.0; break;
        case 6: dots = {{16, 13, 1}, {38, 13, 1}, {16, 34.5, 2}, {38, 34.5, 2}, {16, 54, 2}, {38, 54, 2}}; r = 8.4; break;
        case 7:
            dots = {{12, 10, 1}, {27, 16, 1}, {42, 22, 1}, {16.5, 38, 2}, {37.5, 38, 2}, {16.5, 55.5, 2}, {37.5, 55.5, 2}};
            r = 6.8;
            break;
        case 8:
            for (int i = 0; i < 4; ++i) {
                dots.push_back({16.5, 11.5 + 15 * i, 0});
                dots.push_back({37.5, 11.5 + 15 * i, 0});
            }
            r = 7.2;
            break;
        default:
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) dots.push_back({11.5 + 15.5 * i, 14.5 + 19.5 * j, j == 0 ? 0 : j == 1 ? 2 : 1});
            r = 7.4;
            break;
    }
    const QColor colours[3] = {t.blue, t.green, t.red};
    // The large style enlarges by 12 percent but by no more than 1.4 units. For rank 2, 12.6 *
    // 1.12 is 14.11, so the cap gives 14.0, and two coins 29 apart still keep a gap of 1. Rank 7
    // stays under the cap: 6.8 becomes about 7.6.
    for (const Dot& d : dots) drawDot(p, t, QPointF(d.x, d.y), std::min(r * big, r + 1.4), colours[d.colour]);
}

// ---- bamboo ----------------------------------------------------------------

void drawStick(QPainter& p, const Theme& t, QPointF c, double length, double angleDeg, const QColor& colour) {
    // Moving the origin to the stick's centre and rotating there lets the rest draw an upright
    // stick around (0, 0). Without the matching restore, the next stick would inherit this shift
    // and tilt. Positive angles turn clockwise on screen.
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double w = t.stickWidth;
    const double h = length;
    // A stick in the theme's own stick colour uses the theme's matching dark shade; for the red
    // and blue ones the shade is derived from the colour itself.
    const QColor dark = colour == t.stick ? t.stickDark : colour.darker(170);
    p.setPen(Qt::NoPen);
    p.setBrush(t.large ? t.ink : dark);
    p.drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), w / 2.2, w / 2.2);
    QLinearGradient g(-w / 2, 0, w / 2, 0);
    g.setColorAt(0.0, colour.darker(115));
    g.setColorAt(0.4, colour.lighter(135));
    g.setColorAt(1.0, colour.darker(125));
    p.setBrush(g);
    // The dark capsule below stays visible as an outline of this width, because the shaded one on
    // top is smaller by the inset on each side.
    const double inset = t.large ? 1.3 : 0.9;
    p.drawRoundedRect(QRectF(-w / 2 + inset, -h / 2 + inset, w - 2 * inset, h - 2 * inset), w / 3, w / 3);
    // joints at both ends and in the middle
    p.setBrush(t.large ? t.ink : dark);
    const double jointH = t.large ? 1.8 : 1.4;
    // For a stick of length 27 the joints sit at -11.3, 0 and 11.3, each sticking out 0.4 beyond
    // both sides of the stick.
    for (double y : {-h / 2 + 2.2, 0.0, h / 2 - 2.2}) p.drawRect(QRectF(-w / 2 - 0.4, y - jointH / 2, w + 0.8, jointH));
    p.restore();
}

// One stick of a layout: its centre in face units and its tilt in degrees. The colour numbers mean
// something different from those in Dot.
struct Stick {
    double x, y, angle;
    int colour;  // 0 green, 1 red, 2 blue
};

// The bird stands in for rank 1 of the bamboo suit. Parts are painted from back to front: tail,
// body, wing, head, crest, beak, eye and legs, so changing the order changes what covers what.
void drawBird(QPainter& p, const Theme& t) {
    p.save();
    p.setPen(Qt::NoPen);
    const double lw = t.large ? 2.0 : 1.2;
    QPen outline(t.large ? t.ink : t.stickDark, lw);
    // tail feathers fanning out to the lower left
    const QColor tail[3] = {t.blue, t.red, t.green};
    for (int i = 0; i < 5; ++i) {
        QPainterPath f;
        // Angles run from 200 to 264 degrees in steps of 16. Since y grows downwards, the sine is
        // subtracted, which makes these angles point left and down; the extra 10 lowers the tips
        // further. The first tip lands near (4.4, 58.2).
        const double a = (200 + i * 16) * kPi / 180;
        const QPointF base(27, 40);
        const QPointF tip(base.x() + std::cos(a) * 24, base.y() - std::sin(a) * 24 + 10);
        // This vector is at right angles to the feather. A quadratic curve moves only half as far
        // as its control point, so an offset of 3.4 on both sides gives a feather about 3.4 wide.
        const QPointF side(-std::sin(a) * 3.4, -std::cos(a) * 3.4);
        f.moveTo(base);
        f.quadTo((base + tip) / 2 + side, tip);
        f.quadTo((base + tip) / 2 - side, base);
        p.setPen(outline);
        p.setBrush(tail[i % 3]);
        p.drawPath(f);
    }
    // body
    QPainterPath body;
    // The body goes over the tail so that the point where the feathers meet, (27, 40), is hidden
    // beneath it.
    body.moveTo(20, 44);
    body.cubicTo(18, 30, 28, 22, 36, 24);
    body.cubicTo(44, 26, 44, 40, 36, 48);
    body.cubicTo(30, 53, 22, 52, 20, 44);
    p.setPen(outline);
    p.setBrush(t.green);
    p.drawPath(body);
    // wing
    QPainterPath wing;
    wing.moveTo(25, 40);
    wing.cubicTo(27, 32, 34, 30, 38, 34);
    wing.cubicTo(36, 40, 31, 45, 25, 40);
    p.setBrush(t.blue);
    p.drawPath(wing);
    // head with crest, eye and beak
    p.setBrush(t.red);
    p.drawEllipse(QPointF(38, 18), 6.4, 6.4);
    QPainterPath crest;
    // The crest is left open on purpose of shape: both its ends lie inside the head circle, so the
    // outline shows no line across its base.
    crest.moveTo(36, 12.5);
    crest.quadTo(35, 6, 30, 5);
    crest.quadTo(36, 7, 39, 12);
    p.setBrush(t.green);
    p.drawPath(crest);
    QPainterPath beak;
    beak.moveTo(43.5, 16.5);
    beak.lineTo(50, 19);
    beak.lineTo(43.5, 21);
    beak.closeSubpath();
    p.setBrush(QColor(230, 160, 30));
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(t.faceLight);
    p.drawEllipse(QPointF(39.5, 17), 1.9, 1.9);
    p.setBrush(t.ink);
    p.drawEllipse(QPointF(39.8, 17), 1.0, 1.0);
    // legs
    QPen leg(t.red.darker(130), t.large ? 2.0 : 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(leg);
    p.drawLine(QPointF(30, 51), QPointF(28, 60));
    p.drawLine(QPointF(34, 50), QPointF(35, 60));
    p.drawLine(QPointF(24, 61), QPointF(31, 61));
    p.drawLine(QPointF(32, 61), QPointF(39, 61));
    p.restore();
}

// Builds a list of sticks and one common length per rank, then draws them. Two-row layouts have
// centres 29 apart and sticks of 27, leaving a gap of 2; the three-row ones, ranks 7 and 9, need
// the shorter 18.5. Ranks outside 1 to 8 fall through to the nine grid.
void drawBamboo(QPainter& p, const Theme& t, int rank) {
    if (rank == 1) {
        drawBird(p, t);
        return;
    }
    std::vector<Stick> s;
    double len = 27;
    switch (rank) {
        case 2: s = {{27, 19.5, 0, 2}, {27, 48.5, 0, 0}}; len = 27; break;
        case 3: s = {{27, 19.5, 0, 2}, {17, 48.5, 0, 0}, {37, 48.5, 0, 0}}; len = 27; break;
        case 4: s = {{16, 19.5, 0, 2}, {38, 19.5, 0, 0}, {16, 48.5, 0, 0}, {38, 48.5, 0, 2}}; len = 27; break;
        case 5: s = {{13, 19.5, 0, 0}, {41, 19.5, 0, 2}, {27, 34, 0, 1}, {13, 48.5, 0, 2}, {41, 48.5, 0, 0}}; len = 27; break;
        case 6:
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 3; ++i) s.push_back({12.0 + 15 * i, 19.5 + 29 * j, 0, j == 0 ? 2 : 0});
            len = 27;
            break;
        case 7:
            s.push_back({27, 12.5, 0, 1});
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 3; ++i) s.push_back({12.0 + 15 * i, 34.5 + 19.5 * j, 0, i == 1 ? 2 : 0});
            len = 18.5;
            break;
        case 8:
            if (t.large) {
                // thick sticks would run into each other when tilted: four upright columns
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 4; ++i) s.push_back({8.5 + 12.3 * i, 19.5 + 29 * j, 0, (i == 1 || i == 2) ? 2 : 0});
            } else {
                // The inner sticks lean 22 degrees. In the upper row their tops nearly meet around
                // x = 27, in the lower row their feet do, so with the upright outer sticks the
                // rows read as an M above a W.
                s = {{9, 19.5, 0, 0}, {21.5, 19.5, 22, 2},  {32.5, 19.5, -22, 2}, {45, 19.5, 0, 0},
                     {9, 48.5, 0, 0}, {21.5, 48.5, -22, 2}, {32.5, 48.5, 22, 2},  {45, 48.5, 0, 0}};
            }
            len = 27;
            break;
        default:
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) s.push_back({12.0 + 15 * i, 14.0 + 20 * j, 0, i == 1 ? 1 : (i == 0 ? 0 : 2)});
            len = 18.5;
            break;
    }
    // The order here is stick, red, blue, unlike the blue, green, red of drawCircles. Copying
    // layout entries between the two would swap colours.
    const QColor colours[3] = {t.stick, t.red, t.blue};
    for (const Stick& st : s) drawStick(p, t, QPointF(st.x, st.y), len, st.angle, colours[st.colour]);
}

// ---- characters, winds, dragons --------------------------------------------

const char16_t* const kNumerals[9] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};

// Numeral on top, the red sign for ten thousand below. The rank indexes the table directly and
// must be 1 to 9. The large style shifts the lower sign to x = 25, further from the corner where
// drawCornerIndex writes.
void drawCharacter(QPainter& p, const Theme& t, int rank) {
    const QString numeral = QString::fromUtf16(kNumerals[rank - 1]);
    if (t.large) {
        drawGlyphs(p, numeral, t.serif, t.cjkWeight, 36, QPointF(27, 19), t.ink);
        drawGlyphs(p, QString::fromUtf16(u"萬"), t.serif, t.cjkWeight, 26, QPointF(25, 50), t.red);
        return;
    }
    drawGlyphs(p, numeral, t.serif, t.cjkWeight, 27, QPointF(27, 18.5), t.ink);
    drawGlyphs(p, QString::fromUtf16(u"萬"), t.serif, t.cjkWeight, 29, QPointF(27, 49), t.red);
}

// East, south, west, north. The letters "OZWN" in drawCornerIndex follow the same order, so both
// must change together.
const char16_t* const kWinds[4] = {u"東", u"南", u"西", u"北"};

void drawWind(QPainter& p, const Theme& t, int rank) {
    const QString wind = QString::fromUtf16(kWinds[rank - 1]);
    drawGlyphs(p, wind, t.serif, t.cjkWeight, t.large ? 46 : 41, QPointF(27, 35), t.ink);
}

// Draws a frame around an empty middle instead of a sign. The inner rectangle lies 5.5 inside the
// outer one on all four sides, and the 6 x 6 blocks are centred on the outer corners, covering the
// line joins there.
void drawWhiteDragon(QPainter& p, const Theme& t) {
    p.setBrush(Qt::NoBrush);
    const double w = t.large ? 4.0 : 2.8;
    QPen pen(t.blue, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(8, 9, 38, 50));
    QPen inner(t.blue, t.large ? 2.0 : 1.2);
    p.setPen(inner);
    p.drawRect(QRectF(13.5, 14.5, 27, 39));
    // small corner blocks as on the traditional frame
    p.setPen(Qt::NoPen);
    p.setBrush(t.blue);
    for (QPointF c : {QPointF(8, 9), QPointF(46, 9), QPointF(8, 59), QPointF(46, 59)})
        p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
}

// Rank 1 is the red sign, rank 2 the green one, and any other rank gives the frame.
void drawDragon(QPainter& p, const Theme& t, int rank) {
    if (rank == 1) {
        drawGlyphs(p, QString::fromUtf16(u"中"), t.serif, t.cjkWeight, t.large ? 50 : 44, QPointF(27, 34.5), t.red);
    } else if (rank == 2) {
        drawGlyphs(p, QString::fromUtf16(u"發"), t.serif, t.cjkWeight, t.large ? 45 : 40, QPointF(27, 34.5), t.green);
    } else {
        drawWhiteDragon(p, t);
    }
}

// ---- flowers and seasons ---------------------------------------------------

void drawNumberBadge(QPainter& p, const Theme& t, int number, const QColor& colour, const char16_t* sign) {
    const QString digit = QString::number(number);
    // The large style leaves out the sign and uses the space for a bigger digit, 20 instead of 14.
    if (t.large) {
        drawGlyphs(p, digit, "Liberation Sans", QFont::Bold, 20, QPointF(43, 12.5), colour);
    } else {
        drawGlyphs(p, digit, "Liberation Serif", QFont::Bold, 14, QPointF(44, 10), colour);
        drawGlyphs(p, QString::fromUtf16(sign), t.serif, QFont::Bold, 12, QPointF(45, 59), colour);
    }
}

// Petals are circles of radius 0.5 r centred at 0.55 r, so the flower reaches 1.05 r, slightly
// past the radius passed in. The heart is drawn last to cover the spot where they meet. A rotation
// of -90 points the first petal straight up.
void drawBlossom(QPainter& p, QPointF c, double r, int petals, const QColor& petal, const QColor& heart,
                 double rotationDeg) {
    p.setPen(QPen(petal.darker(150), 0.6));
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        const double a = (rotationDeg + 360.0 * i / petals) * kPi / 180;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.55, c.y() + std::sin(a) * r * 0.55), r * 0.5, r * 0.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void drawLeaf(QPainter& p, QPointF base, QPointF tip, double width, const QColor& colour) {
    const QPointF d = tip - base;
    // The width is relative to the leaf's length, in fortieths: the control points lie |d| * width
    // / 40 to either side, and the curves bulge half of that. The orchid leaf from (27, 63) to (8,
    // 20) is 47 long, so width 6 makes it about 7 across.
    const QPointF n(-d.y() * width / 40.0, d.x() * width / 40.0);
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.quadTo(base + d * 0.5 + n, tip);
    leaf.quadTo(base + d * 0.5 - n, base);
    p.setPen(QPen(colour.darker(150), 0.6));
    p.setBrush(colour);
    p.drawPath(leaf);
}

void drawPlum(QPainter& p, const Theme& t) {
    const QColor branch(110, 70, 40);
    QPen pen(branch, t.large ? 3.2 : 2.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath b;
    b.moveTo(8, 62);
    b.cubicTo(16, 50, 18, 40, 30, 30);
    b.cubicTo(36, 25, 38, 20, 40, 16);
    // drawPath also fills open curves, so without this the branch would be filled with any brush
    // still set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(b);
    p.drawLine(QPointF(22, 42), QPointF(12, 30));
    // Only the blossoms' radii grow in the large style; their centres stay put, so they keep their
    // places on the branch and the twig.
    const double s = t.large ? 1.25 : 1.0;
    const QColor pink(232, 96, 140);
    drawBlossom(p, QPointF(31, 29), 10 * s, 5, pink, QColor(250, 220, 80), -90);
    drawBlossom(p, QPointF(13, 28), 7 * s, 5, pink, QColor(250, 220, 80), -60);
    drawBlossom(p, QPointF(21, 50), 7 * s, 5, pink.lighter(115), QColor(250, 220, 80), -80);
    drawBlossom(p, QPointF(40, 14), 5 * s, 5, pink, QColor(250, 220, 80), -90);
}

// Three leaves share one root at (27, 63) and are painted first, so the three-petalled blossoms
// lie over them.
void drawOrchid(QPainter& p, const Theme& t) {
    drawLeaf(p, QPointF(27, 63), QPointF(8, 20), 6, t.green);
    drawLeaf(p, QPointF(27, 63), QPointF(44, 28), 6, t.green.lighter(120));
    drawLeaf(p, QPointF(27, 63), QPointF(30, 36), 5, t.green.darker(110));
    const QColor violet(150, 70, 170);
    const double s = t.large ? 1.3 : 1.0;
    drawBlossom(p, QPointF(20, 24), 9 * s, 3, violet, QColor(250, 230, 120), -90);
    drawBlossom(p, QPointF(36, 40), 8 * s, 3, violet.lighter(120), QColor(250, 230, 120), -70);
}

void drawChrysanthemum(QPainter& p, const Theme& t) {
    drawLeaf(p, QPointF(27, 62), QPointF(12, 46), 7, t.green);
    drawLeaf(p, QPointF(27, 62), QPointF(42, 50), 7, t.green.lighter(115));
    p.setPen(QPen(t.green.darker(130), 1.8));
    // The stem ends at (26, 40), inside the flower head of radius 16 or 19 around (26, 30), so the
    // petals drawn later hide its end.
    p.drawLine(QPointF(27, 62), QPointF(26, 40));
    const QColor gold(236, 170, 20);
    const QPointF c(26, 30);
    const double r = t.large ? 19 : 16;
    p.setPen(QPen(gold.darker(140), 0.6));
    p.setBrush(gold);
    // Sixteen slim petals start at the centre, each about 2.2 across at its widest. The orange
    // disc afterwards hides where they run together.
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        QPainterPath petal;
        petal.moveTo(c);
        const QPointF tip(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        const QPointF side(-std::sin(a) * 2.2, std::cos(a) * 2.2);
        petal.quadTo((c + tip) / 2 + side, tip);
        petal.quadTo((c + tip) / 2 - side, c);
        p.drawPath(petal);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 90, 20));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void drawBambooPlant(QPainter& p, const Theme& t) {
    const QColor stem = t.green;
    for (int i = 0; i < 2; ++i) {
        const double x = 18 + 14 * i;
        p.setPen(Qt::NoPen);
        p.setBrush(stem.darker(110 + 20 * i));
        // The second stem starts 8 lower and is 8 shorter, so both end at y = 64. Their tops are
        // at 8 and 16.
        p.drawRoundedRect(QRectF(x - 2.2, 8 + 8 * i, 4.4, 56 - 8 * i), 2, 2);
        p.setBrush(stem.darker(180));
        // Joints fall at 20, 32, 44 and 56 on the first stem and at 28, 40 and 52 on the second;
        // the limit of 62 keeps one from landing at the very foot.
        for (double y = 20 + 8 * i; y < 62; y += 12) p.drawRect(QRectF(x - 2.8, y, 5.6, 1.3));
    }
    const QColor leaf = t.green.lighter(125);
    drawLeaf(p, QPointF(18, 20), QPointF(4, 12), 8, leaf);
    drawLeaf(p, QPointF(18, 32), QPointF(6, 42), 8, leaf);
    drawLeaf(p, QPointF(32, 26), QPointF(48, 22), 8, leaf);
    drawLeaf(p, QPointF(32, 38), QPointF(47, 46), 8, leaf);
    drawLeaf(p, QPointF(18, 20), QPointF(30, 8), 7, leaf.darker(115));
}

void drawSpring(QPainter& p, const Theme& t) {
    // a seedling breaking through the soil: fresh green leaves and a yellow bud, no blossom,
    // so that it never reads as the plum branch
    const double s = t.large ? 1.15 : 1.0;
    const QColor soil(124, 82, 44);
    p.setPen(QPen(soil.darker(140), 0.8));
    p.setBrush(soil);
    QPainterPath mound;
    mound.moveTo(6, 64);
    mound.cubicTo(12, 52, 40, 52, 47, 64);
    mound.closeSubpath();
    p.drawPath(mound);
    const QColor stem(70, 150, 50);
    p.setPen(QPen(stem.darker(130), t.large ? 3.0 : 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shoot;
    shoot.moveTo(26, 58);
    // The shoot starts at y = 58, below the crest of the mound at 55, and is painted after it, so
    // it appears to come out of the soil.
    shoot.cubicTo(25, 46, 29, 36, 26, 22);
    p.drawPath(shoot);
    const QColor young(120, 200, 60);
    // Roots stay fixed on the shoot while the tips move outwards with s: this tip goes from (7,
    // 32) to about (4.2, 30.2) in the large style.
    drawLeaf(p, QPointF(26, 44), QPointF(26 - 19 * s, 44 - 12 * s), 13, young);
    drawLeaf(p, QPointF(27, 38), QPointF(27 + 18 * s, 38 - 14 * s), 13, young.darker(108));
    drawLeaf(p, QPointF(26, 52), QPointF(26 + 14 * s, 52 - 4 * s), 9, young.lighter(110));
    // the bud: a closed yellow cup on the tip
    p.setPen(QPen(QColor(190, 130, 0), 0.8));
    p.setBrush(QColor(250, 210, 40));
    QPainterPath bud;
    bud.moveTo(26, 23);
    // The control points mirror each other around x = 26, so a change on one side needs its
    // counterpart on the other. Painted last, the bud covers the tip of the shoot at (26, 22).
    bud.cubicTo(18 - 2 * s, 18, 21, 7, 26, 6);
    bud.cubicTo(31, 7, 34 + 2 * s, 18, 26, 23);
    p.drawPath(bud);
    p.setPen(QPen(QColor(200, 140, 0), 0.8));
    p.drawLine(QPointF(26, 8), QPointF(26, 21));
}

void drawSummer(QPainter& p, const Theme& t) {
    const QPointF c(26, 33);
    const QColor ray(240, 150, 20);
    p.setPen(QPen(ray, t.large ? 3.2 : 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        // Rays start at 13, just clear of the sun's disc of radius 11, and alternate between 22
        // and 19 in length from the centre, the long ones at even i.
        p.drawLine(QPointF(c.x() + std::cos(a) * 13, c.y() + std::sin(a) * 13),
                   QPointF(c.x() + std::cos(a) * (i % 2 ? 19 : 22), c.y() + std::sin(a) * (i % 2 ? 19 : 22)));
    }
    QRadialGradient g(c, 12);
    g.setColorAt(0, QColor(255, 230, 90));
    g.setColorAt(1, QColor(240, 120, 10));
    p.setPen(QPen(QColor(200, 90, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 11, 11);
}

void drawAutumn(QPainter& p, const Theme& t) {
    // a maple leaf: five pointed lobes on a short stem
    const QPointF c(26, 34);
    const double s = t.large ? 1.15 : 1.0;
    QPainterPath leaf;
    // (angle, radius) pairs going round: lobe tips and the notches between them
    const double pts[][2] = {{-90, 22}, {-72, 10}, {-50, 20}, {-32, 12}, {-8, 21}, {14, 9},  {40, 14},
                             {70, 7},   {90, 6},   {110, 7},  {140, 14}, {166, 9}, {188, 21}, {212, 12},
                             {230, 20}, {252, 10}};
    // Counts the pairs, 16 at present, so points can be added to the table without touching the
    // loop.
    const int n = sizeof(pts) / sizeof(pts[0]);
    for (int i = 0; i < n; ++i) {
        const double a = pts[i][0] * kPi / 180;
        // With y growing downwards, -90 degrees is up: the first pair gives the top lobe at (26,
        // 12) when s is 1, and the pair (90, 6) gives the notch at the stem, (26, 40).
        const QPointF pt(c.x() + std::cos(a) * pts[i][1] * s, c.y() + std::sin(a) * pts[i][1] * s);
        if (i == 0) leaf.moveTo(pt); else leaf.lineTo(pt);
    }
    leaf.closeSubpath();
    QLinearGradient g(c.x(), c.y() - 20, c.x(), c.y() + 14);
    g.setColorAt(0, QColor(244, 160, 30));
    g.setColorAt(1, QColor(204, 50, 20));
    p.setPen(QPen(QColor(140, 30, 10), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(120, 40, 10), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, 5), c + QPointF(2, 28));
    // These angles repeat the five main lobe tips in the table and must follow any change there.
    // The veins start at (26, 39) but their ends are measured from c, at 17 or 14 times s, so they
    // stop short of the tips at 20 to 22.
    for (double a : {-90.0, -50.0, -8.0, 188.0, 230.0}) {
        const double r = a == -90.0 ? 17 : 14;
        p.drawLine(c + QPointF(0, 5), c + QPointF(std::cos(a * kPi / 180) * r * s, std::sin(a * kPi / 180) * r * s));
    }
}

void drawWinter(QPainter& p, const Theme& t) {
    const QPointF c(26, 34);
    const QColor ice = t.blue.lighter(115);
    const double r = t.large ? 22 : 19;
    p.setPen(QPen(ice, t.large ? 3.2 : 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // Starting at 90 degrees gives an arm straight down and, with six arms, one straight up as
        // well.
        const double a = kPi / 2 + 2 * kPi * i / 6;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c, c + d * r);
        for (double f : {0.5, 0.78}) {
            const QPointF m = c + d * r * f;
            // The inner twigs are the longer ones. With r = 19 they are 5.7 long and sit 9.5 from
            // the centre; the outer ones are 3.8 long at about 14.8. Both lean 45 degrees outwards
            // from the arm.
            const double b = r * (f > 0.6 ? 0.2 : 0.3);
            for (double side : {-1.0, 1.0}) {
                const double ba = a + side * kPi / 4;
                p.drawLine(m, m + QPointF(std::cos(ba), std::sin(ba)) * b);
            }
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ice.darker(120));
    p.drawEllipse(c, 3, 3);
}

// Paints the plant, then the badge over it. The signs must stay in the order of the switch.
// Although the default case accepts any rank, the sign lookup requires 1 to 4.
void drawFlower(QPainter& p, const Theme& t, int rank) {
    static const char16_t* const signs[4] = {u"梅", u"蘭", u"菊", u"竹"};
    switch (rank) {
        case 1: drawPlum(p, t); break;
        case 2: drawOrchid(p, t); break;
        case 3: drawChrysanthemum(p, t); break;
        default: drawBambooPlant(p, t); break;
    }
    drawNumberBadge(p, t, rank, t.red, signs[rank - 1]);
}

// Works like drawFlower, with spring, summer, autumn and winter as ranks 1 to 4 and a blue badge
// instead of a red one.
void drawSeason(QPainter& p, const Theme& t, int rank) {
    static const char16_t* const signs[4] = {u"春", u"夏", u"秋", u"冬"};
    switch (rank) {
        case 1: drawSpring(p, t); break;
        case 2: drawSummer(p, t); break;
        case 3: drawAutumn(p, t); break;
        default: drawWinter(p, t); break;
    }
    drawNumberBadge(p, t, rank, t.blue, signs[rank - 1]);
}

void drawCornerIndex(QPainter& p, const Theme& t, char suit, int rank) {
    if (!t.cornerDigits) return;
    QString text;
    // Suits R, V and A show their rank and W shows a letter, for example rank 3 gives "W". The
    // others leave the text empty and return; F and S already carry a number from drawNumberBadge.
    if (suit == 'R' || suit == 'V' || suit == 'A') text = QString::number(rank);
    if (suit == 'W') text = QString("OZWN").mid(rank - 1, 1);
    if (text.isEmpty()) return;
    drawGlyphs(p, text, "Liberation Sans", QFont::Bold, 13, QPointF(46.5, 61), t.ink, 1.6, t.faceLight);
}

}  // namespace

// Same set-up as drawFace but with the ground alone; drawTileSet uses it for the cells that have
// no tile.
QImage drawBlankFace(const Theme& theme, int scale) {
    QImage img = newImage(kFaceW * scale, kFaceH * scale, theme.edge);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    drawFaceGround(p, theme);
    return img;
}

// Expects a painter already scaled so that one unit is one face unit. The ground is wrapped in
// save and restore so the motif starts from the caller's state, but changes made by the motif
// itself remain. An unknown suit leaves a bare ground; ranks are not checked here.
void paintFace(QPainter& p, const Theme& theme, char suit, int rank) {
    p.save();
    drawFaceGround(p, theme);
    p.restore();
    switch (suit) {
        case 'R': drawCircles(p, theme, rank); break;
        case 'V': drawBamboo(p, theme, rank); break;
        case 'A': drawCharacter(p, theme, rank); break;
        case 'W': drawWind(p, theme, rank); break;
        case 'D': drawDragon(p, theme, rank); break;
        case 'F': drawFlower(p, theme, rank); break;
        case 'S': drawSeason(p, theme, rank); break;
        default: break;
    }
    drawCornerIndex(p, theme, suit, rank);
}

QImage drawFace(const Theme& theme, char suit, int rank, int scale) {
    QImage img = newImage(kFaceW * scale, kFaceH * scale, theme.edge);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Scaling the painter rather than a finished picture keeps curves and glyphs sharp, since they
    // are rasterised at the final size.
    p.scale(scale, scale);
    paintFace(p, theme, suit, rank);
    return img;
}

// Lays out 9 columns by 5 rows. Rows 0 to 2 hold the suits R, V and A; row 3 has seasons, winds
// and a blank; row 4 has flowers, dragons and two blanks. That makes 42 tiles and 3 blanks.
QImage drawTileSet(const Theme& theme, int scale) {
    const int w = kFaceW * scale, h = kFaceH * scale;
    QImage sheet = newImage(9 * w, 5 * h, theme.edge);
    QPainter p(&sheet);
    // The faces arrive at full size and w and h already include the scale, so this painter must
    // stay unscaled.
    auto put = [&](int col, int row, const QImage& face) { p.drawImage(col * w, row * h, face); };
    const char suits[3] = {'R', 'V', 'A'};
    for (int row = 0; row < 3; ++row)
        for (int rank = 1; rank <= 9; ++rank) put(rank - 1, row, drawFace(theme, suits[row], rank, scale));
    for (int rank = 1; rank <= 4; ++rank) {
        put(rank - 1, 3, drawFace(theme, 'S', rank, scale));
        // Rank 1 to 4 plus 3 gives columns 4 to 7, directly after the seasons; the dragons below
        // use the same shift for columns 4 to 6.
        put(rank + 3, 3, drawFace(theme, 'W', rank, scale));
        put(rank - 1, 4, drawFace(theme, 'F', rank, scale));
    }
    for (int rank = 1; rank <= 3; ++rank) put(rank + 3, 4, drawFace(theme, 'D', rank, scale));
    put(8, 3, drawBlankFace(theme, scale));
    put(7, 4, drawBlankFace(theme, scale));
    put(8, 4, drawBlankFace(theme, scale));
    return sheet;
}

}  // namespace gen
