#include "render/Sprites.h"

#include <algorithm>

#include "render/BitBlt.h"

namespace kw {

void FieldReplaced(Sprites& s) {
    ++s.fieldVersion;
    s.fieldChanged.assign(1, FieldRect{0, 0, s.picSpeelveld.width, s.picSpeelveld.height});
    ForgetFrame(s);
}

void ForgetFrame(Sprites& s) { s.painted.clear(); }

Surface PictureOnSurface(const Surface& picture, int width, int height, uint32_t fill) {
    Surface out(std::max(width, 0), std::max(height, 0), fill | 0xFF000000u);
    BitBlt(out, 0, 0, picture.width, picture.height, picture, 0, 0, RasterOp::SrcCopy);
    return out;
}

}  // namespace kw
