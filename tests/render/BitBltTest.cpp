/*
 * Pins down the pixel transfer between surfaces and the helper that sets a picture on a filled
 * surface. Most sources and destinations are coded surfaces, whose pixels tell by value which
 * surface and position they came from, so a pixel fetched from the wrong place shows up.
 * ExpectedCopy is a slow model of the plain copy; the clipping and overlap tests compare the whole
 * pixel array with it. AND and OR are checked against constants and pixels worked out by hand.
 */
#include <gtest/gtest.h>

#include "render/BitBlt.h"
#include "render/Sprites.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using test::Coded;
using test::CodedSurface;

TEST(BitBlt, CombinesTheRgbBitsAndLeavesAlphaOpaque) {
    struct Case {
        RasterOp op;
        uint32_t dst, src, expected;
    };
    // The expected alpha is FF in every row, also where the source or both sides bring 00. In the
    // first AND row each channel is F0 & 3C = 30.
    for (const Case c : {Case{RasterOp::SrcCopy, 0xFF123456u, 0xFFABCDEFu, 0xFFABCDEFu},
                         {RasterOp::SrcCopy, 0xFF123456u, 0x00ABCDEFu, 0xFFABCDEFu},
                         {RasterOp::SrcAnd, 0xFFF0F0F0u, 0xFF3C3C3Cu, 0xFF303030u},
                         {RasterOp::SrcAnd, 0xFFFFFFFFu, 0x00000000u, 0xFF000000u},
                         {RasterOp::SrcAnd, 0xFF123456u, 0xFFFFFFFFu, 0xFF123456u},
                         {RasterOp::SrcPaint, 0xFF0F0F00u, 0xFF30300Fu, 0xFF3F3F0Fu},
                         {RasterOp::SrcPaint, 0xFF123456u, 0xFF000000u, 0xFF123456u},
                         {RasterOp::SrcPaint, 0x00000000u, 0x00000000u, 0xFF000000u}}) {
        Surface dst(1, 1, c.dst);
        const Surface src(1, 1, c.src);
        BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.at(0, 0), c.expected) << std::hex << "op " << static_cast<uint32_t>(c.op) << " dst "
                                            << c.dst << " src " << c.src;
    }
}

TEST(BitBlt, UsesTheDesktopRasterOperationCodes) {
    // These are the Win32 values of SRCCOPY, SRCAND and SRCPAINT; renumbering the enum breaks this
    // test.
    EXPECT_EQ(static_cast<uint32_t>(RasterOp::SrcCopy), 0x00CC0020u);
    EXPECT_EQ(static_cast<uint32_t>(RasterOp::SrcAnd), 0x008800C6u);
    EXPECT_EQ(static_cast<uint32_t>(RasterOp::SrcPaint), 0x00EE0086u);
}

// Pixel by pixel: a destination pixel changes exactly when it lies in the destination
// rectangle and its source pixel lies on the source surface.
Surface ExpectedCopy(const Surface& before, const Surface& src, int x, int y, int w, int h, int sx, int sy) {
    // Starting from a copy leaves the old value in each pixel that fails one of the two tests
    // below. Only this copy is written, so before and src may be the same surface, as in the
    // overlap test.
    Surface out = before;
    for (int py = 0; py < out.height; ++py) {
        for (int px = 0; px < out.width; ++px) {
            // The mapping runs backwards, from destination to source: with x = -2 and sx = 1,
            // destination column 0 reads source column 3.
            const int qx = px - x + sx, qy = py - y + sy;
            // For a zero or negative w or h no pixel can meet both bounds, so the model copies
            // nothing.
            const bool inRect = px >= x && px < x + w && py >= y && py < y + h;
            const bool onSource = qx >= 0 && qx < src.width && qy >= 0 && qy < src.height;
            if (inRect && onSource) out.at(px, py) = src.at(qx, qy);
        }
    }
    return out;
}

TEST(BitBlt, ClipsToBothSurfacesOnEverySide) {
    struct Case {
        const char* what;
        int x, y, w, h, sx, sy;
    };
    // The destination is 8 by 6 and the source 5 by 4. Starting at source (2, 1), for example,
    // leaves 3 by 3 pixels to copy however large the rectangle is, and starting at source column 5
    // leaves none.
    const Case cases[] = {
        {"inside both", 2, 1, 3, 2, 1, 1},
        {"negative destination x and y", -2, -1, 5, 4, 0, 0},
        {"beyond the destination's right and bottom", 6, 4, 5, 5, 0, 0},
        {"negative source x and y", 1, 1, 4, 3, -2, -1},
        {"beyond the source's right and bottom", 0, 0, 8, 6, 2, 1},
        {"larger than both", -3, -3, 20, 20, -1, -2},
        {"both negative", -1, -2, 6, 6, -2, -1},
        {"wholly left of the destination", -9, 0, 5, 4, 0, 0},
        {"wholly beyond the source", 0, 0, 4, 4, 5, 0},
        {"zero width", 1, 1, 0, 3, 0, 0},
        {"negative height", 1, 1, 3, -2, 0, 0},
    };
    const Surface src = CodedSurface(2, 5, 4);
    for (const Case& c : cases) {
        const Surface before = CodedSurface(1, 8, 6);
        Surface dst = before;
        BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
        EXPECT_EQ(dst.pixels, ExpectedCopy(before, src, c.x, c.y, c.w, c.h, c.sx, c.sy).pixels) << c.what;
    }
}

TEST(BitBlt, ClippedRectangleKeepsItsSourceOffset) {
    const Surface src = CodedSurface(2, 5, 4);
    Surface dst = CodedSurface(1, 8, 6);
    BitBlt(dst, -2, -1, 4, 3, src, 1, 0, RasterOp::SrcAnd);
    // Destination (0, 0) is the transfer's (2, 1): source (3, 1).
    EXPECT_EQ(dst.at(0, 0), Coded(1, 0, 0) & Coded(2, 3, 1));
    // Destination (1, 1) is the transfer's (3, 2), which reads source (4, 2), the source's last
    // column.
    EXPECT_EQ(dst.at(1, 1), Coded(1, 1, 1) & Coded(2, 4, 2));
    // The rectangle covers columns -2 to 1 and rows -1 to 1, so column 2 and row 2 keep their old
    // pixels.
    EXPECT_EQ(dst.at(2, 0), Coded(1, 2, 0));
    EXPECT_EQ(dst.at(0, 2), Coded(1, 0, 2));
}

TEST(BitBlt, TransfersNothingFromOrToAnEmptySurface) {
    Surface dst = CodedSurface(1, 4, 4);
    const Surface before = dst;
    BitBlt(dst, 0, 0, 4, 4, Surface{}, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.pixels, before.pixels);
    Surface none;
    BitBlt(none, 0, 0, 4, 4, before, 0, 0, RasterOp::SrcPaint);
    EXPECT_TRUE(none.pixels.empty());
}

TEST(BitBlt, IgnoresASurfaceWhosePixelsAreShorterThanItsSize) {
    Surface broken(4, 4);
    // The size still says 4 by 4, which is 16 pixels, while the vector holds 3. Trusting the size
    // would index past the vector's end, so such a surface must be refused both as source and as
    // destination.
    broken.pixels.resize(3);
    Surface dst = CodedSurface(1, 4, 4);
    const Surface before = dst;
    BitBlt(dst, 0, 0, 4, 4, broken, 0, 0, RasterOp::SrcCopy);
    BitBlt(broken, 0, 0, 4, 4, before, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.pixels, before.pixels);
    EXPECT_EQ(broken.pixels.size(), 3u);
}

TEST(BitBlt, ReadsTheWholeSourceBeforeWritingWithinOneSurface) {
    struct Case {
        const char* what;
        int x, y, sx, sy;
    };
    // The shifts go in opposite directions, so a loop in one fixed order fails somewhere. Copying
    // "right only" from left to right puts column 0 into column 2 before column 2 has been read
    // for column 4.
    for (const Case c : {Case{"right and down", 1, 1, 0, 0}, {"left and up", 0, 0, 1, 1},
                         {"right only", 2, 0, 0, 0}, {"up only", 0, 0, 0, 2}}) {
        Surface s = CodedSurface(3, 6, 5);
        const Surface before = s;
        BitBlt(s, c.x, c.y, 4, 3, s, c.sx, c.sy, RasterOp::SrcCopy);
        EXPECT_EQ(s.pixels, ExpectedCopy(before, before, c.x, c.y, 4, 3, c.sx, c.sy).pixels) << c.what;
    }
}

TEST(BitBlt, AndAndOrActOnlyInsideTheClippedRectangle) {
    const Surface src(3, 3, 0xFF0000FFu);
    for (const RasterOp op : {RasterOp::SrcAnd, RasterOp::SrcPaint}) {
        Surface dst(5, 5, 0xFF00FF0Fu);
        // Of the rectangle at (3, -1) only columns 3 and 4 and rows 0 and 1 lie on the
        // destination.
        BitBlt(dst, 3, -1, 3, 3, src, 0, 0, op);
        // Without alpha, 00FF0F & 0000FF is 00000F and 00FF0F | 0000FF is 00FFFF.
        const uint32_t changed = op == RasterOp::SrcAnd ? 0xFF00000Fu : 0xFF00FFFFu;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(dst.at(x, y), (x >= 3 && y <= 1) ? changed : 0xFF00FF0Fu) << x << "," << y;
    }
}

TEST(PictureOnSurface, PlacesThePictureAtTheOriginAndFillsTheRest) {
    const Surface picture = CodedSurface(2, 3, 2);
    // The fill comes in with alpha 00 and has to come out opaque, as FF101010.
    const Surface out = PictureOnSurface(picture, 5, 4, 0x00101010u);
    ASSERT_EQ(out.width, 5);
    ASSERT_EQ(out.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(out.at(x, y), (x < 3 && y < 2) ? Coded(2, x, y) : 0xFF101010u) << x << "," << y;
}

TEST(PictureOnSurface, CutsALargerPictureAndFillsForAnEmptyOne) {
    const Surface big = CodedSurface(2, 10, 10);
    const Surface cut = PictureOnSurface(big, 4, 3, 0);
    ASSERT_EQ(cut.pixels.size(), 12u);
    // The last pixel of the cut is the picture's own (3, 2): the picture is cropped, not scaled.
    EXPECT_EQ(cut.at(3, 2), Coded(2, 3, 2));
    const Surface plain = PictureOnSurface(Surface{}, 2, 2, 0xFF445566u);
    EXPECT_EQ(plain.pixels, std::vector<uint32_t>(4, 0xFF445566u));
}

}  // namespace
}  // namespace kw
