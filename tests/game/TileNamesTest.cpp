// What a screen reader hears of the board: the marked tile's face, layer and freedom in the
// player's language, its selected and hinted states, and the status texts.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/Language.h"
#include "game/TileNames.h"
#include "render/ClickTargets.h"

namespace kw::test {
namespace {

// A pyramid, two tiles under one, and a tile alone.
const std::vector<Anchor> kPyramid{{3, 3, 1}, {5, 3, 1}, {4, 3, 2}, {11, 3, 1}};

// The fixture deals a small pyramid and asks for the description of whichever tile carries the
// keyboard mark. The layout is written before the start because the deal reads it; the two faces
// are set after it, because the deal hands out its own. NameAt moves the mark and returns the
// spoken name, so a test can go from tile to tile on one board. The texts are looked up at each
// call, so a change of language shows without a new deal.
class TileNames : public GameTest {
public:
    TileNames() {
        WriteLayout("Klassiek.lay", kPyramid);
        LoadAndStart();
        p.board.TileGrid.at(4, 3, 2) = "V3";
        p.board.TileGrid.at(3, 3, 1) = "D1";
    }
    std::string NameAt(int x, int y, int layer) {
        // The casts are needed since braces do not allow an int to narrow to int16_t. The mark is
        // always shown here; a test of a hidden mark clears the flag itself.
        p.play.KeyMark = TileMark{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(layer), true};
        const auto d = MarkedTile(p);
        return d ? d->name : "(none)";
    }
};

TEST_F(TileNames, TheMarkedTileIsNamedByFaceLayerAndFreedomInEitherLanguage) {
    EXPECT_EQ(NameAt(4, 3, 2), "Bamboe 3, laag 2, vrij");
    // The tile at 4 on layer 2 lies over those at 3 and 5 on layer 1, so this one is not free.
    EXPECT_EQ(NameAt(3, 3, 1), "Draak 1, laag 1, niet vrij");
    MenuClick(p, MenuCommand::Taal, 1);
    EXPECT_EQ(NameAt(4, 3, 2), "Bamboo 3, layer 2, free");
    EXPECT_EQ(NameAt(3, 3, 1), "Dragon 1, layer 1, not free");
}

TEST_F(TileNames, TheMarkedTileLiesOnItsPictureOnTheField) {
    p.play.KeyMark = TileMark{4, 3, 2, true};
    const auto d = MarkedTile(p);
    ASSERT_TRUE(d.has_value());
    // The middle of the reported place must hit the same picture a click would. The tiles at 3 and
    // 5 lie partly beneath it, so a place that is off could give one of their tags.
    const int target = HitTest(p.play.imgBlokje, d->place.left + d->place.width / 2, d->place.top + d->place.height / 2);
    // Must hold before the index is cast to an unsigned type below.
    ASSERT_GT(target, 0);
    EXPECT_EQ(p.play.imgBlokje[static_cast<std::size_t>(target)].tag, TileTag(4, 3, 2));
    EXPECT_GT(d->place.width, 0);
}

TEST_F(TileNames, NoTileWhileTheMarkIsHiddenOrItsTileIsGone) {
    EXPECT_EQ(NameAt(4, 3, 2), "Bamboe 3, laag 2, vrij");
    p.play.KeyMark.shown = false;
    EXPECT_FALSE(MarkedTile(p).has_value());
    p.play.KeyMark.shown = true;
    // Only the cell is emptied and the face stays in TileGrid, so it is the cell that decides
    // whether there is a tile to name.
    p.board.CellGrid.at(4, 3, 2) = 0;
    EXPECT_FALSE(MarkedTile(p).has_value());
}

TEST_F(TileNames, SelectedAndHintedAreStatesOfTheMarkedTileAlone) {
    p.play.KeyMark = TileMark{4, 3, 2, true};
    p.play.Selection = Selection{4, 3, 2, "V", 3, 0, kTrue};
    // The marked tile is the second of the pair, so both ends have to be compared with the mark.
    p.play.HintPair = HintPair{11, 3, 1, 4, 3, 2, kTrue};
    auto d = MarkedTile(p);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->selected);
    EXPECT_TRUE(d->hinted);
    p.play.KeyMark = TileMark{3, 3, 1, true};
    d = MarkedTile(p);
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->selected);
    EXPECT_FALSE(d->hinted);
    // The pair keeps its coordinates, including the tile marked next; the flag alone ends the
    // hint.
    p.play.HintPair.shown = kFalse;
    p.play.KeyMark = TileMark{11, 3, 1, true};
    EXPECT_FALSE(MarkedTile(p)->hinted);
}

TEST_F(TileNames, AMemoryCardFaceDownIsACardUntilItIsTurned) {
    p.game.GameMode = kModeMemory;
    // Only the face is withheld; layer and freedom are still told.
    EXPECT_EQ(NameAt(4, 3, 2), "Kaart, laag 2, vrij");
    // The turned card is matched by its position, and the name then gives the face.
    p.game.MemoryTurn.First = MemoryCard{kTrue, 4, 3, 2, "V3", 0};
    EXPECT_EQ(NameAt(4, 3, 2), "Bamboe 3, laag 2, vrij");
}

TEST_F(TileNames, TheStatusReadsEachCaptionWithItsValue) {
    MenuClick(p, MenuCommand::Taal, 1);
    const std::string status = StatusText(p);
    EXPECT_NE(status.find("Tiles left " + p.frmKwintel.lblAantalBlokjes.caption), std::string::npos) << status;
    EXPECT_NE(status.find("Moves made " + p.frmKwintel.lblAantalZetten.caption), std::string::npos) << status;
    EXPECT_NE(status.find("Time 00:00:00"), std::string::npos) << status;
    EXPECT_EQ(status.find("Chances"), std::string::npos) << status;  // not a timed game
}

struct FaceCase {
    const char* code;
    const char* dutch;
    const char* english;
};

class FaceNames : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceNames, NameEverySuit) {
    // A fresh TranslationFile answers in Dutch, so the first lookup needs no call to Use.
    TranslationFile texts;
    EXPECT_EQ(FaceName(texts, GetParam().code), GetParam().dutch);
    ASSERT_TRUE(texts.Use(Language::English));
    EXPECT_EQ(FaceName(texts, GetParam().code), GetParam().english);
}

// One row for each suit letter, with the digit carried over into the name. X belongs to no suit,
// so X1 comes back unchanged in both languages.
INSTANTIATE_TEST_SUITE_P(Table, FaceNames,
                         ::testing::Values(FaceCase{"A7", "Teken 7", "Character 7"},
                                           FaceCase{"V3", "Bamboe 3", "Bamboo 3"},
                                           FaceCase{"R9", "Kring 9", "Circle 9"},
                                           FaceCase{"F2", "Bloem 2", "Flower 2"},
                                           FaceCase{"S4", "Seizoen 4", "Season 4"},
                                           FaceCase{"W1", "Wind 1", "Wind 1"},
                                           FaceCase{"D3", "Draak 3", "Dragon 3"},
                                           FaceCase{"X1", "X1", "X1"}));

}  // namespace
}  // namespace kw::test
