/*
 * Paints three vertical ornament images as windows onto one endless pattern of vine, flowers and
 * medallions, and saves them at single and double size. writeOrnaments picks the window by its
 * starting row, and strip draws whatever falls near it in pattern coordinates, leaving the painter
 * to clip the rest. Neighbouring images join because the positions and colours depend on the
 * pattern row alone and repeat after kCycle rows.
 */
#include "Draw.h"
#include "GifWriter.h"
#include "Jobs.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <string>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 37;
// Nine rows more than kPitch, so the end of one image repeats the start of the next: rows 240 to
// 248 appear in both the first and the second.
constexpr int kHeight = 249;
// The boxes stand 240 pixels apart, so the strip repeats after three of them.
constexpr int kPitch = 240;
constexpr int kCycle = 3 * kPitch;
// Must divide kCycle exactly (720 / 144 = 5), or the vine would break where the pattern wraps.
constexpr int kWave = 144;  // one swing of the vine: five per cycle, so each roll shifts it

double vineX(double y) { return kWidth / 2.0 + 7.5 * std::sin(2 * kPi * y / kWave); }

// The leaf is built along the x axis from the origin and then moved and turned into place. save
// and restore keep that transform, and the pen and brush, from leaking into later drawing. With y
// pointing down, -20 degrees leans right and up, and 90 points straight down.
void drawLeaf(QPainter& p, QPointF base, double angleDeg, double length, const QColor& colour) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -length * 0.32, length, 0);
    leaf.quadTo(length * 0.5, length * 0.32, 0, 0);
    p.setPen(QPen(colour.darker(160), 0.6));
    p.setBrush(colour);
    p.drawPath(leaf);
    p.restore();
}

// The kind sets the petal colour, the petal count and, added as radians, the rotation. Kinds 0 to
// 4 get 5, 6, 7, 5 and 6 petals. It must not be negative, since it indexes the colour table.
void drawFlower(QPainter& p, QPointF c, int kind) {
    const QColor petals[6] = {QColor(250, 200, 70), QColor(240, 120, 150), QColor(250, 250, 240),
                              QColor(140, 170, 250), QColor(250, 150, 60), QColor(200, 140, 230)};
    const QColor petal = petals[kind % 6];
    const int count = 5 + kind % 3;
    p.setPen(QPen(petal.darker(170), 0.6));
    p.setBrush(petal);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count + kind;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * 4.6, c.y() + std::sin(a) * 4.6), 3.6, 3.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 20));
    p.drawEllipse(c, 2.4, 2.4);
    p.setBrush(QColor(255, 230, 140));
    p.drawEllipse(c, 1.0, 1.0);
}

// The whole strip, periodic in kCycle, drawn from row `from` on.
QImage strip(int from, int height, int k) {
    QImage img = newImage(kWidth * k, height * k, QColor(110, 18, 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on coordinates are in unscaled units, so the double-size image is drawn with real
    // detail instead of being enlarged.
    p.scale(k, k);
    QLinearGradient g(0, 0, kWidth, 0);
    g.setColorAt(0, QColor(84, 10, 16));
    g.setColorAt(0.5, QColor(150, 28, 32));
    g.setColorAt(1, QColor(84, 10, 16));
    p.fillRect(QRectF(0, 0, kWidth, height), g);
    const QColor gold(226, 182, 80);
    p.setPen(QPen(gold, 1.6));
    p.drawLine(QPointF(2.5, 0), QPointF(2.5, height));
    p.drawLine(QPointF(kWidth - 2.5, 0), QPointF(kWidth - 2.5, height));
    p.setPen(QPen(gold.darker(140), 0.8));
    p.drawLine(QPointF(4.8, 0), QPointF(4.8, height));
    p.drawLine(QPointF(kWidth - 4.8, 0), QPointF(kWidth - 4.8, height));
    // The background and border lines look the same at any height, so they are drawn before this
    // shift. What follows uses pattern rows, with row `from` landing at the top of the image.
    p.translate(0, -from);
    // the vine, sampled finely
    QPainterPath vine;
    // One extra swing above and below makes shapes that straddle an image edge get drawn on both
    // sides of it.
    const int y0 = from - kWave;
    const int y1 = from + height + kWave;
    for (int y = y0; y <= y1; ++y) {
        if (y == y0) vine.moveTo(vineX(y), y); else vine.lineTo(vineX(y), y);
    }
    p.setPen(QPen(QColor(60, 130, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    // leaves twice per swing, a flower at every crest; flower kinds cycle over the whole strip
    const int firstWave = static_cast<int>(std::floor(double(y0) / kWave));
    const int lastWave = static_cast<int>(std::ceil(double(y1) / kWave));
    // Inside this loop k is the number of the swing and hides the scale factor, which the painter
    // has already applied.
    for (int k = firstWave; k <= lastWave; ++k) {
        const double base = k * double(kWave);
        const double yl1 = base + kWave * 0.5;
        const double yl2 = base + kWave * 0.0;
        drawLeaf(p, QPointF(vineX(yl1), yl1), 200, 10, QColor(90, 170, 70));
        drawLeaf(p, QPointF(vineX(yl2), yl2), -20, 10, QColor(90, 170, 70));
        const double yc1 = base + kWave * 0.25;
        const double yc2 = base + kWave * 0.75;
        // The second modulo keeps the index in 0..4 for swings above row 0: -1 becomes 4, and
        // swing 5 becomes 0 again, matching the flower at the start of the pattern.
        const int cycleIndex = ((k % (kCycle / kWave)) + (kCycle / kWave)) % (kCycle / kWave);
        drawFlower(p, QPointF(vineX(yc1), yc1), cycleIndex);
        // small gold coins in the bays of the vine
        p.setPen(QPen(gold.darker(130), 0.6));
        p.setBrush(gold);
        p.drawEllipse(QPointF(kWidth / 2.0 - 8, yc2), 2.2, 2.2);
        p.drawEllipse(QPointF(kWidth / 2.0 + 8, yc1), 2.2, 2.2);
        drawLeaf(p, QPointF(vineX(yc2), yc2), 90, 7, QColor(70, 150, 60));
    }
    // one medallion per cycle: a landmark that visibly moves one box down per roll
    const int firstCycle = static_cast<int>(std::floor(double(y0) / kCycle));
    for (int k = firstCycle; k * kCycle < y1 + kCycle; ++k) {
        // The centre is at row 100 of the cycle, so of the windows starting at 0, 240 and 480 it
        // shows in the first one.
        const QPointF c(kWidth / 2.0, k * double(kCycle) + 100);
        p.setPen(QPen(gold.darker(150), 1.0));
        p.setBrush(gold);
        p.drawEllipse(c, 15, 15);
        p.setBrush(QColor(150, 28, 32));
        p.drawEllipse(c, 11.5, 11.5);
        p.setPen(QPen(gold, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 10));
        p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
        p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (int i = 0; i < 4; ++i) {
            const double a = kPi / 4 + i * kPi / 2;
            p.drawEllipse(c + QPointF(std::cos(a) * 8.5, std::sin(a) * 8.5), 1.6, 1.6);
        }
    }
    return img;
}

}  // namespace

void writeOrnaments(const Output& out) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "ornament" + std::to_string(i + 1);
        for (int k : {1, 2}) {
            writeGif(out.data / "Beeld" / (name + (k == 2 ? "@2x.gif" : ".gif")), strip(i * kPitch, kHeight, k),
                     QuantizeOptions{256, false, {}});
        }
    }
}

}  // namespace gen
