#include "Sheets.h"

#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Depth below the face of the visible side at (x, y): 0 on the face itself.
int sideDepth(int x, int y, int h, int offset) {
    const int faceBottom = h - 1 - offset;
    return std::max({offset - x, y - faceBottom, 0});
}

QColor bodyPixel(int x, int y, const QColor& back) {
    const int depth = sideDepth(x, y, 78, 10);
    const bool leftSide = (10 - x) > (y - 67);
    const QColor bone(238, 230, 205);
    QColor c;
    if (depth == 0) return bone;  // under the face, never seen
    if (depth <= 3) {
        c = mix(bone, QColor(205, 192, 160), depth / 4.0);
    } else if (depth == 4) {
        c = mix(bone, back, 0.5).darker(112);
    } else {
        c = mix(back.lighter(112), back.darker(118), (depth - 5) / 5.0);
    }
    if (!leftSide) c = c.darker(118);
    const bool outerEdge = x == 0 || y == 77 || x + y == 10 || x + y == 130;
    if (outerEdge) c = c.darker(135);
    if (x + y == 77 && x < 10) c = c.darker(110);  // the seam where the two sides meet
    return c;
}

}  // namespace

bool insideBody(int x, int y, int w, int h, int offset) {
    const int faceRight = w - 1;
    const int faceBottom = h - 1 - offset;
    const int need = std::max({offset - x, y - faceBottom, 0});
    const int allowed = std::min({faceRight - x, y, offset});
    return need <= allowed;
}

std::array<QColor, 5> layerColours() {
    return {QColor(46, 140, 100), QColor(58, 110, 186), QColor(214, 140, 40), QColor(190, 66, 92),
            QColor(128, 84, 176)};
}

QImage drawBodySheet() {
    QImage sheet = newImage(320, 156, Qt::black);
    const auto colours = layerColours();
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < 78; ++y)
            for (int x = 0; x < 64; ++x)
                if (insideBody(x, y, 64, 78, 10)) sheet.setPixel(64 * z + x, y, bodyPixel(x, y, colours[z]).rgb());
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inMaskCell = x < 64;
            const bool inside = inMaskCell && insideBody(x, y, 64, 78, 10);
            sheet.setPixel(x, 78 + y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return sheet;
}

QImage drawCardBack() {
    QImage img = newImage(54, 68, QColor(90, 14, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(27, 34, 40);
    g.setColorAt(0, QColor(176, 36, 52));
    g.setColorAt(1, QColor(110, 16, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.6, 0.6, 52.8, 66.8), 3.5, 3.5);
    const QColor gold(232, 190, 90);
    // lattice of thin diagonal lines
    p.save();
    p.setClipRect(QRectF(5, 5, 44, 58));
    p.setPen(QPen(QColor(232, 190, 90, 90), 0.8));
    for (int k = -70; k < 120; k += 8) {
        p.drawLine(QPointF(k, 0), QPointF(k + 68, 68));
        p.drawLine(QPointF(k + 68, 0), QPointF(k, 68));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.4));
    p.drawRoundedRect(QRectF(3.5, 3.5, 47, 61), 2.5, 2.5);
    p.setPen(QPen(gold.darker(130), 0.7));
    p.drawRoundedRect(QRectF(6, 6, 42, 56), 1.5, 1.5);
    // medallion with an eight-petal flower
    p.setPen(QPen(gold, 1.2));
    p.setBrush(QColor(120, 18, 36));
    p.drawEllipse(QPointF(27, 34), 13, 13);
    p.setPen(QPen(gold.darker(120), 0.6));
    p.setBrush(gold);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8;
        QPainterPath petal;
        const QPointF c(27, 34);
        const QPointF tip(27 + std::cos(a) * 10.5, 34 + std::sin(a) * 10.5);
        const QPointF side(-std::sin(a) * 2.6, std::cos(a) * 2.6);
        petal.moveTo(c);
        petal.quadTo((c + tip) / 2 + side, tip);
        petal.quadTo((c + tip) / 2 - side, c);
        p.drawPath(petal);
    }
    p.setBrush(QColor(176, 36, 52));
    p.drawEllipse(QPointF(27, 34), 3, 3);
    // corner ornaments
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (QPointF c : {QPointF(10, 10), QPointF(44, 10), QPointF(10, 58), QPointF(44, 58)}) {
        QPainterPath d;
        d.moveTo(c.x(), c.y() - 3);
        d.lineTo(c.x() + 3, c.y());
        d.lineTo(c.x(), c.y() + 3);
        d.lineTo(c.x() - 3, c.y());
        d.closeSubpath();
        p.drawPath(d);
    }
    return img;
}

namespace {

// A 5 x 7 pixel font for the label cells: '#' marks ink.
const std::map<char, std::array<const char*, 7>>& pixelFont() {
    static const std::map<char, std::array<const char*, 7>> font = {
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
        {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    };
    return font;
}

const char* const kLabels[24] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "Le", "Zo", "He",
                                 "Wi", "O",  "Z",  "W",  "N",  "B1", "B2", "B3", "B4", "Ro", "Gr", "Wi"};

// Draws a label in bold (every stroke two pixels wide) into the cell at (cx, cy).
void drawLabel(QImage& img, int cx, int cy, const std::string& text, QRgb ink) {
    const int glyphW = 6;
    const int width = static_cast<int>(text.size()) * glyphW + static_cast<int>(text.size()) - 1;
    const int x0 = cx + 1;
    (void)width;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& rows = pixelFont().at(text[i]);
        const int gx = x0 + static_cast<int>(i) * (glyphW + 1);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                if (rows[static_cast<std::size_t>(r)][c] == '#') {
                    img.setPixel(gx + c, cy + r, ink);
                    img.setPixel(gx + c + 1, cy + r, ink);
                }
    }
}

}  // namespace

QImage drawLabelSheet() {
    QImage img = newImage(505, 10, Qt::white);
    for (int i = 0; i < 24; ++i) drawLabel(img, 1 + 21 * i, 1, kLabels[i], qRgb(0, 0, 96));
    return img;
}

QImage drawSelectionTint(int which) {
    // Tints are ANDed over the face; masks made of high bits only keep the
    // result monotonic (a lighter face pixel never turns darker than a dark one).
    const QRgb fill[3] = {qRgb(255, 192, 192), qRgb(192, 255, 192), qRgb(192, 224, 255)};
    const QRgb border[3] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
    QImage img = newImage(54, 68, QColor::fromRgb(fill[which]));
    for (int y = 0; y < 68; ++y)
        for (int x = 0; x < 54; ++x) {
            const int d = std::min({x, y, 53 - x, 67 - y});
            if (d < 3) img.setPixel(x, y, border[which]);
        }
    return img;
}

QImage drawMiniTileSheet() {
    QImage img = newImage(70, 46, Qt::white);
    const auto colours = layerColours();
    QPainter p(&img);
    for (int z = 0; z < 5; ++z) {
        // face: ivory with a small square in the layer's colour
        const int fx = 12 * z;
        p.fillRect(fx, 0, 12, 14, QColor(246, 240, 220));
        p.fillRect(fx, 0, 12, 1, QColor(255, 252, 240));
        p.fillRect(fx + 11, 0, 1, 14, QColor(255, 252, 240));
        p.fillRect(fx, 13, 12, 1, QColor(200, 188, 160));
        p.fillRect(fx, 0, 1, 14, QColor(214, 204, 178));
        p.fillRect(fx + 4, 5, 4, 4, colours[static_cast<std::size_t>(z)]);
    }
    p.end();
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 14; ++x) {
                QRgb c = qRgb(0, 0, 0);
                if (insideBody(x, y, 14, 16, 2)) {
                    const bool leftSide = (2 - x) > (y - 13);
                    c = leftSide ? colours[static_cast<std::size_t>(z)].lighter(110).rgb()
                                 : colours[static_cast<std::size_t>(z)].darker(125).rgb();
                }
                img.setPixel(14 * z + x, 14 + y, c);
            }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 70; ++x)
            img.setPixel(x, 30 + y, x < 14 && insideBody(x, y, 14, 16, 2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

QImage drawBlankPreview() {
    QImage img(220, 152, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 152);
    g.setColorAt(0, QColor(214, 226, 214));
    g.setColorAt(1, QColor(186, 204, 190));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(160, 180, 166), 1));
    p.drawRect(0, 0, 219, 151);
    return img;
}

}  // namespace gen
