#include "render/Sprites.h"

#include <algorithm>

#include "render/BitBlt.h"

namespace kw {

Surface PictureOnSurface(const Surface& picture, int width, int height, uint32_t fill) {
    Surface out(std::max(width, 0), std::max(height, 0), fill | 0xFF000000u);
    BitBlt(out, 0, 0, picture.width, picture.height, picture, 0, 0, RasterOp::SrcCopy);
    return out;
}

}  // namespace kw
