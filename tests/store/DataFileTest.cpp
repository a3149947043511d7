#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "store/BrokenFile.h"
#include "store/DataFile.h"
#include "store/Ranking.h"
#include "store/ScoreFile.h"
#include "store/Settings.h"
#include "support/Fakes.h"
#include "support/Files.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::perms Mode(const fs::path& file) { return fs::status(file).permissions(); }

class DataFiles : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path scores = dir.path() / kScoreFileName;
    fs::path settings = dir.path() / kSettingsFileName;
};

// ---- two copies of the game on one directory ---------------------------------------------

// Each writer enters its own places one read-modify-write at a time, the two interleaving;
// at the end every place of both is in the file.
TEST_F(DataFiles, TwoWritersThatInterleaveLoseNoEntry) {
    constexpr int kRounds = 60;
    auto writer = [&](const std::string& table, std::vector<ScoreWrite>& results) {
        for (int round = 0; round < kRounds; ++round) {
            const int place = round % kScorePlaces + 1;
            results.push_back(WriteScoreValue(scores, table, PlaceKey(place),
                                              table + "@" + std::to_string(round) + "#0\xA7" "01/01/2026"));
            results.push_back(EnsureScoreSection(scores, table + " " + std::to_string(round)));
        }
    };
    std::vector<ScoreWrite> a, b;
    std::thread first(writer, "Alpha", std::ref(a));
    std::thread second(writer, "Beta", std::ref(b));
    first.join();
    second.join();
    for (const auto& results : {a, b})
        EXPECT_EQ(std::count(results.begin(), results.end(), ScoreWrite::Done), 2 * kRounds);
    for (const std::string table : {"Alpha", "Beta"}) {
        for (int round = kRounds - kScorePlaces; round < kRounds; ++round) {
            EXPECT_EQ(ReadScoreValue(scores, table, PlaceKey(round % kScorePlaces + 1)),
                      table + "@" + std::to_string(round) + "#0\xA7" "01/01/2026")
                << table << " round " << round;
            EXPECT_TRUE(ReadScoreSection(scores, table + " " + std::to_string(round))) << table << round;
        }
    }
    EXPECT_EQ(test::FilesIn(dir.path()), (std::vector<std::string>{".kwintel.lock", kScoreFileName}));
}

// Whole records overwrite each other; what stays is one of them, complete, with no
// temporary file left over.
TEST_F(DataFiles, TwoSettingsWritersLeaveOneCompleteRecord) {
    Settings one, two;
    SetDefaultSettings(one);
    SetDefaultSettings(two);
    two.LayoutName = "Een veel langere naam van een opstelling";
    auto writer = [&](const Settings& record, int& failures) {
        for (int round = 0; round < 100; ++round) failures += WriteSettingsFile(record, settings) ? 0 : 1;
    };
    int failuresOne = 0, failuresTwo = 0;
    std::thread first(writer, std::cref(one), std::ref(failuresOne));
    std::thread second(writer, std::cref(two), std::ref(failuresTwo));
    first.join();
    second.join();
    EXPECT_EQ(failuresOne + failuresTwo, 0);
    Settings read;
    ASSERT_TRUE(ReadSettingsFile(read, settings));
    const std::string bytes = ReadBytes(settings);
    EXPECT_TRUE(read.LayoutName == one.LayoutName || read.LayoutName == two.LayoutName);
    EXPECT_EQ(bytes.substr(0, EncodeSettings(read).size()), EncodeSettings(read));
    EXPECT_EQ(test::FilesIn(dir.path()), (std::vector<std::string>{".kwintel.lock", kSettingsFileName}));
}

// A writer that cannot take the lock, because another keeps it, writes nothing. Under the
// lock nobody else writes, so this is what keeps a read-modify-write whole.
TEST_F(DataFiles, AWriteWaitsForTheLockAndGivesUpWhileAnotherHoldsIt) {
    ASSERT_EQ(WriteScoreValue(scores, "Alpha", "Plaats1", "oud"), ScoreWrite::Done);
    const std::string before = ReadBytes(scores);
    {
        const DataLock other(dir.path());
        ASSERT_TRUE(other.held());
        std::thread blocked(
            [&] { EXPECT_EQ(WriteScoreValue(scores, "Alpha", "Plaats1", "nieuw"), ScoreWrite::Failed); });
        blocked.join();
        EXPECT_FALSE(DataLock(dir.path(), std::chrono::milliseconds(0)).held());
    }
    EXPECT_EQ(ReadBytes(scores), before);
    EXPECT_TRUE(DataLock(dir.path(), std::chrono::milliseconds(0)).held());
}

// ---- the temporary files ----------------------------------------------------------------------

// Only the names the writer makes: a player's own file that merely starts alike is no
// temporary file.
TEST_F(DataFiles, ATemporaryFileIsTheFilesNameWithTmpAndSixCharactersBehindIt) {
    struct Case {
        const char* entry;
        const char* file;
        bool temporary;
    };
    for (const Case& c : {Case{"Scores.dat.tmp.a1b2c3", "Scores.dat", true},
                          {"Parameters.prm.tmp.zzzzzz", "Parameters.prm", true},
                          {"Scores.dat.tmp.000000", "Scores.dat", true},
                          {"Scores.dat.tmp", "Scores.dat", false},
                          {"Scores.dat.tmpbackup", "Scores.dat", false},
                          {"Parameters.prm.tmp-oud", "Parameters.prm", false},
                          {"Scores.dat.tmp.a1b2c", "Scores.dat", false},
                          {"Scores.dat.tmp.a1b2c3d", "Scores.dat", false},
                          {"Scores.dat.tmp.A1B2C3", "Scores.dat", false},
                          {"Scores.dat.tmp.a1b-c3", "Scores.dat", false},
                          {"Scores.dat.tmp.a1b2c3.bak", "Scores.dat", false},
                          {"Scores.dat", "Scores.dat", false},
                          {"Scores.dat.bak", "Scores.dat", false},
                          {"Scores.dat.tmp.x", "Parameters.prm", false},
                          {"scores.dat.tmp.a1b2c3", "Scores.dat", false},
                          {".kwintel.lock", "Scores.dat", false}}) {
        EXPECT_EQ(IsTemporaryOf(c.entry, c.file), c.temporary) << c.entry << " of " << c.file;
    }
}

TEST_F(DataFiles, StaleTemporariesAreRemovedAndNothingElse) {
    for (const char* name : {"Scores.dat.tmp", "Scores.dat.tmp.q7w8e9", "Parameters.prm.tmp.a1b2c3",
                             "Scores.dat", "Scores.dat.bak", "Kwintel.html", "Andere.tmp.a1b2c3",
                             "Scores.dat.tmpbackup", "Parameters.prm.tmp.mijn-kopie"})
        WriteBytes(dir.path() / name, "x");
    fs::create_directory(dir.path() / "Scores.dat.tmp.map123");  // not a file of the program
    RemoveStaleTemporaries(scores);
    RemoveStaleTemporaries(settings);
    EXPECT_EQ(test::FilesIn(dir.path()),
              (std::vector<std::string>{".kwintel.lock", "Andere.tmp.a1b2c3", "Kwintel.html",
                                        "Parameters.prm.tmp.mijn-kopie", "Scores.dat", "Scores.dat.bak",
                                        "Scores.dat.tmp", "Scores.dat.tmp.map123", "Scores.dat.tmpbackup"}));
}

TEST_F(DataFiles, WithoutStaleTemporariesNoLockFileIsMade) {
    WriteBytes(scores, "x");
    RemoveStaleTemporaries(scores);
    EXPECT_EQ(test::FilesIn(dir.path()), std::vector<std::string>{kScoreFileName});
}

// While another writer holds the lock its temporary file is in use: it stays.
TEST_F(DataFiles, ATemporaryOfAWriterThatHoldsTheLockStays) {
    WriteBytes(dir.path() / "Scores.dat.tmp.b4c5d6", "half");
    {
        const DataLock writer(dir.path());
        std::thread([&] { RemoveStaleTemporaries(scores); }).join();
        EXPECT_TRUE(fs::exists(dir.path() / "Scores.dat.tmp.b4c5d6"));
    }
    RemoveStaleTemporaries(scores);
    EXPECT_FALSE(fs::exists(dir.path() / "Scores.dat.tmp.b4c5d6"));
}

// A write that stops part-way leaves the old file whole and no temporary file behind.
TEST_F(DataFiles, AWriteThatFailsPartWayLeavesTheOldFileAndNoTemporary) {
    WriteBytes(scores, "[Alpha]\r\nPlaats1=\r\n");
    const std::string before = ReadBytes(scores);
    {
        const test::FileSizeLimit limit(before.size() + 4);
        EXPECT_FALSE(ReplaceFileBytes(scores, before + std::string(100, 'x')));
        EXPECT_EQ(WriteScoreValue(scores, "Alpha", "Plaats1", std::string(100, 'x')), ScoreWrite::Failed);
    }
    EXPECT_EQ(ReadBytes(scores), before);
    EXPECT_EQ(test::FilesIn(dir.path()), (std::vector<std::string>{".kwintel.lock", kScoreFileName}));
}

TEST_F(DataFiles, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
    WriteBytes(scores, "oud");
    fs::permissions(scores, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileBytes(scores, "nieuw"));
    EXPECT_EQ(ReadBytes(scores), "nieuw");
    EXPECT_EQ(Mode(scores), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(ReplaceFileBytes(settings, "nieuw"));
    EXPECT_EQ(static_cast<mode_t>(Mode(settings)), 0666 & ~mask);
}

// ---- read-only files ---------------------------------------------------------------------------

TEST_F(DataFiles, AReadOnlyFileIsLeftAsItIsByEveryWriter) {
    Settings s;
    SetDefaultSettings(s);
    ASSERT_TRUE(WriteSettingsFile(s, settings));
    ASSERT_EQ(WriteScoreValue(scores, "Alpha", "Plaats1", "oud"), ScoreWrite::Done);
    const std::string settingsBefore = ReadBytes(settings), scoresBefore = ReadBytes(scores);
    for (const fs::path& file : {settings, scores})
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    s.Background = "Anders";
    EXPECT_FALSE(WriteSettingsFile(s, settings));
    EXPECT_EQ(WriteScoreValue(scores, "Alpha", "Plaats1", "nieuw"), ScoreWrite::Failed);
    EXPECT_EQ(ClearScores(scores, "Alpha"), ScoreWrite::Failed);
    EXPECT_EQ(ReadBytes(settings), settingsBefore);
    EXPECT_EQ(ReadBytes(scores), scoresBefore);
    for (const fs::path& file : {settings, scores})
        EXPECT_EQ(Mode(file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read) << file;
    EXPECT_TRUE(IsReadOnlyFile(settings));
    EXPECT_FALSE(IsReadOnlyFile(dir.path() / "weg"));
}

// ---- reading a whole file up to its limit ------------------------------------------------

TEST_F(DataFiles, AWholeFileIsReadUpToItsLimitAndNoFurther) {
    struct Case {
        std::size_t size;
        std::size_t limit;
        FileRead read;
    };
    // Sizes around the limit, and files of several of the pieces the reader takes at a time.
    const Case cases[] = {{0, 10, FileRead::Read},          {9, 10, FileRead::Read},
                          {10, 10, FileRead::Read},         {11, 10, FileRead::Unreadable},
                          {50'000, 1u << 20, FileRead::Read}, {65'536, 65'536, FileRead::Read},
                          {65'537, 65'536, FileRead::Unreadable}};
    const fs::path file = dir.path() / "whole.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit);
        std::string bytes(c.size, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
        WriteBytes(file, bytes);
        std::string got = "left over";
        EXPECT_EQ(ReadWholeFile(file, c.limit, got), c.read);
        if (c.read == FileRead::Read) {
            EXPECT_EQ(got, bytes);
        }
    }
    std::string got;
    EXPECT_EQ(ReadWholeFile(dir.path() / "absent.dat", 10, got), FileRead::Missing);
    EXPECT_EQ(ReadWholeFile(dir.path(), 10, got), FileRead::Unreadable);
}

}  // namespace
}  // namespace kw
