// Block transfer of a pixel rectangle from one surface to another with a raster
// operation: plain copy, destination AND source, or destination OR source.
#pragma once

#include <cstdint>

#include "render/Surface.h"

namespace kw {

// The values are the desktop's raster-operation codes.
enum class RasterOp : uint32_t { SrcCopy = 0x00CC0020, SrcAnd = 0x008800C6, SrcPaint = 0x00EE0086 };

// Combines the w x h rectangle of src at (sx, sy) into dst at (x, y). Only pixels that lie
// inside both surfaces take part; every other pixel of dst stays as it was. A width or
// height of 0 or less transfers nothing. The operation works on the RGB bits; every pixel
// written keeps alpha 0xFF. dst and src may be the same surface, even overlapping.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

}  // namespace kw
