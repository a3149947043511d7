#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/Layout.h"
#include "support/Fakes.h"

namespace kw {
namespace {

// The message as a Dutch player reads it.
std::string Dutch(const PlayerText& text) { return Shown(SourceTexts{}, text); }

std::string EmptyGrid() { return std::string(kLayoutGridLength, '0'); }

// Character position (1-based) of a cell in the grid line.
int PositionOf(int x, int y, int layer) { return (layer - 1) * 680 + (y - 1) * 34 + x; }

class LayoutFiles : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.path() / name, std::ios::binary) << bytes;
    }
    std::string LayoutText(const std::string& grid, const std::string& eol = "\r\n") {
        return "kwintel" + eol + "Proef" + eol + grid + eol;
    }
    test::TempDir dir;
    Board board;
    PlayerText error;
};

TEST_F(LayoutFiles, MapsTheFirstAndLastCharactersToTheirCells) {
    std::string grid = EmptyGrid();
    grid[PositionOf(1, 1, 1) - 1] = '1';
    grid[PositionOf(33, 19, 5) - 1] = '1';
    grid[3399] = '7';  // column 34, row 20, layer 5: a digit, but no tile
    Write("a.lay", LayoutText(grid));
    ASSERT_TRUE(LoadLayout(board, dir.path(), "a.lay", error)) << error;
    EXPECT_EQ(board.CellGrid.at(1, 1, 1), 1);
    EXPECT_EQ(board.CellGrid.at(33, 19, 5), 1);
    EXPECT_EQ(board.CellGrid.at(34, 20, 5), 7);
    EXPECT_EQ(board.TilesLeft, 2);
}

TEST_F(LayoutFiles, ReadsLfLineEndsAndAnyFirstLineAndOnlyTheFirst3400Characters) {
    std::string grid = EmptyGrid();
    grid[PositionOf(3, 2, 2) - 1] = '1';
    Write("lf.lay", "\nNaam\n" + grid + "x11\n");
    ASSERT_TRUE(LoadLayout(board, dir.path(), "lf.lay", error)) << error;
    EXPECT_EQ(board.CellGrid.at(3, 2, 2), 1);
    EXPECT_EQ(board.TilesLeft, 1);
    EXPECT_EQ(ReadLayoutName(dir.path() / "lf.lay"), "Naam");
}

TEST_F(LayoutFiles, ASecondLayoutLeavesNothingOfTheFirstAndKeepsTheFloor) {
    InitBoard(board, {981, 677});
    std::string first = std::string(kLayoutGridLength, '0');
    for (int p = 0; p < 3400; p += 2) {
        if ((p % 34) < 33 && (p % 680) < 646) first[p] = '1';
    }
    std::string second = EmptyGrid();
    second[PositionOf(2, 1, 1) - 1] = '1';  // a cell the first layout leaves free
    Write("full.lay", LayoutText(first));
    Write("one.lay", LayoutText(second));
    ASSERT_TRUE(LoadLayout(board, dir.path(), "full.lay", error)) << error;
    EXPECT_GT(board.TilesLeft, 1);
    ASSERT_TRUE(LoadLayout(board, dir.path(), "one.lay", error)) << error;
    EXPECT_EQ(board.TilesLeft, 1);
    EXPECT_EQ(CountLayerTiles(board.CellGrid, 1), 1);
    for (int layer = 2; layer <= 5; ++layer) EXPECT_EQ(CountLayerTiles(board.CellGrid, layer), 0);
    EXPECT_EQ(board.CellGrid.at(2, 1, 1), 1);
    EXPECT_EQ(board.CellGrid.at(0, 0, 0), -1);
}

struct RefusedCase {
    const char* what;
    std::string contents;  // empty: the file does not exist
    const char* fileName;
    const char* messagePart;
};

class RefusedLayouts : public LayoutFiles, public ::testing::WithParamInterface<RefusedCase> {};

std::string WithTileAt(int x, int y, int layer) {
    std::string grid = EmptyGrid();
    grid[PositionOf(x, y, layer) - 1] = '1';
    return "a\r\nb\r\n" + grid + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedLayouts,
    ::testing::Values(
        RefusedCase{"missing", "", "weg.lay", "kan niet gelezen worden"},
        RefusedCase{"not a bare name", "", "../Data/Parameters.prm", "kan niet gelezen worden"},
        RefusedCase{"two lines", "een\r\ntwee\r\n", "kort.lay", "onvolledig"},
        RefusedCase{"short grid", "a\r\nb\r\n" + std::string(3399, '0') + "\r\n", "g.lay", "3399 tekens"},
        RefusedCase{"letter", "a\r\nb\r\n" + std::string(100, '0') + "x" + std::string(3299, '0'),
                    "x.lay", "teken 101 "},
        RefusedCase{"tile in column 34", WithTileAt(34, 3, 1), "k.lay", "kolom 34, rij 3"},
        RefusedCase{"tile in row 20", WithTileAt(5, 20, 2), "r.lay", "kolom 5, rij 20"},
        RefusedCase{"no tile", "a\r\nb\r\n" + std::string(3400, '0') + "\r\n", "leeg.lay", "geen enkel blokje"},
        RefusedCase{"only nines", "a\r\nb\r\n" + std::string(3400, '9') + "\r\n", "negen.lay", "geen enkel blokje"},
        RefusedCase{"a tile past the grid", "a\r\nb\r\n" + std::string(3400, '0') + "1\r\n", "na.lay",
                    "geen enkel blokje"},
        RefusedCase{"long first line", std::string(65536, 'k') + WithTileAt(1, 1, 1).substr(1), "k1.lay",
                    "de eerste regel telt meer dan 65535 tekens"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_P(RefusedLayouts, AreRefusedWithAMessageNamingTheFileAndChangeNothing) {
    const RefusedCase& c = GetParam();
    if (!c.contents.empty()) Write(c.fileName, c.contents);
    InitBoard(board, {981, 677});
    board.CellGrid.at(4, 4, 1) = 1;
    board.TilesLeft = 2;
    const Grid before = board.CellGrid;

    EXPECT_FALSE(LoadLayout(board, dir.path(), c.fileName, error));
    const std::string message = Dutch(error);
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    EXPECT_NE(message.find(std::filesystem::path(c.fileName).filename().string()), std::string::npos)
        << message;
    EXPECT_EQ(board.CellGrid.cells, before.cells);
    EXPECT_EQ(board.TilesLeft, 2);
}

// A stream of one character, 4 MiB long and without a line end, that counts what it gave.
class EndlessLine : public std::streambuf {
public:
    explicit EndlessLine(std::string head) : head_(std::move(head)) {}
    std::size_t given = 0;

protected:
    int_type underflow() override {
        if (given >= (4u << 20)) return traits_type::eof();
        if (given < head_.size()) {
            chunk_ = head_.substr(given);
        } else {
            chunk_.assign(4096, 'n');
        }
        given += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string head_, chunk_;
};

// Every reader stops a line that holds more than a layout can soon after the limit.
TEST_F(LayoutFiles, ALineWithoutEndIsRefusedWithoutReadingItAll) {
    struct Case {
        const char* what;
        std::string head;
        const char* fault;
    };
    for (const Case& c : {Case{"first line", "", "de eerste regel"}, Case{"name", "kwintel\r\n", "de naam op de tweede"}}) {
        EndlessLine names(c.head), whole(c.head);
        std::istream nameStream(&names), wholeStream(&whole);
        EXPECT_FALSE(ReadLayoutName(nameStream)) << c.what;
        PlayerText fault;
        EXPECT_FALSE(ReadLayoutFile(wholeStream, "eindeloos.lay", fault)) << c.what;
        EXPECT_NE(Dutch(fault).find(c.fault), std::string::npos) << fault;
        for (const std::size_t given : {names.given, whole.given})
            EXPECT_LT(given, c.head.size() + kLayoutNameLimit + 2 * 4096) << c.what;
    }
    // The grid line ends after its 3400 characters as far as the reader goes.
    std::string head = WithTileAt(1, 1, 1);
    head.resize(head.size() - 2);
    EndlessLine grid(head);
    std::istream gridStream(&grid);
    PlayerText fault;
    EXPECT_TRUE(ReadLayoutFile(gridStream, "lang.lay", fault)) << fault;
    EXPECT_LT(grid.given, head.size() + 4096);
}

// The settings file holds a name in a 16-bit count: a layout whose name needs more is refused
// by every reader, so it can neither be played nor chosen.
TEST_F(LayoutFiles, ANameLongerThanTheSettingsCanHoldIsRefused) {
    for (const std::size_t length : {kLayoutNameLimit, kLayoutNameLimit + 1}) {
        const std::string name(length, 'n');
        const std::string text = "kwintel\r\n" + name + WithTileAt(1, 1, 1).substr(4);
        Write("lang.lay", text);
        const bool fits = length <= kLayoutNameLimit;
        error = {};
        EXPECT_EQ(LoadLayout(board, dir.path(), "lang.lay", error), fits) << length;
        EXPECT_EQ(ReadLayoutName(dir.path() / "lang.lay").has_value(), fits) << length;
        std::istringstream stream(text), nameOnly(text);
        PlayerText streamError;
        EXPECT_EQ(ReadLayoutFile(stream, "lang.lay", streamError).has_value(), fits) << length;
        EXPECT_EQ(ReadLayoutName(nameOnly).has_value(), fits) << length;
        if (fits) {
            EXPECT_EQ(ReadLayoutName(dir.path() / "lang.lay"), name);
            continue;
        }
        EXPECT_EQ(Dutch(error), "Het opstellingsbestand \"lang.lay\" is beschadigd: de naam op de tweede regel "
                                "telt meer dan 65535 tekens.");
        EXPECT_EQ(Dutch(streamError), Dutch(error));
    }
}

}  // namespace
}  // namespace kw
