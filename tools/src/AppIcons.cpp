// The program's icon for the desktop menu: two tiles of the classic set, one leaning on the
// other, drawn at every size of the hicolor theme straight from the tile-face drawing.

#include <QPainterPath>
#include <QTransform>

#include "Draw.h"
#include "Jobs.h"
#include "TileFaces.h"

namespace gen {
namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// One tile in a box of the icon's units (the icon is 64 units square): the body showing
// below and to the left of the face, as the game draws it, then the face itself.
void paintTile(QPainter& p, const Theme& t, QRectF face, char suit, int rank) {
    const double depth = face.width() * 0.14;
    const double radius = face.width() * 0.09;
    QPainterPath body;
    body.addRoundedRect(face.translated(-depth, depth), radius, radius);
    p.setPen(QPen(mix(t.edge, Qt::black, 0.45), face.width() * 0.025));
    p.setBrush(t.edge);
    p.drawPath(body);
    p.save();
    p.translate(face.topLeft());
    p.scale(face.width() / kFaceW, face.height() / kFaceH);
    paintFace(p, t, suit, rank);
    p.restore();
    p.setPen(QPen(mix(t.edge, Qt::black, 0.35), face.width() * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face, radius, radius);
}

QImage drawIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(size / 64.0, size / 64.0);
    const Theme t = classicTheme();
    const QRectF face(0, 0, 30, 30.0 * kFaceH / kFaceW);
    p.save();
    p.translate(33, 25);
    p.rotate(12);
    paintTile(p, t, face.translated(-15, -19), 'V', 1);
    p.restore();
    p.save();
    p.translate(27, 31);
    p.rotate(-8);
    paintTile(p, t, face.translated(-13, -16), 'R', 5);
    p.restore();
    return img;
}

}  // namespace

void writeAppIcons(const Output& out) {
    for (int size : kIconSizes) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        savePng(out.icons / "hicolor" / dir / "apps" / "nl.kwintel.Kwintel.png", drawIcon(size));
    }
}

}  // namespace gen
