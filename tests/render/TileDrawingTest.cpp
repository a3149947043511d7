/*
 * Pins down the tile drawing primitives pixel by pixel. Code strings are first mapped to sheet
 * cells by FaceCell and LabelCell, and the later tests draw with those cells and compare the
 * canvas with values computed from the coded sheets. ClearFrame has to come before drawing, since
 * it sizes the canvas and fills it with the background that the expectations start from. The clip
 * rectangle acts at two moments: set before ClearFrame it shrinks the canvas to that part, set
 * afterwards it only limits what later calls may change.
 */
#include <gtest/gtest.h>

#include "render/TileDrawing.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

// A cell is counted in whole faces of 54 x 68 pixels on a sheet 9 columns wide and 5 rows high.
// Honours share rows: S takes columns 0 to 3 of row 3 and W starts at column 4, so W2 lies at
// column 5. An unreadable code falls back to column 0, row 0, the same cell as R1.
TEST(FaceCell, FindsEachSuitsRowAndColumn) {
    struct Case {
        const char* code;
        int column, row;
    };
    // The first element names Case because the type of the braced list is deduced from it; the
    // bare braces after it cannot supply one.
    for (const Case c : {Case{"R1", 0, 0}, {"R9", 8, 0}, {"V1", 0, 1}, {"V5", 4, 1}, {"A9", 8, 2},
                         {"S1", 0, 3}, {"S4", 3, 3}, {"W1", 4, 3}, {"W4", 7, 3}, {"F1", 0, 4},
                         {"F4", 3, 4}, {"D1", 4, 4}, {"D3", 6, 4},
                         // lower case reads as upper case
                         {"a5", 4, 2}, {"w2", 5, 3}, {"d3", 6, 4},
                         // no suit, no rank, or a rank the suit does not have
                         {"X5", 0, 0}, {"B2", 0, 0}, {"", 0, 0}, {"A", 0, 0}, {"Ax", 0, 0},
                         {"R0", 0, 0}, {"W5", 0, 0}, {"D4", 0, 0}, {"S9", 0, 0}}) {
        const FaceCellPos cell = FaceCell(c.code);
        EXPECT_EQ(cell.column, c.column) << c.code;
        EXPECT_EQ(cell.row, c.row) << c.code;
    }
}

// The three digit suits share cells 0 to 8, rank less one. The honours follow without gaps: S from
// 9, W from 13, F from 17, D from 21, so D3 is 21 + 2 = 23, the last of the 24 cells. A code that
// cannot be read gives cell 0.
TEST(LabelCell, SharesDigitsAndGivesEachHonourItsLetterCell) {
    struct Case {
        const char* code;
        int cell;
    };
    for (const Case c : {Case{"R1", 0}, {"V1", 0}, {"A9", 8}, {"V7", 6}, {"S1", 9}, {"S4", 12},
                         {"W1", 13}, {"W2", 14}, {"W4", 16}, {"F1", 17}, {"F4", 20}, {"D1", 21},
                         {"D3", 23}, {"w2", 14}, {"d3", 23}, {"a9", 8}, {"Q3", 0}, {"", 0},
                         {"D0", 0}, {"F5", 0}}) {
        EXPECT_EQ(LabelCell(c.code), c.cell) << c.code;
    }
}

// Fixture: the sheets and a back buffer that holds the background.
class TileDrawing : public ::testing::Test {
protected:
    // Runs before each test body on a newly built fixture, so no test sees pixels or a clip left
    // by another.
    void SetUp() override { ClearFrame(s, kField); }
    uint32_t Background(int x, int y) const { return Coded(kBackgroundTag, x, y); }
    // The position is that of the face. The trailing sizes are face height and width, body height
    // and width, then the 10 pixels by which the body reaches out to the left of the face.
    void Draw(int left, int top, int layer, const TileCode& code, bool labels) {
        DrawTile(s, labels, left, top, layer, code, 68, 54, 78, 64, 10);
    }
    Sprites s = TestSprites();
};

TEST_F(TileDrawing, ClearFrameCopiesTheBackgroundOntoThePlayField) {
    EXPECT_EQ(s.canvas.width, kField.width);
    EXPECT_EQ(s.canvas.height, kField.height);
    EXPECT_EQ(s.canvas.pixels, s.picWissen.pixels);
    // Dirties the canvas, so that the second comparison fails if ClearFrame leaves old pixels
    // standing.
    Draw(100, 100, 1, "A1", true);
    ClearFrame(s, kField);
    EXPECT_EQ(s.canvas.pixels, s.picWissen.pixels);
}

TEST_F(TileDrawing, FaceComesFromTheCodesCellAndBodyFromTheLayersPicture) {
    struct Case {
        const char* code;
        int layer, faceX, faceY, bodyX;
    };
    // The offsets are cell times face size, and the body picture moves 64 pixels per layer. V4 is
    // column 3, row 1, hence 162 and 68; D2 on layer 3 gives 5 * 54 = 270, 4 * 68 = 272 and a body
    // at 2 * 64 = 128.
    for (const Case c : {Case{"V4", 1, 162, 68, 0}, {"D2", 3, 270, 272, 128}, {"R9", 5, 432, 0, 256},
                         {"s2", 2, 54, 204, 64}}) {
        // The cases draw at the same place, so without this the corners outside the outline could
        // still hold the previous tile.
        ClearFrame(s, kField);
        const int left = 300, top = 200;
        Draw(left, top, c.layer, c.code, false);
        for (int j = 0; j < 78; ++j) {
            for (int i = 0; i < 64; ++i) {
                const int px = left - 10 + i, py = top + j;
                uint32_t expected = Background(px, py);
                // The face is tested first because it lies over the body, which shows only in the
                // left strip and the bottom strip.
                if (i >= 10 && j < 68) expected = Coded(kFaceTag, c.faceX + i - 10, c.faceY + j);
                else if (InsideBody(i, j)) expected = Coded(kBodyTag, c.bodyX + i, j);
                ASSERT_EQ(s.canvas.at(px, py), expected) << c.code << " at body pixel " << i << "," << j;
            }
        }
    }
}

TEST_F(TileDrawing, ChangesNoPixelOutsideTheTilesWholePicture) {
    struct Case {
        int left, top, layer;
        const char* code;
        bool labels;
    };
    // The last case puts the body's left edge exactly on column 0 and uses a code with no known
    // suit, which must keep to the same bounds.
    for (const Case c : {Case{27, 14, 1, "A5", true}, {290, 130, 3, "W2", true}, {500, 300, 5, "d3", false},
                         {10, 0, 2, "Z9", true}}) {
        ClearFrame(s, kField);
        Draw(c.left, c.top, c.layer, c.code, c.labels);
        for (int y = 0; y < kField.height; ++y) {
            for (int x = 0; x < kField.width; ++x) {
                // The body is 64 x 78 and starts 10 left of the face, so its last column is left +
                // 53 and its last row top + 77.
                const bool inside = x >= c.left - 10 && x <= c.left + 53 && y >= c.top && y <= c.top + 77;
                if (!inside) {
                    ASSERT_EQ(s.canvas.at(x, y), Background(x, y)) << c.code << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(TileDrawing, LabelIsTheCodesCellAndedOverTheFace) {
    struct Case {
        const char* code;
        int labelX;  // 21i + 1
    };
    // W2 is label cell 14, so its pixels start at 21 * 14 + 1 = 295. K7 has no known suit and
    // takes cell 0, at x 1.
    for (const Case c : {Case{"W2", 295}, {"D3", 484}, {"w2", 295}, {"A1", 1}, {"a9", 169}, {"F4", 421},
                         {"K7", 1}}) {
        ClearFrame(s, kField);
        const int left = 200, top = 100;
        Draw(left, top, 1, c.code, true);
        const FaceCellPos cell = FaceCell(c.code);
        for (int j = 0; j < 68; ++j) {
            for (int i = 0; i < 54; ++i) {
                const uint32_t face = Coded(kFaceTag, 54 * cell.column + i, 68 * cell.row + j);
                // The label covers 20 x 8 pixels, set 2 in from the face's top-left corner. Its
                // rows start at 1 on the label sheet, which is why the source row is 1 + j - 2.
                const bool onLabel = i >= 2 && i < 22 && j >= 2 && j < 10;
                const uint32_t expected = onLabel ? face & Coded(kLabelTag, c.labelX + i - 2, 1 + j - 2) : face;
                ASSERT_EQ(s.canvas.at(left + i, top + j), expected) << c.code << " at face pixel " << i << "," << j;
            }
        }
    }
}

TEST_F(TileDrawing, NoLabelWhenLabelsAreOffAndNeverOnABack) {
    Draw(200, 100, 1, "W2", false);
    DrawTileBack(s, 400, 100, 2, 68, 54, 78, 64, 10);
    for (int j = 0; j < 68; ++j) {
        for (int i = 0; i < 54; ++i) {
            ASSERT_EQ(s.canvas.at(200 + i, 100 + j), Coded(kFaceTag, 270 + i, 204 + j));
            ASSERT_EQ(s.canvas.at(400 + i, 100 + j), Coded(kBackTag, i, j));
        }
    }
}

// Layer 4 takes the body picture at 3 * 64 = 192. The last two points are the opposite corners of
// the 64 x 78 rectangle, which lie outside the outline and must keep the background.
TEST_F(TileDrawing, BackHasTheLayersBodyAroundThePlainFace) {
    DrawTileBack(s, 400, 100, 4, 68, 54, 78, 64, 10);
    EXPECT_EQ(s.canvas.at(390, 150), Coded(kBodyTag, 192, 50));       // left strip
    EXPECT_EQ(s.canvas.at(420, 170), Coded(kBodyTag, 192 + 30, 70));  // bottom strip
    EXPECT_EQ(s.canvas.at(390, 100), Background(390, 100));           // outside the outline
    EXPECT_EQ(s.canvas.at(453, 177), Background(453, 177));
}

TEST_F(TileDrawing, DrawTileLabelTakesTheSuitInEitherCase) {
    DrawTileLabel(s, 50, 60, 'w', 2);
    EXPECT_EQ(s.canvas.at(50, 60), Background(50, 60) & Coded(kLabelTag, 295, 1));
    // The label's last pixel, 19 right and 7 down from its corner: 295 + 19 = 314 and 1 + 7 = 8.
    // The two checks after it look one pixel past the right and bottom edges.
    EXPECT_EQ(s.canvas.at(69, 67), Background(69, 67) & Coded(kLabelTag, 314, 8));
    EXPECT_EQ(s.canvas.at(70, 60), Background(70, 60));
    EXPECT_EQ(s.canvas.at(50, 68), Background(50, 68));
}

// Repeating is harmless because the tint is combined with AND: a second pass with the same bits
// clears nothing more.
TEST_F(TileDrawing, HighlightAndsTheTintOverTheFaceAndRepeatsToTheSamePixels) {
    Draw(200, 100, 2, "V3", true);
    const Surface before = s.canvas;
    DrawHighlight(s, 200, 100, 68, 54);
    const Surface once = s.canvas;
    DrawHighlight(s, 200, 100, 68, 54);
    DrawHighlight(s, 200, 100, 68, 54);
    EXPECT_EQ(s.canvas.pixels, once.pixels);
    for (int y = 0; y < kField.height; ++y) {
        for (int x = 0; x < kField.width; ++x) {
            const bool onFace = x >= 200 && x < 254 && y >= 100 && y < 168;
            const uint32_t expected = onFace ? before.at(x, y) & Coded(kTintTag, x - 200, y - 100) : before.at(x, y);
            ASSERT_EQ(once.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(TileDrawing, TilesAtTheFieldsEdgeAreCutOff) {
    Draw(-20, 650, 1, "A1", true);
    Draw(960, -30, 5, "D1", true);
    // Column 980 is the field's last, 20 into the face, and row 0 is 30 down it. D1 is column 4,
    // row 4, which gives the offsets below.
    EXPECT_EQ(s.canvas.at(0, 650), Coded(kFaceTag, 20, 136));
    EXPECT_EQ(s.canvas.at(980, 0), Coded(kFaceTag, 54 * 4 + 20, 68 * 4 + 30));
}

TEST_F(TileDrawing, PresentFrameMovesTheVersionOnAndTellsWhatChanged) {
    Draw(200, 100, 1, "A1", true);
    // Both are copied before the call, since PresentFrame raises the version in place; the pixels
    // must come through unchanged.
    const std::vector<uint32_t> composed = s.canvas.pixels;
    const uint64_t version = s.fieldVersion;
    PresentFrame(s, {FieldRect{190, 100, 64, 78}});
    EXPECT_EQ(s.canvas.pixels, composed);
    EXPECT_EQ(s.fieldVersion, version + 1);
    ASSERT_EQ(s.fieldChanged.size(), 1u);
    EXPECT_EQ(s.fieldChanged[0], (FieldRect{190, 100, 64, 78}));
}

// Every primitive draws only inside the clip rectangle: the painter redraws part of a frame so.
TEST_F(TileDrawing, NothingIsDrawnOutsideTheClip) {
    // Set after SetUp has cleared the frame, so the canvas still spans the whole field and can be
    // read in field coordinates.
    s.clip = FieldRect{210, 120, 20, 30};
    Draw(200, 100, 1, "A1", true);
    DrawHighlight(s, 200, 100, 68, 54);
    Sprites whole = TestSprites();
    ClearFrame(whole, kField);
    DrawTile(whole, true, 200, 100, 1, "A1", 68, 54, 78, 64, 10);
    DrawHighlight(whole, 200, 100, 68, 54);
    for (int y = 90; y < 190; ++y) {
        for (int x = 180; x < 270; ++x) {
            const bool inside = x >= 210 && x < 230 && y >= 120 && y < 150;
            const uint32_t expected = inside ? whole.canvas.at(x, y) : Background(x, y);
            ASSERT_EQ(s.canvas.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(TileDrawingSizes, AFieldOfTheWrongSizeIsMadeFieldSize) {
    Sprites s = TestSprites();
    // Wrong in both directions, too wide and too low, so neither dimension can be kept.
    s.canvas = Surface(2000, 10);
    ClearFrame(s, kField);
    EXPECT_EQ(s.canvas.pixels, s.picWissen.pixels);
    // A negative width counts as an empty field: the canvas ends with width 0 and no pixels.
    ClearFrame(s, {-5, 10});
    EXPECT_EQ(s.canvas.width, 0);
    EXPECT_TRUE(s.canvas.pixels.empty());
}

// A part of a frame is drawn on a canvas of that part alone, cut to the field: the primitives
// put each pixel where the whole field's canvas has it, less the part's corner.
TEST(TileDrawingSizes, APartIsDrawnOnACanvasOfThePart) {
    Sprites whole = TestSprites();
    ClearFrame(whole, kField);
    DrawTile(whole, true, 950, 600, 2, "S3", 68, 54, 78, 64, 10);
    DrawKeyMark(whole, 950, 600, 68, 54);
    Sprites s = TestSprites();
    // Must be set before ClearFrame, which takes the canvas size from it. Of the 100 x 100 asked
    // for, 981 - 930 = 51 columns and 677 - 590 = 87 rows lie on the field.
    s.clip = FieldRect{930, 590, 100, 100};  // reaches past the field's right and bottom edges
    ClearFrame(s, kField);
    DrawTile(s, true, 950, 600, 2, "S3", 68, 54, 78, 64, 10);
    DrawKeyMark(s, 950, 600, 68, 54);
    EXPECT_EQ(s.canvasAt, (FieldRect{930, 590, kField.width - 930, kField.height - 590}));
    ASSERT_EQ(s.canvas.width, kField.width - 930);
    ASSERT_EQ(s.canvas.height, kField.height - 590);
    for (int y = 0; y < s.canvas.height; ++y)
        for (int x = 0; x < s.canvas.width; ++x)
            ASSERT_EQ(s.canvas.at(x, y), whole.canvas.at(930 + x, 590 + y)) << x << "," << y;
}

}  // namespace
}  // namespace kw
