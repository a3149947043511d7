// The layout editor: placing and removing tiles with the mouse and the keyboard, the
// refusal of an overlap, undo, the counts and the dimmed lower layers; the check before a
// save (a table of layouts that pass and fail, with the reason of each) and the save itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/Layout.h"
#include "forms/LayoutChooser.h"
#include "forms/LayoutEditor.h"
#include "game/GameFixture.h"
#include "game/LayoutDesign.h"
#include "render/BoardPainter.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Marks only the anchor cell of each tile and checks neither bounds nor overlap, so a case can
// hold a grid the editor itself would refuse to build.
Grid GridOf(const std::vector<Anchor>& tiles) {
    Grid g;
    for (const Anchor& a : tiles) g.at(a.x, a.y, a.layer) = 1;
    return g;
}

// Sixteen touching tiles go in a line, at x 1, 3 and so on up to 31. Tile 16 starts the next line
// at x 1, two cells lower.
std::vector<Anchor> Row(int count, int y = 3) {
    std::vector<Anchor> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back({1 + 2 * (i % 16), y + 2 * (i / 16), 1 + i / 144});
    return tiles;
}

TEST(LayoutCheck, PassesOrSaysWhy) {
    struct Case {
        const char* what;
        std::vector<Anchor> tiles;
        std::string reason;  // a part of it; empty: the layout passes
    };
    // Nine lines of 16 fill layer 1 with 144 tiles, and tiles 144 and 145 start layer 2 at x 1 and
    // 3. The total is even, so the refusal cannot be the one for an odd number.
    std::vector<Anchor> many;  // 146 tiles over two layers, each layer in rows of touching tiles
    for (int i = 0; i < 146; ++i) many.push_back({1 + 2 * (i % 16), 1 + 2 * ((i / 16) % 9), 1 + i / 144});
    // In the last case the first pair has to be the top of the stack and the single tile, which
    // leaves two tiles on each other and no second pair. With one tile on another, only the upper
    // is free from the start.
    const std::vector<Case> cases{
        {"a row of four", Row(4), ""},
        {"two stacked on two", {{3, 3, 1}, {5, 3, 1}, {4, 3, 2}, {9, 3, 1}}, ""},
        {"empty", {}, "geen blokjes"},
        {"odd", Row(3), "oneven"},
        {"more than 144", many, "meer dan 144"},
        {"no free pair: one tile on another", {{3, 3, 1}, {3, 3, 2}}, "geen twee vrije"},
        {"a deal that must end on a stack", {{3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {9, 3, 1}}, "niet altijd gedeeld"},
    };
    for (const Case& c : cases) {
        const std::string reason = CheckLayout(GridOf(c.tiles));
        // A passing layout is compared with the whole text, because searching for an empty string
        // succeeds in any reason and would hide a refusal.
        if (c.reason.empty()) EXPECT_EQ(reason, "") << c.what;
        else EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    }
}

class Editor : public ::testing::Test {
public:
    Editor() { StartEditing(m, ""); }
    // The colour of a tile's face, a few pixels inside its top left corner.
    uint32_t FaceColour(int x, int y, int layer) const {
        const FacePos f = FacePosition(x, y, layer);
        return m.picVeld.at(f.left + 20, f.top + 20);
    }
    LayoutEditorModel m;
};

TEST_F(Editor, PlacesRemovesRefusesOverlapsAndUndoes) {
    EXPECT_TRUE(ToggleAnchor(m, 5, 5));
    EXPECT_TRUE(ToggleAnchor(m, 7, 6));  // half a tile lower beside it
    EXPECT_EQ(EditorTileCount(m), 2);
    // A tile covers two by two cells from its anchor: (5, 5) takes columns and rows 5 and 6, (7,
    // 6) takes columns 7 and 8 and rows 6 and 7. Anchor (4, 4) shares only cell (5, 5) with the
    // first, (8, 7) only cell (8, 7) with the second, while (6, 5) and (6, 6) hit both.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{6, 5}, {4, 4}, {6, 6}, {8, 7}}) {
        EXPECT_FALSE(ToggleAnchor(m, x, y)) << x << "," << y;
        EXPECT_TRUE(m.flashShown);
        EXPECT_TRUE(m.tmrFlits.enabled);
        EXPECT_EQ(m.cells.at(x, y, 1), 0);
    }
    EXPECT_FALSE(ToggleAnchor(m, 34, 5)) << "outside the field";
    // A refusal shows the flash and starts its timer; a single tick must end both, or the flash
    // would stay on the field.
    EditorFlashTick(m);
    EXPECT_FALSE(m.flashShown);
    EXPECT_FALSE(m.tmrFlits.enabled);
    EXPECT_TRUE(ToggleAnchor(m, 5, 5));  // the tile anchored there goes
    EXPECT_EQ(EditorTileCount(m), 1);
    ChangeLayer(m, 2);
    EXPECT_TRUE(ToggleAnchor(m, 6, 5)) << "on the layer above, over the seam";
    EXPECT_EQ(m.lblTelling.caption, "Laag 1: 1   Laag 2: 1   Laag 3: 0   Laag 4: 0   Laag 5: 0   Totaal: 2 blokjes");
    // Four edits succeeded: two placements, a removal and the tile on layer 2. Refused clicks and
    // changes of layer are not steps, so exactly four undos work and the fifth finds nothing.
    ASSERT_TRUE(UndoEdit(m));
    EXPECT_EQ(m.cells.at(6, 5, 2), 0);
    ASSERT_TRUE(UndoEdit(m));
    EXPECT_EQ(m.cells.at(5, 5, 1), 1) << "the removal undone";
    EXPECT_EQ(m.layer, 1) << "undo shows the layer it changed";
    ASSERT_TRUE(UndoEdit(m));
    ASSERT_TRUE(UndoEdit(m));
    EXPECT_EQ(EditorTileCount(m), 0);
    EXPECT_FALSE(UndoEdit(m));
    EXPECT_FALSE(m.cmdOngedaan.enabled);
}

TEST_F(Editor, AClickPlacesATileCentredOnItAndAClickOnItsFaceTakesItAway) {
    // The click is given near the middle of the face, and the editor works back from there to the
    // anchor. Moving it 14 pixels right gives x 11 instead of 10. That last click can only place a
    // tile because the one before it was taken away.
    const FacePos f = FacePosition(10, 8, 1);
    EXPECT_TRUE(EditorClick(m, f.left + 27, f.top + 34));
    EXPECT_EQ(m.cells.at(10, 8, 1), 1);
    EXPECT_TRUE(EditorClick(m, f.left + 2, f.top + 60)) << "anywhere on its face";
    EXPECT_EQ(EditorTileCount(m), 0);
    EXPECT_TRUE(EditorClick(m, f.left + 27 + 14, f.top + 34));  // half a tile further right
    EXPECT_EQ(m.cells.at(11, 8, 1), 1);
}

TEST_F(Editor, TheKeysMoveTheCursorPlaceAndChangeTheLayer) {
    m.cursorX = 4;
    m.cursorY = 4;
    MoveCursor(m, 1, 0);
    MoveCursor(m, 0, 1);
    EXPECT_TRUE(m.cursorShown);
    ToggleAnchor(m, m.cursorX, m.cursorY);
    EXPECT_EQ(m.cells.at(5, 5, 1), 1);
    // Steps that go too far stop at the edge instead of being refused: the cursor at 1, 1 and the
    // layer between 1 and 5, so 9 becomes 5 and 0 becomes 1.
    MoveCursor(m, -100, -100);
    EXPECT_EQ(std::make_pair(m.cursorX, m.cursorY), std::make_pair(1, 1)) << "the cursor stays on the grid";
    ChangeLayer(m, 9);
    EXPECT_EQ(m.layer, 5);
    ChangeLayer(m, 0);
    EXPECT_EQ(m.layer, 1);
}

TEST_F(Editor, TheLowerLayersAreDrawnDimmedAndTheHigherOnesNotAtAll) {
    // The two tiles stand ten columns apart, so that neither face covers the pixel sampled on the
    // other. Both colours are taken while layer 2 is being edited and compared after going back to
    // layer 1.
    ToggleAnchor(m, 5, 5);
    ChangeLayer(m, 2);
    ToggleAnchor(m, 15, 5);
    const uint32_t lower = FaceColour(5, 5, 1), current = FaceColour(15, 5, 2);
    ChangeLayer(m, 1);
    EXPECT_NE(FaceColour(5, 5, 1), lower) << "on its own layer the tile is not dimmed";
    const FacePos above = FacePosition(15, 5, 2);
    EXPECT_NE(m.picVeld.at(above.left + 20, above.top + 20), current) << "a higher layer is not drawn";
}

// At the art of twice the size every field pixel is two by two pixels of the picture: the
// background of that art under the tiles, the marks and the dimmed layers as at art 1.
TEST(EditorArt, AtTwiceTheArtThePictureIsTheFieldAtTwiceItsSize) {
    Surface plain(kEditorFieldWidth, kEditorFieldHeight, 0xFF000000), doubled(2 * kEditorFieldWidth, 2 * kEditorFieldHeight, 0);
    // Each block of two by two pixels gets one colour, which is also the matching pixel of the
    // plain picture. Green changes with x and blue with y, so a background drawn a pixel off or at
    // the wrong scale shows as a difference.
    for (int y = 0; y < doubled.height; ++y) {
        for (int x = 0; x < doubled.width; ++x) {
            const uint32_t colour = 0xFF000000 | static_cast<uint32_t>((x / 2) * 7 % 256) << 8 | static_cast<uint32_t>((y / 2) * 3 % 256);
            doubled.at(x, y) = colour;
            plain.at(x / 2, y / 2) = colour;
        }
    }
    LayoutEditorModel one, two;
    one.background = plain;
    two.background = doubled;
    two.art = 2;
    // Both editors get the same steps, chosen to bring everything that is drawn into one picture:
    // a dimmed tile under a current one, the flash and the cursor. Background and art are set
    // beforehand, as the picture depends on them.
    for (LayoutEditorModel* m : {&one, &two}) {
        StartEditing(*m, "");
        ToggleAnchor(*m, 5, 5);
        ChangeLayer(*m, 2);
        ToggleAnchor(*m, 5, 5);
        ToggleAnchor(*m, 6, 5);  // refused: the red flash
        MoveCursor(*m, 1, 0);    // the cursor's frame
    }
    ASSERT_EQ(two.picVeld.width, 2 * kEditorFieldWidth);
    ASSERT_EQ(two.picVeld.height, 2 * kEditorFieldHeight);
    // The differences are added up and checked once, so a fault gives one number and not a failure
    // for every pixel.
    int differing = 0;
    for (int y = 0; y < two.picVeld.height; ++y) {
        for (int x = 0; x < two.picVeld.width; ++x) differing += two.picVeld.at(x, y) != one.picVeld.at(x / 2, y / 2);
    }
    EXPECT_EQ(differing, 0);
    two.background = plain;  // not of the art: the plain table colour
    DrawEditor(two);
    EXPECT_EQ(two.picVeld.width, 2 * kEditorFieldWidth);
    EXPECT_NE(two.picVeld.at(0, 0), plain.at(0, 0));
}

TEST_F(Editor, ACopyStartsFromTheGridAndKeepsOnlyItsTiles) {
    std::string grid(kLayoutGridLength, '0');
    grid[0] = '1';
    grid[680 + 5] = '1';
    // The 7 must be dropped and not taken for a tile: the count stays 2, and the same position
    // reads 0 when the grid is written out again.
    grid[10] = '7';  // a digit that is no tile
    StartEditing(m, grid);
    EXPECT_EQ(EditorTileCount(m), 2);
    EXPECT_EQ(EditorGridLine(m)[10], '0');
    EXPECT_EQ(EditorGridLine(m)[680 + 5], '1');
}

class SavedLayouts : public GameTest {
public:
    // Starts from four touching tiles, a layout that passes the check, so a refused save in these
    // tests comes from what the test itself changes.
    SavedLayouts() {
        Load();
        LoadLayoutEditor(p, m);
        for (const Anchor& a : Row(4)) ToggleAnchor(m, a.x, a.y);
    }
    // The player's own folder, separate from the one of the shipped layouts that p.paths.Layouts()
    // gives.
    fs::path Own(const std::string& file) const { return p.paths.user / "Data2" / file; }
    LayoutEditorModel m;
};

TEST_F(SavedLayouts, ASavedLayoutIsAFileOfThePlayersThatTheChooserOffers) {
    m.txtNaam = "Mijn rij";
    ASSERT_TRUE(EditorSaveClick(p, m)) << m.lblMelding.caption;
    PlayerText error;
    const auto file = ReadLayoutFile(Own("Mijn rij.lay"), error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(file->name, "Mijn rij");
    EXPECT_EQ(file->grid, EditorGridLine(m));

    LayoutChooserModel chooser;
    LoadLayoutChooser(p, chooser);
    const auto& items = chooser.lstOpstellingen.items;
    EXPECT_NE(std::find(items.begin(), items.end(), "Mijn rij"), items.end());
}

TEST_F(SavedLayouts, NeedsANameAndAPassingCheck) {
    m.txtNaam = "  ";
    EXPECT_FALSE(EditorSaveClick(p, m));
    EXPECT_NE(m.lblMelding.caption.find("naam"), std::string::npos);
    m.txtNaam = "Oneven";
    // A fifth tile, clear of the row, makes the number odd. The name is valid by now, so only the
    // check can refuse the save, and it must do so before a file is written.
    ToggleAnchor(m, 20, 12);
    EXPECT_FALSE(EditorSaveClick(p, m));
    EXPECT_NE(m.lblMelding.caption.find("oneven"), std::string::npos) << m.lblMelding.caption;
    EXPECT_FALSE(fs::exists(Own("Oneven.lay")));
}

TEST_F(SavedLayouts, NeverOverAShippedLayoutAndOverItsOwnOnlyAfterAYes) {
    const std::string shipped = ReadBytes(p.paths.Layouts() / "Klassiek.lay");
    ASSERT_FALSE(shipped.empty());
    m.txtNaam = "Klassiek";
    EXPECT_FALSE(EditorSaveClick(p, m));
    EXPECT_EQ(ReadBytes(p.paths.Layouts() / "Klassiek.lay"), shipped);
    EXPECT_NE(m.lblMelding.caption.find("van het spel zelf"), std::string::npos);

    m.txtNaam = "Eigen";
    ASSERT_TRUE(EditorSaveClick(p, m));
    const std::string first = ReadBytes(Own("Eigen.lay"));
    // Two tiles and not one, so that the number stays even and the save gets as far as the
    // question about overwriting.
    ToggleAnchor(m, 20, 12);
    ToggleAnchor(m, 24, 12);
    fakes.dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(EditorSaveClick(p, m));
    EXPECT_EQ(ReadBytes(Own("Eigen.lay")), first) << "No keeps the file";
    // One question in all: the refusal over the shipped layout and the first save of "Eigen" must
    // have asked nothing.
    ASSERT_EQ(MessagesTitled(kEditorTitle).size(), 1u);
    EXPECT_EQ(MessagesTitled(kEditorTitle)[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(EditorSaveClick(p, m));  // Yes
    EXPECT_NE(ReadBytes(Own("Eigen.lay")), first);
}

// Characters that would lead into another folder or name a drive become underscores, and dots and
// spaces at both ends are dropped. When nothing is left, the result is empty rather than a bare
// ".lay".
TEST(LayoutFileName, KeepsWhatAFileNameCanHold) {
    EXPECT_EQ(LayoutFileNameOf("Mijn rij"), "Mijn rij.lay");
    EXPECT_EQ(LayoutFileNameOf("a/b\\c:d"), "a_b_c_d.lay");
    EXPECT_EQ(LayoutFileNameOf("..."), "");
    EXPECT_EQ(LayoutFileNameOf(" .verborgen. "), "verborgen.lay");
}

// The editor draws on the field's background at the art scale the program's sheets are in.
TEST_F(GameTest, TheEditorDrawsOnTheFieldsBackgroundAtTheProgramsArt) {
    Load();
    for (const int art : {1, 2}) {
        constexpr uint32_t kTable = 0xFF123456;
        p.sprites.art = art;
        // Set after Load(), so that this sheet is the one the editor finds. Its colour in the far
        // corner, where no tile is drawn, shows that it was used as the background.
        p.sprites.picWissen = Surface(kEditorFieldWidth * art, kEditorFieldHeight * art, kTable);
        LayoutEditorModel m;
        LoadLayoutEditor(p, m);
        EXPECT_EQ(m.picVeld.width, kEditorFieldWidth * art) << art;
        EXPECT_EQ(m.picVeld.height, kEditorFieldHeight * art) << art;
        EXPECT_EQ(m.picVeld.at(m.picVeld.width - 1, m.picVeld.height - 1), kTable) << art;
    }
}

TEST_F(GameTest, TheMenuEntryOpensTheEditorWithTheGameStopped) {
    // The game has to be running first, otherwise stopped timers would not show that the menu
    // entry stopped them.
    LoadAndStart();
    MenuClick(p, MenuCommand::OpstellingMaken);
    EXPECT_EQ(fakes.dialogs.modals, (std::vector<ModalWindow>{ModalWindow::frmOpstellingMaken}));
    EXPECT_FALSE(GameTimersRunning());
}

}  // namespace
}  // namespace kw::test
