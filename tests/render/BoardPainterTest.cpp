#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "render/BoardPainter.h"
#include "render/TileDrawing.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

TEST(FacePosition, PutsCellsOf27By34AndShiftsEachLayerRightAndUp) {
    struct Case {
        int x, y, layer, left, top;
    };
    // The rows all follow left = 27x + 10(layer - 1) and top = 34y - 20 - 10(layer - 1). For (17,
    // 9, 5) that is 459 + 40 = 499 and 286 - 40 = 246.
    for (const Case c : {Case{1, 1, 1, 27, 14}, {10, 5, 3, 290, 130}, {33, 19, 1, 891, 626},
                         {17, 9, 5, 499, 246}, {10, 5, 2, 280, 140}}) {
        const FacePos p = FacePosition(c.x, c.y, c.layer);
        EXPECT_EQ(p.left, c.left) << c.x << "," << c.y << "," << c.layer;
        EXPECT_EQ(p.top, c.top) << c.x << "," << c.y << "," << c.layer;
    }
}

TEST(PaintOrder, WalksTheDiagonalsFromTopRightToBottomLeft) {
    const auto& order = PaintOrder();
    // Cells of one diagonal share x - y. The walk starts at 32 with (33, 1) and goes down to -18
    // with (1, 19); within a diagonal x and y both rise, as in (31, 1), (32, 2), (33, 3).
    const std::pair<int, int> first[] = {{33, 1}, {32, 1}, {33, 2}, {31, 1}, {32, 2}, {33, 3}};
    const std::pair<int, int> last[] = {{2, 18}, {3, 19}, {1, 18}, {2, 19}, {1, 19}};
    for (std::size_t i = 0; i < std::size(first); ++i) {
        EXPECT_EQ(order[i].x, first[i].first) << "cell " << i;
        EXPECT_EQ(order[i].y, first[i].second) << "cell " << i;
    }
    for (std::size_t i = 0; i < std::size(last); ++i) {
        const Cell c = order[order.size() - std::size(last) + i];
        EXPECT_EQ(c.x, last[i].first) << "from the end " << i;
        EXPECT_EQ(c.y, last[i].second) << "from the end " << i;
    }
}

TEST(PaintOrder, VisitsEveryInnerCellOnceAfterItsRightAndUpperNeighbours) {
    const auto& order = PaintOrder();
    // Holds each cell's place in the order, at index x + 35y, with -1 for a cell not visited yet.
    // The range checks in the loop come before the indexing because they keep it inside the array.
    std::array<int, 35 * 21> rank{};
    rank.fill(-1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Cell c = order[i];
        ASSERT_GE(c.x, 1);
        ASSERT_LE(c.x, 33);
        ASSERT_GE(c.y, 1);
        ASSERT_LE(c.y, 19);
        ASSERT_EQ(rank[c.x + 35 * c.y], -1) << "twice: " << int(c.x) << "," << int(c.y);
        rank[c.x + 35 * c.y] = static_cast<int>(i);
    }
    for (int y = 1; y <= 19; ++y) {
        for (int x = 1; x <= 33; ++x) {
            // A cell left out keeps -1, which is greater than no rank, so its comparisons fail.
            // The four cells without a neighbour to compare, x 32 and 33 in rows 1 and 2, are
            // named in the test above.
            const int here = rank[x + 35 * y];
            // Neighbouring tiles stand two cells apart, since a face of 54 by 68 pixels spans two
            // cells of 27 by 34. The right and upper ones must be painted first, because a tile's
            // face has to cover the side strip of the tile to its right and the bottom strip of
            // the tile above it.
            if (x + 2 <= 33) {
                EXPECT_LT(rank[x + 2 + 35 * y], here) << x << "," << y;
            }
            if (y - 2 >= 1) {
                EXPECT_LT(rank[x + 35 * (y - 2)], here) << x << "," << y;
            }
            if (x + 2 <= 33 && y - 2 >= 1) {
                EXPECT_LT(rank[x + 2 + 35 * (y - 2)], here) << x << "," << y;
            }
        }
    }
}

TEST(ClockText, ShowsHoursMinutesAndSecondsWithoutWrapping) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours run on past 23 and past two digits: 400000 seconds are 111 hours (399600) and 400
    // seconds, or 6 minutes 40. A negative count shows as zero.
    for (const Case c : {Case{0, "00:00:00"}, {59, "00:00:59"}, {125, "00:02:05"}, {3600, "01:00:00"},
                         {32767, "09:06:07"}, {40000, "11:06:40"}, {86399, "23:59:59"},
                         {86400, "24:00:00"}, {400000, "111:06:40"}, {-5, "00:00:00"}}) {
        EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
    }
}

// Fixture: the sheets, an empty board and the painter's inputs.
class Painter : public ::testing::Test {
protected:
    // A frame, and the whole field as the window then shows it.
    void Paint(int32_t seconds = 0) {
        // PaintBoard reports through moves and labels as well as painting. The shown surface is a
        // snapshot, so a test that changes the board, a mark or a setting must call Paint again
        // before it looks at pixels.
        PaintBoard(s, board, play, settings, seconds, moves, labels);
        shown = ComposeField(s);
    }
    // Offsets count from the face's top left corner. Negative i reaches the body strip left of the
    // face, and j from 68 on the strip below it.
    uint32_t Shown(FacePos p, int i, int j) const { return shown.at(p.left + i, p.top + j); }
    // The face pixel (i, j) of a code's cell, as the sheet holds it.
    static uint32_t Face(const TileCode& code, int i, int j) {
        // Faces lie edge to edge in their sheet, 54 by 68 pixels each, so the cell's column and
        // row give the corner directly.
        const FaceCellPos c = FaceCell(code);
        return Coded(kFaceTag, 54 * c.column + i, 68 * c.row + j);
    }

    Sprites s = TestSprites();
    Board board = EmptyBoard();
    PlayState play;
    Settings settings;
    // No real count is negative, so a frame that failed to set the move count would be noticed.
    int16_t moves = -7;
    StatusTexts labels;
    Surface shown;
};

TEST_F(Painter, EmptyBoardShowsTheBareBackground) {
    // A leftover entry, as from an earlier frame; it must be gone after painting, or free tiles
    // would pile up from frame to frame.
    play.FreeTiles.Append("A1", 1, 1, 1);
    Paint(125);
    EXPECT_EQ(shown.pixels, s.picWissen.pixels);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(play.FreeTiles.size(), 0);
    // The list counts from 1: an emptied list keeps one unused element at index 0, so its size is
    // 0 while the vector's is 1.
    EXPECT_EQ(play.FreeTiles.code.size(), 1u);
    EXPECT_EQ(labels.tiles, "0");
    EXPECT_EQ(labels.moves, "0");
    EXPECT_EQ(labels.time, "00:02:05");
}

TEST_F(Painter, LeftNeighboursFaceCoversTheRightTilesSideStrip) {
    // Two cells are 54 pixels, so the left face, starting at 270, ends exactly where the right one
    // begins at 324.
    PlaceTile(board, 10, 5, 1, "A1");
    PlaceTile(board, 12, 5, 1, "V2");
    Paint();
    const FacePos right = FacePosition(12, 5, 1);  // (324, 150)
    // The right tile's 10-pixel side strip, beside its face, shows the left tile's face.
    for (int j = 0; j < 68; ++j)
        for (int i = -10; i < 0; ++i) ASSERT_EQ(Shown(right, i, j), Face("A1", 54 + i, j)) << i << "," << j;
    // Below both faces the bodies: the right tile's body strip from x = 314 on, the
    // left tile's before it.
    EXPECT_EQ(shown.at(320, 220), Coded(kBodyTag, 6, 70));
    // A body starts 10 pixels left of its face, here at 260, so x = 300 is body column 40.
    EXPECT_EQ(shown.at(300, 220), Coded(kBodyTag, 40, 70));
    EXPECT_EQ(Shown(right, 0, 0), Face("V2", 0, 0));
}

TEST_F(Painter, UpperLayerSitsTenPixelsRightAndUpOverTheLowerTile) {
    PlaceTile(board, 10, 5, 1, "A1");
    PlaceTile(board, 10, 5, 2, "D3");
    Paint();
    const FacePos lower = FacePosition(10, 5, 1);  // (270, 150)
    const FacePos upper = FacePosition(10, 5, 2);  // (280, 140)
    EXPECT_EQ(upper.left - lower.left, 10);
    EXPECT_EQ(lower.top - upper.top, 10);
    // The upper face hides the lower face where they overlap.
    EXPECT_EQ(Shown(lower, 10, 0), Face("D3", 0, 10));
    // Lower (i, j) is upper (i - 10, j + 10), so (53, 57) lands on (43, 67), the last row of the
    // upper face.
    EXPECT_EQ(Shown(lower, 53, 57), Face("D3", 43, 67));
    // The upper body (layer 2) covers the lower face's left column and bottom rows...
    EXPECT_EQ(Shown(lower, 5, 30), Coded(kBodyTag, 64 + 5, 40));
    // ...and the lower tile's own left and bottom strips stay in view around it.
    EXPECT_EQ(Shown(lower, -5, 30), Coded(kBodyTag, 5, 30));
    EXPECT_EQ(Shown(lower, 20, 72), Coded(kBodyTag, 30, 72));
    // Nothing of the lower face stays in view: its left columns and bottom rows lie
    // under the upper body.
    EXPECT_EQ(Shown(lower, 2, 5), Coded(kBodyTag, 64 + 2, 15));
    // The shift of 10 and the body's 10-pixel side strip cancel out, so the lower face's column 30
    // is also column 30 of the upper body. Layer 2's body begins at column 64 of the sheet, right
    // after the 10 + 54 columns of layer 1's.
    EXPECT_EQ(Shown(lower, 30, 64), Coded(kBodyTag, 64 + 30, 74));
}

TEST_F(Painter, CollectsFreeTilesInPaintOrderCountsMovesAndSetsTheLabels) {
    PlaceTile(board, 10, 5, 1, "A1");
    PlaceTile(board, 12, 5, 1, "V2");
    PlaceTile(board, 14, 5, 1, "A1");
    PlaceTile(board, 20, 9, 1, "F1");
    PlaceTile(board, 20, 9, 2, "F3");
    Paint(32767);
    // V2 is shut in on both sides and F1 lies under F3, which leaves three. Layers come before
    // diagonals in the order: (20, 9, 2) has x - y = 11, ahead of the 9 and 5 of the two A1 tiles,
    // yet it is last because it lies on layer 2.
    ASSERT_EQ(play.FreeTiles.size(), 3);
    const struct {
        const char* code;
        int x, y, layer;
    } expected[] = {{"A1", 14, 5, 1}, {"A1", 10, 5, 1}, {"F3", 20, 9, 2}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(play.FreeTiles.code[i], expected[i - 1].code) << i;
        EXPECT_EQ(play.FreeTiles.x[i], expected[i - 1].x) << i;
        EXPECT_EQ(play.FreeTiles.y[i], expected[i - 1].y) << i;
        EXPECT_EQ(play.FreeTiles.layer[i], expected[i - 1].layer) << i;
    }
    // The two free A1 tiles make one pair; F3 has no free partner.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(labels.tiles, "5");
    EXPECT_EQ(labels.moves, "1");
    EXPECT_EQ(labels.time, "09:06:07");
}

TEST_F(Painter, CountsAFullBoard) {
    board = FullFlatBoard();
    Paint();
    EXPECT_EQ(labels.tiles, "144");
    EXPECT_EQ(play.FreeTiles.size(), 18);  // both ends of each of the nine rows
    // The count itself depends on the codes dealt to this board, so only the agreement between
    // label and count is checked.
    EXPECT_EQ(labels.moves, std::to_string(moves));
}

TEST_F(Painter, DrawsLabelsOnlyWhenTheSettingAsks) {
    PlaceTile(board, 10, 5, 1, "W2");
    const FacePos p = FacePosition(10, 5, 1);
    settings.ShowLabels = 0;
    Paint();
    EXPECT_EQ(Shown(p, 2, 2), Face("W2", 2, 2));
    settings.ShowLabels = -1;
    Paint();
    // The label is combined with the face by AND, so the face still shows through where the label
    // is white.
    EXPECT_EQ(Shown(p, 2, 2), Face("W2", 2, 2) & Coded(kLabelTag, 295, 1));
}

struct MarkCase {
    const char* what;
    bool selected, hovered, hinted;
    // At 0 (Geen) only the hover tint goes away; a selection or a hint is tinted all the same.
    int16_t selectionColour;
    bool marked;
};

TEST_F(Painter, MarksSelectionHoverAndHintWithOneTint) {
    const MarkCase cases[] = {
        {"nothing", false, false, false, 3, false},
        {"selection", true, false, false, 3, true},
        {"hover", false, true, false, 1, true},
        {"hint", false, false, true, 3, true},
        {"all three", true, true, true, 2, true},
        {"hover with colour Geen", false, true, false, 0, false},
        {"selection with colour Geen", true, false, false, 0, true},
        {"hint with colour Geen", false, false, true, 0, true},
    };
    PlaceTile(board, 20, 7, 3, "R4");
    PlaceTile(board, 4, 3, 1, "S1");
    const FacePos p = FacePosition(20, 7, 3);
    for (const MarkCase& c : cases) {
        // Starting from a fresh state keeps one case's marks out of the next.
        play = PlayState{};
        play.Selection.active = c.selected ? kTrue : kFalse;
        play.Selection.x = 20, play.Selection.y = 7, play.Selection.layer = 3;
        play.Hover = Hover{20, 7, 3, c.hovered ? kTrue : kFalse};
        // The tile under test is the second of the hinted pair and S1 the first, so both ends of a
        // hint are checked.
        play.HintPair = HintPair{4, 3, 1, 20, 7, 3, c.hinted ? kTrue : kFalse};
        settings.SelectionColour = c.selectionColour;
        Paint();
        for (int j = 0; j < 68; j += 1) {
            for (int i = 0; i < 54; i += 1) {
                const uint32_t face = Face("R4", i, j);
                // The selected tile also wears its frame, three pixels inside the face's edge.
                const bool frame = c.selected && std::min({i, j, 53 - i, 67 - j}) < 3;
                // The frame replaces the face and is not tinted itself; the tint counts only
                // inside it.
                const uint32_t expected = frame ? kSelectionFrameColour : c.marked ? face & Coded(kTintTag, i, j) : face;
                ASSERT_EQ(Shown(p, i, j), expected) << c.what << " " << i << "," << j;
            }
        }
        const uint32_t other = Face("S1", 30, 30);
        // Selection and hover point at the other tile, so S1 may be tinted by the hint alone.
        EXPECT_EQ(Shown(FacePosition(4, 3, 1), 30, 30), c.hinted ? other & Coded(kTintTag, 30, 30) : other) << c.what;
    }
}

TEST_F(Painter, MarkIsCoveredByLaterTilesLikeItsTile) {
    PlaceTile(board, 10, 5, 1, "A1");
    PlaceTile(board, 12, 5, 1, "V2");
    play.Selection = Selection{12, 5, 1, "V", 2, 2, kTrue};
    Paint();
    const FacePos right = FacePosition(12, 5, 1);
    // The left tile, drawn later, covers the right tile's body strip but not its face.
    EXPECT_EQ(Shown(right, -1, 10), Face("A1", 53, 10));
    EXPECT_EQ(Shown(right, 0, 10), kSelectionFrameColour);
    // The frame takes columns 0 to 2; column 3 is the first where the tinted face shows.
    EXPECT_EQ(Shown(right, 3, 10), Face("V2", 3, 10) & Coded(kTintTag, 3, 10));
}

// The keyboard mark: yellow and black stripes five pixels wide, three of them outside the
// face, drawn after every tile so that no later tile covers it; inside stays the face.
TEST_F(Painter, TheKeyboardMarkFramesItsTileOverEverythingPaintedLater) {
    PlaceTile(board, 12, 5, 1, "V2");
    PlaceTile(board, 10, 5, 1, "A1");  // painted later, its face against the marked tile's side
    play.KeyMark = TileMark{12, 5, 1, true};
    Paint();
    const FacePos p = FacePosition(12, 5, 1);
    // Collecting the samples in a set checks two things at once: both stripe colours occur, and no
    // other colour gets into the band. The band runs from -3 to 1 on the near sides, from 52 to 56
    // on the right and from 66 to 70 at the bottom.
    std::set<uint32_t> band;
    for (int i = -3; i < 54 + 3; ++i) {
        for (const int j : {-3, -1, 1, 66, 68, 70}) band.insert(Shown(p, i, j));
    }
    for (int j = -3; j < 68 + 3; ++j) {
        for (const int i : {-3, -1, 1, 52, 54, 56}) band.insert(Shown(p, i, j));
    }
    EXPECT_EQ(band, (std::set<uint32_t>{kKeyMarkLight, kKeyMarkDark}));
    EXPECT_EQ(Shown(p, 5, 10), Face("V2", 5, 10));  // past the band the face shows
    EXPECT_EQ(Shown(p, -4, 10), Face("A1", 50, 10));  // and outside it the neighbour
    // The mark keeps its cell, so this flag alone must decide whether it is drawn.
    play.KeyMark.shown = false;
    Paint();
    EXPECT_EQ(Shown(p, 0, 10), Face("V2", 0, 10));
}

TEST_F(Painter, ARefusedTileIsWashedRedWithARedFrame) {
    PlaceTile(board, 12, 5, 1, "V2");
    play.Refusal = TileMark{12, 5, 1, true};
    Paint();
    const FacePos p = FacePosition(12, 5, 1);
    // Rows 0 and 67 are the face's first and last, so this samples the top and bottom of the
    // frame.
    for (int i = 0; i < 54; i += 7) {
        EXPECT_EQ(Shown(p, i, 0), kRefusalColour);
        EXPECT_EQ(Shown(p, i, 67), kRefusalColour);
    }
    const uint32_t face = Face("V2", 20, 30);
    // The wash is half the face plus half the refusal colour in each channel. The mask clears each
    // channel's lowest bit, which the shift would otherwise push into the channel below; two
    // halves add up to at most 7F + 7F = FE, so nothing carries over either.
    const uint32_t washed = 0xFF000000u | (((face & 0xFEFEFEu) >> 1) + ((kRefusalColour & 0xFEFEFEu) >> 1));
    EXPECT_EQ(Shown(p, 20, 30), washed);
    play.Refusal.shown = false;
    Paint();
    EXPECT_EQ(Shown(p, 20, 30), face);
}

TEST_F(Painter, MarkOnACellWithoutATileIsStillDrawn) {
    // Neither hinted cell holds a tile. The tint then falls on the bare background, which shows
    // that marks go by position and not by what the board holds there.
    play.HintPair = HintPair{6, 6, 1, 8, 8, 2, kTrue};
    Paint();
    const FacePos p = FacePosition(8, 8, 2);
    EXPECT_EQ(Shown(p, 5, 5), Coded(kBackgroundTag, p.left + 5, p.top + 5) & Coded(kTintTag, 5, 5));
}

// Fixture additions for the memory game.
class MemoryPainter : public Painter {
protected:
    void PaintMemory(int32_t seconds = 0) {
        PaintMemoryBoard(s, board, play, turn, settings, seconds, memoryLabels);
        shown = ComposeField(s);
    }
    MemoryTurnRecord turn;
    // The tiles and time texts must be overwritten by painting, while the moves text has to
    // survive it.
    StatusTexts memoryLabels{"x", "untouched", "y"};
};

TEST_F(MemoryPainter, ShowsBacksAndTheFacesOfTurnedCards) {
    PlaceTile(board, 4, 3, 1, "A1");
    PlaceTile(board, 8, 3, 1, "V2");
    PlaceTile(board, 12, 3, 1, "D3");
    turn.First = MemoryCard{kTrue, 8, 3, 1, "V2", 2};
    // A filled-in card whose flag is false still shows its back: the flag decides, not the
    // presence of a code.
    turn.Second = MemoryCard{kFalse, 12, 3, 1, "D3", 3};
    // Painting the normal game would empty this list; the memory game must leave the entry in
    // place.
    play.FreeTiles.Append("A1", 4, 3, 1);
    settings.ShowLabels = 0;
    PaintMemory(40000);
    const std::pair<int, const char*> cards[] = {{4, "back"}, {8, "V2"}, {12, "back"}};
    for (const auto& [x, code] : cards) {
        const FacePos p = FacePosition(x, 3, 1);
        const std::string shown = code;
        for (int j = 0; j < 68; j += 5)
            for (int i = 0; i < 54; i += 5)
                ASSERT_EQ(Shown(p, i, j), shown == "back" ? Coded(kBackTag, i, j) : Face(code, i, j)) << x;
        EXPECT_EQ(Shown(p, -5, 40), Coded(kBodyTag, 5, 40)) << "layer 1 body at " << x;
    }
    EXPECT_EQ(memoryLabels.tiles, "3");
    EXPECT_EQ(memoryLabels.moves, "untouched");
    EXPECT_EQ(memoryLabels.time, "11:06:40");
    EXPECT_EQ(play.FreeTiles.size(), 1);
}

TEST_F(MemoryPainter, BothTurnedCardsShowAndMarksFollowTheSettings) {
    PlaceTile(board, 4, 3, 1, "A1");
    PlaceTile(board, 8, 3, 1, "A2");
    PlaceTile(board, 8, 3, 2, "R5");  // not a card: the memory game paints layer 1 only
    turn.First = MemoryCard{kTrue, 4, 3, 1, "A1", 1};
    turn.Second = MemoryCard{kTrue, 8, 3, 1, "A2", 2};
    play.Hover = Hover{4, 3, 1, kTrue};
    play.Selection = Selection{8, 3, 1, "A", 2, 2, kTrue};  // no selection mark in this game
    settings.SelectionColour = 2;
    PaintMemory();
    EXPECT_EQ(Shown(FacePosition(4, 3, 1), 20, 20), Face("A1", 20, 20) & Coded(kTintTag, 20, 20));
    // This one pixel shows two things: R5 on layer 2 does not cover the card, and the active
    // selection does not tint it.
    EXPECT_EQ(Shown(FacePosition(8, 3, 1), 20, 20), Face("A2", 20, 20));
    // Three tiles are on the board, but only the two on layer 1 count.
    EXPECT_EQ(memoryLabels.tiles, "2");
    // With colour 0 the hover tint disappears here too, as in the normal game.
    settings.SelectionColour = 0;
    PaintMemory();
    EXPECT_EQ(Shown(FacePosition(4, 3, 1), 20, 20), Face("A1", 20, 20));
}

// The mouse over the bare field keeps the hover in the memory game: where no card lies (none
// was ever there, or the mouse rests where a matched card went) no mark is drawn.
TEST_F(MemoryPainter, TheHoverMarksNoPlaceWithoutACard) {
    PlaceTile(board, 4, 3, 1, "A1");
    settings.SelectionColour = 2;
    const FacePos empty = FacePosition(8, 3, 1), card = FacePosition(4, 3, 1);
    play.Hover = Hover{8, 3, 1, kTrue};
    PaintMemory();
    EXPECT_EQ(Shown(empty, 20, 20), Coded(kBackgroundTag, empty.left + 20, empty.top + 20));
    play.Hover = Hover{4, 3, 1, kTrue};
    PaintMemory();
    ASSERT_EQ(Shown(card, 20, 20), Coded(kBackTag, 20, 20) & Coded(kTintTag, 20, 20));
    board.CellGrid.at(4, 3, 1) = 0;  // the card matched away under the mouse
    PaintMemory();
    EXPECT_EQ(Shown(card, 20, 20), Coded(kBackgroundTag, card.left + 20, card.top + 20));
}

}  // namespace
}  // namespace kw
