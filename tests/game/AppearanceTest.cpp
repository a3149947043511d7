// The appearance choices: background, tile set, selection colour and labels, each on disk
// before its handler returns.
#include <gtest/gtest.h>

#include "render/BoardPainter.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

class Appearance : public GameTest {
protected:
    Appearance() {
        AddPicture("Beeld2", "Zee.jpg", Surface(30, 30, 0xFF0000AA));
        AddPicture("Beeld4", "Ivoor.jpg", Surface(486, 340, 0xFFEEEEDD));
    }
    int IndexOf(const std::vector<MenuItem>& menu, const std::string& caption) {
        for (std::size_t i = 0; i < menu.size(); ++i) {
            if (menu[i].caption == caption) return static_cast<int>(i);
        }
        ADD_FAILURE() << caption;
        return 0;
    }
    int CheckedCount(const std::vector<MenuItem>& menu) {
        int n = 0;
        for (const MenuItem& i : menu) n += i.checked ? 1 : 0;
        return n;
    }
};

TEST_F(Appearance, ABackgroundChoiceShowsAtOnceAndIsSaved) {
    Load();
    const int zee = IndexOf(p.frmKwintel.mnuAchtergrond, "Zee");
    MenuClick(p, MenuCommand::Achtergrond, zee);
    EXPECT_TRUE(p.frmKwintel.mnuAchtergrond[static_cast<std::size_t>(zee)].checked);
    EXPECT_EQ(CheckedCount(p.frmKwintel.mnuAchtergrond), 1);
    EXPECT_EQ(ComposeField(p.sprites).at(0, 0), 0xFF0000AAu);
    EXPECT_EQ(p.sprites.picWissen.at(29, 29), 0xFF0000AAu);
    EXPECT_EQ(p.sprites.picWissen.at(30, 0), 0xFF006400u);
    EXPECT_EQ(SavedSettings().Background, "Zee");
}

TEST_F(Appearance, ABackgroundChosenDuringAGameIsDrawnByTheNextFrame) {
    LoadAndStart();
    Tick();
    MenuClick(p, MenuCommand::Achtergrond, IndexOf(p.frmKwintel.mnuAchtergrond, "Zee"));
    Tick();
    EXPECT_EQ(ComposeField(p.sprites).at(0, 0), 0xFF0000AAu);
    EXPECT_EQ(ComposeField(p.sprites).pixels.size(), 981u * 677u);
}

TEST_F(Appearance, TheSeparatorsChangeNothingAndTheOverviewEntryOnlyOpensTheOverview) {
    Load();
    std::filesystem::remove(p.paths.SettingsFile());
    const std::vector<std::pair<MenuCommand, int>> clicks{
        {MenuCommand::Achtergrond, 0}, {MenuCommand::Achtergrond, 99}, {MenuCommand::Blokjes, 0},
        {MenuCommand::Blokjes, 1},     {MenuCommand::Blokjes, 99},     {MenuCommand::Selectie, 1},
        {MenuCommand::Selectie, 5},    {MenuCommand::Achtergrond, -1},
    };
    for (const auto& [command, index] : clicks) MenuClick(p, command, index);
    EXPECT_FALSE(std::filesystem::exists(p.paths.SettingsFile()));
    EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmBlokjes});
    EXPECT_EQ(p.settings.SelectionColour, 3);
    EXPECT_EQ(p.settings.TileSet, "Klassiek");
    EXPECT_EQ(p.settings.Background, "Klassiek");
}

TEST_F(Appearance, ATileSetChoiceIsSavedAndLoaded) {
    Load();
    const int ivoor = IndexOf(p.frmKwintel.mnuBlokjes, "Ivoor");
    MenuClick(p, MenuCommand::Blokjes, ivoor);
    EXPECT_TRUE(p.frmKwintel.mnuBlokjes[static_cast<std::size_t>(ivoor)].checked);
    EXPECT_EQ(CheckedCount(p.frmKwintel.mnuBlokjes), 1);
    EXPECT_EQ(SavedSettings().TileSet, "Ivoor");
    EXPECT_EQ(p.sprites.picSetBlokjes.at(0, 0), 0xFFEEEEDDu);
}

TEST_F(Appearance, ATileSetRemovedAfterTheMenuWasBuiltFallsBackToKlassiek) {
    Load();
    RemovePicture("Beeld4/Ivoor.jpg");
    MenuClick(p, MenuCommand::Blokjes, IndexOf(p.frmKwintel.mnuBlokjes, "Ivoor"));
    EXPECT_EQ(p.sprites.picSetBlokjes.at(0, 0), 0xFF445566u);
    EXPECT_EQ(SavedSettings().TileSet, "Ivoor");
}

struct ColourCase {
    int index;
    const char* tint;  // nullptr: the tint stays as it was
};

class SelectionColours : public Appearance, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SelectionColours, AColourChoiceMarksItsItemSavesAndLoadsItsTint) {
    Load();
    const uint32_t before = p.sprites.picSelectie.at(0, 0);
    MenuClick(p, MenuCommand::Selectie, GetParam().index);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.frmKwintel.mnuSelectie[i].checked, i == GetParam().index) << i;
    EXPECT_EQ(SavedSettings().SelectionColour, GetParam().index);
    const uint32_t expected =
        GetParam().tint == nullptr ? before : pictures[std::string("Beeld/") + GetParam().tint].at(0, 0);
    EXPECT_EQ(p.sprites.picSelectie.at(0, 0), expected);
}

INSTANTIATE_TEST_SUITE_P(Colours, SelectionColours,
                         ::testing::Values(ColourCase{0, nullptr}, ColourCase{2, "SelectieRood.gif"},
                                           ColourCase{3, "SelectieGroen.gif"}, ColourCase{4, "SelectieBlauw.gif"}));

TEST_F(Appearance, RedThenGeenKeepsTheRedTint) {
    Load();
    MenuClick(p, MenuCommand::Selectie, 2);
    MenuClick(p, MenuCommand::Selectie, 0);
    EXPECT_EQ(p.sprites.picSelectie.at(0, 0), pictures["Beeld/SelectieRood.gif"].at(0, 0));
    EXPECT_EQ(p.settings.SelectionColour, 0);
}

TEST_F(Appearance, TogglingTheLabelsTwiceRestoresAndWritesEachTime) {
    Load();
    ASSERT_FALSE(p.frmKwintel.mnuTekstTonen.checked);
    MenuClick(p, CommandOfButton("cmdTekstTonen"));
    EXPECT_TRUE(p.frmKwintel.mnuTekstTonen.checked);
    EXPECT_EQ(SavedSettings().ShowLabels, -1);
    MenuClick(p, MenuCommand::TekstTonen);
    EXPECT_FALSE(p.frmKwintel.mnuTekstTonen.checked);
    EXPECT_EQ(SavedSettings().ShowLabels, 0);
}

TEST_F(Appearance, ALabelFlagOutOfRangeTogglesOn) {
    Settings s = Defaults();
    s.ShowLabels = 1;  // neither -1 nor 0 in a damaged file
    WriteSettings(s);
    Load();
    EXPECT_FALSE(p.frmKwintel.mnuTekstTonen.checked);
    ToggleTileLabels(p);
    EXPECT_EQ(p.settings.ShowLabels, -1);
    EXPECT_TRUE(p.frmKwintel.mnuTekstTonen.checked);
}

// The fine art: the field's sheets from their files of twice the size, the plain file scaled
// up where there is none, and the frame painted anew at twice the size.
TEST_F(Appearance, AtArtScaleTwoTheFieldDrawsFromTheFineFiles) {
    AddPicture("Beeld4", "Klassiek@2x.jpg", Surface(2 * 486, 2 * 340, 0xFF0A0B0C));
    for (const char* tint : {"SelectieRood@2x.gif", "SelectieGroen@2x.gif", "SelectieBlauw@2x.gif"})
        AddPicture("Beeld", tint, Surface(2 * 54, 2 * 68, 0xFFFF8080));
    LoadAndStart();
    Tick();
    // The fine file belongs to its plain one: no tile set of its own.
    for (const MenuItem& item : p.frmKwintel.mnuBlokjes) EXPECT_EQ(item.caption.find("@2x"), std::string::npos);
    const uint32_t plainFace = p.sprites.picSetBlokjes.at(0, 0);
    SetArtScale(p, 2);
    EXPECT_EQ(p.sprites.art, 2);
    EXPECT_EQ(p.sprites.picSetBlokjes.width, 2 * 486);
    EXPECT_EQ(p.sprites.picSetBlokjes.at(971, 679), 0xFF0A0B0Cu);
    EXPECT_EQ(p.sprites.picSelectie.at(107, 135), 0xFFFF8080u);
    // Without a fine file the plain picture, smoothly twice as large.
    EXPECT_EQ(p.sprites.picBlokjeBasis.width, 2 * 54);
    EXPECT_EQ(p.sprites.picNummers.width, 2 * (1 + 21 * 24));
    EXPECT_EQ(p.sprites.picBlokjeSchaduw.height, 2 * 156);
    // The background at its natural size, twice as large, the rest the plain green.
    EXPECT_EQ(p.sprites.picWissen.width, 2 * 981);
    EXPECT_EQ(p.sprites.picWissen.at(39, 19), 0xFF112233u);
    EXPECT_EQ(p.sprites.picWissen.at(40, 0), 0xFF006400u);
    EXPECT_EQ(p.sprites.picTijdbalk.width, 2 * 129);
    // What was shown stays shown, at the new size, until the next frame.
    EXPECT_EQ(ComposeField(p.sprites).width, 2 * 981);
    Tick();
    const auto [cx, cy] = FaceCentre(kFourFreeTiles[0]);
    EXPECT_EQ(ComposeField(p.sprites).at(2 * cx, 2 * cy), 0xFF0A0B0Cu);
    EXPECT_NE(plainFace, 0xFF0A0B0Cu);
    SetArtScale(p, 1);
    EXPECT_EQ(p.sprites.picSetBlokjes.width, 486);
    EXPECT_EQ(p.sprites.picSetBlokjes.at(0, 0), plainFace);
    Tick();
    EXPECT_EQ(ComposeField(p.sprites).width, 981);
    SetArtScale(p, 3);  // no such art
    EXPECT_EQ(p.sprites.art, 1);
}

}  // namespace
}  // namespace kw::test
