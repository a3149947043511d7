/*
 * Computes four background pictures pixel by pixel and saves each as a large JPEG and as a small
 * preview. A picture is a shader, a plain function from a position to a colour, which render calls
 * for every pixel of the cover area. The shaders keep no state, so a pixel does not depend on the
 * order of drawing. They mix layers of noise and sine waves, and all but the sunset darken towards
 * the edges through vignette.
 */
#include "Draw.h"
#include "Jobs.h"
#include "Noise.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace gen {
namespace {

// The preview draws tiles at 6 x 7 pixels per cell where the game uses 27 x 34,
// so its 220 x 152 picture covers this much of a full-size background.
constexpr int kCoverW = 990;  // 220 * 27 / 6
constexpr int kCoverH = 739;  // 152 * 34 / 7, rounded up

using Shader = std::function<QColor(double x, double y)>;

// Adding 0.5 rounds to the nearest whole number. Noise can push a channel out of range, so a value
// such as 258.2 is held at 255.
QColor clampColour(double r, double g, double b) {
    return QColor(std::clamp(int(r + 0.5), 0, 255), std::clamp(int(g + 0.5), 0, 255), std::clamp(int(b + 0.5), 0, 255));
}

double vignette(double x, double y) {
    const double dx = (x - 490) / 560.0;
    const double dy = (y - 338) / 420.0;
    // Brightness is 1.0 at (490, 338) and falls to 0.78 at the least. In the corner (0, 0) the sum
    // is about 1.41, which min cuts to 1.
    return 1.0 - 0.22 * std::min(1.0, dx * dx + dy * dy);
}

QColor felt(double x, double y) {
    const double grain = fractalNoise(x / 2.2, y / 2.2, 2, 11) - 0.5;
    const double cloud = fractalNoise(x / 140.0, y / 140.0, 4, 12) - 0.5;
    const double v = vignette(x, y);
    return clampColour((28 + grain * 14 + cloud * 10) * v, (98 + grain * 18 + cloud * 16) * v,
                       (60 + grain * 12 + cloud * 10) * v);
}

QColor wood(double x, double y) {
    const int plank = static_cast<int>(std::floor(y / 113.0));
    const double py = y - plank * 113.0;
    // Depends on the plank number alone, so the grain runs on along one plank and jumps at the
    // next. For example, y 230 lies in plank 2, at py 4.
    const double shift = hashUnit(plank, 3, 21) * 900;
    const double warp = fractalNoise((x + shift) / 260.0, y / 60.0, 3, 22) * 9.0;
    const double ring = 0.5 + 0.5 * std::sin((py * 0.16 + warp) * 2.2 + std::sin((x + shift) / 170.0) * 1.5);
    const double fibre = fractalNoise((x + shift) / 40.0, y / 1.6, 2, 23) - 0.5;
    const double tone = 0.85 + 0.3 * hashUnit(plank, 9, 24);
    double r = (66 + ring * 26 + fibre * 14) * tone;
    double g = (40 + ring * 16 + fibre * 9) * tone;
    double b = (24 + ring * 9 + fibre * 5) * tone;
    if (py < 2.0) {  // seam between two planks
        r *= 0.45;
        g *= 0.45;
        b *= 0.45;
    } else if (py < 4.0) {
        r *= 1.12;
        g *= 1.12;
        b *= 1.12;
    }
    const double v = vignette(x, y);
    return clampColour(r * v, g * v, b * v);
}

QColor silk(double x, double y) {
    const double warp = fractalNoise(x / 300.0, y / 300.0, 3, 31) * 6.0;
    const double sheen = 0.5 + 0.5 * std::sin((x * 0.6 + y) / 140.0 + warp);
    const double weave = (std::sin(x * 1.9) * std::sin(y * 1.9)) * 0.5;
    const double fine = fractalNoise(x / 3.0, y / 3.0, 1, 32) - 0.5;
    const double v = vignette(x, y);
    return clampColour((22 + sheen * 26 + weave * 3 + fine * 5) * v, (40 + sheen * 36 + weave * 3 + fine * 6) * v,
                       (92 + sheen * 58 + weave * 4 + fine * 8) * v);
}

QColor sunset(double x, double y) {
    const double t = std::clamp(y / 739.0, 0.0, 1.0);
    const QColor top(36, 28, 78);
    const QColor middle(112, 46, 86);
    const QColor bottom(176, 84, 54);
    // Both branches give the middle colour at t = 0.6, so there is no visible step where they
    // meet.
    QColor base = t < 0.6 ? mix(top, middle, t / 0.6) : mix(middle, bottom, (t - 0.6) / 0.4);
    const double cloud = fractalNoise(x / 220.0, y / 36.0, 4, 41);
    // Cloud values up to 0.55 add nothing; from about 0.88 the band has its full strength of 0.25.
    const double band = std::clamp((cloud - 0.55) * 3.0, 0.0, 1.0) * 0.25;
    base = mix(base, QColor(230, 150, 120), band);
    // a low sun just above the lower edge
    const double dx = x - 700;
    const double dy = y - 690;
    // The glow is 0.35 at the sun's centre and about 0.21 at 150 pixels from it.
    const double glow = std::exp(-(dx * dx + dy * dy) / (2 * 150.0 * 150.0)) * 0.35;
    base = mix(base, QColor(250, 190, 110), glow);
    const double fine = (fractalNoise(x / 2.5, y / 2.5, 1, 42) - 0.5) * 6;
    return clampColour(base.red() + fine, base.green() + fine, base.blue() + fine);
}

QImage render(const Shader& shader) {
    QImage img(kCoverW, kCoverH, QImage::Format_RGB32);
    for (int y = 0; y < kCoverH; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The shader is asked for the colour at the pixel's centre, hence the half. RGB32 stores
        // one QRgb per pixel, which makes writing through the line pointer valid.
        for (int x = 0; x < kCoverW; ++x) line[x] = shader(x + 0.5, y + 0.5).rgb();
    }
    return img;
}

struct Background {
    std::string name;
    Shader shader;
};

}  // namespace

void writeBackgrounds(const Output& out) {
    const std::vector<Background> backgrounds = {
        {"Klassiek", felt}, {"Hout", wood}, {"Zijde", silk}, {"Zonsondergang", sunset}};
    for (const Background& b : backgrounds) {
        // One rendering serves both files. The large one is cut from its top left corner, while
        // the preview shrinks the whole cover, by 4.5 across and about 4.86 down, in line with the
        // smaller cells of the preview.
        const QImage cover = render(b.shader);
        saveJpeg(out.data / "Beeld2" / (b.name + ".jpg"), cover.copy(0, 0, 981, 677));
        saveJpeg(out.data / "Beeld3" / ("MIN" + b.name + ".jpg"),
                 cover.scaled(220, 152, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

}  // namespace gen
