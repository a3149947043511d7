#include "render/Sprites.h"

#include <algorithm>
#include <cmath>

#include "render/BitBlt.h"

namespace kw {

PlayFieldSize ShownFieldSize(const Sprites& s) {
    if (!s.painted.empty()) return s.paintedField;
    const int art = std::max(s.art, 1);
    return {s.picWissen.width / art, s.picWissen.height / art};
}

void FieldReplaced(Sprites& s) {
    ++s.fieldVersion;
    const PlayFieldSize field = ShownFieldSize(s);
    s.fieldChanged.assign(1, FieldRect{0, 0, std::max(field.width, 0), std::max(field.height, 0)});
}

void ClearField(Sprites& s) {
    s.painted.clear();
    s.paintedKeyMark = {};
    FieldReplaced(s);
}


Surface PictureOnSurface(const Surface& picture, int width, int height, uint32_t fill) {
    Surface out(std::max(width, 0), std::max(height, 0), fill | 0xFF000000u);
    BitBlt(out, 0, 0, picture.width, picture.height, picture, 0, 0, RasterOp::SrcCopy);
    return out;
}

namespace {

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// The source coordinate under the centre of target pixel i, split into a cell and a fraction.
void Sample(int i, int target, int source, int& low, int& high, double& t) {
    const double at = std::clamp((i + 0.5) * source / target - 0.5, 0.0, source - 1.0);
    low = static_cast<int>(at);
    high = std::min(low + 1, source - 1);
    t = at - low;
}

}  // namespace

Surface ScaleSmooth(const Surface& picture, int width, int height) {
    Surface out(std::max(width, 0), std::max(height, 0));
    if (picture.empty() || out.empty()) return out;
    for (int y = 0; y < out.height; ++y) {
        int y0, y1;
        double ty;
        Sample(y, out.height, picture.height, y0, y1, ty);
        for (int x = 0; x < out.width; ++x) {
            int x0, x1;
            double tx;
            Sample(x, out.width, picture.width, x0, x1, tx);
            const uint32_t a = picture.at(x0, y0), b = picture.at(x1, y0);
            const uint32_t c = picture.at(x0, y1), d = picture.at(x1, y1);
            uint32_t pixel = 0xFF000000u;
            for (int shift : {16, 8, 0}) {
                const double top = Channel(a, shift) * (1 - tx) + Channel(b, shift) * tx;
                const double bottom = Channel(c, shift) * (1 - tx) + Channel(d, shift) * tx;
                pixel |= static_cast<uint32_t>(std::lround(top * (1 - ty) + bottom * ty)) << shift;
            }
            out.at(x, y) = pixel;
        }
    }
    return out;
}

}  // namespace kw
