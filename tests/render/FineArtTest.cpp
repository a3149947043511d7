// The field drawn at art scale 2: the same drawing in field pixels, every rectangle of the
// sheets and of the frame twice as large.
#include <gtest/gtest.h>

#include "render/TileDrawing.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

// The test sheets of RenderFixture at twice the size: each pixel still names its own place.
Sprites FineSprites() {
    Sprites s;
    s.art = 2;
    s.picWissen = CodedSurface(kBackgroundTag, 2 * kField.width, 2 * kField.height);
    s.picSetBlokjes = CodedSurface(kFaceTag, 2 * 486, 2 * 340);
    Surface body(2 * 320, 2 * 156, 0xFFFFFFFFu);
    for (int y = 0; y < 2 * 78; ++y)
        for (int x = 0; x < 2 * 320; ++x)
            body.at(x, y) = InsideBody((x / 2) % 64, y / 2) ? Coded(kBodyTag, x, y) : 0xFF000000u;
    for (int y = 2 * 78; y < 2 * 156; ++y)
        for (int x = 0; x < 2 * 64; ++x) body.at(x, y) = InsideBody(x / 2, y / 2 - 78) ? 0xFF000000u : 0xFFFFFFFFu;
    s.picBlokjeSchaduw = body;
    s.picBlokjeBasis = CodedSurface(kBackTag, 2 * 54, 2 * 68);
    s.picNummers = CodedSurface(kLabelTag, 2 * (1 + 21 * 24), 2 * 10);
    s.picSelectie = CodedSurface(kTintTag, 2 * 54, 2 * 68);
    return s;
}

TEST(FineArt, AFaceDrawnIsTheFineSheetsCellPixelForPixel) {
    Sprites s = FineSprites();
    ClearFrame(s, kField);
    ASSERT_EQ(s.canvas.width, 2 * kField.width);
    ASSERT_EQ(s.canvas.height, 2 * kField.height);
    const int left = 290, top = 130;
    DrawTile(s, false, left, top, 3, "V5", 68, 54, 78, 64, 10);  // column 4, row 1
    for (int y = 0; y < 2 * 68; ++y)
        for (int x = 0; x < 2 * 54; ++x)
            ASSERT_EQ(s.canvas.at(2 * left + x, 2 * top + y), Coded(kFaceTag, 2 * 54 * 4 + x, 2 * 68 + y))
                << x << "," << y;
    // The body of layer 3 on its left strip, from the fine sheet's third body picture.
    EXPECT_EQ(s.canvas.at(2 * (left - 10) + 5, 2 * top + 100), Coded(kBodyTag, 2 * 64 * 2 + 5, 100));
    // Outside the tile's 64 x 78 picture the background stays.
    EXPECT_EQ(s.canvas.at(2 * (left - 10) - 1, 2 * top), Coded(kBackgroundTag, 2 * (left - 10) - 1, 2 * top));
    EXPECT_EQ(s.canvas.at(2 * (left + 54), 2 * top), Coded(kBackgroundTag, 2 * (left + 54), 2 * top));
}

TEST(FineArt, LabelsTintsAndBacksComeFromTheirFineCells) {
    Sprites s = FineSprites();
    ClearFrame(s, kField);
    s.canvas.pixels.assign(s.canvas.pixels.size(), 0xFFFFFFFFu);  // AND shows the source
    DrawTileLabel(s, 100, 50, 'D', 3);  // cell 23 at (484, 1), 20 x 8
    EXPECT_EQ(s.canvas.at(200, 100), Coded(kLabelTag, 968, 2));
    EXPECT_EQ(s.canvas.at(200 + 39, 100 + 15), Coded(kLabelTag, 968 + 39, 2 + 15));
    EXPECT_EQ(s.canvas.at(200 + 40, 100), 0xFFFFFFFFu);
    DrawHighlight(s, 300, 200, 68, 54);
    EXPECT_EQ(s.canvas.at(600 + 107, 400 + 135), Coded(kTintTag, 107, 135));
    DrawTileBack(s, 500, 300, 1, 68, 54, 78, 64, 10);
    EXPECT_EQ(s.canvas.at(1000 + 60, 600 + 70), Coded(kBackTag, 60, 70));
}

// The clip is in field pixels: at art scale 2 it cuts twice as many surface pixels.
TEST(FineArt, TheClipCutsInFieldPixels) {
    Sprites s = FineSprites();
    ClearFrame(s, kField);
    s.clip = FieldRect{300, 140, 20, 30};
    DrawTile(s, false, 290, 130, 1, "R1", 68, 54, 78, 64, 10);
    EXPECT_EQ(s.canvas.at(600, 280), Coded(kFaceTag, 2 * (300 - 290), 2 * (140 - 130)));
    EXPECT_EQ(s.canvas.at(639, 339), Coded(kFaceTag, 2 * (319 - 290) + 1, 2 * (169 - 130) + 1));
    EXPECT_EQ(s.canvas.at(640, 300), Coded(kBackgroundTag, 640, 300));
    EXPECT_EQ(s.canvas.at(599, 300), Coded(kBackgroundTag, 599, 300));
    EXPECT_EQ(s.canvas.at(620, 340), Coded(kBackgroundTag, 620, 340));
}

// The marks drawn pixel by pixel (the selection frame, the refusal's wash and frame, the
// keyboard's stripes) cover at art scale 2 the field pixels they cover at the plain art, each
// as two by two surface pixels, also on a canvas of a part of the field away from its corner.
TEST(FineArt, TheMarksCoverTheSameFieldPixelsAsAtThePlainArt) {
    using Draw = void (*)(Sprites&, int, int, int, int);
    const struct {
        const char* name;
        Draw draw;
    } marks[] = {{"selection", DrawSelectionFrame}, {"refusal", DrawRefusalMark}, {"key", DrawKeyMark}};
    constexpr uint32_t kPlain = 0xFF406080u;
    const FieldRect parts[] = {{0, 0, kField.width, kField.height}, {270, 120, 80, 90}, {300, 150, 40, 64}};
    for (const auto& mark : marks) {
        for (const FieldRect& part : parts) {
            Sprites plain, fine;
            plain.picWissen = Surface(kField.width, kField.height, kPlain);
            fine.art = 2;
            fine.picWissen = Surface(2 * kField.width, 2 * kField.height, kPlain);
            for (Sprites* s : {&plain, &fine}) {
                s->clip = part;
                ClearFrame(*s, kField);
                mark.draw(*s, 290, 160, 68, 54);
            }
            ASSERT_EQ(fine.canvas.width, 2 * part.width);
            int marked = 0;
            for (int y = 0; y < part.height; ++y) {
                for (int x = 0; x < part.width; ++x) {
                    const uint32_t want = plain.canvas.at(x, y);
                    if (want != kPlain) ++marked;
                    for (int j = 0; j < 2; ++j)
                        for (int i = 0; i < 2; ++i)
                            ASSERT_EQ(fine.canvas.at(2 * x + i, 2 * y + j), want)
                                << mark.name << " in the part at " << part.left << "," << part.top << ": field pixel "
                                << part.left + x << "," << part.top + y;
                }
            }
            EXPECT_GT(marked, 0) << mark.name << " draws nothing in the part at " << part.left << "," << part.top;
        }
    }
}

// A replaced field reports all of itself changed, in field pixels.
TEST(FineArt, AReplacedFieldReportsTheWholeFieldInFieldPixels) {
    Sprites s = FineSprites();
    ClearFrame(s, kField);
    const uint64_t before = s.fieldVersion;
    FieldReplaced(s);
    EXPECT_EQ(s.fieldVersion, before + 1);
    ASSERT_EQ(s.fieldChanged.size(), 1u);
    EXPECT_EQ(s.fieldChanged[0], (FieldRect{0, 0, kField.width, kField.height}));
}

TEST(ScaleSmooth, KeepsPlainAreasAndBlendsAcrossEdges) {
    Surface picture(4, 2, 0xFF000000u);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) picture.at(x, y) = 0xFFFFFFFFu;
    const Surface big = ScaleSmooth(picture, 8, 4);
    ASSERT_EQ(big.width, 8);
    ASSERT_EQ(big.height, 4);
    EXPECT_EQ(big.at(0, 0), 0xFF000000u);
    EXPECT_EQ(big.at(7, 3), 0xFFFFFFFFu);
    const uint32_t edge = big.at(3, 1) & 0xFFu;  // between the black and the white half
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
    EXPECT_EQ(big.at(3, 1) >> 24, 0xFFu);
}

}  // namespace
}  // namespace kw
