// Layouts from the player's own directory before the installed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/LayoutSearch.h"
#include "support/Fakes.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

class TwoPlaces : public ::testing::Test {
public:
    TwoPlaces() {
        fs::create_directories(Player());
        fs::create_directories(Installed());
    }
    fs::path Player() const { return root.path() / "player"; }
    fs::path Installed() const { return root.path() / "installed"; }
    std::vector<fs::path> Dirs() const { return {Player(), Installed()}; }
    static void Write(const fs::path& file, const std::string& name) {
        std::ofstream(file, std::ios::binary) << "kwintel\r\n" << name << "\r\n" << std::string(3400, '0') << "\r\n";
    }

    test::TempDir root;
    FileSystemLister lister;
};

TEST_F(TwoPlaces, ThePlayersFilesComeFirstAndReplaceInstalledOnesOfTheSameFileOrLayoutName) {
    Write(Installed() / "Brug.lay", "Brug");
    Write(Installed() / "Klassiek.lay", "Klassiek");
    Write(Installed() / "Toren.lay", "Toren");
    Write(Player() / "Klassiek.lay", "Mijn klassiek");  // same file name
    Write(Player() / "Eigen brug.lay", "Brug");         // same layout name
    EXPECT_EQ(ListLayoutFiles(lister, Dirs(), "*.lay"),
              (std::vector<fs::path>{Player() / "Eigen brug.lay", Player() / "Klassiek.lay",
                                     Installed() / "Toren.lay"}));
}

TEST_F(TwoPlaces, NamesAreMergedOnlyAcrossPlacesNotWithinOne) {
    Write(Installed() / "a.lay", "Dubbel");
    Write(Installed() / "b.lay", "Dubbel");
    Write(Installed() / "kort.txt", "Kort");
    std::ofstream(Installed() / "leeg.lay") << "";  // no name line: no name to compare
    std::ofstream(Player() / "naamloos.lay") << "";
    EXPECT_EQ(ListLayoutFiles(lister, Dirs(), "*.lay"),
              (std::vector<fs::path>{Player() / "naamloos.lay", Installed() / "a.lay", Installed() / "b.lay",
                                     Installed() / "leeg.lay"}));
    EXPECT_EQ(ListLayoutFiles(lister, Dirs(), "*.*").size(), 5u);
    EXPECT_EQ(ListLayoutFiles(lister, {Installed()}, "*.lay").size(), 3u);
    fs::remove_all(Player());  // a player without a directory of layouts
    EXPECT_EQ(ListLayoutFiles(lister, Dirs(), "*.lay").size(), 3u);
}

TEST_F(TwoPlaces, AFileIsReadFromTheFirstPlaceThatHoldsIt) {
    Write(Installed() / "Klassiek.lay", "Klassiek");
    Write(Installed() / "Brug.lay", "Brug");
    Write(Player() / "Klassiek.lay", "Mijn klassiek");
    fs::create_directories(Player() / "Map.lay");  // a directory is no layout file
    Write(Installed() / "Map.lay", "Map");
    struct Case {
        std::string file;
        fs::path dir;
    };
    for (const Case& c : {Case{"Klassiek.lay", Player()}, Case{"Brug.lay", Installed()},
                          Case{"Map.lay", Installed()}, Case{"Weg.lay", Installed()},
                          Case{"../player/Klassiek.lay", Installed()}}) {
        EXPECT_EQ(LayoutDirOf(Dirs(), c.file), c.dir) << c.file;
    }
}

}  // namespace
}  // namespace kw
