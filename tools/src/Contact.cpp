/*
 * Puts pictures together from ready-made sheets: a full board, a small preview of a layout, and a
 * grid of several pictures. The board and the preview both take their tiles from paintOrder, so
 * nearer tiles cover the ones behind. For each tile, blit first cuts out and fills the body with
 * And and Or, then copies the face on top. The seed alone decides how a board is dealt.
 */
#include "Contact.h"

#include <QPainter>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace gen {

// Pixels outside either picture are skipped, so a rectangle may stick out on any side. Both
// pictures must have 32 bits per pixel, because their rows are read as QRgb.
void blit(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op) {
    for (int j = 0; j < h; ++j) {
        const int ty = dy + j;
        const int fy = sy + j;
        if (ty < 0 || ty >= dst.height() || fy < 0 || fy >= src.height()) continue;
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(ty));
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
        for (int i = 0; i < w; ++i) {
            const int tx = dx + i;
            const int fx = sx + i;
            if (tx < 0 || tx >= dst.width() || fx < 0 || fx >= src.width()) continue;
            const QRgb s = in[fx] | 0xFF000000u;
            switch (op) {
                case RasterOp::Copy: out[tx] = s; break;
                case RasterOp::And: out[tx] = (out[tx] & s) | 0xFF000000u; break;
                case RasterOp::Or: out[tx] = out[tx] | s; break;
            }
        }
    }
}

namespace {

// Where a tile's face is on the sheet, and the number of its label in the label strip.
struct FaceCell {
    int column;
    int row;
    int label;
};

// The code is a letter and a digit, and both must be present. S and W share row 3, W from column 4
// on: "W2" gives column 5, row 3, label 14. F and D share row 4 in the same way.
FaceCell faceCell(const std::string& code) {
    const int rank = code[1] - '0';
    switch (code[0]) {
        case 'R': return {rank - 1, 0, rank - 1};
        case 'V': return {rank - 1, 1, rank - 1};
        case 'A': return {rank - 1, 2, rank - 1};
        case 'S': return {rank - 1, 3, rank + 8};
        case 'W': return {rank + 3, 3, rank + 12};
        case 'F': return {rank - 1, 4, rank + 16};
        case 'D': return {rank + 3, 4, rank + 20};
        default: return {0, 0, 0};
    }
}

std::vector<std::string> shuffledDeck(unsigned seed) {
    std::vector<std::string> deck;
    for (char s : {'A', 'V', 'R'})
        for (int r = 1; r <= 9; ++r)
            for (int k = 0; k < 4; ++k) deck.push_back(std::string{s, char('0' + r)});
    for (char s : {'F', 'S', 'W'})
        for (int r = 1; r <= 4; ++r)
            for (int k = 0; k < 2; ++k) deck.push_back(std::string{s, char('0' + r)});
    for (int r = 1; r <= 3; ++r)
        for (int k = 0; k < 4; ++k) deck.push_back(std::string{'D', char('0' + r)});
    std::mt19937 rng(seed);
    // The deck holds 144 tiles by now: 3 x 9 x 4 = 108, 3 x 4 x 2 = 24 and 3 x 4 = 12.
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

// Tiles in the painter's order: layers low to high, diagonals x - y from 32
// down to -18, each walked from its smallest row.
std::vector<Anchor> paintOrder(const LayoutSpec& layout) {
    std::vector<Anchor> order;
    for (int z = 1; z <= 5; ++z)
        for (int d = 32; d >= -18; --d)
            for (int y = 1; y <= 19; ++y) {
                // The diagonal bounds are the corners of the grid: (33, 1) gives 32 and (1, 19)
                // gives -18. Anchors outside the grid or outside layers 1 to 5 are not painted.
                const int x = d + y;
                if (x < 1 || x > 33) continue;
                for (const Anchor& a : layout.tiles)
                    if (a.x == x && a.y == y && a.z == z) order.push_back(a);
            }
    return order;
}

}  // namespace

QImage composeBoard(const LayoutSpec& layout, const BoardArt& art, unsigned seed) {
    QImage frame = art.background.convertToFormat(QImage::Format_RGB32).copy(0, 0, 981, 677);
    const std::vector<std::string> deck = shuffledDeck(seed);
    std::size_t next = 0;
    bool first = true;
    for (const Anchor& a : paintOrder(layout)) {
        // A layer higher moves a tile 10 pixels right and 10 up: x 2, y 3, z 2 gives left 64 and
        // top 72.
        const int left = 27 * a.x + 10 * (a.z - 1);
        const int top = 34 * a.y - 10 * (a.z - 1) - 20;
        // And must come before Or: the mask clears the body's shape in the frame, then the body
        // for this layer is laid into the cleared pixels.
        blit(frame, left - 10, top, 64, 78, art.bodies, 0, 78, RasterOp::And);
        blit(frame, left - 10, top, 64, 78, art.bodies, 64 * (a.z - 1), 0, RasterOp::Or);
        if (art.faceDown) {
            blit(frame, left, top, 54, 68, art.cardBack, 0, 0, RasterOp::Copy);
        } else {
            // The index wraps around, so a layout with more than 144 tiles starts the deck again.
            const FaceCell cell = faceCell(deck[next++ % deck.size()]);
            blit(frame, left, top, 54, 68, art.faces, 54 * cell.column, 68 * cell.row, RasterOp::Copy);
            if (!art.labels.isNull())
                blit(frame, left + 2, top + 2, 20, 8, art.labels, 21 * cell.label + 1, 1, RasterOp::And);
        }
        // Only the tile painted first gets the tint, and later tiles may still cover it.
        if (first && !art.tint.isNull()) blit(frame, left, top, 54, 68, art.tint, 0, 0, RasterOp::And);
        first = false;
    }
    return frame;
}

QImage composePreview(const LayoutSpec& layout, const QImage& miniSheet, const QImage& background) {
    QImage frame = background.convertToFormat(QImage::Format_RGB32);
    for (const Anchor& a : paintOrder(layout)) {
        // Same scheme as the board at preview size: cells of 6 x 7 and a shift of 2 per layer. One
        // sheet holds the faces from y 0, the bodies from 14 and the mask from 30.
        const int left = 6 * a.x + 2 * (a.z - 1);
        const int top = 7 * a.y - 2 * (a.z - 1);
        blit(frame, left - 2, top, 14, 16, miniSheet, 0, 30, RasterOp::And);
        blit(frame, left - 2, top, 14, 16, miniSheet, 14 * (a.z - 1), 14, RasterOp::Or);
        blit(frame, left, top, 12, 14, miniSheet, 12 * (a.z - 1), 0, RasterOp::Copy);
    }
    return frame;
}

QImage montage(const std::vector<QImage>& pictures, int columns, int gap, int scale) {
    int cellW = 0;
    int cellH = 0;
    for (const QImage& p : pictures) {
        cellW = std::max(cellW, p.width() * scale);
        cellH = std::max(cellH, p.height() * scale);
    }
    const int n = static_cast<int>(pictures.size());
    // Rounds up, so 7 pictures in 3 columns take 3 rows. `columns` must be at least 1.
    const int rows = (n + columns - 1) / columns;
    const int cols = std::min(n, columns);
    QImage out(gap + cols * (cellW + gap), gap + rows * (cellH + gap), QImage::Format_RGB32);
    out.fill(QColor(128, 128, 128));
    QPainter p(&out);
    for (int i = 0; i < n; ++i) {
        const QImage& pic = pictures[static_cast<std::size_t>(i)];
        // Fast scaling repeats pixels without blending them, so enlarged details stay sharp.
        const QImage big = pic.scaled(pic.width() * scale, pic.height() * scale, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
        p.drawImage(gap + (i % columns) * (cellW + gap), gap + (i / columns) * (cellH + gap), big);
    }
    return out;
}

}  // namespace gen
