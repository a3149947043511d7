#include <gtest/gtest.h>

#include <cmath>

#include "forms/MainWindow.h"
#include "render/BoardPainter.h"
#include "render/ClickTargets.h"
#include "render/ClientScale.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

// A window of the scaled client with spare room on one side.
struct ViewCase {
    double scale;
    int spareWidth, spareHeight;  // the window is the scaled client plus these
};

const ViewCase kViews[] = {
    {0.75, 0, 0},   {0.75, 301, 0}, {0.75, 0, 177}, {1.0, 0, 0},    {1.0, 250, 0},
    {1.0, 0, 90},   {1.5, 0, 0},    {1.5, 417, 0},  {1.5, 0, 263},  {2.0, 0, 0},
    {2.0, 600, 0},  {2.0, 0, 333},  {2.37, 0, 0},   {2.37, 129, 0}, {2.37, 0, 401},
};

ClientView ViewOf(const ViewCase& c, int& width, int& height) {
    width = static_cast<int>(std::ceil(kClientWidth * c.scale)) + c.spareWidth;
    height = static_cast<int>(std::ceil(kClientHeight * c.scale)) + c.spareHeight;
    return FitClient(width, height);
}

std::string Describe(const ViewCase& c) {
    return "scale " + std::to_string(c.scale) + " spare " + std::to_string(c.spareWidth) + " x " +
           std::to_string(c.spareHeight);
}

// The window pixel that shows the client point (x, y).
PixelPoint WindowPixelOf(const ClientView& view, double x, double y) {
    return {view.left + static_cast<int>(std::floor((x + 0.5) * view.scale)),
            view.top + static_cast<int>(std::floor((y + 0.5) * view.scale))};
}

TEST(FitClient, TakesTheLargestScaleThatFitsAndCentresTheClient) {
    for (const ViewCase& c : kViews) {
        int width = 0, height = 0;
        const ClientView view = ViewOf(c, width, height);
        SCOPED_TRACE(Describe(c));
        EXPECT_NEAR(view.scale, c.scale, 0.0021);
        EXPECT_LE(view.width, width);
        EXPECT_LE(view.height, height);
        EXPECT_EQ(view.width, std::lround(kClientWidth * view.scale));
        EXPECT_EQ(view.height, std::lround(kClientHeight * view.scale));
        // The spare room is split evenly: no band on one side only.
        EXPECT_LE(std::abs((width - view.width - view.left) - view.left), 1);
        EXPECT_LE(std::abs((height - view.height - view.top) - view.top), 1);
        if (c.spareWidth > 0) {
            EXPECT_GE(view.left, c.spareWidth / 2 - 1);
        }
        if (c.spareHeight > 0) {
            EXPECT_GE(view.top, c.spareHeight / 2 - 1);
        }
    }
}

TEST(FitClient, StaysWithinItsLimits) {
    EXPECT_DOUBLE_EQ(FitClient(100, 80).scale, kMinScale);
    EXPECT_DOUBLE_EQ(FitClient(100000, 80000).scale, kMaxScale);
    const ClientView plain = FitClient(kClientWidth, kClientHeight);
    EXPECT_DOUBLE_EQ(plain.scale, 1.0);
    EXPECT_EQ(plain.left, 0);
    EXPECT_EQ(plain.top, 0);
}

TEST(WindowToField, AtScaleOneEveryPixelIsItsOwnFieldPixel) {
    const ClientView view = FitClient(kClientWidth, kClientHeight);
    for (const PixelPoint p : {PixelPoint{0, 0}, {980, 676}, {27, 14}, {500, 300}}) {
        EXPECT_EQ(WindowToField(view, p.x, p.y), p);
    }
    EXPECT_FALSE(WindowToField(view, 981, 10));  // the frame line right of the field
    EXPECT_FALSE(WindowToField(view, 10, 677));  // the status bar
}

TEST(WindowToField, TheCentreOfEveryFaceSelectsItsTileAtEveryScale) {
    Board board = FullFlatBoard();
    PlaceTile(board, 6, 6, 2, "W1");  // tiles above the floor, where their faces stand
    PlaceTile(board, 20, 8, 3, "D2");
    std::vector<ClickTarget> targets{ClickTarget{}};
    CreateClickTargets(board.CellGrid, targets);
    for (const ViewCase& c : kViews) {
        int width = 0, height = 0;
        const ClientView view = ViewOf(c, width, height);
        SCOPED_TRACE(Describe(c));
        for (std::size_t i = 1; i < targets.size(); ++i) {
            int16_t x = 0, y = 0, layer = 0;
            ASSERT_TRUE(ParseTag(targets[i].tag, x, y, layer));
            const FacePos face = FacePosition(x, y, layer);
            const double cx = face.left + 27, cy = face.top + 34;
            // Upper tiles cover the centre of the faces under them: those are not asked.
            if (HitTest(targets, static_cast<int>(cx), static_cast<int>(cy)) != static_cast<int>(i)) continue;
            const PixelPoint at = WindowPixelOf(view, cx, cy);
            const auto field = WindowToField(view, at.x, at.y);
            ASSERT_TRUE(field) << targets[i].tag;
            EXPECT_EQ(HitTest(targets, field->x, field->y), static_cast<int>(i)) << targets[i].tag;
        }
    }
}

TEST(WindowToField, TheSpareRoomAndTheStatusBarHitNothing) {
    for (const ViewCase& c : kViews) {
        int width = 0, height = 0;
        const ClientView view = ViewOf(c, width, height);
        SCOPED_TRACE(Describe(c));
        const int middleX = view.left + view.width / 3, middleY = view.top + view.height / 3;
        if (view.left > 0) {
            EXPECT_FALSE(WindowToClient(view, view.left - 1, middleY));
            EXPECT_FALSE(WindowToClient(view, 0, middleY));
            EXPECT_FALSE(WindowToClient(view, view.left + view.width, middleY));
            EXPECT_FALSE(WindowToClient(view, width - 1, middleY));
        }
        if (view.top > 0) {
            EXPECT_FALSE(WindowToClient(view, middleX, view.top - 1));
            EXPECT_FALSE(WindowToClient(view, middleX, 0));
            EXPECT_FALSE(WindowToClient(view, middleX, view.top + view.height));
            EXPECT_FALSE(WindowToClient(view, middleX, height - 1));
        }
        // The first and last client pixels are the client's corners.
        EXPECT_EQ(WindowToClient(view, view.left, view.top), (PixelPoint{0, 0}));
        EXPECT_EQ(WindowToClient(view, view.left + view.width - 1, view.top + view.height - 1),
                  (PixelPoint{kClientWidth - 1, kClientHeight - 1}));
        // Under the field the status bar is client, not field.
        const PixelPoint status = WindowPixelOf(view, 400, 700);
        EXPECT_TRUE(WindowToClient(view, status.x, status.y));
        EXPECT_FALSE(WindowToField(view, status.x, status.y));
    }
}

TEST(ClientToWindow, HoldsEveryWindowPixelThatShowsThePicture) {
    const PixelRect rects[] = {{0, 0, kFieldWidth, kFieldHeight}, {125, 82, 64, 78}, {17, 3, 1, 1}, {970, 660, 11, 17}};
    for (const ViewCase& c : kViews) {
        int width = 0, height = 0;
        const ClientView view = ViewOf(c, width, height);
        SCOPED_TRACE(Describe(c));
        for (const PixelRect& r : rects) {
            const PixelRect w = ClientToWindow(view, r);
            // Every window pixel that touches the client rectangle lies inside.
            for (int y = w.top - 2; y < w.top + w.height + 2; ++y)
                for (int x = w.left - 2; x < w.left + w.width + 2; ++x) {
                    const double x0 = (x - view.left) / view.scale, x1 = (x + 1 - view.left) / view.scale;
                    const double y0 = (y - view.top) / view.scale, y1 = (y + 1 - view.top) / view.scale;
                    const bool touches = x1 > r.left && x0 < r.left + r.width && y1 > r.top && y0 < r.top + r.height;
                    const bool inside = x >= w.left && x < w.left + w.width && y >= w.top && y < w.top + w.height;
                    if (touches) {
                        ASSERT_TRUE(inside) << x << "," << y;
                    }
                }
            EXPECT_LE(w.width, std::ceil(r.width * view.scale) + 1);
        }
    }
}

TEST(ScaleRect, KeepsTouchingRectanglesTouchingAndIsThePlainRectangleAtOne) {
    const PixelRect left{0, 680, 41, 41}, right{41, 680, 41, 41};
    for (const double scale : {0.75, 1.0, 1.5, 2.0, 2.37}) {
        const PixelRect a = ScaleRect(scale, left), b = ScaleRect(scale, right);
        EXPECT_EQ(a.left + a.width, b.left) << scale;
        EXPECT_EQ(a.top, b.top) << scale;
    }
    EXPECT_EQ(ScaleRect(1.0, right), right);
}

TEST(StartScale, FitsTheAvailableAreaOfEachScreen) {
    struct Case {
        int width, height;  // the available area
        double scale;
    };
    // A window adding 2 x 4 pixels of frame and 50 of title and menu bar.
    for (const Case c : {Case{1024, 768 - 30, 0.936}, {1366, 768 - 30, 0.936}, {1280, 1024, 1.249},
                         {1100, 800, 1.0}, {1920, 1080 - 40, 1.350}, {3840, 2160 - 48, 2.819},
                         {7680, 4320, 3.0}, {400, 300, 0.5}}) {
        const double scale = StartScale(c.width, c.height, 8, 54);
        EXPECT_NEAR(scale, c.scale, 0.0015) << c.width << " x " << c.height;
        if (scale > kMinScale) {
            EXPECT_LE(std::lround(kClientWidth * scale) + 8, c.width);
            EXPECT_LE(std::lround(kClientHeight * scale) + 54, c.height);
        }
    }
}

TEST(FitScale, TheWantedScaleOrTheLargestThatFits) {
    struct Case {
        double wanted;
        int roomWidth, roomHeight;  // for a window of 981 x 789 at scale 1
        double scale;
    };
    for (const Case c : {Case{1.0, 1024, 768, 0.973}, {1.0, 1060, 840, 1.0}, {1.24, 1280, 1024, 1.24},
                         {1.38, 1920, 1080, 1.368}, {2.83, 3840, 2160, 2.737}, {2.0, 7680, 4320, 2.0},
                         {1.3, 1030, 820, 1.0}, {1.0, 300, 200, kMinScale}}) {
        const double scale = FitScale(c.wanted, 981, 789, c.roomWidth, c.roomHeight);
        EXPECT_NEAR(scale, c.scale, 0.0005) << c.wanted << " in " << c.roomWidth << " x " << c.roomHeight;
        if (scale > kMinScale) {
            EXPECT_LE(std::lround(981 * scale), c.roomWidth);
            EXPECT_LE(std::lround(789 * scale), c.roomHeight);
        }
    }
}

TEST(ArtScaleFor, TheFineArtFromOneAndAHalf) {
    EXPECT_EQ(ArtScaleFor(1.0), 1);
    EXPECT_EQ(ArtScaleFor(1.49), 1);
    EXPECT_EQ(ArtScaleFor(1.5), 2);
    EXPECT_EQ(ArtScaleFor(2.0), 2);
    EXPECT_EQ(ArtScaleFor(4.0), 2);
}

}  // namespace
}  // namespace kw
