#include "render/ClickTargets.h"

#include <cctype>
#include <cstdio>

#include "render/BoardPainter.h"
#include "render/TileDrawing.h"

namespace kw {
namespace {

constexpr int kTargetLayers = 6;  // one more than the painters draw

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int16_t Number(char tens, char units) { return static_cast<int16_t>((tens - '0') * 10 + (units - '0')); }

bool Contains(const ClickTarget& t, int x, int y) {
    return x >= t.left && x < t.left + t.width && y >= t.top && y < t.top + t.height;
}

}  // namespace

std::string TileTag(int x, int y, int layer) {
    char text[48];
    std::snprintf(text, sizeof text, "(%02d,%02d,%d)", x, y, layer);
    return text;
}

void CreateClickTargets(const Grid& cells, std::vector<ClickTarget>& imgBlokje) {
    if (imgBlokje.empty()) imgBlokje.emplace_back();
    imgBlokje.resize(1);
    const ClickTarget templ = imgBlokje[0];  // a copy: the vector grows below
    for (int layer = 1; layer <= kTargetLayers; ++layer) {
        for (const Cell c : PaintOrder()) {
            if (cells.at(c.x, c.y, layer) != 1) continue;
            const FacePos face = FacePosition(c.x, c.y, layer);
            ClickTarget t = templ;
            t.left = static_cast<int16_t>(face.left - kBodyOffset);
            t.top = static_cast<int16_t>(face.top);
            t.visible = true;
            t.tag = TileTag(c.x, c.y, layer);
            imgBlokje.push_back(t);
        }
    }
}

int HitTest(const std::vector<ClickTarget>& imgBlokje, int x, int y) {
    for (int i = static_cast<int>(imgBlokje.size()) - 1; i >= 1; --i) {
        const ClickTarget& t = imgBlokje[static_cast<std::size_t>(i)];
        if (t.visible && Contains(t, x, y)) return i;
    }
    return 0;
}

bool ParseTag(const std::string& tag, int16_t& x, int16_t& y, int16_t& layer) {
    if (tag.size() != 9 || tag[0] != '(' || tag[3] != ',' || tag[6] != ',' || tag[8] != ')') return false;
    if (!Digit(tag[1]) || !Digit(tag[2]) || !Digit(tag[4]) || !Digit(tag[5]) || !Digit(tag[7])) return false;
    x = Number(tag[1], tag[2]);
    y = Number(tag[4], tag[5]);
    layer = static_cast<int16_t>(tag[7] - '0');
    return true;
}

}  // namespace kw
