// Where a run finds its data tree and keeps the player's files: a build directory, an
// installed program, a program directory that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "store/DataDirs.h"
#include "support/Fakes.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

TEST(UserDataDir, FollowsXdgDataHomeAndFallsBackToTheHome) {
    struct Case {
        const char* what;
        std::string xdg, home;
        fs::path expected;
    };
    const std::vector<Case> cases{
        {"XDG_DATA_HOME set", "/x/data", "/home/ans", "/x/data/kwintel"},
        {"XDG_DATA_HOME unset", "", "/home/ans", "/home/ans/.local/share/kwintel"},
        {"XDG_DATA_HOME relative, so ignored", "data", "/home/ans", "/home/ans/.local/share/kwintel"},
        {"no home at all", "", "", "/nonexistent/kwintel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserDataDir(RunPlace{"/opt/bin", c.xdg, c.home}), c.expected) << c.what;
    }
}

// A temporary machine: a build directory and an installed prefix side by side.
class Places : public ::testing::Test {
public:
    Places() {
        for (const char* sub : {"build/Data", "build/Data2", "prefix/bin", "prefix/share/kwintel/Data2"}) {
            fs::create_directories(root.path() / sub);
        }
    }
    RunPlace At(const fs::path& executableDir) const {
        return RunPlace{executableDir, (root.path() / "xdg").string(), (root.path() / "home").string()};
    }
    fs::path Build() const { return root.path() / "build"; }
    fs::path Prefix() const { return root.path() / "prefix"; }
    fs::path PlayerDir() const { return root.path() / "xdg" / "kwintel"; }

    test::TempDir root;
    std::vector<fs::path> asked;  // the directories the writability check was asked about
    std::function<bool(const fs::path&)> Writable(bool answer) {
        return [this, answer](const fs::path& dir) {
            asked.push_back(dir);
            return answer;
        };
    }
};

TEST_F(Places, ABuildDirectoryKeepsEverythingBesideTheExecutable) {
    const ProgramPaths paths = ResolveProgramPaths(At(Build()), Writable(true));
    EXPECT_EQ(asked, (std::vector<fs::path>{Build() / "Data"}));
    EXPECT_EQ(paths.root, Build());
    EXPECT_FALSE(paths.SeparateUserFiles());
    EXPECT_EQ(paths.SettingsFile(), Build() / "Data" / "Parameters.prm");
    EXPECT_EQ(paths.ScoreFile(), Build() / "Data" / "Scores.dat");
    EXPECT_EQ(paths.HelpFile(), Build() / "Data" / "Kwintel.html");
    EXPECT_EQ(paths.LayoutDirs(), (std::vector<fs::path>{Build() / "Data2"}));
}

TEST_F(Places, ABuildDirectoryThatCannotBeWrittenKeepsThePlayersFilesPerUser) {
    const ProgramPaths paths = ResolveProgramPaths(At(Build()), Writable(false));
    EXPECT_EQ(paths.root, Build());
    EXPECT_EQ(paths.SettingsFile(), PlayerDir() / "Data" / "Parameters.prm");
    EXPECT_EQ(paths.ScoreFile(), PlayerDir() / "Data" / "Scores.dat");
    EXPECT_EQ(paths.HelpFile(), Build() / "Data" / "Kwintel.html");
    EXPECT_EQ(paths.Sheets(), Build() / "Beeld");
    EXPECT_EQ(paths.LayoutDirs(), (std::vector<fs::path>{PlayerDir() / "Data2", Build() / "Data2"}));
}

TEST_F(Places, WithoutADataDirectoryTheBuildDirectoryItselfIsAsked) {
    fs::remove(Build() / "Data");
    EXPECT_FALSE(ResolveProgramPaths(At(Build()), Writable(true)).SeparateUserFiles());
    EXPECT_EQ(asked, (std::vector<fs::path>{Build()}));
}

TEST_F(Places, AnInstalledProgramReadsShareKwintelAndNeverKeepsFilesInThePrefix) {
    // However writable the prefix may be (root can write anywhere), it is left alone.
    for (const fs::path& exe : {Prefix() / "bin", Prefix() / "bin" / ""}) {
        asked.clear();
        const ProgramPaths paths = ResolveProgramPaths(At(exe), Writable(true));
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(paths.root, Prefix() / "share" / "kwintel");
        EXPECT_EQ(paths.Layouts(), Prefix() / "share" / "kwintel" / "Data2");
        EXPECT_EQ(paths.Tunes(), Prefix() / "share" / "kwintel" / "Geluid");
        EXPECT_EQ(paths.SettingsFile(), PlayerDir() / "Data" / "Parameters.prm");
        EXPECT_EQ(paths.ScoreFile(), PlayerDir() / "Data" / "Scores.dat");
        EXPECT_EQ(paths.LayoutDirs(),
                  (std::vector<fs::path>{PlayerDir() / "Data2", Prefix() / "share" / "kwintel" / "Data2"}));
    }
}

TEST_F(Places, ThePlayersDataDirectoryIsMadeOnlyWhenItLivesApart) {
    const ProgramPaths installed = ResolveProgramPaths(At(Prefix() / "bin"), Writable(true));
    EXPECT_FALSE(fs::exists(PlayerDir()));
    EXPECT_TRUE(PrepareUserData(installed));
    EXPECT_TRUE(fs::is_directory(PlayerDir() / "Data"));
    EXPECT_TRUE(PrepareUserData(installed));  // again: already there

    // A build directory is given as it is: a missing Data stays missing.
    fs::remove(Build() / "Data");
    const ProgramPaths build(Build());
    EXPECT_TRUE(PrepareUserData(build));
    EXPECT_FALSE(fs::exists(Build() / "Data"));

    // A file where the directory belongs.
    std::ofstream(root.path() / "blocked") << "x";
    EXPECT_FALSE(PrepareUserData(ProgramPaths(Build(), root.path() / "blocked" / "kwintel")));
}

TEST_F(Places, OnlyAnExistingDirectoryCountsAsWritable) {
    std::ofstream(root.path() / "file") << "x";
    EXPECT_TRUE(IsWritableDirectory(Build()));
    EXPECT_FALSE(IsWritableDirectory(root.path() / "file"));
    EXPECT_FALSE(IsWritableDirectory(root.path() / "missing"));
}

}  // namespace
}  // namespace kw
