// The layout chooser: its list, the preview with its counts, the check box and "Kiezen",
// opened from the main window's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/Layout.h"
#include "board/Rules.h"
#include "forms/LayoutChooser.h"
#include "forms/ScoreWindows.h"
#include "game/Scores.h"
#include "game/GameFixture.h"
#include "render/Preview.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Two plain colours that differ from each other, so that one pixel of the preview tells which of
// the two background pictures it was drawn on.
constexpr uint32_t kMiniature = 0xFF204080;
constexpr uint32_t kBlank = 0xFFF0F0F0;

// A row of four touching tiles on layer 1.
const std::vector<Anchor> kRow{{3, 2, 1}, {5, 2, 1}, {7, 2, 1}, {9, 2, 1}};
// A pyramid: two tiles side by side with one on top across them.
const std::vector<Anchor> kStack{{3, 3, 1}, {5, 3, 1}, {4, 3, 2}};

// The tests call Load() themselves, because some of them have to write settings or layout files
// before the program reads them. Open() comes after the files of the test are in place, since that
// is when the list is filled.
class LayoutChooser : public GameTest {
public:
    LayoutChooser() {
        fs::create_directories(dir.path() / "Beeld3");
        AddPicture("Beeld3", "MINKlassiek.jpg", Surface(kPreviewWidth, kPreviewHeight, kMiniature));
        AddPicture("Beeld", "Blank.bmp", Surface(kPreviewWidth, kPreviewHeight, kBlank));
    }
    void Layout(const std::string& file, const std::string& name, const std::vector<Anchor>& tiles) {
        WriteFile(fs::path("Data2") / file, LayoutText(name, tiles));
    }
    // The window's load, as the menu entry opens it.
    void Open() {
        // A fresh model each time, so that nothing of an earlier opening can be mistaken for what
        // the load fills in. The test of the check box opens twice and relies on this: its second
        // state can only come from the settings.
        m = LayoutChooserModel{};
        LoadLayoutChooser(p, m);
    }
    // Clicks the first row with this name, so it cannot reach the second of two equal names. A
    // failed ASSERT leaves only this helper, and the calling test goes on without the click.
    void Select(const std::string& name) {
        const auto& items = m.lstOpstellingen.items;
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        LayoutListClick(p, m, static_cast<int>(it - items.begin()));
    }
    // The preview's background shows at the bottom-right corner, where no tile reaches.
    uint32_t Corner() const { return m.picPreviewSpeelveld.at(kPreviewWidth - 1, kPreviewHeight - 1); }
    // std::stoi throws when the caption does not start with a number, so both count labels must
    // read "0" and not be blank when there is nothing to preview.
    int PreviewTiles() const { return std::stoi(m.lblAantalBlokjes.caption); }
    int PreviewFree() const { return std::stoi(m.lblVrijeBlokjes.caption); }

    LayoutChooserModel m;
};

TEST_F(LayoutChooser, ListsTheNamesSortedAndPreviewsTheFirst) {
    Load();
    // The file names run against the order of the shown names: a.lay holds "zon" and must come
    // last. "Proef" is the name inside Klassiek.lay, which Load() has already put there.
    Layout("a.lay", "zon", kRow);
    Layout("b.lay", "Bloem", kStack);
    Open();
    EXPECT_EQ(m.lstOpstellingen.items, (std::vector<std::string>{"Bloem", "Proef", "zon"}));
    EXPECT_EQ(m.lstOpstellingen.listIndex, 0);
    EXPECT_FALSE(m.listLoading);
    // Only kStack has a tile at (4, 3, 2), so this cell and the count of 3 show that the preview
    // is of "Bloem", the first row, and not of the first file.
    EXPECT_EQ(m.PreviewGrid.at(4, 3, 2), 1);
    EXPECT_EQ(PreviewTiles(), 3);
    EXPECT_EQ(m.picPreviewSpeelveld.width, kPreviewWidth);
    EXPECT_EQ(m.picPreviewSpeelveld.height, kPreviewHeight);
    EXPECT_FALSE(m.lblInfo.visible);
}

TEST_F(LayoutChooser, TwoFilesOfOneNameBothPreviewAndChooseTheFirstFile) {
    Load();
    // b.lay is written before a.lay, so the order of writing cannot be what makes a.lay win. The
    // two layouts are told apart by a cell of each: (9, 2, 1) is filled only by kRow and (4, 3, 2)
    // only by kStack.
    Layout("b.lay", "Dubbel", kStack);
    Layout("a.lay", "Dubbel", kRow);
    Open();
    ASSERT_EQ(m.lstOpstellingen.items, (std::vector<std::string>{"Dubbel", "Dubbel", "Proef"}));
    // Both rows must lead to a.lay. Row 1 comes first because opening has already previewed row 0,
    // so that a click which wrongly took the second file would show up at once.
    for (int entry : {1, 0}) {
        LayoutListClick(p, m, entry);
        EXPECT_EQ(m.PreviewGrid.at(9, 2, 1), 1) << "entry " << entry;
        EXPECT_EQ(m.PreviewGrid.at(4, 3, 2), 0) << "entry " << entry;
        EXPECT_EQ(PreviewTiles(), 4);
    }
    KiezenClick(p, m);
    EXPECT_EQ(p.settings.LayoutFile, "a.lay");
    EXPECT_EQ(p.settings.LayoutName, "Dubbel");
}

struct CountCase {
    const char* what;
    std::vector<Anchor> tiles;
    int tiles_, free;
};

class PreviewCounts : public LayoutChooser, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PreviewCounts, CountTheTilesAndTheFreeTiles) {
    Load();
    Layout("a.lay", "Proef", GetParam().tiles);  // before Klassiek.lay: the one previewed
    Open();
    EXPECT_EQ(PreviewTiles(), GetParam().tiles_);
    EXPECT_EQ(PreviewFree(), GetParam().free);
}

// A tile is two cells wide, so anchors 3, 5, 7 and 9 touch: the middle two are shut in on both
// sides and the ends are free. In the pyramid the tile at x 4 lies half on each lower one and
// blocks both. In the tower of five only layer 5 is uncovered. The cases are named by index
// because a test name may hold only letters, digits and underscores, which the descriptions do not
// keep to.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PreviewCounts,
    ::testing::Values(CountCase{"a row of touching tiles: its two ends", kRow, 4, 2},
                      CountCase{"a pyramid: only its top", kStack, 3, 1},
                      CountCase{"apart: all", kFourFreeTiles, 4, 4},
                      CountCase{"against both edges of the field", {{1, 1, 1}, {33, 19, 1}}, 2, 2},
                      CountCase{"one tile on every layer", {{9, 9, 1}, {9, 9, 2}, {9, 9, 3}, {9, 9, 4}, {9, 9, 5}}, 5, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The shipped layouts: the counts are the 1s of the grid line and the tiles the free-tile
// rule reports free on the whole layout.
TEST_F(LayoutChooser, CountsOfTheShippedLayoutsMatchTheirFilesAndTheRule) {
    Load();
    // copy_file without options throws when the target exists, so the fixture's own Klassiek.lay
    // has to go before a shipped file of that name can take its place.
    fs::remove(dir.path() / "Data2" / "Klassiek.lay");
    for (const auto& entry : fs::directory_iterator(fs::path(KWINTEL_DATA_DIR) / "Data2"))
        fs::copy_file(entry.path(), dir.path() / "Data2" / entry.path().filename());
    Open();
    ASSERT_GE(m.lstOpstellingen.items.size(), 5u);
    for (const auto& entry : fs::directory_iterator(dir.path() / "Data2")) {
        PlayerText error;
        const auto layout = ReadLayoutFile(entry.path(), error);
        ASSERT_TRUE(layout) << error;
        Grid grid;
        // Layer 0 gets -1 throughout, the value the game's own board also has there, so that the
        // free-tile rule sees the same kind of grid as in play. The count below therefore starts
        // at layer 1.
        grid.FillLayer(0, -1);
        StoreLayoutGrid(layout->grid, grid);
        int free = 0;
        for (int layer = 1; layer <= 5; ++layer)
            for (int y = 0; y < kGridRows; ++y)
                for (int x = 0; x < kGridColumns; ++x)
                    if (grid.at(x, y, layer) == 1 && IsTileFree(x, y, layer, grid)) ++free;
        // Selecting by name compares the right pair only as long as no two shipped layouts share a
        // name. With a shared name the first row would be previewed and the counts of the other
        // file expected.
        Select(layout->name);
        EXPECT_EQ(PreviewTiles(), std::count(layout->grid.begin(), layout->grid.end(), '1')) << layout->name;
        EXPECT_EQ(PreviewFree(), free) << layout->name;
        EXPECT_GT(free, 0) << layout->name;
    }
}

TEST_F(LayoutChooser, ClearingTheTickRedrawsOnTheBlankPictureAndIsSavedAtOnce) {
    Settings s = Defaults();
    // Written before Load(), so that the program starts with the tick set and the first preview
    // has to use the miniature.
    s.KeepBackground = kTrue;
    WriteSettings(s);
    Load();
    Layout("b.lay", "Ander", kStack);
    Open();
    EXPECT_TRUE(m.chkHuidigeAchtergrond.checked);
    EXPECT_EQ(Corner(), kMiniature);
    // Changing the background draws the preview again. The selected row is remembered here because
    // that redraw must not move it.
    const std::string shown = m.lstOpstellingen.SelectedText();
    BackgroundCheckClick(p, m, false);
    EXPECT_EQ(Corner(), kBlank);
    EXPECT_EQ(m.lstOpstellingen.SelectedText(), shown);
    EXPECT_EQ(SavedSettings().KeepBackground, kFalse);
    // Kiezen saves the settings too, so it must write the cleared tick along with the layout and
    // not bring back the value the window was opened with.
    Select("Proef");
    KiezenClick(p, m);
    EXPECT_EQ(SavedSettings().KeepBackground, kFalse);
    Open();
    EXPECT_FALSE(m.chkHuidigeAchtergrond.checked);
    BackgroundCheckClick(p, m, true);
    EXPECT_EQ(Corner(), kMiniature);
    EXPECT_EQ(SavedSettings().KeepBackground, kTrue);
}

TEST_F(LayoutChooser, AMissingPreviewPictureGivesAPlainGreenPreview) {
    Load();
    // Each state of the tick has its own picture: Blank.bmp without it, the miniature with it.
    // They are removed one at a time, the second while the window is open, so the next redraw has
    // to cope with a file that has just gone. The tile count does not depend on either picture.
    RemovePicture("Beeld/Blank.bmp");
    Open();
    BackgroundCheckClick(p, m, false);
    EXPECT_EQ(Corner(), kPreviewGreen);
    RemovePicture("Beeld3/MINKlassiek.jpg");
    BackgroundCheckClick(p, m, true);
    EXPECT_EQ(Corner(), kPreviewGreen);
    EXPECT_EQ(PreviewTiles(), 4);
}

TEST_F(LayoutChooser, WithoutLayoutFilesItSaysSoAndKiezenChangesNoLayout) {
    Load();
    fs::remove(dir.path() / "Data2" / "Klassiek.lay");
    // The settings name a file that does not exist. Kiezen on an empty list must save these two
    // values unchanged, and not blank them or put another layout in their place.
    p.settings.LayoutFile = "Weg.lay";
    p.settings.LayoutName = "Weg";
    Open();
    ASSERT_EQ(fakes.dialogs.messages.size(), 2u);  // the system requirements came first
    const MessageCall& box = fakes.dialogs.messages.back();
    EXPECT_EQ(box.text, "Het bestand werd niet gevonden ! Kies een ander.");
    EXPECT_EQ(box.title, "OEPS ! EEN FOUT !");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_TRUE(m.lstOpstellingen.items.empty());
    // The flag stays set when no layout was found, while a normal load ends with it cleared. Row 0
    // does not exist here, so the click below must leave the count at 0.
    EXPECT_TRUE(m.listLoading);
    EXPECT_EQ(PreviewTiles(), 0);
    LayoutListClick(p, m, 0);
    BackgroundCheckClick(p, m, true);  // no name to preview: still the empty preview
    EXPECT_EQ(PreviewTiles(), 0);
    // This differs from a list emptied by the filter: there the button is disabled and the window
    // stays open, here it stays enabled and closes the window.
    EXPECT_TRUE(m.cmdKiezen.enabled) << "the window's only way out";
    KiezenClick(p, m);
    EXPECT_TRUE(m.closed);
    EXPECT_EQ(SavedSettings().LayoutFile, "Weg.lay");
    EXPECT_EQ(SavedSettings().LayoutName, "Weg");
    EXPECT_EQ(p.board.TilesLeft, 0);
}

TEST_F(LayoutChooser, ABrokenLayoutFileIsNotListed) {
    // Each file fails in another place: a grid line of four characters, no name or grid at all, a
    // name of 65536 characters, and a grid without a single tile. None may appear in the list of
    // names or in the list of files beside it.
    Load();
    WriteFile("Data2/kapot.lay", "kwintel\r\nKapot\r\n0101\r\n");
    WriteFile("Data2/kort.lay", "kwintel\r\n");
    WriteFile("Data2/lang.lay", LayoutText(std::string(65536, 'x'), kFourFreeTiles));  // cannot be kept
    WriteFile("Data2/leeg.lay", LayoutText("Leeg", {}));  // won before the first move
    Open();
    EXPECT_EQ(m.lstOpstellingen.items, (std::vector<std::string>{"Proef"}));
    EXPECT_EQ(m.fileBestand, (std::vector<std::string>{"Klassiek.lay"}));
}

TEST_F(LayoutChooser, ALayoutThatBreaksWhileTheWindowIsOpenShowsAnEmptyPreviewWithANote) {
    Load();
    Layout("b.lay", "Ander", kStack);
    Open();
    // The row is still in the list from the load, but the file behind it has changed. The click
    // has to read the file again and report it by name, instead of showing what was valid when the
    // window opened.
    WriteFile("Data2/b.lay", "kwintel\r\nAnder\r\n01x1\r\n");
    Select("Ander");
    EXPECT_EQ(PreviewTiles(), 0);
    EXPECT_TRUE(m.lblMelding.visible);
    EXPECT_NE(m.lblMelding.caption.find("b.lay"), std::string::npos);
    fs::remove(dir.path() / "Data2" / "Klassiek.lay");
    Select("Proef");
    EXPECT_EQ(PreviewTiles(), 0);
    EXPECT_EQ(m.lblMelding.caption, kLayoutGoneText);
    // The file comes back under the same name without the window being opened again. Selecting its
    // row must preview it and take the note of the earlier failure away.
    Layout("Klassiek.lay", "Proef", kRow);
    Select("Proef");
    EXPECT_EQ(PreviewTiles(), 4);
    EXPECT_FALSE(m.lblMelding.visible);
}

TEST_F(LayoutChooser, TheMouseOverKiezenShowsTheInfo) {
    Load();
    Open();
    KiezenMouseMove(m);
    EXPECT_TRUE(m.lblInfo.visible);
    ChooserMouseMove(m);
    EXPECT_FALSE(m.lblInfo.visible);
}

// The menu entry with the window run as the modal call would: load, pick, Kiezen.
class ChosenFromTheMenu : public LayoutChooser {
public:
    // Registers what happens inside the modal window, then clicks the menu entry, which runs it.
    // The timers and the pause are noted inside the callback because they must be right while the
    // window is open, not only afterwards. The name is captured by value, since the callback stays
    // registered after this method returns.
    void ChooseFromMenu(const std::string& name) {
        fakes.dialogs.onModal[ModalWindow::frmOpstelling] = [this, name] {
            Open();
            modalTimers = GameTimersRunning();
            modalPaused = p.game.Paused;
            Select(name);
            KiezenClick(p, m);
        };
        MenuClick(p, MenuCommand::Opstelling);
    }
    // Both start at the opposite of what the test expects, so a modal window that never ran its
    // callback makes the test fail.
    bool modalTimers = true;
    int16_t modalPaused = kTrue;
};

TEST_F(ChosenFromTheMenu, KiezenLeavesTheChosenGridUndealtWithNothingToClickOrPaint) {
    Layout("a.lay", "Rij", kRow);
    LoadAndStart();
    // The game is paused on purpose: opening the chooser has to lift the pause and hide its label,
    // or the old game could be resumed on the new grid.
    MenuClick(p, MenuCommand::Pauze);
    ASSERT_EQ(p.game.Paused, kTrue);
    ChooseFromMenu("Rij");
    ASSERT_EQ(fakes.dialogs.modals, (std::vector<ModalWindow>{ModalWindow::frmOpstelling}));
    EXPECT_FALSE(modalTimers);
    EXPECT_EQ(modalPaused, kFalse);
    EXPECT_FALSE(p.frmKwintel.lblPauze.visible);
    EXPECT_FALSE(p.frmKwintel.tmrPauze.enabled);
    // One element means no tile to click. After a deal of the same four tiles the list has five,
    // one for each tile besides this first element.
    EXPECT_EQ(p.play.imgBlokje.size(), 1u);
    EXPECT_EQ(p.board.TilesLeft, 4);
    for (const Anchor& a : kRow) EXPECT_EQ(p.board.CellGrid.at(a.x, a.y, a.layer), 1);
    EXPECT_EQ(p.board.CellGrid.at(1, 1, 1), 0);  // Klassiek's first tile is gone
    EXPECT_EQ(p.board.CellGrid.at(0, 0, 0), -1);
    EXPECT_EQ(SavedSettings().LayoutFile, "a.lay");
    EXPECT_EQ(SavedSettings().LayoutName, "Rij");

    // Nothing brings the old game back onto the new grid.
    const uint64_t field = p.sprites.fieldVersion;
    // Pauze is clicked twice so that both directions of the switch are tried. With Verder, the two
    // information windows and a tick, these are ways an interrupted game might resume. The
    // unchanged field version shows that none of them touched the field.
    for (MenuCommand c : {MenuCommand::Pauze, MenuCommand::Pauze, MenuCommand::Help})
        MenuClick(p, c);
    cmdVerderClick(p);
    MenuClick(p, MenuCommand::Gebruik);
    AboutClose(p);
    Tick();
    EXPECT_FALSE(GameTimersRunning());
    EXPECT_EQ(p.sprites.fieldVersion, field);
    EXPECT_EQ(p.board.TilesLeft, 4);
}

// A filter that hides every layout leaves nothing to choose: "Kiezen" is disabled, and a click
// on it keeps the game on the board, its layout and the window open. A filter that shows a
// layout again gives "Kiezen" back.
TEST_F(ChosenFromTheMenu, WithEveryLayoutFilteredOutKiezenKeepsTheGame) {
    Layout("a.lay", "Rij", kRow);
    LoadAndStart();
    // Copies and not references, taken before the window opens, so that the board afterwards can
    // be compared with the running game.
    const Grid cells = p.board.CellGrid;
    const std::size_t targets = p.play.imgBlokje.size();
    const uint64_t field = p.sprites.fieldVersion;
    fakes.dialogs.onModal[ModalWindow::frmOpstelling] = [this] {
        Open();
        EXPECT_TRUE(m.cmdKiezen.enabled);
        // "zzz" occurs in neither "Proef" nor "Rij". Later "ri" finds "Rij" whatever the case, and
        // "zz" empties the list again, so the button is seen to follow the filter both ways.
        ChooserFilterChanged(p, m, "zzz");
        ASSERT_TRUE(m.lstOpstellingen.items.empty());
        EXPECT_FALSE(m.cmdKiezen.enabled);
        KiezenMouseMove(m);
        EXPECT_FALSE(m.lblInfo.visible) << "nothing to choose, no new game to start after it";
        // The handler is called directly, past the disabled button, so it must itself refuse to do
        // anything when there is nothing to choose.
        KiezenClick(p, m);
        EXPECT_FALSE(m.closed);
        ChooserFilterChanged(p, m, "ri");
        EXPECT_TRUE(m.cmdKiezen.enabled);
        ChooserFilterChanged(p, m, "zz");
        EXPECT_FALSE(m.cmdKiezen.enabled);
    };
    MenuClick(p, MenuCommand::Opstelling);
    EXPECT_EQ(p.board.CellGrid.cells, cells.cells);
    EXPECT_EQ(p.board.TilesLeft, 4);
    EXPECT_EQ(p.play.imgBlokje.size(), targets);
    EXPECT_EQ(p.sprites.fieldVersion, field) << "the field was cleared";
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes.caption, "4");
    EXPECT_EQ(SavedSettings().LayoutFile, "Klassiek.lay");
}

// A timed game of four tiles has run for a while; the chosen layout has six.
TEST_F(ChosenFromTheMenu, KiezenShowsTheChosenLayoutsTileCountAndNoMovesOrTime) {
    Layout("a.lay", "Zes", {{3, 2, 1}, {5, 2, 1}, {7, 2, 1}, {3, 6, 1}, {5, 6, 1}, {7, 6, 1}});
    Load();
    MenuClick(p, MenuCommand::Tijdslimiet, 1);
    for (int i = 0; i < 3; ++i) TimerTick(p, MainTimer::tmrTijd);
    Tick();
    // A reference to the live window, so each check below reads the state at that moment.
    const MainWindowModel& w = p.frmKwintel;
    ASSERT_EQ(w.lblAantalBlokjes.caption, "4");
    // These labels must be visible before the choice, otherwise finding them hidden afterwards
    // would prove nothing.
    ASSERT_TRUE(w.lblTijd.visible && w.lblAantalZetten.visible && w.lblKansen.visible);

    ChooseFromMenu("Zes");
    EXPECT_EQ(p.board.TilesLeft, 6);
    EXPECT_TRUE(w.lblAantalBlokjes.visible);
    EXPECT_TRUE(w.lblAantalBlokjes2.visible);
    EXPECT_EQ(w.lblAantalBlokjes.caption, "6");
    for (const Label* stale : {&w.lblAantalZetten, &w.lblAantalZetten2, &w.lblTijd, &w.lblTijd2,
                               &w.lblKansen, &w.lblKansen2})
        EXPECT_FALSE(stale->visible) << stale->caption;
    EXPECT_FALSE(w.picTijdbalk.visible);

    // The next game shows its own.
    MenuClick(p, MenuCommand::NieuwSpel);
    Tick();
    EXPECT_EQ(w.lblAantalBlokjes.caption, "6");
    EXPECT_TRUE(w.lblTijd.visible && w.lblAantalZetten.visible);
}

TEST_F(ChosenFromTheMenu, TheNextGameAndTheNextRunLoadTheChosenLayout) {
    Layout("a.lay", "Rij", kRow);
    Load();
    ChooseFromMenu("Rij");
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_TRUE(GameTimersRunning());
    EXPECT_EQ(p.board.TilesLeft, 4);
    for (const Anchor& a : kRow) EXPECT_FALSE(p.board.TileGrid.at(a.x, a.y, a.layer).empty());
    EXPECT_EQ(p.play.imgBlokje.size(), 5u);

    // A second program on the same ports and directory stands for the next start. It shares
    // nothing in memory with the first, so the chosen layout can only reach it through what was
    // saved.
    Program next{p.ports, dir.path()};
    IntroTimer(next);
    MenuClick(next, MenuCommand::NieuwSpel);
    EXPECT_EQ(next.settings.LayoutFile, "a.lay");
    EXPECT_EQ(next.board.CellGrid.at(9, 2, 1), 1);
    EXPECT_EQ(next.board.CellGrid.at(13, 1, 1), 0);
}

// The desktop's other games: a KDE layout of four tiles in a row, one that cannot fit, and
// a GNOME map, under a desktop data directory of the test.
class DesktopLayouts : public ChosenFromTheMenu {
public:
    // In the KDE files the digits 1 2 above 4 3 are the four quarters of one tile, so rij.layout
    // has four tiles and drie.layout three, an odd number that is refused. Only rij has a .desktop
    // file with a name; drie is reported under its file name. Replacing the data directories keeps
    // games installed on the machine out of the list.
    DesktopLayouts() {
        const fs::path share = dir.path() / "share";
        WriteFile("share/kmahjongg/layouts/rij.layout", "kmahjongg-layout-v1.0\n12121212\n43434343\n");
        WriteFile("share/kmahjongg/layouts/rij.desktop", "[KMahjonggLayout]\nName=Rij\nFileName=rij.layout\n");
        WriteFile("share/kmahjongg/layouts/drie.layout", "kmahjongg-layout-v1.0\n121212\n434343\n");
        WriteFile("share/gnome-mahjongg/maps/mahjongg.map",
                  "<mahjongg><map name=\"Paar\" scorename=\"paar\"><row y=\"0\" left=\"0\" right=\"1\"/></map></mahjongg>");
        p.paths.desktopDataDirs = {share};
    }
    // A name that is not listed gives the size of the list, one past the last row, and no failure
    // here.
    int RowOf(const std::string& name) const {
        const auto& items = m.lstOpstellingen.items;
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    }
};

TEST_F(DesktopLayouts, AreListedInTheirGroupsAfterOursWithWhatCouldNotBeRead) {
    Layout("a.lay", "Zee", kRow);
    Load();
    Open();
    EXPECT_EQ(m.lstOpstellingen.items,
              (std::vector<std::string>{"--- Kwintel ---", "Proef", "Zee", "--- KDE ---", "Rij (KDE)", "--- GNOME ---",
                                        "Paar (GNOME)"}));
    // The headings are rows of the list as well, so row 0 is "--- Kwintel ---" and the first
    // layout is row 1. Without layouts of other games there are no headings and the first layout
    // is row 0.
    EXPECT_EQ(m.lstOpstellingen.listIndex, 1) << "the first layout, not the heading";
    LayoutListClick(p, m, 0);
    EXPECT_EQ(m.lstOpstellingen.listIndex, 1) << "a heading cannot be chosen";
    LayoutListClick(p, m, RowOf("Rij (KDE)"));
    EXPECT_EQ(PreviewTiles(), 4);
    EXPECT_EQ(PreviewFree(), 2);
    EXPECT_TRUE(m.lblNietGelezen.visible);
    EXPECT_EQ(m.lblNietGelezen.caption, "1 opstelling kon niet gelezen worden");
    WaaromClick(p, m);
    ASSERT_EQ(MessagesTitled(kNotReadTitle).size(), 1u);
    EXPECT_EQ(MessagesTitled(kNotReadTitle)[0].text, "KDE drie.layout \"drie (KDE)\": een oneven aantal blokjes (3)");
}

TEST_F(DesktopLayouts, TypingFiltersTheListByNameInAnyCase) {
    Load();
    Open();
    // Filtering renumbers the rows: "Paar (GNOME)" goes from row 5 to row 1. The selection has to
    // follow the layout and not the row number.
    LayoutListClick(p, m, RowOf("Paar (GNOME)"));
    ChooserFilterChanged(p, m, "PA");
    EXPECT_EQ(m.lstOpstellingen.items, (std::vector<std::string>{"--- GNOME ---", "Paar (GNOME)"}));
    EXPECT_EQ(m.lstOpstellingen.SelectedText(), "Paar (GNOME)") << "the selection stays";
    // The match is on the shown name, so the "(KDE)" behind a name counts too. The selected layout
    // drops out here, and the first one left is selected and previewed instead.
    ChooserFilterChanged(p, m, "kde");
    EXPECT_EQ(m.lstOpstellingen.items, (std::vector<std::string>{"--- KDE ---", "Rij (KDE)"}));
    EXPECT_EQ(m.lstOpstellingen.SelectedText(), "Rij (KDE)");
    EXPECT_EQ(PreviewTiles(), 4);
    ChooserFilterChanged(p, m, "niets");
    EXPECT_TRUE(m.lstOpstellingen.items.empty());
    EXPECT_EQ(PreviewTiles(), 0);
    ChooserFilterChanged(p, m, "");
    EXPECT_EQ(m.lstOpstellingen.items.size(), 6u);
}

TEST_F(DesktopLayouts, AChosenOneDealsAndKeepsItsScoresInATableOfItsOwn) {
    Layout("a.lay", "Rij (KDE)", kStack);  // our own layout of the same shown name
    Load();
    fakes.dialogs.onModal[ModalWindow::frmOpstelling] = [this] {
        Open();
        // Two rows now read "Rij (KDE)", and a search by name would find our own. The row below
        // the KDE heading is the imported one. The tile counts tell them apart later: ours has
        // three, the imported one four.
        LayoutListClick(p, m, RowOf("--- KDE ---") + 1);
        KiezenClick(p, m);
    };
    MenuClick(p, MenuCommand::Opstelling);
    EXPECT_EQ(p.settings.LayoutFile, "KDE:rij.layout");
    EXPECT_EQ(p.settings.LayoutName, "Rij (KDE)");
    MenuClick(p, MenuCommand::NieuwSpel);
    ASSERT_TRUE(GameTimersRunning());
    EXPECT_EQ(p.board.TilesLeft, 4);
    const auto section = GameScoreSection(p);
    ASSERT_TRUE(section.has_value());
    // A table under the shown name alone would mix the scores of the two layouts called "Rij
    // (KDE)".
    EXPECT_NE(*section, "Rij (KDE)");

    ScoreWindowModel scores;
    FillLayoutList(p, scores);
    const auto& items = scores.cboOpstelling.items;
    const auto shown = std::find(items.begin() + 1, items.end(), "Rij (KDE)");
    ASSERT_NE(shown, items.end()) << "the imported layout is in the statistics";
    // The tables run parallel to the entries of the combo box, so the position of the shown name
    // is also the position of its table.
    EXPECT_EQ(scores.tables[static_cast<std::size_t>(shown - items.begin())], *section);

    // Without the other game installed at the next start, the game says so and starts nothing.
    Program next{p.ports, dir.path()};
    // The data directories of the test were set on the first program only. The saved layout
    // therefore names a KDE file that this one cannot find, as if the other game had been removed.
    IntroTimer(next);
    MenuClick(next, MenuCommand::NieuwSpel);
    EXPECT_FALSE(next.frmKwintel.tmrSpelen.enabled);
    EXPECT_FALSE(MessagesTitled(kLayoutErrorTitle).empty());
}

}  // namespace
}  // namespace kw::test
