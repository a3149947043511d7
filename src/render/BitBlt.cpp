#include "render/BitBlt.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kw {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The part of a transfer that lies inside both surfaces, in 64-bit arithmetic so that no
// argument can overflow while it is clipped.
struct Clip {
    int64_t dx, dy, sx, sy, w, h;
};

// Moves the start of one axis up to 0 on both sides, then cuts the length at both ends.
void ClipAxis(int64_t& d, int64_t& s, int64_t& len, int64_t dstLen, int64_t srcLen) {
    if (d < 0) {
        s -= d;
        len += d;
        d = 0;
    }
    if (s < 0) {
        d -= s;
        len += s;
        s = 0;
    }
    len = std::min({len, dstLen - d, srcLen - s});
}

// A surface whose pixel buffer is shorter than its size says takes no part at all.
bool Whole(const Surface& s) {
    return !s.empty() && s.pixels.size() >= static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height);
}

bool ClipTransfer(const Surface& dst, const Surface& src, Clip& c) {
    if (c.w <= 0 || c.h <= 0 || !Whole(dst) || !Whole(src)) return false;
    ClipAxis(c.dx, c.sx, c.w, dst.width, src.width);
    ClipAxis(c.dy, c.sy, c.h, dst.height, src.height);
    return c.w > 0 && c.h > 0;
}

// A row in blocks of eight pixels, which the compiler turns into vector code, and the rest
// one by one. d and s never overlap: a transfer within one surface goes through a copy.
template <typename Combine>
void CombineRow(uint32_t* __restrict d, const uint32_t* __restrict s, std::size_t n, Combine combine) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (std::size_t k = 0; k < 8; ++k) d[i + k] = combine(d[i + k], s[i + k]);
    for (; i < n; ++i) d[i] = combine(d[i], s[i]);
}

void CopyRow(uint32_t* d, const uint32_t* s, std::size_t n) {
    CombineRow(d, s, n, [](uint32_t, uint32_t b) { return b | kOpaque; });
}

void AndRow(uint32_t* d, const uint32_t* s, std::size_t n) {
    CombineRow(d, s, n, [](uint32_t a, uint32_t b) { return (a & b) | kOpaque; });
}

void OrRow(uint32_t* d, const uint32_t* s, std::size_t n) {
    CombineRow(d, s, n, [](uint32_t a, uint32_t b) { return a | b | kOpaque; });
}

using RowOp = void (*)(uint32_t*, const uint32_t*, std::size_t);

RowOp RowOperation(RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy: return CopyRow;
        case RasterOp::SrcAnd: return AndRow;
        case RasterOp::SrcPaint: return OrRow;
    }
    return nullptr;
}

// Applies the rows; the source rows start at `source` and lie `sourceStride` apart.
void ApplyRows(Surface& dst, const Clip& c, const uint32_t* source, std::size_t sourceStride,
               RowOp row) {
    const auto n = static_cast<std::size_t>(c.w);
    const auto stride = static_cast<std::size_t>(dst.width);
    uint32_t* d = dst.pixels.data() + static_cast<std::size_t>(c.dy) * stride + static_cast<std::size_t>(c.dx);
    for (int64_t r = 0; r < c.h; ++r, d += stride, source += sourceStride) row(d, source, n);
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    const RowOp row = RowOperation(op);
    Clip c{x, y, sx, sy, w, h};
    if (row == nullptr || !ClipTransfer(dst, src, c)) return;

    const auto srcStride = static_cast<std::size_t>(src.width);
    const uint32_t* first =
        src.pixels.data() + static_cast<std::size_t>(c.sy) * srcStride + static_cast<std::size_t>(c.sx);
    if (&dst != &src) {
        ApplyRows(dst, c, first, srcStride, row);
        return;
    }
    // Within one surface the source block is taken before anything is written.
    const auto n = static_cast<std::size_t>(c.w);
    std::vector<uint32_t> block(n * static_cast<std::size_t>(c.h));
    for (int64_t r = 0; r < c.h; ++r)
        std::copy_n(first + static_cast<std::size_t>(r) * srcStride, n, block.begin() + static_cast<std::ptrdiff_t>(r * c.w));
    ApplyRows(dst, c, block.data(), n, row);
}

}  // namespace kw
