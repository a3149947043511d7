/*
 * Checks the conversion between UTF-8 and code page 1252, the test for a file name without a path,
 * and the directory listing, which runs against real files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Directory.h"
#include "platform/Text1252.h"
#include "support/Fakes.h"

namespace kw {
namespace {

TEST(Text1252, ConvertsBothWaysAndMarksWhatItCannotHold) {
    struct Case {
        std::string cp1252, utf8;
    };
    // Bytes 80 and 9F are where code page 1252 departs from Latin-1: 80 is U+20AC, three bytes in
    // UTF-8, so widening the byte as it stands would fail here.
    for (const Case& c : {Case{"abc", "abc"}, {"\xA7", "\xC2\xA7"}, {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
                          {"\x80", "\xE2\x82\xAC"}, {"\x9F", "\xC5\xB8"}}) {
        EXPECT_EQ(Utf8FromCp1252(c.cp1252), c.utf8);
        EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.cp1252);
        EXPECT_TRUE(FitsCp1252(c.utf8));
    }
    EXPECT_EQ(Cp1252FromUtf8("a\xE6\x9D\xB1z"), "a?z");  // a CJK character
    EXPECT_FALSE(FitsCp1252("\xE6\x9D\xB1"));
    // C3 opens a two-byte sequence; without its second byte it still yields one question mark.
    EXPECT_EQ(Cp1252FromUtf8("\xC3"), "?");  // cut-off sequence
}

TEST(BareFileName, AcceptsOnlyANameWithoutAPath) {
    for (const char* good : {"Klassiek.lay", "Memory Moeilijk.lay", "a.b"}) {
        EXPECT_TRUE(IsBareFileName(good)) << good;
    }
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "..x"}) {
        EXPECT_FALSE(IsBareFileName(bad)) << bad;
    }
}

TEST(FileSystemLister, ListsMatchingFilesSortedByNameWithoutRegardToCase) {
    test::TempDir dir;
    for (const char* name : {"b.lay", "A.LAY", "c.txt", "a2.lay"}) {
        std::ofstream(dir.path() / name) << "x";
    }
    std::filesystem::create_directory(dir.path() / "d.lay");
    FileSystemLister lister;
    EXPECT_EQ(lister.List(dir.path(), "*.lay"),
              (std::vector<std::string>{"A.LAY", "a2.lay", "b.lay"}));
    // The pattern takes the three .lay files and c.txt but not the directory d.lay, hence 4.
    EXPECT_EQ(lister.List(dir.path(), "*.*").size(), 4u);
    EXPECT_TRUE(lister.List(dir.path() / "weg", "*.lay").empty());
}

}  // namespace
}  // namespace kw
