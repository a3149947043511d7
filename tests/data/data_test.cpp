// The data tree that lies beside the program: every file the game loads is there, and
// each has the geometry and content the painters, the sound player and the deal rely on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "forms/Keys.h"
#include "board/Board.h"
#include "board/Deal.h"
#include "board/Layout.h"
#include "solver/Solver.h"
#include "support/Fakes.h"
#include "support/TranslationFile.h"
#include "forms/MainWindow.h"

namespace {

namespace fs = std::filesystem;

// Every path in the tests is relative and is joined to this root, which the build passes in as a
// macro. The tests therefore read the same tree whatever the working directory is.
const fs::path kData = KWINTEL_DATA_DIR;

// Returns a null image when the file is missing or does not decode, so callers test isNull()
// before they touch a pixel. Any other picture becomes RGB32, which lets palette GIFs and JPEGs be
// compared pixel by pixel with the same code.
QImage Load(const fs::path& relative) {
    QImage img(QString::fromStdString((kData / relative).string()));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// A file that cannot be opened yields an empty string, not an error. Binary mode matters: the
// layout test looks for CR LF pairs and the sound readers count byte offsets, and text mode could
// alter both.
std::string Bytes(const fs::path& relative) {
    std::ifstream in(kData / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsFineArt(const fs::path& file) {
    const std::string stem = file.stem().string();
    return stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0;
}

// The plain files of a directory; the pictures of twice the size beside them are left out.
std::vector<std::string> FilesIn(const std::string& dir, const std::string& extension) {
    std::vector<std::string> names;
    // directory_iterator throws on a missing directory. Returning an empty list instead lets the
    // tests that require a minimum number of files report the failure.
    if (!fs::is_directory(kData / dir)) return names;
    for (const auto& entry : fs::directory_iterator(kData / dir))
        if (entry.path().extension() == extension && !IsFineArt(entry.path()))
            names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified. Sorting keeps the loops and the generated
    // layout tests in the same order on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FineOf(const fs::path& file) {
    return file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
}

// The mask drops the alpha byte, which is 0xFF for an RGB32 pixel. Without that, pure black would
// read as 0xFF000000 and two colours could not be compared with plain 24-bit values.
QRgb Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

// Perceived brightness from 0 for black to 255 for white; the three weights add up to 1.
double Luma(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// Mean absolute difference per channel of two equally large rectangles.
double MeanDifference(const QImage& a, QPoint pa, const QImage& b, QPoint pb, QSize size) {
    // Both rectangles must lie wholly inside their pictures and the size must not be empty, since
    // the sum is divided by the area. The result runs from 0 to 255: if only red differs, by 30 at
    // every pixel, the mean over three channels is 10.
    double sum = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(pa.x() + x, pa.y() + y);
            const QRgb q = b.pixel(pb.x() + x, pb.y() + y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * size.width() * size.height());
}

// ---- every file the game loads by a fixed name -------------------------------------

struct Shipped {
    // The path is relative to the data root and uses forward slashes on every platform.
    const char* path;
    // The test skips decoding when the width is 0, so layouts, sounds and help texts are only
    // checked for being present and not empty.
    int width;   // 0: not a picture
    int height;
};

class ShippedFile : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedFile, ExistsWithItsSize) {
    const Shipped s = GetParam();
    // This check is fatal because file_size throws for a file that does not exist.
    ASSERT_TRUE(fs::is_regular_file(kData / s.path)) << s.path;
    EXPECT_GT(fs::file_size(kData / s.path), 0u) << s.path;
    if (s.width > 0) {
        const QImage img = Load(s.path);
        ASSERT_FALSE(img.isNull()) << s.path << " does not decode";
        EXPECT_EQ(img.width(), s.width) << s.path;
        EXPECT_EQ(img.height(), s.height) << s.path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataTree, ShippedFile,
    ::testing::Values(Shipped{"Beeld4/Klassiek.jpg", 486, 340}, Shipped{"Beeld/BlokjeSchaduw.gif", 320, 156},
                      Shipped{"Beeld/BlokjeBasis.gif", 54, 68}, Shipped{"Beeld/Nummers.gif", 505, 10},
                      Shipped{"Beeld/SelectieRood.gif", 54, 68}, Shipped{"Beeld/SelectieGroen.gif", 54, 68},
                      Shipped{"Beeld/SelectieBlauw.gif", 54, 68}, Shipped{"Beeld/BlokjePatroon.gif", 70, 46},
                      Shipped{"Beeld/Blank.bmp", 220, 152}, Shipped{"Beeld/ornament1.gif", 37, 249},
                      Shipped{"Beeld/ornament2.gif", 37, 249}, Shipped{"Beeld/ornament3.gif", 37, 249},
                      Shipped{"Beeld/clown.gif", 425, 401}, Shipped{"Beeld/Logo.gif", 160, 160},
                      Shipped{"Beeld/KnopOngedaan.gif", 42, 42}, Shipped{"Beeld/KnopTekst.gif", 42, 42},
                      Shipped{"Beeld/KnopHint.gif", 42, 42}, Shipped{"Beeld/KnopPauze.gif", 42, 42},
                      Shipped{"Beeld/KnopHelp.gif", 42, 42}, Shipped{"Beeld/KnopScores.gif", 42, 42},
                      Shipped{"Beeld/TijdbalkLeeg.gif", 129, 17}, Shipped{"Beeld/TijdbalkVol.gif", 129, 17},
                      Shipped{"Beeld2/Klassiek.jpg", 981, 677}, Shipped{"Beeld3/MINKlassiek.jpg", 220, 152},
                      Shipped{"Data2/Klassiek.lay", 0, 0}, Shipped{"Data2/Memory Gemakkelijk.lay", 0, 0},
                      Shipped{"Data2/Memory Moeilijk.lay", 0, 0}, Shipped{"Geluid/Ierse-dans-1.mid", 0, 0},
                      Shipped{"Geluid2/Selecteer.wav", 0, 0}, Shipped{"Geluid2/GeenVrij.wav", 0, 0},
                      Shipped{"Geluid2/Verwijder.wav", 0, 0}, Shipped{"Data/Kwintel.html", 0, 0},
                      Shipped{"Data/Kwintel_en.html", 0, 0}));

TEST(DataTree, ShipsNoSettingsOrScores) {
    // the program creates these on first use; a shipped copy would override the player's
    EXPECT_FALSE(fs::exists(kData / "Data" / "Parameters.prm"));
    EXPECT_FALSE(fs::exists(kData / "Data" / "Scores.dat"));
}

// ---- tile sets ------------------------------------------------------------------------

constexpr int kFaceW = 54;
// Nine columns of 54 and five rows of 68 make 486 x 340, the size demanded of Klassiek.jpg above.
// The tile set tests derive each cell position from these two numbers.
constexpr int kFaceH = 68;

// Zero-based grid position; multiplied by kFaceW and kFaceH it gives the top-left pixel of the
// cell.
struct FaceCell {
    int column, row;
};

// The 42 cells that hold faces; the other three are blank.
std::vector<FaceCell> FaceCells() {
    std::vector<FaceCell> cells;
    // Three full rows give 27 cells, the fourth row adds 8 and the fifth 7, together 42. The cells
    // left out are column 8 of row 3 and columns 7 and 8 of row 4.
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 9; ++c) cells.push_back({c, row});
    for (int c = 0; c < 8; ++c) cells.push_back({c, 3});
    for (int c = 0; c < 7; ++c) cells.push_back({c, 4});
    return cells;
}

TEST(TileSets, AtLeastThreeSetsEachWithTheCellGrid) {
    const auto sets = FilesIn("Beeld4", ".jpg");
    // The list comes from the directory, so a set that is added later is tested without a change
    // here. The lower bound keeps the loop from passing on an empty list.
    EXPECT_GE(sets.size(), 3u);
    for (const std::string& name : sets) {
        const QImage sheet = Load(fs::path("Beeld4") / name);
        ASSERT_FALSE(sheet.isNull()) << name;
        // A sheet may be larger than the grid, but every cell must lie inside it, because the
        // other tile set tests read pixels at fixed cell positions.
        EXPECT_GE(sheet.width(), 9 * kFaceW) << name;
        EXPECT_GE(sheet.height(), 5 * kFaceH) << name;
    }
}

TEST(TileSets, EveryFaceIsDrawnAndNoTwoFacesAreAlike) {
    for (const std::string& name : FilesIn("Beeld4", ".jpg")) {
        const QImage sheet = Load(fs::path("Beeld4") / name);
        ASSERT_FALSE(sheet.isNull()) << name;
        const std::vector<FaceCell> cells = FaceCells();
        // Column 8 of row 3 is the first of the blank cells. It starts at pixel 432, 204 and
        // serves as the reference for bare ground.
        const QPoint blank(8 * kFaceW, 3 * kFaceH);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QPoint pi(cells[i].column * kFaceW, cells[i].row * kFaceH);
            // a face carries a symbol: it differs clearly from the blank cell
            EXPECT_GT(MeanDifference(sheet, pi, sheet, blank, {kFaceW, kFaceH}), 4.0)
                << name << ": cell " << cells[i].column << "," << cells[i].row << " looks blank";
            // Starting at i + 1 compares each pair once and never a cell with itself: 42 cells
            // give 861 pairs for each set.
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                const QPoint pj(cells[j].column * kFaceW, cells[j].row * kFaceH);
                EXPECT_GT(MeanDifference(sheet, pi, sheet, pj, {kFaceW, kFaceH}), 2.0)
                    << name << ": cells " << cells[i].column << "," << cells[i].row << " and " << cells[j].column
                    << "," << cells[j].row << " look the same";
            }
        }
    }
}

// Spring and the plum are both flowers of the season, but they must not look alike: the plum
// blossoms pink, spring shows no pink at all.
TEST(TileSets, SpringIsNoSecondPlumBlossom) {
    // Returns the part of one cell, from 0 to 1, whose pixels are pink. A pixel counts only if
    // hue, saturation and brightness all qualify, so pale ground and dark outlines stay out.
    auto pinkShare = [](const QImage& sheet, QPoint cell) {
        int pink = 0;
        for (int y = 0; y < kFaceH; ++y)
            for (int x = 0; x < kFaceW; ++x) {
                const QColor c = QColor::fromRgb(sheet.pixel(cell.x() + x, cell.y() + y));
                const int hue = c.hsvHue();
                // Pink lies on both sides of the point where the hue circle wraps, hence 300 to
                // 359 or 0 to 9. Qt reports hue -1 for greys, and the test hue >= 0 keeps those
                // from counting as pink.
                pink += (hue >= 300 || (hue >= 0 && hue < 10)) && c.hsvSaturation() > 60 && c.value() > 150 ? 1 : 0;
            }
        return pink / double(kFaceW * kFaceH);
    };
    for (const std::string& name : FilesIn("Beeld4", ".jpg")) {
        const QImage sheet = Load(fs::path("Beeld4") / name);
        ASSERT_FALSE(sheet.isNull()) << name;
        const QPoint spring(0, 3 * kFaceH), plum(0, 4 * kFaceH);
        // A cell has 54 * 68 = 3672 pixels, so the plum needs at least 184 pink ones, while spring
        // may have at most 18.
        EXPECT_GT(pinkShare(sheet, plum), 0.05) << name;
        EXPECT_LT(pinkShare(sheet, spring), 0.005) << name;
        EXPECT_GT(MeanDifference(sheet, spring, sheet, plum, {kFaceW, kFaceH}), 12.0) << name;
    }
}

// ---- tile bodies and their mask -------------------------------------------------------

TEST(BodySheet, MaskIsPureBlackInsideAndWhiteOutsideWithCutCorners) {
    const QImage sheet = Load("Beeld/BlokjeSchaduw.gif");
    ASSERT_FALSE(sheet.isNull());
    // The sheet is 320 x 156: five bodies of 64 x 78 side by side in the top half, and one mask of
    // the same size at the left of the bottom half. Adding 78 to y therefore turns a body position
    // into the mask pixel that belongs to it.
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb m = Rgb(sheet, x, 78 + y);
            // The assertion is fatal, so one grey pixel ends the test instead of filling the log
            // with thousands of lines.
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << "mask pixel " << x << "," << y << " is grey";
        }
    // the face rectangle and the two visible side strips lie inside the outline
    for (int y = 10; y < 68; ++y)
        for (int x = 0; x < 64; ++x) EXPECT_TRUE(IsBlack(Rgb(sheet, x, 78 + y))) << x << "," << y;
    for (int y = 68; y < 78; ++y)
        for (int x = 10; x < 54; ++x) EXPECT_TRUE(IsBlack(Rgb(sheet, x, 78 + y))) << x << "," << y;
    // the corners opposite the thickness are cut, so the background shows there
    EXPECT_TRUE(IsWhite(Rgb(sheet, 0, 78 + 0)));
    EXPECT_TRUE(IsWhite(Rgb(sheet, 63, 78 + 77)));
}

TEST(BodySheet, BodiesAreBlackOutsideTheOutlineAndColouredOnTheSides) {
    const QImage sheet = Load("Beeld/BlokjeSchaduw.gif");
    ASSERT_FALSE(sheet.isNull());
    std::set<QRgb> sideColours;
    for (int z = 0; z < 5; ++z) {
        for (int y = 0; y < 78; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb body = Rgb(sheet, 64 * z + x, y);
                // The one mask serves all five bodies, so its white area is compared with the same
                // position in each body. The bodies must be black there: a pixel with any colour
                // would show outside the tile once mask and body are combined.
                if (IsWhite(Rgb(sheet, x, 78 + y))) {
                    EXPECT_TRUE(IsBlack(body)) << "layer " << z + 1 << " at " << x << "," << y;
                }
            }
        // the side strip shows the layer's body, not black
        const QRgb side = Rgb(sheet, 64 * z + 2, 40);
        EXPECT_GT(Luma(side), 30.0) << "layer " << z + 1;
        sideColours.insert(side);
    }
    EXPECT_EQ(sideColours.size(), 5u) << "every layer has its own body colour";
}

// The floor's side strips stand out on every background: all of them are dark.
TEST(BodySheet, TheFloorsSidesStandOutOnEveryBackground) {
    const QImage sheet = Load("Beeld/BlokjeSchaduw.gif");
    ASSERT_FALSE(sheet.isNull());
    // Both samples come from the first body on the sheet: one in its left side strip, one in the
    // strip below the face.
    const QRgb side = Rgb(sheet, 5, 40);
    const QRgb bottom = Rgb(sheet, 30, 73);
    for (const std::string& name : FilesIn("Beeld2", ".jpg")) {
        const QImage background = Load(fs::path("Beeld2") / name);
        ASSERT_FALSE(background.isNull()) << name;
        // Smooth scaling to a single pixel averages the whole background, which gives its mean
        // colour without a loop.
        const QRgb mean = background.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
        // The difference is signed: the strip must be lighter than the background by this margin.
        // A strip that is darker by the same amount fails.
        EXPECT_GT(Luma(side) - Luma(mean), 60.0) << name;
        EXPECT_GT(Luma(bottom) - Luma(mean), 50.0) << name;
    }
}

TEST(MiniTiles, MaskAndBodiesFollowTheSameRule) {
    const QImage sheet = Load("Beeld/BlokjePatroon.gif");
    ASSERT_FALSE(sheet.isNull());
    // The sheet has three bands: mini faces in rows 0 to 13, five bodies of 14 x 16 from row 14,
    // and their mask from row 30. Five bodies of 14 make the width of 70, and 30 + 16 makes the
    // height of 46.
    ASSERT_GE(sheet.width(), 70);
    ASSERT_GE(sheet.height(), 46);
    int inside = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 14; ++x) {
            const QRgb m = Rgb(sheet, x, 30 + y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << x << "," << y;
            inside += IsBlack(m) ? 1 : 0;
            for (int z = 0; z < 5; ++z)
                if (IsWhite(m)) {
                    // Body and mask pixel share the same offset: the body starts at 14 * z, 14 and
                    // the mask at 0, 30.
                    EXPECT_TRUE(IsBlack(Rgb(sheet, 14 * z + x, 14 + y))) << "layer " << z + 1;
                }
        }
    // The mask has 14 * 16 = 224 pixels, of which more than 168 must be black. Without this check
    // an all-white mask with black bodies would pass the loop above.
    EXPECT_GT(inside, 12 * 14) << "the mask covers at least the mini face";
    std::set<QRgb> faces;
    // The mini faces lie 12 pixels apart, not 14 like the bodies, so the samples fall at columns
    // 6, 18, 30, 42 and 54.
    for (int z = 0; z < 5; ++z) faces.insert(Rgb(sheet, 12 * z + 6, 7));
    EXPECT_EQ(faces.size(), 5u) << "each layer's mini face shows its layer";
}

// ---- labels ---------------------------------------------------------------------------

QImage LabelCell(const QImage& sheet, int i) { return sheet.copy(1 + 21 * i, 1, 20, 8); }

TEST(Labels, DarkGlyphsOnPureWhite) {
    const QImage sheet = Load("Beeld/Nummers.gif");
    ASSERT_FALSE(sheet.isNull());
    ASSERT_GE(sheet.width(), 505);
    ASSERT_GE(sheet.height(), 10);
    for (int i = 0; i < 24; ++i) {
        const QImage cell = LabelCell(sheet, i);
        int ink = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 20; ++x) {
                const QRgb c = Rgb(cell, x, y);
                // ANDed onto the face: white leaves it alone, anything else must be dark ink
                ASSERT_TRUE(IsWhite(c) || Luma(c) < 100) << "cell " << i << " pixel " << x << "," << y;
                // At least 8 ink pixels are needed below, so a cell that is merely white fails
                // even though each of its pixels passed the test for purity.
                ink += IsWhite(c) ? 0 : 1;
            }
        EXPECT_GE(ink, 8) << "cell " << i << " has no glyph";
    }
}

TEST(Labels, DistinctWithinEachSuit) {
    const QImage sheet = Load("Beeld/Nummers.gif");
    ASSERT_FALSE(sheet.isNull());
    // Half-open ranges of label cells: the first index belongs to the suit and the end index to
    // the next one. Together they cover 0 to 23 without gaps.
    const std::vector<std::pair<int, int>> suits = {{0, 9}, {9, 13}, {13, 17}, {17, 21}, {21, 24}};
    for (const auto& [first, end] : suits)
        for (int i = first; i < end; ++i)
            for (int j = i + 1; j < end; ++j)
                EXPECT_NE(LabelCell(sheet, i), LabelCell(sheet, j)) << "label cells " << i << " and " << j;
}

// Faces that do not match never share a label: Winter (12) and the white dragon (23) once did.
TEST(Labels, EveryFaceHasALabelOfItsOwn) {
    for (const char* file : {"Beeld/Nummers.gif", "Beeld/Nummers@2x.gif"}) {
        const QImage sheet = Load(file);
        ASSERT_FALSE(sheet.isNull()) << file;
        // The scale follows from the sheet itself: 1 for a width of 505 and 2 for 1010. All cell
        // coordinates are multiplied by it, borders included, so cell 13 of the fine sheet starts
        // at column 2 * (1 + 273) = 548 and measures 40 x 16.
        const int k = sheet.width() / 505;
        for (int i = 0; i < 24; ++i)
            for (int j = i + 1; j < 24; ++j) {
                const QImage a = sheet.copy(k * (1 + 21 * i), k, 20 * k, 8 * k);
                const QImage b = sheet.copy(k * (1 + 21 * j), k, 20 * k, 8 * k);
                EXPECT_GT(MeanDifference(a, {0, 0}, b, {0, 0}, a.size()), 4.0) << file << ": cells " << i << ", " << j;
            }
    }
}

// The glyphs fill the cell: every label reaches from its top row to its bottom row, and the
// two-letter labels run over most of its width.
TEST(Labels, GlyphsFillTheCell) {
    const QImage sheet = Load("Beeld/Nummers.gif");
    ASSERT_FALSE(sheet.isNull());
    for (int i = 0; i < 24; ++i) {
        const QImage cell = LabelCell(sheet, i);
        // The bounds start out reversed, so a cell without ink keeps top 8 and bottom -1 and fails
        // each check below, with a width of -20.
        int top = 8, bottom = -1, left = 20, right = -1;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 20; ++x)
                if (!IsWhite(Rgb(cell, x, y))) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_EQ(top, 0) << "cell " << i;
        EXPECT_EQ(bottom, 7) << "cell " << i;
        // Cells 9 to 12 and 17 to 23 hold two letters; the others hold a single sign and need only
        // 6 columns.
        const bool twoLetters = (i >= 9 && i <= 12) || i >= 17;
        EXPECT_GE(right - left + 1, twoLetters ? 15 : 6) << "cell " << i;
    }
}

// "O", the east wind, is wider than it is high: no zero.
TEST(Labels, TheEastWindIsNoZero) {
    const QImage cell = LabelCell(Load("Beeld/Nummers.gif"), 13);
    int left = 20, right = -1;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 20; ++x)
            if (!IsWhite(Rgb(cell, x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The cell is 8 rows high, so more than 8 columns proves that the glyph is wider than any
    // glyph in this cell can be high.
    EXPECT_GT(right - left + 1, 8);
}

// ---- the art of twice the size ----------------------------------------------------------

// Every picture the field draws from has its twin of twice the size, showing the same art.
TEST(FineArt, EverySheetHasItsTwinOfTwiceTheSize) {
    const char* files[] = {"Beeld4/Klassiek.jpg", "Beeld4/Ivoor.jpg", "Beeld4/Groot.jpg",
                           "Beeld/BlokjeSchaduw.gif", "Beeld/BlokjeBasis.gif", "Beeld/Nummers.gif",
                           "Beeld/SelectieRood.gif", "Beeld/SelectieGroen.gif", "Beeld/SelectieBlauw.gif",
                           "Beeld/BlokjePatroon.gif", "Beeld/TijdbalkLeeg.gif", "Beeld/TijdbalkVol.gif",
                           "Beeld/ornament1.gif", "Beeld/ornament2.gif", "Beeld/ornament3.gif"};
    for (const char* file : files) {
        const QImage plain = Load(file);
        const QImage fine = Load(FineOf(file));
        ASSERT_FALSE(plain.isNull()) << file;
        ASSERT_FALSE(fine.isNull()) << FineOf(file);
        // The size must be exactly double in both directions, since code that reads the fine
        // sheets multiplies the plain coordinates by two.
        EXPECT_EQ(fine.size(), plain.size() * 2) << file;
        // Halved again, the fine picture is close to the plain one; the labels are the one
        // exception: their fine cells take a real typeface where the plain ones have pixels.
        if (std::string(file) == "Beeld/Nummers.gif") continue;
        // Smooth scaling averages neighbouring pixels, so fine detail blends into what the plain
        // picture shows. The tolerance of 14 leaves room for that blending and still catches a
        // twin that shows other art.
        const QImage halved = fine.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(halved, {0, 0}, plain, {0, 0}, plain.size()), 14.0) << file;
    }
}

// The masks stay pure black and white at twice the size, matching their bodies.
TEST(FineArt, TheFineBodyMaskIsPureAndFitsItsBodies) {
    const QImage sheet = Load("Beeld/BlokjeSchaduw@2x.gif");
    // Twice 320 x 156. The layout doubles with it: bodies are 128 x 156 and the mask starts at row
    // 156.
    ASSERT_EQ(sheet.size(), QSize(640, 312));
    for (int y = 0; y < 156; ++y)
        for (int x = 0; x < 128; ++x) {
            const QRgb m = Rgb(sheet, x, 156 + y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << x << "," << y;
            for (int z = 0; z < 5; ++z)
                if (IsWhite(m)) {
                    ASSERT_TRUE(IsBlack(Rgb(sheet, 128 * z + x, y))) << "layer " << z + 1 << " " << x << "," << y;
                }
        }
    // One known point inside the outline and one in the cut corner show that the mask is neither
    // all white nor all black, nor inverted.
    EXPECT_TRUE(IsBlack(Rgb(sheet, 0, 156 + 40)));
    EXPECT_TRUE(IsWhite(Rgb(sheet, 0, 156)));
}

// ---- selection tints -----------------------------------------------------------------

struct Tint {
    const char* file;
    // In this channel the tint must be 255, so that ANDing it onto a face leaves the channel as it
    // was. The other two are reduced, which shifts the face towards the kept colour.
    int keptChannel;  // 0 red, 1 green, 2 blue: the colour the mark shows
};

class SelectionTint : public ::testing::TestWithParam<Tint> {};

// Any index other than 0 or 1 gives blue.
int Channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// A channel mask made of high bits only keeps AND monotonic: a lighter face pixel never
// ends up darker than a darker one.
bool HighBitsOnly(int v) { return ((~v & 0xFF) & ((~v & 0xFF) + 1)) == 0; }

TEST_P(SelectionTint, MarksTheFaceAndKeepsItReadable) {
    const Tint t = GetParam();
    const QImage tint = Load(fs::path("Beeld") / t.file);
    const QImage faces = Load("Beeld4/Klassiek.jpg");
    ASSERT_FALSE(tint.isNull());
    ASSERT_FALSE(faces.isNull());
    // The centre of the 54 x 68 mark stands for its surface and the corner for its border.
    const QRgb middle = Rgb(tint, 27, 34);
    const QRgb edge = Rgb(tint, 0, 0);
    EXPECT_FALSE(IsWhite(middle)) << "the whole face is tinted";
    EXPECT_EQ(Channel(middle, t.keptChannel), 255);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(HighBitsOnly(Channel(middle, k))) << t.file << " channel " << k;
        if (k != t.keptChannel) {
            // Under AND a lower mask value removes more, so the border has to be strictly lower
            // than the middle in both reduced channels. The kept channel is left out because it is
            // already at 255.
            EXPECT_LT(Channel(edge, k), Channel(middle, k)) << "the border is stronger";
        }
    }
    // the ivory ground of a face stays light under the tint, dark symbols stay dark
    const QRgb ground = Rgb(faces, 8 * kFaceW + 27, 3 * kFaceH + 34);
    // The same AND that puts the mark on a face, done here on one pixel, so the two checks below
    // judge the colour that results.
    const QRgb tinted = ground & middle;
    EXPECT_GT(Luma(tinted), 150.0);
    EXPECT_LT(Luma(tinted), Luma(ground) - 10.0) << "the mark is visible on the ground";
}

INSTANTIATE_TEST_SUITE_P(DataTree, SelectionTint,
                         ::testing::Values(Tint{"SelectieRood.gif", 0}, Tint{"SelectieGroen.gif", 1},
                                           Tint{"SelectieBlauw.gif", 2}));

// ---- other pictures --------------------------------------------------------------------

TEST(Pictures, BlankPreviewIsA24BitBitmap) {
    const std::string bmp = Bytes("Beeld/Blank.bmp");
    // 54 bytes are the file header of 14 and the information header of 40. The fatal check keeps
    // the fixed offsets below inside the string.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Offset 28 holds the bits per pixel and offset 30 the compression. Both are little-endian, so
    // the low byte comes first. The cast avoids comparing a possibly signed char.
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24u);
    EXPECT_EQ(bmp[30], 0) << "uncompressed";
}

TEST(Pictures, OrnamentsJoinSeamlesslyInRollingOrder) {
    // the boxes stand 240 pixels apart and are 249 high: the last 9 rows of one picture
    // lie under the first 9 rows of the next, and the third is followed by the first
    const QImage orn[3] = {Load("Beeld/ornament1.gif"), Load("Beeld/ornament2.gif"), Load("Beeld/ornament3.gif")};
    for (const QImage& o : orn) ASSERT_FALSE(o.isNull());
    for (int k = 0; k < 3; ++k) {
        const QImage& upper = orn[k];
        // The remainder closes the circle: for k = 2 the picture below is orn[0].
        const QImage& lower = orn[(k + 1) % 3];
        // Rows 240 to 248 of the upper picture are compared with rows 0 to 8 of the lower one. A
        // small difference is allowed, so the overlap has to match closely but not exactly.
        EXPECT_LT(MeanDifference(upper, {0, 240}, lower, {0, 0}, {37, 9}), 6.0) << "ornament " << k + 1;
        // and the pictures are not simply the same
        EXPECT_GT(MeanDifference(upper, {0, 0}, lower, {0, 0}, {37, 240}), 6.0) << "ornament " << k + 1;
    }
}

TEST(Pictures, TimeBarFillsVisibly) {
    const QImage empty = Load("Beeld/TijdbalkLeeg.gif");
    const QImage full = Load("Beeld/TijdbalkVol.gif");
    ASSERT_FALSE(empty.isNull());
    ASSERT_FALSE(full.isNull());
    // The two bars must have the same size and place, since they are compared over the full 129 x
    // 17 pixels.
    EXPECT_GT(MeanDifference(empty, {0, 0}, full, {0, 0}, {129, 17}), 30.0);
}

TEST(Pictures, ToolbarButtonsDiffer) {
    const char* names[] = {"KnopOngedaan.gif", "KnopTekst.gif", "KnopHint.gif",
                           "KnopPauze.gif",    "KnopHelp.gif",  "KnopScores.gif"};
    std::vector<QImage> icons;
    for (const char* n : names) {
        icons.push_back(Load(fs::path("Beeld") / n));
        // Checked as each icon is loaded, because the pair loop below reads pixels from all of
        // them.
        ASSERT_FALSE(icons.back().isNull()) << n;
    }
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(MeanDifference(icons[i], {0, 0}, icons[j], {0, 0}, {42, 42}), 3.0) << names[i] << " " << names[j];
}

// ---- backgrounds and their miniatures --------------------------------------------------

QRgb MeanColour(const QImage& img) {
    // The sums are doubles, and the pixel count is multiplied as a double, so large pictures
    // cannot overflow them. The picture must not be empty. Each mean is cut down to a whole
    // number, an error of less than 1 for each channel.
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    const double n = double(img.width()) * img.height();
    return qRgb(int(r / n), int(g / n), int(b / n));
}

TEST(Backgrounds, EachHasAFieldSizedPictureAndAMatchingMiniature) {
    const auto names = FilesIn("Beeld2", ".jpg");
    EXPECT_GE(names.size(), 4u);
    for (const std::string& file : names) {
        // The four characters of ".jpg" are removed, so "Klassiek.jpg" is matched with
        // "MINKlassiek.jpg" in Beeld3.
        const std::string name = file.substr(0, file.size() - 4);
        const QImage full = Load(fs::path("Beeld2") / file);
        const QImage mini = Load(fs::path("Beeld3") / ("MIN" + name + ".jpg"));
        ASSERT_FALSE(full.isNull()) << file;
        ASSERT_FALSE(mini.isNull()) << "no miniature for " << name;
        // Pictures may be larger than the field of 981 x 677, but not smaller. For larger ones
        // only the top-left part of field size takes part in the comparison below.
        EXPECT_GE(full.width(), 981) << file;
        EXPECT_GE(full.height(), 677) << file;
        EXPECT_EQ(mini.size(), QSize(220, 152)) << name;
        // the miniature is the same picture: compare the top-left region it covers
        const QRgb a = MeanColour(full.copy(0, 0, 981, 677).scaled(216, 139));
        // Only 216 x 139 of the 220 x 152 pixels are compared; the 4 columns at the right and the
        // 13 rows at the bottom stay out.
        const QRgb b = MeanColour(mini.copy(0, 0, 216, 139));
        // The three channel differences are added, so the limit of 30 amounts to about 10 for
        // each. Only mean colours are compared, so this finds a miniature of another colour, not
        // one with other details.
        EXPECT_LT(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 30)
            << name;
    }
}

// ---- wave effects ----------------------------------------------------------------------

struct WaveInfo {
    // Becomes true once a data chunk has been read. It says nothing about the format fields, which
    // stay 0 without a "fmt " chunk and then fail the caller's checks.
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

uint32_t Le(const std::string& s, std::size_t at, int n) {
    uint32_t v = 0;
    // Works from the last byte to the first, because the lowest byte comes first in the file: the
    // bytes 0x22 0x56 give 0x5622, which is 22050. The caller makes sure that n bytes are present,
    // and n is at most 4. The unsigned cast stops bytes above 0x7F from spreading sign bits.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

WaveInfo ReadWave(const std::string& file) {
    WaveInfo w;
    const std::string s = Bytes(fs::path("Geluid2") / file);
    // The size check comes first, since the two tags take up the first 12 bytes. A file that fails
    // here comes back with ok false.
    if (s.size() < 12 || s.substr(0, 4) != "RIFF" || s.substr(8, 4) != "WAVE") return w;
    std::size_t at = 12;
    // Walks the chunks in whatever order they come and skips unknown ones. The loop needs a full
    // chunk header of 8 bytes, so a few stray bytes at the end are ignored.
    while (at + 8 <= s.size()) {
        const std::string id = s.substr(at, 4);
        const uint32_t size = Le(s, at + 4, 4);
        // A chunk that claims more bytes than the file has stops the reading. If it is the data
        // chunk, ok is still false and the caller rejects the file.
        if (at + 8 + size > s.size()) return w;
        if (id == "fmt ") {
            w.format = static_cast<int>(Le(s, at + 8, 2));
            w.channels = static_cast<int>(Le(s, at + 10, 2));
            w.rate = static_cast<int>(Le(s, at + 12, 4));
            w.bits = static_cast<int>(Le(s, at + 22, 2));
        } else if (id == "data") {
            // Testing i + 1 keeps half a sample out: a size of 5 gives samples at offsets 0 and 2
            // and leaves the last byte. Subtracting from size instead would wrap round when it is
            // 0.
            for (uint32_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(Le(s, at + 8 + i, 2)));
            w.ok = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size. A chunk of
        // 5 bytes therefore moves on by 8 + 5 + 1 = 14; without the last term the next tag would
        // be read one byte too early.
        at += 8 + size + (size % 2);
    }
    return w;
}

class WaveEffect : public ::testing::TestWithParam<const char*> {};

TEST_P(WaveEffect, ShortAudible16BitPcm) {
    const WaveInfo w = ReadWave(GetParam());
    ASSERT_TRUE(w.ok) << GetParam();
    // Format 1 is plain PCM. The reader turns each pair of bytes into one sample, so the length
    // and peak below only hold for mono sound of 16 bits.
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 0.4);
    int peak = 0;
    // The sample is widened to int before abs, so -32768 becomes 32768. That value fails the
    // clipping check below, as does 32767.
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 6000) << "audible";
    EXPECT_LT(peak, 32767) << "not clipped";
    // starts and ends quietly, so no click is heard
    EXPECT_LT(std::abs(int(w.samples.front())), 300);
    EXPECT_LT(std::abs(int(w.samples.back())), 300);
}

INSTANTIATE_TEST_SUITE_P(DataTree, WaveEffect, ::testing::Values("Selecteer.wav", "GeenVrij.wav", "Verwijder.wav"));

TEST(WaveEffects, SoundClearlyDifferent) {
    const std::string names[3] = {"Selecteer.wav", "GeenVrij.wav", "Verwijder.wav"};
    std::vector<double> crossings;
    for (const std::string& n : names) {
        const WaveInfo w = ReadWave(n);
        ASSERT_TRUE(w.ok) << n;
        int changes = 0;
        // Counts the places where the sign changes between two neighbouring samples, with zero
        // taken as positive. A pure tone crosses twice in each period, so the count follows the
        // pitch.
        for (std::size_t i = 1; i < w.samples.size(); ++i) changes += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
        // Dividing by the length in seconds makes effects of different length comparable: a tone
        // of 440 Hz gives about 880 whether it lasts 0.1 or 0.4 seconds.
        crossings.push_back(changes / (double(w.samples.size()) / w.rate));
    }
    // the refusal is low, the chime bright, the click in between
    EXPECT_LT(crossings[1], crossings[0]);
    EXPECT_LT(crossings[0], crossings[2]);
}

// ---- tunes -----------------------------------------------------------------------------

struct MidiInfo {
    // Set only after all tracks that the header announces were read. After an early return the
    // counters may already hold values from the tracks before it, so callers check ok first.
    bool ok = false;
    int format = -1, tracks = 0, programChanges = 0, notes = 0;
    double seconds = 0;
};

uint32_t Be(const std::string& s, std::size_t at, int n) {
    uint32_t v = 0;
    // The counterpart of Le for MIDI, where the highest byte comes first: 0x01 0xE0 gives 480.
    // Here too the caller makes sure the bytes are there.
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Reads a number in groups of 7 bits, highest group first, where a set top bit means that another
// byte follows. For 0x81 0x48 the result is (1 << 7) | 0x48 = 200. The position is passed by
// reference and ends up behind the number.
uint32_t VarLen(const std::string& s, std::size_t& at) {
    uint32_t v = 0;
    while (at < s.size()) {
        const auto c = static_cast<unsigned char>(s[at++]);
        v = (v << 7) | (c & 0x7F);
        if ((c & 0x80) == 0) break;
    }
    return v;
}

// Reads the chunks and events of a standard MIDI file; tempo from the first track.
MidiInfo ReadMidi(const std::string& file) {
    MidiInfo m;
    const std::string s = Bytes(fs::path("Geluid") / file);
    // The header chunk takes 14 bytes: tag, length, and then format, track count and time division
    // at offsets 8, 10 and 12.
    if (s.size() < 14 || s.substr(0, 4) != "MThd") return m;
    m.format = static_cast<int>(Be(s, 8, 2));
    const int count = static_cast<int>(Be(s, 10, 2));
    const double division = Be(s, 12, 2);
    // Microseconds for a quarter note. 500000, or 120 beats a minute, is what the MIDI standard
    // assumes when a tune sets no tempo.
    double tempo = 500000;
    uint32_t longest = 0;
    std::size_t at = 14;
    for (int t = 0; t < count; ++t) {
        if (at + 8 > s.size() || s.substr(at, 4) != "MTrk") return m;
        // The end comes from the length in the chunk header and is checked against the file size
        // before any event is read. It also fixes where the next track starts.
        const std::size_t end = at + 8 + Be(s, at + 4, 4);
        if (end > s.size()) return m;
        std::size_t p = at + 8;
        // Tracks sound together, so each one counts its ticks from 0 and the longest decides the
        // length of the tune. Adding them up would make a tune with three tracks about three times
        // too long.
        uint32_t now = 0;
        unsigned char status = 0;
        while (p < end) {
            now += VarLen(s, p);
            auto b = static_cast<unsigned char>(s[p]);
            // 0xFF starts a meta event: a type byte, a length and that many data bytes. It is
            // handled before the status logic, so it leaves the running status alone and counts as
            // neither note nor program change.
            if (b == 0xFF) {
                const auto type = static_cast<unsigned char>(s[p + 1]);
                p += 2;
                const uint32_t len = VarLen(s, p);
                // Type 0x51 carries the tempo in three bytes. The last one read is applied to the
                // whole length, so the computed duration is exact only for a tune that keeps one
                // tempo.
                if (type == 0x51) tempo = Be(s, p, 3);
                p += len;
                continue;
            }
            // With running status a repeated status byte is left out. A byte below 0x80 is then
            // already the first data byte, so the old status stays valid and p must not move on.
            if (b & 0x80) status = b, ++p;
            const int kind = status & 0xF0;
            // Program change and channel pressure have one data byte, the other channel messages
            // two. A wrong step here would make every later event in the track start at the wrong
            // byte.
            if (kind == 0xC0 || kind == 0xD0) {
                m.programChanges += kind == 0xC0;
                p += 1;
            } else {
                // A note-on with velocity 0 is the usual way to write a note-off, so it is not
                // counted. The low four bits of the status, the channel, were already masked off.
                m.notes += (kind == 0x90 && static_cast<unsigned char>(s[p + 1]) > 0);
                p += 2;
            }
        }
        longest = std::max(longest, now);
        ++m.tracks;
        at = end;
    }
    // Ticks divided by ticks per quarter note, times microseconds per quarter note. With a
    // division of 480 and a tempo of 500000, 115200 ticks are 240 quarter notes, which is 120
    // seconds.
    m.seconds = longest / division * tempo / 1e6;
    m.ok = true;
    return m;
}

TEST(Tunes, FiveOrMoreFormatOneTunesOfOneToThreeMinutes) {
    const auto names = FilesIn("Geluid", ".mid");
    EXPECT_GE(names.size(), 5u);
    for (const std::string& n : names) {
        const MidiInfo m = ReadMidi(n);
        ASSERT_TRUE(m.ok) << n;
        EXPECT_EQ(m.format, 1) << n;
        // The program changes and notes below are totals over all tracks, so they do not show how
        // the parts are spread; only the track count does that.
        EXPECT_GE(m.tracks, 3) << n << ": melody and accompaniment";
        EXPECT_GE(m.programChanges, 2) << n << ": General MIDI instruments";
        EXPECT_GT(m.notes, 100) << n;
        EXPECT_GE(m.seconds, 60.0) << n;
        EXPECT_LE(m.seconds, 180.0) << n;
    }
}

// ---- help ------------------------------------------------------------------------------

TEST(Help, ExplainsTheGamesAndEveryMenuEntry) {
    QFile file(QString::fromStdString((kData / "Data" / "Kwintel.html").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    // Searching the plain text resolves entities and drops tags, so a caption that is partly bold
    // is still found. Captions are matched by exact letters, including capitals and dots.
    const QString text = doc.toPlainText();
    const char* const captions[] = {
        "Kwintel Gewoon", "Kwintel Tijdslimiet", "Geheugenspelletje", "Gemakkelijk", "Moeilijk", "kansen",
        "Nieuw spel", "Kies een .....", "Achtergrond", "Opstelling", "Set blokjes", "Blokjes tonen", "Muziekje",
        "Willekeurig kiezen muziek", "Kleur selectie", "In / uitschakelen ...", "Muziek achtergrond",
        "Openingsmuziek", "Geluidseffecten", "Zet ongedaan maken", "Tip (hint) weergeven",
        "Cijfers en letters tonen", "Even pauzeren", "De hoogste scores", "De spelregels (HELP)", "Over TALVOR",
        "Stoppen", "tijdbalk", "Ga verder"};
    for (const char* c : captions) EXPECT_TRUE(text.contains(QString::fromUtf8(c))) << c;
}

QString HelpText(const char* document = "Kwintel.html") {
    QFile file(QString::fromStdString((kData / "Data" / document).string()));
    // A file that does not open gives an empty text. Callers assert that the text is not empty, so
    // the failure is reported once and not for each missing word.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    return doc.toPlainText();
}

TEST(Help, NamesEveryKeyTheGameKnows) {
    const QString text = HelpText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Zet opnieuw doen")));
    for (const kw::MenuShortcut& s : kw::MenuShortcuts()) {
        // One menu entry can list several keys, separated by a comma and a space. Each must appear
        // in the help, but not necessarily side by side.
        for (const QString& keys : QString::fromStdString(s.text).split(QStringLiteral(", ")))
            EXPECT_TRUE(text.contains(keys)) << keys.toStdString();
    }
    for (const char* key : {"Pijltjes", "Tab", "Shift+Tab", "Spatie", "Enter", "Esc", "F10", "Alt"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
}

TEST(Help, SaysThatARefusedClickEndsTheSelection) {
    const QString text = HelpText();
    // Needed before the two negative checks below, which an empty text would pass.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("blijft het eerste blokje gekozen")));
    EXPECT_FALSE(text.contains(QStringLiteral("gebeurt er verder niets")));
    EXPECT_TRUE(text.contains(QStringLiteral("niet meer gekozen: je begint opnieuw")));
}

// ---- layouts ---------------------------------------------------------------------------

struct Tile {
    // All three coordinates count from 1. x and y are steps of half a tile, so a tile covers two
    // columns and two rows.
    int x, y, z;
};

std::vector<Tile> TilesOf(const std::string& grid) {
    std::vector<Tile> tiles;
    for (int p = 0; p < static_cast<int>(grid.size()); ++p)
        if (grid[static_cast<std::size_t>(p)] == '1') tiles.push_back({1 + p % 34, 1 + (p % 680) / 34, 1 + p / 680});
    return tiles;
}

kw::LayoutFile ReadLayout(const std::string& file) {
    kw::PlayerText error;
    const auto layout = kw::ReadLayoutFile(kData / "Data2" / file, error);
    // The check is not fatal, because ASSERT cannot be used in a function that returns a value.
    // The test is marked as failed with the reader's message and the caller goes on with a default
    // LayoutFile.
    EXPECT_TRUE(layout.has_value()) << file << ": " << error;
    return layout.value_or(kw::LayoutFile{});
}

TEST(Layouts, EightOrMoreShapesBesideTheTwoMemoryBoards) {
    const auto files = FilesIn("Data2", ".lay");
    std::set<std::string> names;
    int fiveLayers = 0;
    for (const std::string& f : files) {
        const kw::LayoutFile layout = ReadLayout(f);
        names.insert(layout.name);
        std::set<int> layers;
        for (const Tile& t : TilesOf(layout.grid)) layers.insert(t.z);
        // Counts layouts that have at least one tile on each of five different layers.
        fiveLayers += layers.size() == 5 ? 1 : 0;
    }
    // Names go into a set, so two files with the same name inside make it smaller than the file
    // list.
    EXPECT_EQ(names.size(), files.size()) << "every layout has its own name";
    EXPECT_GE(files.size(), 10u);
    EXPECT_GE(fiveLayers, 3);
    EXPECT_EQ(names.count("Klassiek"), 1u);
    EXPECT_EQ(names.count("Memory Gemakkelijk"), 1u);
    EXPECT_EQ(names.count("Memory Moeilijk"), 1u);
}

TEST(Layouts, FileNamesMatchTheNamesTheGameLooksFor) {
    EXPECT_EQ(ReadLayout("Klassiek.lay").name, "Klassiek");
    EXPECT_EQ(ReadLayout("Memory Gemakkelijk.lay").name, "Memory Gemakkelijk");
    EXPECT_EQ(ReadLayout("Memory Moeilijk.lay").name, "Memory Moeilijk");
}

TEST(Layouts, ClassicTurtleHasItsLayers) {
    const std::vector<Tile> tiles = TilesOf(ReadLayout("Klassiek.lay").grid);
    // Layers count from 1, so index 0 stays unused and has to be 0 in the expected array. The
    // others add up to the full set: 87 + 36 + 16 + 4 + 1 = 144.
    std::array<int, 6> perLayer{};
    for (const Tile& t : tiles) ++perLayer[static_cast<std::size_t>(t.z)];
    EXPECT_EQ(tiles.size(), 144u);
    EXPECT_EQ(perLayer, (std::array<int, 6>{0, 87, 36, 16, 4, 1}));
    // the top tile sits over the seam of the four below it
    const Tile top = *std::find_if(tiles.begin(), tiles.end(), [](const Tile& t) { return t.z == 5; });
    int under = 0;
    for (const Tile& t : tiles)
        under += t.z == 4 && std::abs(t.x - top.x) == 1 && std::abs(t.y - top.y) == 1 ? 1 : 0;
    EXPECT_EQ(under, 4);
}

TEST(Layouts, MemoryCardsLieApartOnTheFirstLayer) {
    for (const char* f : {"Memory Gemakkelijk.lay", "Memory Moeilijk.lay"}) {
        const std::vector<Tile> cards = TilesOf(ReadLayout(f).grid);
        EXPECT_GE(cards.size(), 24u) << f;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].z, 1) << f;
            for (std::size_t j = i + 1; j < cards.size(); ++j)
                EXPECT_TRUE(std::abs(cards[i].x - cards[j].x) >= 3 || std::abs(cards[i].y - cards[j].y) >= 3)
                    << f << ": cards touch";
        }
    }
    EXPECT_GT(TilesOf(ReadLayout("Memory Moeilijk.lay").grid).size(),
              TilesOf(ReadLayout("Memory Gemakkelijk.lay").grid).size());
}

class ShippedLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLayout, IsWellFormed) {
    const std::string bytes = Bytes(fs::path("Data2") / GetParam());
    const auto firstEnd = bytes.find("\r\n");
    // If there is no first line end, firstEnd + 2 wraps round to 1. This search then finds nothing
    // either, so the single assertion below covers both line ends.
    const auto secondEnd = bytes.find("\r\n", firstEnd + 2);
    ASSERT_NE(secondEnd, std::string::npos) << "CR LF line ends";
    // 3400 cells are 5 layers of 20 rows of 34. This line only checks which characters occur; the
    // line end expected right behind them fixes the length.
    EXPECT_EQ(bytes.substr(secondEnd + 2, 3400).find_first_not_of("01"), std::string::npos);
    EXPECT_EQ(bytes.substr(secondEnd + 2 + 3400, 2), "\r\n");

    const std::vector<Tile> tiles = TilesOf(ReadLayout(GetParam()).grid);
    // Tiles are dealt and removed in pairs, so an odd number could never be cleared.
    EXPECT_EQ(tiles.size() % 2, 0u);
    EXPECT_GE(tiles.size(), 24u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        // The grid has 34 columns and 20 rows, but a tile reaches one step further right and down
        // from its position, which leaves 33 and 19 as the last valid values.
        EXPECT_TRUE(t.x >= 1 && t.x <= 33 && t.y >= 1 && t.y <= 19) << t.x << "," << t.y << "," << t.z;
        // the whole tile picture (face, side and bottom strips) stays on the 981 x 677 field
        const int left = 27 * t.x + 10 * (t.z - 1);
        // For y = 1 layer 2 starts at row 4 and fits, while layer 3 would start at -6. For y = 19
        // it is the other way round: only from layer 4 up does the bottom stay within 677 rows.
        const int top = 34 * t.y - 10 * (t.z - 1) - 20;
        EXPECT_TRUE(left - 10 >= 0 && top >= 0 && left + 54 <= 981 && top + 78 <= 677)
            << "outside the field: " << t.x << "," << t.y << "," << t.z;
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const Tile& u = tiles[j];
            // Two tiles on one layer overlap when they are less than two steps apart in both
            // directions. A distance of exactly 2 in one of them means that they lie side by side.
            EXPECT_FALSE(t.z == u.z && std::abs(t.x - u.x) < 2 && std::abs(t.y - u.y) < 2)
                << "overlap at " << t.x << "," << t.y << "," << t.z;
        }
    }
}

// Uniform draws from a seeded engine, for repeatable deals.
class SeededDraws final : public kw::RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}
    // The distribution is made anew for each draw and so keeps no state: the seed alone fixes the
    // series. Values lie from 0 up to but not including 1. Another standard library may turn the
    // same engine output into other values.
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

TEST_P(ShippedLayout, DealsTenThousandTimesWithoutFailure) {
    kw::Board board;
    kw::InitBoard(board, {981, 677});
    kw::PlayerText error;
    ASSERT_TRUE(kw::LoadLayout(board, kData / "Data2", GetParam(), error)) << error;
    // Kept from before the first deal. The same board is dealt again for each seed, so a deal that
    // changed the cell grid would give all later ones another shape.
    const kw::Grid loaded = board.CellGrid;
    int failures = 0;
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        SeededDraws random(seed);
        // Dialogs and order are new for each seed, so a message or pair from one deal cannot be
        // counted for the next.
        kw::test::RecordingDialogs dialogs;
        std::vector<kw::DealtPair> order;
        // A deal counts as failed when the function says so and also when it reports success but
        // showed a message. Failures are counted, not asserted, so the last check can state how
        // many seeds went wrong.
        if (!kw::DealTiles(board, random, dialogs, &order) || !dialogs.messages.empty()) {
            ++failures;
            continue;
        }
        // The order lists pairs, so twice its length must be the number of tiles on the board. A
        // tile dealt without a partner or left out of the order would show up here.
        ASSERT_EQ(static_cast<int>(order.size()) * 2, board.TilesLeft) << "seed " << seed;
        ASSERT_EQ(board.CellGrid.cells, loaded.cells) << "the deal leaves the cell grid alone";
    }
    EXPECT_EQ(failures, 0) << GetParam();
}

// Every deal can be cleared by construction; the solver must also prove it, on each of a
// thousand seeded deals, so that the winnability mark never doubts a fresh game.
TEST_P(ShippedLayout, AThousandDealsAreProvenWinnable) {
    kw::Board board;
    kw::InitBoard(board, {981, 677});
    kw::PlayerText error;
    ASSERT_TRUE(kw::LoadLayout(board, kData / "Data2", GetParam(), error)) << error;
    int proven = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SeededDraws random(seed);
        kw::test::RecordingDialogs dialogs;
        ASSERT_TRUE(kw::DealTiles(board, random, dialogs)) << "seed " << seed;
        const kw::SolveResult result = kw::Solve(board.CellGrid, board.TileGrid);
        // Not fatal, so the loop runs on and names each seed without a proof; the total below then
        // gives the number that succeeded. A failed deal is fatal, because there would be no fresh
        // position to solve.
        EXPECT_EQ(result.verdict, kw::Verdict::Winnable) << GetParam() << " seed " << seed;
        proven += result.verdict == kw::Verdict::Winnable ? 1 : 0;
    }
    EXPECT_EQ(proven, 1000) << GetParam();
}

TEST(Layouts, OurOwnSetHasSmallOnesAndUsesAllFiveLayers) {
    int small = 0;
    std::set<int> layers;
    for (const std::string& f : FilesIn("Data2", ".lay")) {
        // rfind with start position 0 can only match at the beginning, so this skips names that
        // start with "Memory". Those boards follow other rules and have a test of their own.
        if (f.rfind("Memory", 0) == 0) continue;
        const std::vector<Tile> tiles = TilesOf(ReadLayout(f).grid);
        EXPECT_GE(tiles.size(), 36u) << f;
        EXPECT_LE(tiles.size(), 144u) << f;
        small += tiles.size() <= 50 ? 1 : 0;
        // Collected over all layouts together: a single layout need not use every layer, but none
        // may go outside 1 to 5.
        for (const Tile& t : tiles) layers.insert(t.z);
    }
    EXPECT_GE(small, 3) << "a few layouts for a quick game";
    EXPECT_EQ(layers, (std::set<int>{1, 2, 3, 4, 5}));
    // This count takes in the memory boards, which the loop above skips.
    EXPECT_GE(FilesIn("Data2", ".lay").size(), 34u);
}

std::vector<std::string> LayoutFiles() {
    std::vector<std::string> files = FilesIn("Data2", ".lay");
    if (files.empty()) files.push_back("Klassiek.lay");  // makes the missing tree fail loudly
    return files;
}

// Test names may hold only letters, digits and underscores, and must be unique within the suite.
// "Memory Gemakkelijk.lay" loses its extension and space and becomes "MemoryGemakkelijk". Two
// files that differ only in the signs dropped here would clash.
std::string LayoutTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param.substr(0, info.param.size() - 4))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(DataTree, ShippedLayout, ::testing::ValuesIn(LayoutFiles()), LayoutTestName);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is created, so this has to come
    // first. Offscreen lets the tests run without a display, and a value that is already set is
    // respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must live until all tests are done: QTextDocument in the help tests needs the font system,
    // which requires a QGuiApplication.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The English help names every entry of the menu as the English menu shows it, and every key.
TEST(Help, InEnglishExplainsEveryMenuEntryByItsEnglishCaption) {
    const QString text = HelpText("Kwintel_en.html");
    ASSERT_FALSE(text.isEmpty());
    kw::test::TranslationFile english;
    // The translation must be loaded before Translate puts its captions into the menu. Otherwise
    // the help would be compared with captions in another language.
    ASSERT_TRUE(english.Use(kw::Language::English));
    kw::MainWindowModel menu;
    kw::Translate(menu, english);
    // These are pointers into root, which must therefore stay alive and unchanged until the checks
    // below are done.
    std::vector<const kw::MenuNode*> nodes;
    const kw::MenuNode root = kw::MenuTree(menu);
    // A lambda cannot call itself by its own name when declared with auto, hence std::function. It
    // captures itself by reference and lists each parent before its children.
    std::function<void(const kw::MenuNode&)> walk = [&](const kw::MenuNode& node) {
        nodes.push_back(&node);
        for (const kw::MenuNode& child : node.children) walk(child);
    };
    walk(root);
    int named = 0;
    for (const kw::MenuNode* node : nodes) {
        // The item is read before the test for separators, so every node must have one, including
        // separators and the root.
        const std::string& caption = node->item->caption;
        // Separators, entries without a caption and hidden entries are never seen by the player,
        // so the help need not name them.
        if (node->separator() || caption.empty() || !node->item->visible) continue;
        ++named;
        // The captions are stored in code page 1252. Without the conversion an accented letter
        // would not match the Unicode text of the help.
        EXPECT_TRUE(text.contains(QString::fromStdString(kw::Utf8FromCp1252(caption)))) << caption;
    }
    // Guards against a tree that comes out empty or mostly hidden, in which case the loop would
    // check almost nothing.
    EXPECT_GT(named, 30);
    for (const kw::MenuShortcut& s : kw::MenuShortcuts()) {
        for (const QString& keys : QString::fromStdString(s.text).split(QStringLiteral(", ")))
            EXPECT_TRUE(text.contains(keys)) << keys.toStdString();
    }
    // This text is not taken from the menu tree, so it is looked up directly in the translation
    // under its form and its Dutch original.
    EXPECT_TRUE(text.contains(QString::fromStdString(english.Text("frmKwintel", "Ga verder"))));
}
