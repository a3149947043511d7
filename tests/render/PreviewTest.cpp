// The mini tiles of the layout preview: every pixel of a mini tile names the sheet cell it
// came from, and the preview draws the layers and cells in the painter's order.
#include <gtest/gtest.h>

#include "render/Preview.h"
#include "render/RenderFixture.h"

namespace kw::test {
namespace {

// Inside a mini body's outline: all of the 14 x 16 rectangle but its top-left and
// bottom-right 2 x 2 corners.
constexpr bool InsideMiniBody(int i, int j) { return !(i < 2 && j < 2) && !(i >= 12 && j >= 14); }

// The mini-tile sheet: coded faces in the top row, coded bodies (black outside the outline)
// below, the mask (black inside, white outside) at (0, 30).
Surface MiniSheet() {
    Surface s(5 * 14, 46, 0xFFFFFFFFu);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 60; ++x) s.at(x, y) = Coded(kFaceTag, x, y);
    for (int y = 14; y < 30; ++y)
        for (int x = 0; x < 70; ++x)
            s.at(x, y) = InsideMiniBody(x % 14, y - 14) ? Coded(kBodyTag, x, y) : 0xFF000000u;
    for (int y = 30; y < 46; ++y)
        for (int x = 0; x < 14; ++x) s.at(x, y) = InsideMiniBody(x, y - 30) ? 0xFF000000u : 0xFFFFFFFFu;
    return s;
}

// What a pixel of a mini tile drawn at (left, top) on layer z over `under` must hold.
uint32_t Expected(int px, int py, int left, int top, int z, uint32_t under) {
    const int fx = px - left, fy = py - top;
    if (fx >= 0 && fx < 12 && fy >= 0 && fy < 14) return Coded(kFaceTag, 12 * (z - 1) + fx, fy);
    const int bx = px - (left - 2), by = py - top;
    if (bx >= 0 && bx < 14 && by >= 0 && by < 16 && InsideMiniBody(bx, by))
        return Coded(kBodyTag, 14 * (z - 1) + bx, 14 + by);
    return under;
}

struct MiniCase {
    int left, top, layer;
};

class MiniTile : public ::testing::TestWithParam<MiniCase> {};

TEST_P(MiniTile, TakesMaskBodyAndFaceOfItsLayerAndTouchesNothingElse) {
    const MiniCase c = GetParam();
    const Surface background = CodedSurface(kBackgroundTag, kPreviewWidth, kPreviewHeight);
    Surface work = background;
    DrawMiniTile(work, MiniSheet(), c.left, c.top, c.layer);
    int changed = 0;
    for (int y = 0; y < kPreviewHeight; ++y) {
        for (int x = 0; x < kPreviewWidth; ++x) {
            const uint32_t want = Expected(x, y, c.left, c.top, c.layer, background.at(x, y));
            ASSERT_EQ(work.at(x, y), want) << "pixel (" << x << ", " << y << ")";
            if (want != background.at(x, y)) ++changed;
        }
    }
    EXPECT_GT(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, MiniTile,
                         ::testing::Values(MiniCase{20, 30, 1}, MiniCase{8, 5, 2}, MiniCase{100, 60, 3},
                                           MiniCase{214, 140, 5},  // cut off by the right and bottom edges
                                           MiniCase{0, 0, 4}));    // its body strip off the left edge

TEST(Preview, PlacesEachLayerTwoPixelsRightAndUp) {
    for (const auto& [x, y, layer, left, top] :
         std::vector<std::array<int, 5>>{{1, 1, 1, 6, 7}, {4, 3, 2, 26, 19}, {33, 19, 5, 206, 125}}) {
        const MiniPos pos = MiniTilePosition(x, y, layer);
        EXPECT_EQ(pos.left, left) << x << "," << y << "," << layer;
        EXPECT_EQ(pos.top, top) << x << "," << y << "," << layer;
    }
}

TEST(Preview, StartsFromTheBackgroundAndDrawsTheTilesOfTheGrid) {
    Grid grid;
    grid.FillLayer(0, -1);
    grid.at(4, 3, 2) = 1;
    grid.at(10, 10, 1) = 2;  // covered cells of a footprint are no tiles
    const Surface background = CodedSurface(kBackgroundTag, kPreviewWidth, kPreviewHeight);
    Surface work(kPreviewWidth, kPreviewHeight, 0xFF123456u);
    const PreviewCounts counts = DrawPreview(work, background, MiniSheet(), grid);
    EXPECT_EQ(counts.tiles, 1);
    EXPECT_EQ(counts.freeTiles, 1);
    for (int y = 0; y < kPreviewHeight; ++y)
        for (int x = 0; x < kPreviewWidth; ++x)
            ASSERT_EQ(work.at(x, y), Expected(x, y, 26, 19, 2, background.at(x, y))) << x << "," << y;
}

// Of two touching tiles the left one is drawn last: its face covers the right one's body
// strip. A tile on the layer above is drawn over both.
TEST(Preview, DrawsInThePaintersOrderLayerByLayer) {
    Grid grid;
    grid.FillLayer(0, -1);
    grid.at(1, 1, 1) = 1;  // face (6..17, 7..20)
    grid.at(3, 1, 1) = 1;  // face (18..29, 7..20), body strip x 16..17
    const Surface background = CodedSurface(kBackgroundTag, kPreviewWidth, kPreviewHeight);
    Surface work(kPreviewWidth, kPreviewHeight);
    PreviewCounts counts = DrawPreview(work, background, MiniSheet(), grid);
    EXPECT_EQ(counts.tiles, 2);
    EXPECT_EQ(counts.freeTiles, 2);
    EXPECT_EQ(work.at(16, 16), Coded(kFaceTag, 10, 9));
    EXPECT_EQ(work.at(24, 18), Coded(kFaceTag, 6, 11));

    grid.at(2, 1, 2) = 1;  // face (14..25, 5..18) on layer 2
    counts = DrawPreview(work, background, MiniSheet(), grid);
    EXPECT_EQ(counts.tiles, 3);
    EXPECT_EQ(counts.freeTiles, 1);
    EXPECT_EQ(work.at(16, 16), Coded(kFaceTag, 12 + 2, 11));
    EXPECT_EQ(work.at(24, 18), Coded(kFaceTag, 12 + 10, 13));
}

}  // namespace
}  // namespace kw::test
