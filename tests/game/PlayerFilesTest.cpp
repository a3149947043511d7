// A program whose player's files live apart from its data tree, as an installed one: the
// tree is only read, the settings and scores go to the player's directory, and the player's
// own layouts come before the installed ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "forms/LayoutChooser.h"
#include "forms/ScoreWindows.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

class PlayerFiles : public GameTest {
public:
    PlayerFiles() { p.paths = ProgramPaths(dir.path(), home.path() / "kwintel"); }

    // Every entry of the data tree with its size and time of change.
    std::map<fs::path, std::tuple<bool, std::uintmax_t, fs::file_time_type>> Tree() const {
        std::map<fs::path, std::tuple<bool, std::uintmax_t, fs::file_time_type>> entries;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
            const bool file = e.is_regular_file();
            entries[e.path()] = {file, file ? e.file_size() : 0, e.last_write_time()};
        }
        return entries;
    }
    void PlayerLayout(const std::string& file, const std::string& name, const std::vector<Anchor>& tiles) {
        fs::create_directories(home.path() / "kwintel" / "Data2");
        std::ofstream(home.path() / "kwintel" / "Data2" / file, std::ios::binary) << LayoutText(name, tiles);
    }

    TempDir home;
};

TEST_F(PlayerFiles, StartGameAndStopWriteOnlyIntoThePlayersDirectory) {
    const auto before = Tree();
    LoadAndStart();
    ASSERT_TRUE(p.frmKwintel.tmrSpelen.enabled) << "no game started";
    MenuClick(p, MenuCommand::Stoppen);
    const fs::path data = home.path() / "kwintel" / "Data";
    EXPECT_EQ(ReadBytes(data / "Parameters.prm"), EncodeSettings(Defaults()));
    EXPECT_NE(ReadBytes(data / "Scores.dat").find("[Klassiek]"), std::string::npos);
    EXPECT_EQ(Tree(), before);
    EXPECT_TRUE(MessagesTitled("OEPS ! EEN FOUT !").empty());
}

TEST_F(PlayerFiles, ThePlayersLayoutsComeFirstAndCountOnceInTheChooserAndTheScoreWindow) {
    WriteFile("Data2/Brug.lay", LayoutText("Brug", kFourFreeTiles));
    const std::vector<Anchor> two{{1, 1, 1}, {5, 1, 1}};
    PlayerLayout("Klassiek.lay", "Eigen", two);  // replaces the installed Klassiek.lay ("Proef")
    PlayerLayout("Mijn brug.lay", "Brug", two);  // replaces the installed "Brug"
    Load();

    LayoutChooserModel chooser;
    LoadLayoutChooser(p, chooser);
    EXPECT_EQ(chooser.fileBestand, (std::vector<std::string>{"Klassiek.lay", "Mijn brug.lay"}));
    EXPECT_EQ(chooser.lstOpstellingen.items, (std::vector<std::string>{"Brug", "Eigen"}));
    ChooseLayoutByName(p, chooser, "Brug");
    EXPECT_EQ(p.settings.LayoutFile, "Mijn brug.lay");

    ScoreWindowModel scores;
    FillLayoutList(p, scores);
    EXPECT_EQ(scores.cboOpstelling.items, (std::vector<std::string>{"Eigen", "Brug"}));

    // The game is dealt from the player's file of the chosen name.
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_EQ(p.board.TilesLeft, 2);
}

TEST_F(PlayerFiles, HelpIsShownFromTheDataTree) {
    Load();
    MenuClick(p, MenuCommand::Help);
    ASSERT_EQ(fakes.help.shown.size(), 1u);
    EXPECT_EQ(fakes.help.shown[0], dir.path() / "Data" / "Kwintel.html");
}

}  // namespace
}  // namespace kw::test
