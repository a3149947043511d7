#include <gtest/gtest.h>

#include "render/BoardPainter.h"
#include "render/ClickTargets.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

int TargetOf(const std::vector<ClickTarget>& targets, const std::string& tag) {
    for (std::size_t i = 1; i < targets.size(); ++i)
        if (targets[i].tag == tag) return static_cast<int>(i);
    return 0;
}

TEST(TileTag, WritesTwoDigitColumnAndRowAndOneDigitLayer) {
    struct Case {
        int x, y, layer;
        const char* tag;
    };
    for (const Case c : {Case{5, 3, 1, "(05,03,1)"}, {33, 19, 5, "(33,19,5)"}, {10, 1, 6, "(10,01,6)"}}) {
        EXPECT_EQ(TileTag(c.x, c.y, c.layer), c.tag);
    }
}

TEST(ParseTag, ReadsATileTagAndRefusesAnyOtherText) {
    int16_t x = -1, y = -1, layer = -1;
    ASSERT_TRUE(ParseTag("(05,03,1)", x, y, layer));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(layer, 1);
    ASSERT_TRUE(ParseTag("(33,19,6)", x, y, layer));
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 19);
    EXPECT_EQ(layer, 6);
    for (const char* bad : {"", "(5,3,1)", "(05,03,1", "05,03,1)", "(05;03,1)", "(0a,03,1)", "(05,03,x)",
                            "(05,03,12)", "[05,03,1]", "(05,03,1) "}) {
        int16_t bx = 7, by = 8, bl = 9;
        EXPECT_FALSE(ParseTag(bad, bx, by, bl)) << '"' << bad << '"';
        EXPECT_EQ(bx, 7) << bad;
        EXPECT_EQ(by, 8) << bad;
        EXPECT_EQ(bl, 9) << bad;
    }
}

TEST(CreateClickTargets, LaysOneTargetOverEachTilesWholePictureInPaintOrder) {
    Board board = EmptyBoard();
    PlaceTile(board, 5, 3, 1, "A1");
    PlaceTile(board, 7, 3, 1, "A2");
    PlaceTile(board, 10, 5, 3, "A3");
    board.CellGrid.at(2, 2, 6) = 1;  // the sixth layer is looked at too
    std::vector<ClickTarget> targets{ClickTarget{}};
    CreateClickTargets(board.CellGrid, targets);
    ASSERT_EQ(targets.size(), 5u);
    const struct {
        const char* tag;
        int left, top;
    } expected[] = {{"(07,03,1)", 179, 82}, {"(05,03,1)", 125, 82}, {"(10,05,3)", 280, 130}, {"(02,02,6)", 94, -2}};
    for (std::size_t i = 1; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].tag, expected[i - 1].tag) << i;
        EXPECT_EQ(targets[i].left, expected[i - 1].left) << i;
        EXPECT_EQ(targets[i].top, expected[i - 1].top) << i;
        EXPECT_EQ(targets[i].width, 64) << i;
        EXPECT_EQ(targets[i].height, 78) << i;
        EXPECT_TRUE(targets[i].visible) << i;
    }
    EXPECT_FALSE(targets[0].visible);
}

TEST(CreateClickTargets, UnloadsTheOldTargetsAndCopiesTheTemplate) {
    ClickTarget templ;
    templ.width = 64;
    templ.height = 78;
    templ.tag = "template";
    std::vector<ClickTarget> targets(10, ClickTarget{1, 2, 3, 4, "(01,01,1)", true});
    targets[0] = templ;
    const Board board = FullFlatBoard();
    CreateClickTargets(board.CellGrid, targets);
    ASSERT_EQ(targets.size(), 145u);
    EXPECT_EQ(targets[0].tag, "template");
    EXPECT_FALSE(targets[0].visible);
    for (std::size_t i = 1; i < targets.size(); ++i) {
        ASSERT_NE(targets[i].tag, "template") << i;
        ASSERT_TRUE(targets[i].visible) << i;
    }
    // The first tile painted is the top-right one.
    EXPECT_EQ(targets[1].tag, "(31,01,1)");
    EXPECT_EQ(targets[144].tag, "(01,17,1)");

    std::vector<ClickTarget> none;
    CreateClickTargets(EmptyBoard().CellGrid, none);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0].visible);
}

// Fixture: two tiles side by side and one on top of the left one.
class HitTesting : public ::testing::Test {
protected:
    void SetUp() override {
        PlaceTile(board, 10, 5, 1, "A1");
        PlaceTile(board, 12, 5, 1, "A2");
        PlaceTile(board, 16, 9, 1, "A3");
        PlaceTile(board, 16, 9, 2, "A4");
        CreateClickTargets(board.CellGrid, targets);
    }
    int At(int x, int y) const { return HitTest(targets, x, y); }
    Board board = EmptyBoard();
    std::vector<ClickTarget> targets{ClickTarget{}};
};

TEST_F(HitTesting, TheLeftTileWinsTheStripItsFaceCovers) {
    const int left = TargetOf(targets, "(10,05,1)"), right = TargetOf(targets, "(12,05,1)");
    // The right tile's picture starts at x = 314; the left tile's ends at 323.
    for (const int x : {314, 318, 323}) EXPECT_EQ(At(x, 160), left) << x;
    EXPECT_EQ(At(324, 160), right);
    EXPECT_EQ(At(313, 160), left);
    EXPECT_EQ(At(377, 227), right);
    EXPECT_EQ(At(378, 160), 0);
    EXPECT_EQ(At(320, 228), 0);
    EXPECT_EQ(At(260, 150), left);
    EXPECT_EQ(At(259, 150), 0);
    EXPECT_EQ(At(300, 149), 0);
}

TEST_F(HitTesting, TheUpperLayerWinsAndAHiddenTargetGivesWayToTheOneBelow) {
    const int lower = TargetOf(targets, "(16,09,1)"), upper = TargetOf(targets, "(16,09,2)");
    ASSERT_GT(upper, lower);
    const FacePos face = FacePosition(16, 9, 1);
    EXPECT_EQ(At(face.left + 20, face.top + 20), upper);
    EXPECT_EQ(At(face.left - 5, face.top + 75), lower);  // the lower tile's own corner
    targets[static_cast<std::size_t>(upper)].visible = false;
    EXPECT_EQ(At(face.left + 20, face.top + 20), lower);
    targets[static_cast<std::size_t>(lower)].visible = false;
    EXPECT_EQ(At(face.left + 20, face.top + 20), 0);
}

TEST(HitTest, NeverAnswersTheTemplate) {
    std::vector<ClickTarget> targets{ClickTarget{0, 0, 64, 78, "", true}};
    EXPECT_EQ(HitTest(targets, 10, 10), 0);
    EXPECT_EQ(HitTest({}, 10, 10), 0);
}

}  // namespace
}  // namespace kw
