#include "Sheets.h"

#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Depth below the face of the visible side at (x, y) of a w x h body: 0 on the face itself.
int sideDepth(int x, int y, int h, int offset) {
    const int faceBottom = h - 1 - offset;
    return std::max({offset - x, y - faceBottom, 0});
}

// Whether v lies on a line of one scaled pixel ending at `at`.
bool onLine(int v, int at, int k) { return v <= at && v > at - k; }

// A pixel of a body picture at scale k; the geometry is that of the 64 x 78 body times k.
QColor bodyPixel(int x, int y, const QColor& back, int k) {
    const int w = 64 * k, h = 78 * k, offset = 10 * k;
    const int faceBottom = h - 1 - offset;
    const double depth = double(sideDepth(x, y, h, offset)) / k;
    const bool leftSide = (offset - x) > (y - faceBottom);
    const QColor bone(238, 230, 205);
    QColor c;
    if (depth == 0) return bone;  // under the face, never seen
    if (depth < 3.5) {
        c = mix(bone, QColor(205, 192, 160), depth / 4.0);
    } else if (depth < 4.5) {
        c = mix(bone, back, 0.5).darker(112);
    } else {
        c = mix(back.lighter(112), back.darker(118), std::min(1.0, (depth - 5) / 5.0));
    }
    if (!leftSide) c = c.darker(118);
    const bool outerEdge = x < k || y > h - 1 - k || onLine(x + y, offset + k - 1, k) ||
                           onLine(x + y, (w - 1) + (h - 1) - offset, k);
    if (outerEdge) c = c.darker(135);
    if (onLine(x + y, offset + faceBottom, k) && x < offset) c = c.darker(110);  // the seam of the sides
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

// Layer 1 is a light jade: a dark green would vanish on the green felt, and every
// background is dark.
std::array<QColor, 5> layerColours() {
    return {QColor(118, 208, 160), QColor(58, 110, 186), QColor(214, 140, 40), QColor(190, 66, 92),
            QColor(128, 84, 176)};
}

QImage drawBodySheet(int k) {
    const int w = 64 * k, h = 78 * k, offset = 10 * k;
    QImage sheet = newImage(5 * w, 2 * h, Qt::black);
    const auto colours = layerColours();
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (insideBody(x, y, w, h, offset)) sheet.setPixel(w * z + x, y, bodyPixel(x, y, colours[z], k).rgb());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 5 * w; ++x) {
            const bool inMaskCell = x < w;
            const bool inside = inMaskCell && insideBody(x, y, w, h, offset);
            sheet.setPixel(x, h + y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return sheet;
}

QImage drawCardBack(int k) {
    QImage img = newImage(54 * k, 68 * k, QColor(90, 14, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(k, k);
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

// The pixel font of the plain label cells: eight rows, strokes two pixels wide, '#' marks ink.
// Letters of a two-letter label are 7 to 10 pixels wide, so that a label fills its 20 x 8
// cell; "O" is wide and round, never a narrow zero.
const std::map<char, std::vector<const char*>>& pixelFont() {
    static const std::map<char, std::vector<const char*>> font = {
        {'1', {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...", ".######."}},
        {'2', {".######.", "##....##", "......##", ".....##.", "...##...", ".##.....", "##......", "########"}},
        {'3', {"#######.", ".....##.", "....##..", "...####.", "......##", "......##", "##....##", ".######."}},
        {'4', {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "########", ".....##.", ".....##."}},
        {'5', {"########", "##......", "##......", "#######.", "......##", "......##", "##....##", ".######."}},
        {'6', {"..#####.", ".##.....", "##......", "#######.", "##....##", "##....##", "##....##", ".######."}},
        {'7', {"########", "......##", ".....##.", "....##..", "...##...", "..##....", "..##....", "..##...."}},
        {'8', {".######.", "##....##", "##....##", ".######.", "##....##", "##....##", "##....##", ".######."}},
        {'9', {".######.", "##....##", "##....##", "##....##", ".#######", "......##", ".....##.", ".#####.."}},
        {'L', {"##......", "##......", "##......", "##......", "##......", "##......", "##......", "#######."}},
        {'Z', {"########", "......##", ".....##.", "....##..", "...##...", "..##....", ".##.....", "########"}},
        {'H', {"##....##", "##....##", "##....##", "########", "##....##", "##....##", "##....##", "##....##"}},
        {'W', {"##......##", "##......##", "##......##", "##..##..##", "##..##..##", "##.####.##", "####..####",
               ".##....##."}},
        {'O', {"...######...", ".##......##.", "##........##", "##........##", "##........##", "##........##",
               ".##......##.", "...######..."}},
        {'N', {"##.....##", "###....##", "####...##", "##.##..##", "##..##.##", "##...####", "##....###",
               "##.....##"}},
        {'B', {"#######.", "##....##", "##....##", "#######.", "##....##", "##....##", "##....##", "#######."}},
        {'R', {"#######.", "##....##", "##....##", "#######.", "##.##...", "##..##..", "##...##.", "##....##"}},
        {'G', {".######.", "##....##", "##......", "##......", "##..####", "##....##", "##....##", ".######."}},
        {'e', {".......", ".......", ".#####.", "##...##", "#######", "##.....", "##...##", ".#####."}},
        {'o', {".......", ".......", ".#####.", "##...##", "##...##", "##...##", "##...##", ".#####."}},
        {'i', {".##.", "....", "###.", ".##.", ".##.", ".##.", ".##.", "####"}},
        {'r', {".......", ".......", "##.###.", "###..##", "##.....", "##.....", "##.....", "##....."}},
        {'t', {".##...", ".##...", "######", ".##...", ".##...", ".##...", ".##..#", "..###."}},
    };
    return font;
}

// Digits for the three suits, the seasons (Lente, Zomer, Herfst, Winter), the winds (Oost,
// Zuid, West, Noord), the flowers (Bloem 1..4) and the dragons (Rood, Groen, Wit): no two
// cells alike.
const char* const kLabels[24] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "Le", "Zo", "He",
                                 "Wi", "O",  "Z",  "W",  "N",  "B1", "B2", "B3", "B4", "Ro", "Gr", "Wt"};

int glyphWidth(char c) { return static_cast<int>(std::string(pixelFont().at(c)[0]).size()); }

// A label in the pixel font, centred in the 20 x 8 cell at (cx, cy), one pixel between letters.
void drawPixelLabel(QImage& img, int cx, int cy, const std::string& text, QRgb ink) {
    int width = -1;
    for (char c : text) width += glyphWidth(c) + 1;
    int gx = cx + (20 - width) / 2;
    for (char c : text) {
        const auto& rows = pixelFont().at(c);
        for (int r = 0; r < 8; ++r)
            for (int col = 0; rows[static_cast<std::size_t>(r)][col] != '\0'; ++col)
                if (rows[static_cast<std::size_t>(r)][col] == '#') img.setPixel(gx + col, cy + r, ink);
        gx += glyphWidth(c) + 1;
    }
}

}  // namespace

const char* labelText(int i) { return kLabels[i]; }

QImage drawLabelSheet(int k) {
    QImage img = newImage(505 * k, 10 * k, Qt::white);
    const QColor ink(0, 0, 96);
    if (k == 1) {
        for (int i = 0; i < 24; ++i) drawPixelLabel(img, 1 + 21 * i, 1, kLabels[i], ink.rgb());
        return img;
    }
    // The fine cells take the letters of a real typeface, as large as the cell allows.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 24; ++i) {
        const QRectF cell(k * (1 + 21 * i), k, 20.0 * k, 8.0 * k);
        const std::string text = kLabels[i];
        const double width = text.size() == 1 ? cell.height() * 1.4 : cell.width() - 2;
        const QRectF box(cell.center().x() - width / 2, cell.top() + 0.5, width, cell.height() - 1);
        drawGlyphsFitted(p, QString::fromStdString(text), "Liberation Sans", QFont::Bold, box, ink);
    }
    return img;
}

QImage drawSelectionTint(int which, int k) {
    // Tints are ANDed over the face; masks made of high bits only keep the
    // result monotonic (a lighter face pixel never turns darker than a dark one).
    const QRgb fill[3] = {qRgb(255, 192, 192), qRgb(192, 255, 192), qRgb(192, 224, 255)};
    const QRgb border[3] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
    const int w = 54 * k, h = 68 * k;
    QImage img = newImage(w, h, QColor::fromRgb(fill[which]));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d < 3 * k) img.setPixel(x, y, border[which]);
        }
    return img;
}

QImage drawMiniTileSheet(int k) {
    QImage img = newImage(70 * k, 46 * k, Qt::white);
    const auto colours = layerColours();
    QPainter p(&img);
    p.scale(k, k);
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
    const int w = 14 * k, h = 16 * k, offset = 2 * k;
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                QRgb c = qRgb(0, 0, 0);
                if (insideBody(x, y, w, h, offset)) {
                    const bool leftSide = (offset - x) > (y - (h - 1 - offset));
                    c = leftSide ? colours[static_cast<std::size_t>(z)].lighter(110).rgb()
                                 : colours[static_cast<std::size_t>(z)].darker(125).rgb();
                }
                img.setPixel(w * z + x, 14 * k + y, c);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 70 * k; ++x)
            img.setPixel(x, 30 * k + y, x < w && insideBody(x, y, w, h, offset) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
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
