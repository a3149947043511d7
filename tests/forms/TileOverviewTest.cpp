// The tile overview: the 42 faces of the current tile set in nine rows of faces, with the
// suit names and the number of tiles of each face.
#include <gtest/gtest.h>

#include "forms/TileOverview.h"
#include "game/GameFixture.h"

namespace kw::test {
namespace {

constexpr uint32_t kGrey = 0xFFE0E0E0u;

// Every pixel of the sheet names its place: x in bits 0..9, y in bits 10..19.
Surface CodedSheet(uint32_t tag) {
    Surface s(486, 340);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            s.at(x, y) = 0xFF000000u | tag << 20 | static_cast<uint32_t>(y) << 10 | static_cast<uint32_t>(x);
    return s;
}

struct StripCase {
    const char* name;
    int left, top;
    int row, firstColumn, faces;
};

// The faces in the sheet: row 2 the characters, 1 the bamboos, 0 the circles, 4 flowers and
// dragons, 3 seasons and winds.
const StripCase kStrips[] = {
    {"picTekens", 16, 40, 2, 0, 9},    {"picBamboes", 16, 156, 1, 0, 9}, {"picKringen", 16, 272, 0, 0, 9},
    {"picBloemen", 16, 380, 4, 0, 4},  {"picSeizoenen", 360, 380, 3, 0, 4},
    {"picWinden1", 16, 496, 3, 4, 2},  {"picWinden2", 136, 496, 3, 6, 2},
    {"picDraken1", 360, 496, 4, 4, 2}, {"picDraken2", 480, 496, 4, 6, 1}};

class TileOverview : public GameTest {
public:
    void Open(uint32_t tag) {
        p.sprites.picSetBlokjes = CodedSheet(tag);
        m = TileOverviewModel{};
        LoadTileOverview(p, m);
    }
    TileOverviewModel m;
};

TEST_F(TileOverview, ShowsTheFortyTwoFacesInRowsWithGaps) {
    Load();
    Open(1);
    const Surface sheet = p.sprites.picSetBlokjes;
    int faces = 0;
    for (std::size_t s = 0; s < std::size(kStrips); ++s) {
        const StripCase& c = kStrips[s];
        const FaceStrip& strip = m.strips[s];
        EXPECT_EQ(strip.name, c.name);
        EXPECT_EQ(strip.left, c.left) << c.name;
        EXPECT_EQ(strip.top, c.top) << c.name;
        ASSERT_EQ(strip.picture.width, 59 * c.faces - 5) << c.name;
        ASSERT_EQ(strip.picture.height, 68) << c.name;
        for (int y = 0; y < 68; ++y) {
            for (int x = 0; x < strip.picture.width; ++x) {
                const int i = x / 59, dx = x % 59;
                const uint32_t want = dx >= 54 ? kGrey : sheet.at(54 * (c.firstColumn + i) + dx, 68 * c.row + y);
                ASSERT_EQ(strip.picture.at(x, y), want) << c.name << " (" << x << ", " << y << ")";
            }
        }
        faces += c.faces;
    }
    EXPECT_EQ(faces, 42);
}

// With the fine art the faces are copied at twice the size: each strip holds twice the pixels
// and says so, the window shows it at that pixel ratio.
TEST_F(TileOverview, AtArtScaleTwoTheFacesComeFromTheFineSheet) {
    Load();
    p.sprites.art = 2;
    Surface fine(2 * 486, 2 * 340);
    for (int y = 0; y < fine.height; ++y)
        for (int x = 0; x < fine.width; ++x) fine.at(x, y) = 0xFF000000u | static_cast<uint32_t>(y) << 11 | static_cast<uint32_t>(x);
    p.sprites.picSetBlokjes = fine;
    m = TileOverviewModel{};
    LoadTileOverview(p, m);
    for (std::size_t s = 0; s < std::size(kStrips); ++s) {
        const StripCase& c = kStrips[s];
        const FaceStrip& strip = m.strips[s];
        EXPECT_EQ(strip.art, 2);
        ASSERT_EQ(strip.picture.width, 2 * (59 * c.faces - 5)) << c.name;
        ASSERT_EQ(strip.picture.height, 2 * 68) << c.name;
        const int last = c.faces - 1;  // the last face's bottom-right pixel, and the gap before it
        EXPECT_EQ(strip.picture.at(2 * 59 * last + 107, 135),
                  fine.at(2 * 54 * (c.firstColumn + last) + 107, 2 * 68 * c.row + 135)) << c.name;
        if (last > 0) {
            EXPECT_EQ(strip.picture.at(2 * 59 * last - 1, 0), kGrey) << c.name;
        }
    }
}

TEST_F(TileOverview, AnotherTileSetShowsAtTheNextOpening) {
    Load();
    Open(1);
    const uint32_t before = m.strips[0].picture.at(0, 0);
    Open(2);
    EXPECT_NE(m.strips[0].picture.at(0, 0), before);
    EXPECT_EQ(m.strips[0].picture.at(0, 0), p.sprites.picSetBlokjes.at(0, 136));
}

TEST_F(TileOverview, NamesEverySuitWithTheTilesOfEachFaceInTheDeck) {
    Load();
    Open(1);
    const std::vector<std::array<std::string, 3>> want{
        {"lblTekens", "Tekens", "[van elk blokje 4 stuks]"},
        {"lblBamboes", "Bamboe", "[van elk blokje 4 stuks]"},
        {"lblKringen", "Kringen", "[van elk blokje 4 stuks]"},
        {"lblBloemen", "Bloemen", "[van elk blokje 2 stuks]"},
        {"lblSeizoenen", "Seizoenen", "[van elk blokje 2 stuks]"},
        {"lblWinden", "Winden", "[van elk blokje 2 stuks]"},
        {"lblDraken", "Draken", "[van elk blokje 4 stuks]"}};
    ASSERT_EQ(m.labels.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(m.labels[i].name, want[i][0]);
        EXPECT_EQ(m.labels[i].caption.caption, want[i][1]);
        EXPECT_EQ(m.labels[i].count.caption, want[i][2]);
        EXPECT_EQ(m.labels[i].caption.foreColor, kOverviewBlue);
        EXPECT_EQ(m.labels[i].count.foreColor, kOverviewDarkRed);
    }
    EXPECT_EQ(m.caption, "  KWINTEL  :  VERDELING  VAN  DE  BLOKJES");
}

TEST_F(TileOverview, OpensFromTheMenuWithoutStoppingTheGame) {
    LoadAndStart();
    const std::string tileSet = p.settings.TileSet;
    MenuClick(p, MenuCommand::Blokjes, 0);
    EXPECT_EQ(fakes.dialogs.modals, (std::vector<ModalWindow>{ModalWindow::frmBlokjes}));
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
    EXPECT_TRUE(p.frmKwintel.tmrTijd.enabled);
    EXPECT_EQ(p.settings.TileSet, tileSet);
    MenuClick(p, MenuCommand::Blokjes, 1);  // the separator line
    EXPECT_EQ(fakes.dialogs.modals.size(), 1u);
}

TEST_F(TileOverview, SluitenClosesIt) {
    Load();
    Open(1);
    EXPECT_FALSE(m.closed);
    TileOverviewSluitenClick(m);
    EXPECT_TRUE(m.closed);
}

}  // namespace
}  // namespace kw::test
