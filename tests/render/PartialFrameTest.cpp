// A frame that compares looks with the last one must leave the field showing the pixels of a
// frame drawn whole; the parts it reports changed must hold every pixel that did change, and
// each part composed on its own must be that part of the whole field. Random sequences of
// marks, removals and setting changes on a board with all five layers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/Layout.h"
#include "render/BoardPainter.h"
#include "render/TileDrawing.h"
#include "RenderFixture.h"

namespace kw {
namespace {

using namespace test;

struct Place {
    int16_t x, y, layer;
};

// The classic layout of the data tree, every anchor given the deck's codes in paint order.
Board LayeredBoard() {
    Board board = EmptyBoard();
    PlayerText error;
    EXPECT_TRUE(LoadLayout(board, std::string(KWINTEL_DATA_DIR) + "/Data2", "Klassiek.lay", error)) << error;
    int n = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (const Cell c : PaintOrder())
            if (board.CellGrid.at(c.x, c.y, layer) == 1)
                board.TileGrid.at(c.x, c.y, layer) = PairCode(kPairDeck, n++ / 2 % kPairCount + 1);
    return board;
}

std::vector<Place> Anchors(const Board& board) {
    std::vector<Place> places;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (const Cell c : PaintOrder())
            if (board.CellGrid.at(c.x, c.y, layer) == 1)
                places.push_back({c.x, c.y, static_cast<int16_t>(layer)});
    return places;
}

bool Inside(const std::vector<FieldRect>& rects, int x, int y) {
    for (const FieldRect& r : rects)
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return true;
    return false;
}

class PartialFrame : public ::testing::Test {
protected:
    // Paints into `s` as the game does, and into a copy that has no last frame; both must
    // show the same field, and every pixel that changed must lie in a reported part.
    template <typename Paint>
    void CheckStep(int step, Paint paint) {
        const std::vector<uint32_t> before = ComposeField(s).pixels;
        const uint64_t version = s.fieldVersion;
        ClearField(whole);
        paint(s);
        paint(whole);
        const Surface shown = ComposeField(s);
        const std::vector<uint32_t>& now = shown.pixels;
        const std::vector<uint32_t> drawnWhole = ComposeField(whole).pixels;
        ASSERT_EQ(now.size(), drawnWhole.size());
        if (now != drawnWhole) {
            std::size_t i = 0;
            while (now[i] == drawnWhole[i]) ++i;
            FAIL() << "step " << step << ": pixel " << i % kField.width << "," << i / kField.width
                   << " differs from a whole frame";
        }
        for (const FieldRect& r : s.fieldChanged) CheckPart(step, shown, r);
        if (before.size() != now.size() || before == now) return;
        ASSERT_EQ(s.fieldVersion, version + 1) << "step " << step;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const int x = static_cast<int>(i % kField.width), y = static_cast<int>(i / kField.width);
            if (before[i] != now[i] && !Inside(s.fieldChanged, x, y))
                FAIL() << "step " << step << ": pixel " << x << "," << y << " changed outside the reported parts";
        }
    }

    // The part composed on its own, as the window asks for it, is that part of the field.
    void CheckPart(int step, const Surface& field, const FieldRect& r) {
        const Surface part = ComposeField(s, r);
        ASSERT_EQ(part.width, r.width) << "step " << step;
        ASSERT_EQ(part.height, r.height) << "step " << step;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (part.at(x, y) != field.at(r.left + x, r.top + y))
                    FAIL() << "step " << step << ": pixel " << r.left + x << "," << r.top + y
                           << " of a part differs from the whole field";
    }

    Place Any(const std::vector<Place>& places) {
        return places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random)];
    }
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

    Sprites s = TestSprites();
    Sprites whole = TestSprites();
    Board board = LayeredBoard();
    PlayState play;
    Settings settings;
    std::mt19937 random{20261218};
};

TEST_F(PartialFrame, TheNormalPainterDrawsWhatAWholeFrameDraws) {
    const std::vector<Place> places = Anchors(board);
    ASSERT_GT(places.size(), 100u);
    settings.SelectionColour = 2;
    int16_t moves = 0;
    StatusTexts labels;
    const auto paint = [&](Sprites& into) { PaintBoard(into, board, play, settings, 0, moves, labels); };
    CheckStep(0, paint);
    int redrawn = 0;
    for (int step = 1; step <= 300; ++step) {
        const Place p = Any(places);
        switch (std::uniform_int_distribution<int>(0, 11)(random)) {
            case 10:  // the keyboard mark moves, or hides
                play.KeyMark = TileMark{p.x, p.y, p.layer, Chance(80)};
                break;
            case 11:  // a refused click flashes, or the flash ends
                play.Refusal = TileMark{p.x, p.y, p.layer, Chance(60)};
                break;
            case 0: case 1: case 2: case 3:  // the mouse moves: onto a tile, or off the board
                play.Hover = Chance(85) ? Hover{p.x, p.y, p.layer, kTrue} : Hover{};
                break;
            case 4:
                play.Selection = Chance(70) ? Selection{p.x, p.y, p.layer, "A", 1, 1, kTrue} : Selection{};
                break;
            case 5: {
                const Place q = Any(places);
                play.HintPair = HintPair{p.x, p.y, p.layer, q.x, q.y, q.layer, Chance(60) ? kTrue : kFalse};
                break;
            }
            case 6:  // a pair removed, or put back by an undo
                board.CellGrid.at(p.x, p.y, p.layer) = board.CellGrid.at(p.x, p.y, p.layer) == 1 ? 0 : 1;
                break;
            case 7:  // a mark on a cell that holds no anchor
                play.Hover = Hover{static_cast<int16_t>(p.x + 1), p.y, p.layer, kTrue};
                break;
            case 8:
                if (Chance(20)) settings.ShowLabels = settings.ShowLabels == kTrue ? kFalse : kTrue;
                break;
            default:
                if (Chance(20)) settings.SelectionColour = settings.SelectionColour == 0 ? 3 : 0;
                break;
        }
        CheckStep(step, paint);
        if (s.fieldChanged.size() == 1 && s.fieldChanged[0].width < kField.width) ++redrawn;
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(redrawn, 50) << "the frames were drawn whole, not in parts";
}

TEST_F(PartialFrame, TheMemoryPainterDrawsWhatAWholeFrameDraws) {
    const std::vector<Place> places = Anchors(board);
    std::vector<Place> floor;
    for (const Place& p : places)
        if (p.layer == 1) floor.push_back(p);
    settings.SelectionColour = 4;
    MemoryTurnRecord turn;
    StatusTexts labels;
    const auto paint = [&](Sprites& into) { PaintMemoryBoard(into, board, play, turn, settings, 0, labels); };
    CheckStep(0, paint);
    for (int step = 1; step <= 200; ++step) {
        const Place p = Any(floor);
        const TileCode code = board.TileGrid.at(p.x, p.y, 1);
        switch (std::uniform_int_distribution<int>(0, 6)(random)) {
            case 6:
                play.KeyMark = TileMark{p.x, p.y, 1, Chance(80)};
                break;
            case 0: case 1:
                play.Hover = Chance(85) ? Hover{p.x, p.y, 1, kTrue} : Hover{};
                break;
            case 2:
                turn.First = MemoryCard{Chance(70) ? kTrue : kFalse, p.x, p.y, 1, code, 1};
                break;
            case 3:
                turn.Second = MemoryCard{Chance(70) ? kTrue : kFalse, p.x, p.y, 1, code, 2};
                break;
            case 4:
                board.CellGrid.at(p.x, p.y, 1) = board.CellGrid.at(p.x, p.y, 1) == 1 ? 0 : 1;
                break;
            default:
                play.HintPair = HintPair{p.x, p.y, 1, p.x, p.y, 1, Chance(50) ? kTrue : kFalse};
                break;
        }
        CheckStep(step, paint);
        if (HasFatalFailure()) return;
    }
}

// A frame that changes no look leaves the version where it was; a new sheet shows the whole
// field anew at once, composed from it, and the next frame again reports only its changes.
TEST_F(PartialFrame, AnUnchangedFrameChangesNothingAndANewSheetShowsAnew) {
    int16_t moves = 0;
    StatusTexts labels;
    PaintBoard(s, board, play, settings, 0, moves, labels);
    const uint64_t version = s.fieldVersion;
    PaintBoard(s, board, play, settings, 0, moves, labels);
    EXPECT_EQ(s.fieldVersion, version);

    const Place tile = Anchors(board).back();  // the last one painted: nothing covers it
    play.Hover = Hover{tile.x, tile.y, tile.layer, kTrue};
    settings.SelectionColour = 2;
    PaintBoard(s, board, play, settings, 0, moves, labels);
    const FacePos face = FacePosition(tile.x, tile.y, tile.layer);
    const FaceCellPos cell = FaceCell(board.TileGrid.at(tile.x, tile.y, tile.layer));
    const uint32_t faceCorner = Coded(kFaceTag, 54 * cell.column, 68 * cell.row);
    EXPECT_EQ(ComposeField(s).at(face.left, face.top), faceCorner & Coded(kTintTag, 0, 0));

    s.picSelectie = CodedSurface(kFaceTag, 54, 68);
    FieldReplaced(s);
    EXPECT_EQ(s.fieldVersion, version + 2);
    ASSERT_EQ(s.fieldChanged.size(), 1u);
    EXPECT_EQ(s.fieldChanged[0], (FieldRect{0, 0, kField.width, kField.height}));
    EXPECT_EQ(ComposeField(s).at(face.left, face.top), faceCorner & Coded(kFaceTag, 0, 0));

    play.Hover = Hover{};
    PaintBoard(s, board, play, settings, 0, moves, labels);
    EXPECT_EQ(s.fieldVersion, version + 3);
    ASSERT_EQ(s.fieldChanged.size(), 1u);
    EXPECT_LT(s.fieldChanged[0].width, kField.width);
}

}  // namespace
}  // namespace kw
