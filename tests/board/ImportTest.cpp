// The readers of the other desktop games' layouts, their conversion into our grid with
// every reason for leaving a layout out, and the search of the desktop's data directories.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "board/Import.h"
#include "board/ImportGnome.h"
#include "board/ImportKde.h"
#include "board/ImportedLayouts.h"
#include "support/Fakes.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

using Anchors = std::vector<std::tuple<int, int, int>>;  // x, y, layer of our grid

// Inverts the grid string's order of 34 columns by 20 rows by five layers, so 680 characters a
// layer, into 1-based coordinates. Index 715 gives x = 1 + 715 % 34 = 2, y = 1 + 35 / 34 = 2 and
// layer = 1 + 715 / 680 = 2. Characters other than '1' are passed over.
Anchors AnchorsOf(const std::string& grid) {
    Anchors anchors;
    for (int p = 0; p < static_cast<int>(grid.size()); ++p) {
        if (grid[static_cast<std::size_t>(p)] == '1') anchors.emplace_back(1 + p % 34, 1 + (p % 680) / 34, 1 + p / 680);
    }
    std::sort(anchors.begin(), anchors.end());
    return anchors;
}

// The anchors moved so that the leftmost column and the top row are 0: the shape alone.
Anchors ShapeOf(Anchors anchors) {
    // The start value 1000 lies above every column and row of the grid, so the first anchor
    // replaces it. Without anchors the loops do nothing and the empty list comes back.
    int left = 1000, top = 1000;
    for (const auto& [x, y, layer] : anchors) {
        left = std::min(left, x);
        top = std::min(top, y);
    }
    // The layer is not moved, so an expected shape still states the absolute layer; where the
    // layout lands within the field is left open.
    for (auto& [x, y, layer] : anchors) {
        x -= left;
        y -= top;
    }
    std::sort(anchors.begin(), anchors.end());
    return anchors;
}

// One row of a test table. An empty refusal means the layout must fit, and then shape must be
// listed in sorted order (x, then y, then layer), because it is compared element by element with
// ShapeOf's result.
struct Case {
    const char* what;
    std::string text;
    Anchors shape;        // expected when the layout fits
    std::string refusal;  // else a part of the reason
};

// Takes the parser's result rather than the text, so both formats share it. A fault found while
// parsing has to travel inside ParsedLayout to come out here as the reason from
// PlaceImportedTiles.
void Check(const Case& c, const ParsedLayout& parsed) {
    PlayerText reason;
    const auto grid = PlaceImportedTiles(parsed, reason);
    const std::string refusal = Shown(SourceTexts{}, reason);
    if (c.refusal.empty()) {
        // ASSERT leaves just this function, which keeps the dereferences below from touching an
        // empty optional while the caller's loop goes on with its next case.
        ASSERT_TRUE(grid.has_value()) << c.what << ": " << refusal;
        EXPECT_EQ(grid->size(), 3400u) << c.what;
        EXPECT_EQ(ShapeOf(AnchorsOf(*grid)), c.shape) << c.what;
    } else {
        EXPECT_FALSE(grid.has_value()) << c.what;
        // A part of the Dutch sentence is enough, so the wording around it can change without
        // touching the tables.
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
    }
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The cases with this header go straight on to the rows, while the v1.1 cases first give w, h and
// d lines.
const std::string kV10 = "kmahjongg-layout-v1.0\n";

TEST(KdeLayout, ReadsTilesAndEveryReasonToLeaveOne) {
    // A tile is drawn as four characters, 12 above 43, and its anchor is where the 1 stands. In
    // "half a tile lower" the second 1 is in column 2 of row 1, hence {2, 1, 1}. Level 0 becomes
    // layer 1. The tile on the last row is cut because h2 ends level 0 after its second row,
    // leaving the 43 to the next level. The too wide case has anchors at 0 and 38, the too tall
    // one at 0 and 20.
    const std::vector<Case> cases{
        {"two tiles side by side", kV10 + "1212\n4343\n", {{0, 0, 1}, {2, 0, 1}}, ""},
        {"sized, with comments, a tile over the seam on level 1",
         "kmahjongg-layout-v1.1\r\n# size\r\nw8\r\nh2\r\nd2\r\n# level 0\r\n121212..\r\n434343..\r\n"
         "# level 1\r\n.12.....\r\n.43.....\r\n",
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {4, 0, 1}}, ""},
        {"half a tile lower", kV10 + "12....\n4312..\n..43..\n", {{0, 0, 1}, {2, 1, 1}}, ""},
        {"quarters drawn wrongly still count by their 1", kV10 + "12..12\n43..32\n", {{0, 0, 1}, {4, 0, 1}}, ""},
        {"unknown header", "kmahjongg-layout-v2.0\n1212\n4343\n", {}, "bekend formaat"},
        {"a row of other characters", kV10 + "12x2\n4343\n", {}, "geen rij"},
        {"no tiles", kV10 + "....\n....\n", {}, "geen blokjes"},
        {"odd count", kV10 + "121212\n434343\n", {}, "oneven aantal blokjes (3)"},
        {"a tile on the sixth level", "kmahjongg-layout-v1.1\nw4\nh2\nd6\n" + Repeat("1212\n4343\n", 6), {}, "vijf lagen"},
        {"more than 144 tiles", "kmahjongg-layout-v1.1\nw292\nh2\nd1\n" + Repeat("12", 146) + "\n" + Repeat("43", 146) + "\n",
         {}, "meer dan 144 blokjes (146)"},
        {"wider than the field", "kmahjongg-layout-v1.1\nw40\nh2\nd1\n12" + std::string(36, '.') + "12\n43" +
                                     std::string(36, '.') + "43\n",
         {}, "breder"},
        {"taller than the field", "kmahjongg-layout-v1.1\nw2\nh22\nd1\n12\n43\n" + Repeat("..\n", 18) + "12\n43\n", {},
         "hoger"},
        {"a tile cut by its level's last row", "kmahjongg-layout-v1.1\nw4\nh2\nd2\n....\n12..\n43..\n....\n", {},
         "buiten zijn laag"},
        {"more rows than the size holds", "kmahjongg-layout-v1.1\nw2\nh2\nd1\n12\n43\n12\n43\n", {}, "meer rijen"},
        {"a size beyond reason", "kmahjongg-layout-v1.1\nw2\nh999999999\nd1\n12\n43\n", {}, "afmetingen"},
    };
    for (const Case& c : cases) Check(c, ParseKdeLayout(c.text));
}

TEST(KdeLayout, TheDesktopFileGivesNameAndFileOfItsGroupOnly) {
    // Three lines could be mistaken for the wanted name: one in another group, a translated key
    // with [nl], and the right one with spaces around its equals sign, which must be trimmed.
    const std::string desktop =
        "[Other]\nName=Niet deze\n[KMahjonggLayout]\nName[nl]=Vertaald\nName = Altaar\nFileName=altaar.layout\n";
    EXPECT_EQ(KdeDesktopValue(desktop, "Name"), "Altaar");
    EXPECT_EQ(KdeDesktopValue(desktop, "FileName"), "altaar.layout");
    // A missing key gives an empty string, the same answer as a key that stands before any group
    // header.
    EXPECT_EQ(KdeDesktopValue(desktop, "Author"), "");
    EXPECT_EQ(KdeDesktopValue("Name=Buiten elke groep\n", "Name"), "");
}

std::string Map(const std::string& body) { return "<mahjongg>\n<map name=\"M\" scorename=\"m\">" + body + "</map>\n</mahjongg>\n"; }

TEST(GnomeMap, ReadsTileElementsAndEveryReasonToLeaveAMap) {
    // Coordinates count whole tiles here and half tiles in our grid, so they double: x 0.5 becomes
    // 1, and z 0 becomes layer 1. Ranges include both ends, so 0 to 14 by 0 to 9 is 15 * 10 = 150
    // tiles, and -1000 to 1000 both ways is 2001 * 2001 = 4004001. The tile inside the comment
    // would make the count odd if it were read.
    const std::vector<Case> cases{
        {"tile, row, column and block on layers",
         Map("<layer z=\"0\"><row y=\"0\" left=\"0\" right=\"2\"/><column x=\"4\" top=\"0\" bottom=\"1\"/></layer>"
             "<block z=\"1\" left=\"0.5\" right=\"1.5\" top=\"0\" bottom=\"0\"/><tile x=\"0\" y=\"1\" z=\"0\"/>"),
         {{0, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {3, 0, 2}, {4, 0, 1}, {8, 0, 1}, {8, 2, 1}}, ""},
        {"comments and single quotes", Map("<!-- <tile x=\"9\" y=\"9\"/> --><tile x='0' y='0'/><tile x='1' y='0.5'/>"),
         {{0, 0, 1}, {2, 1, 1}}, ""},
        {"a quarter tile", Map("<tile x=\"0.25\" y=\"0\"/><tile x=\"2\" y=\"0\"/>"), {}, "tussen twee halve"},
        {"the sixth layer", Map("<layer z=\"5\"><row y=\"0\" left=\"0\" right=\"1\"/></layer>"), {}, "vijf lagen"},
        {"overlapping tiles", Map("<tile x=\"0\" y=\"0\"/><tile x=\"0.5\" y=\"0\"/>"), {}, "dezelfde plaats"},
        {"odd count", Map("<row y=\"0\" left=\"0\" right=\"2\"/>"), {}, "oneven aantal blokjes (3)"},
        {"more than 144", Map("<block left=\"0\" right=\"14\" top=\"0\" bottom=\"9\"/>"), {}, "meer dan 144 blokjes (150)"},
        {"a huge block is only counted",
         Map("<block left=\"-1000\" right=\"1000\" top=\"-1000\" bottom=\"1000\"/>"), {}, "(4004001)"},
        {"no number", Map("<tile x=\"een\" y=\"0\"/>"), {}, "ongeldige waarde"},
        {"beyond any field", Map("<tile x=\"1e300\" y=\"0\"/>"), {}, "ongeldige waarde"},
        {"missing coordinate", Map("<tile x=\"1\"/><tile x=\"3\" y=\"0\"/>"), {}, "zonder y"},
        {"wider than the field", Map("<row y=\"0\" left=\"0\" right=\"19\"/>"), {}, "breder"},
        {"taller than the field", Map("<column x=\"0\" top=\"0\" bottom=\"11\"/>"), {}, "hoger"},
        {"empty", Map(""), {}, "geen blokjes"},
    };
    for (const Case& c : cases) {
        PlayerText fault;
        const std::vector<GnomeMap> maps = ParseGnomeMaps(c.text, fault);
        // Guards maps[0] below; unlike an ASSERT inside Check, this one ends the whole test.
        ASSERT_EQ(maps.size(), 1u) << c.what;
        // The fault argument is for broken markup. A bad value or a layout that does not fit
        // leaves it empty and shows up through the layout itself.
        EXPECT_TRUE(fault.empty()) << c.what << ": " << fault;
        Check(c, maps[0].layout);
    }
}

TEST(GnomeMap, NamesMapsAndReportsBrokenMarkup) {
    PlayerText fault;
    // The third map breaks off inside a tile tag. The text before that tag is 160 characters long,
    // so the reported position 161 is the 1-based place where the unfinished tag opens.
    const auto maps = ParseGnomeMaps(
        "<?xml version=\"1.0\"?><mahjongg><map name=\"Tom &amp; Jerry\" scorename=\"tj\"><tile x=\"0\" y=\"0\"/>"
        "<tile x=\"2\" y=\"0\"/></map><map name=\"Tweede\"></map><map name=\"Half\"><tile x=\"1",
        fault);
    // Maps closed before the break are kept, even one without tiles, and the unfinished one is
    // dropped.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].name, "Tom & Jerry");
    EXPECT_EQ(maps[0].scoreName, "tj");
    EXPECT_EQ(maps[0].layout.tiles.size(), 2u);
    EXPECT_EQ(maps[1].name, "Tweede");
    EXPECT_EQ(Shown(SourceTexts{}, fault), "onleesbare opmaak bij teken 161");
}

TEST(DesktopDataDirs, TheHomeFirstThenTheSystemsWithTheirDefaults) {
    struct Env {
        std::string dataHome, home, dataDirs;
        std::vector<fs::path> expected;
    };
    // A relative or empty entry is skipped, and a relative data home counts as not set. The two
    // system defaults come in for an empty list, not for one with unusable entries:
    // "::relatief:/c" leaves just /c. With neither data home nor home there is no user directory
    // at all.
    const std::vector<Env> cases{
        {"/h/data", "/home/p", "/a:/b", {"/h/data", "/a", "/b"}},
        {"", "/home/p", "", {"/home/p/.local/share", "/usr/local/share", "/usr/share"}},
        {"relatief", "/home/p", "::relatief:/c", {"/home/p/.local/share", "/c"}},
        {"", "", "/a", {"/a"}},
    };
    for (const Env& e : cases) EXPECT_EQ(DesktopDataDirs(e.dataHome, e.home, e.dataDirs), e.expected) << e.dataDirs;
}

// Two data directories below a temporary root. They come into being when a file is first written
// into them, so a test that writes nothing searches paths that do not exist.
class DesktopDirs : public ::testing::Test {
public:
    fs::path Home() const { return root.path() / "home"; }
    fs::path System() const { return root.path() / "system"; }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps the line ends as given, and the temporary stream closes the file at
        // the end of the statement, before a reader opens it.
        std::ofstream(file, std::ios::binary) << text;
    }
    // An empty name leaves out the .desktop file, which makes the reader fall back on the layout's
    // file name.
    static void Kde(const fs::path& dir, const std::string& file, const std::string& name, const std::string& grid) {
        Write(dir / "kmahjongg" / "layouts" / (file + ".layout"), kV10 + grid);
        if (!name.empty()) {
            Write(dir / "kmahjongg" / "layouts" / (file + ".desktop"),
                  "[KMahjonggLayout]\nName=" + name + "\nFileName=" + file + ".layout\n");
        }
    }
    test::TempDir root;
};

TEST_F(DesktopDirs, ReadsBothGamesNamesThemByOriginAndSaysWhatIsLeftOut) {
    Kde(Home(), "eigen", "Eigen", "1212\n4343\n");
    // With three tiles this file would be refused as odd if it were read; its absence from the
    // refusals below shows that a hidden file is not reported either.
    Kde(System(), "eigen", "Verborgen", "121212\n434343\n");  // the home's file of this name comes first
    Kde(System(), "zonder", "", "1212\n4343\n");              // no .desktop: named by its file
    Kde(System(), "oneven", "Oneven", "121212\n434343\n");
    Write(System() / "gnome-mahjongg" / "maps" / "mahjongg.map",
          "<mahjongg><map name=\"Wolk\" scorename=\"wolk\"><row y=\"0\" left=\"0\" right=\"3\"/></map>"
          "<map name=\"Toren\" scorename=\"toren\"><layer z=\"6\"><row y=\"0\" left=\"0\" right=\"1\"/></layer></map>"
          "</mahjongg>");
    const fs::path huge = System() / "kmahjongg" / "layouts" / "groot.layout";
    Write(huge, kV10);
    // The file starts with a valid header and is one byte over the limit, so it is its size that
    // gets it refused.
    fs::resize_file(huge, kImportFileLimit + 1);

    const ImportCatalog catalog = ReadImportedLayouts({Home(), System()});
    std::vector<std::string> names, keys;
    for (const ImportedLayout& l : catalog.layouts) {
        names.push_back(l.name);
        keys.push_back(l.key);
        // These hold for any imported layout: the table cannot be confused with a name, because it
        // contains a line end, and the key is recognised as an import.
        EXPECT_NE(l.table, l.name);
        EXPECT_NE(l.table.find('\n'), std::string::npos) << "no name line of a layout file holds a line end";
        EXPECT_TRUE(IsImportKey(l.key));
        // The lookup must return the address of the catalog's own element, so the pointer is good
        // no longer than the catalog.
        EXPECT_EQ(FindImportedLayout(catalog, l.key), &l);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Eigen (KDE)", "zonder (KDE)", "Wolk (GNOME)"}));
    // One GNOME file can hold several maps, so its key adds the score name to the file name; a KDE
    // key needs just the file.
    EXPECT_EQ(keys, (std::vector<std::string>{"KDE:eigen.layout", "KDE:zonder.layout", "GNOME:mahjongg.map:wolk"}));
    EXPECT_EQ(catalog.layouts[0].tiles, 2);
    EXPECT_EQ(catalog.layouts[2].tiles, 4);
    std::vector<std::string> refusals;
    for (const ImportRefusal& r : catalog.refusals) refusals.push_back(RefusalLine(SourceTexts{}, r));
    // KDE comes before GNOME, and groot before oneven although it was written later, so the order
    // does not follow the order of writing. A refused file without a .desktop file is also named
    // after itself.
    EXPECT_EQ(refusals,
              (std::vector<std::string>{"KDE groot.layout \"groot (KDE)\": het bestand is groter dan 1024 kB",
                                        "KDE oneven.layout \"Oneven (KDE)\": een oneven aantal blokjes (3)",
                                        "GNOME mahjongg.map \"Toren (GNOME)\": meer dan vijf lagen"}));
    // The name of an ordinary layout file is not an import key, and looking it up gives null
    // instead of a failure.
    EXPECT_EQ(FindImportedLayout(catalog, "Klassiek.lay"), nullptr);
    EXPECT_FALSE(IsImportKey("Klassiek.lay"));
}

TEST_F(DesktopDirs, NoGameInstalledChangesNothing) {
    // Directories that are not there are no refusal: the catalog is simply empty.
    const ImportCatalog catalog = ReadImportedLayouts({Home(), System(), root.path() / "missing"});
    EXPECT_TRUE(catalog.layouts.empty());
    EXPECT_TRUE(catalog.refusals.empty());
}

}  // namespace
}  // namespace kw
