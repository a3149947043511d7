#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "store/Settings.h"
#include "support/Fakes.h"
#include "support/Files.h"

namespace kw {
namespace {


// The default record, byte for byte.
std::string DefaultFile() {
    using namespace std::string_literals;
    return "\x02\x00NL"s + "\x08\x00Klassiek"s + "\xFF\xFF"s + "\x08\x00Klassiek"s + "\x00\x00"s +
           "\x0C\x00Klassiek.lay"s + "\x0C\x00Klassiek.lay"s + "\x08\x00Klassiek"s + "\xFF\xFF"s +
           "\x0C\x00Ierse-dans-1"s + "\x0A\x00" "DD/MM/YYYY"s + "\x03\x00"s + "\xFF\xFF"s +
           "\xFF\xFF"s + "\x00\x00"s;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsFile : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "Data" / "Parameters.prm";
    Settings settings;
};

TEST_F(SettingsFile, AFirstStartWritesExactlyTheDefaultRecordAndCreatesTheDirectory) {
    EXPECT_EQ(LoadOrCreateSettings(settings, file), SettingsLoad::CreatedDefaults);
    const std::string bytes = ReadFile(file);
    EXPECT_EQ(bytes.size(), 102u);
    EXPECT_EQ(bytes, DefaultFile());
}

TEST_F(SettingsFile, FieldsLieAtTheOffsetsOfTheRecord) {
    SetDefaultSettings(settings);
    const std::string bytes = EncodeSettings(settings);
    struct Field {
        std::size_t offset;
        std::string bytes;
    };
    using namespace std::string_literals;
    for (const Field& f : {Field{0, "\x02\x00NL"s}, {14, "\xFF\xFF"s}, {26, "\x00\x00"s},
                           {42, "\x0C\x00Klassiek.lay"s}, {56, "\x08\x00Klassiek"s},
                           {66, "\xFF\xFF"s}, {82, "\x0A\x00" "DD/MM/YYYY"s}, {94, "\x03\x00"s},
                           {96, "\xFF\xFF"s}, {98, "\xFF\xFF"s}, {100, "\x00\x00"s}}) {
        EXPECT_EQ(bytes.substr(f.offset, f.bytes.size()), f.bytes) << "offset " << f.offset;
    }
}

TEST_F(SettingsFile, EveryFieldComesBackFromTheFileAsStored) {
    SetDefaultSettings(settings);
    settings.Language = "xx\xE9";
    settings.DefaultLayoutFile = "";
    settings.LayoutFile = "Draak.lay";
    settings.LayoutName = "De Draak";
    settings.SelectionColour = 0;
    settings.ShowLabels = -1;
    settings.KeepBackground = 0;
    settings.SpareFlag = 7;
    ASSERT_TRUE(WriteSettingsFile(settings, file));
    Settings loaded;
    ASSERT_TRUE(ReadSettingsFile(loaded, file));
    EXPECT_EQ(EncodeSettings(loaded), EncodeSettings(settings));
    EXPECT_EQ(loaded.DefaultLayoutFile, "");
    EXPECT_EQ(loaded.Language, "xx\xE9");
}

TEST_F(SettingsFile, AShorterRecordLeavesTheOldTailBehindIt) {
    SetDefaultSettings(settings);
    settings.LayoutFile = "Een lange naam.lay";
    ASSERT_TRUE(WriteSettingsFile(settings, file));
    const std::string longer = ReadFile(file);

    settings.LayoutFile = "K.lay";
    ASSERT_TRUE(WriteSettingsFile(settings, file));
    const std::string now = ReadFile(file);
    const std::string record = EncodeSettings(settings);
    ASSERT_EQ(now.size(), longer.size());
    EXPECT_EQ(now.substr(0, record.size()), record);
    EXPECT_EQ(now.substr(record.size()), longer.substr(record.size()));

    Settings loaded;
    ASSERT_TRUE(ReadSettingsFile(loaded, file));
    EXPECT_EQ(loaded.LayoutFile, "K.lay");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(SettingsFile, ARecordCutShortLoadsAsTheDefaultsAndIsLeftUntouched) {
    std::filesystem::create_directories(file.parent_path());
    const std::string full = DefaultFile();
    using namespace std::string_literals;
    for (const std::string& broken :
         {""s, full.substr(0, 1), full.substr(0, 101), "\x02\x00NL\xFF\x7F"s + "abc"s}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;
        settings.Background = "iets";
        EXPECT_EQ(LoadOrCreateSettings(settings, file), SettingsLoad::CreatedDefaults);
        EXPECT_EQ(settings.Background, "Klassiek");
        EXPECT_EQ(settings.SelectionColour, 3);
        EXPECT_EQ(ReadFile(file), broken);
    }
}

TEST_F(SettingsFile, AFailedSaveReportsFalseAndLeavesTheOldFileWhole) {
    SetDefaultSettings(settings);
    ASSERT_TRUE(WriteSettingsFile(settings, file));
    settings.Background = "Anders";
    {
        const test::FileSizeLimit limit(50);  // the new bytes cannot all be written
        EXPECT_FALSE(WriteSettingsFile(settings, file));
    }
    EXPECT_EQ(ReadFile(file), DefaultFile());
    EXPECT_EQ(test::FilesIn(file.parent_path()), (std::vector<std::string>{".kwintel.lock", "Parameters.prm"}));
}

TEST(FileCanBeOpened, IsTrueOnlyForAReadableFile) {
    test::TempDir dir;
    std::ofstream(dir.path() / "f") << "x";
    EXPECT_TRUE(FileCanBeOpened(dir.path() / "f"));
    EXPECT_FALSE(FileCanBeOpened(dir.path() / "weg"));
    EXPECT_FALSE(FileCanBeOpened(dir.path()));
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST(SettingsFileFaults, ADirectoryInThePlaceOfTheFileIsAFailureNotACrash) {
    test::TempDir dir;
    const auto file = dir.path() / "Parameters.prm";
    std::filesystem::create_directories(file);
    Settings settings;
    SetDefaultSettings(settings);
    EXPECT_FALSE(WriteSettingsFile(settings, file));
    EXPECT_FALSE(FileCanBeOpened(file));
    EXPECT_EQ(LoadOrCreateSettings(settings, file), SettingsLoad::DefaultsNotSaved);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace kw
