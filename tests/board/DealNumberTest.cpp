#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/Deal.h"
#include "board/DealNumber.h"
#include "board/Layout.h"
#include "support/Fakes.h"

namespace kw {
namespace {

struct PinnedPair {
    int x1, y1, layer1, x2, y2, layer2;
    const char* code;
};

struct PinnedDeal {
    const char* layout;
    int32_t number;
    std::array<PinnedPair, 3> first;
};

// The first pairs of shipped layouts for some numbers. A number names one deal on every
// machine and in every later version: a change here is a change of every numbered game.
const PinnedDeal kPinned[] = {
    {"Klassiek.lay", 1, {{{16, 9, 5, 5, 16, 1, "A9"}, {15, 8, 4, 11, 14, 2, "V2"}, {15, 10, 4, 9, 14, 1, "V9"}}}},
    {"Klassiek.lay", 2, {{{16, 9, 5, 13, 12, 3, "R5"}, {15, 8, 4, 15, 12, 3, "R6"}, {15, 10, 4, 31, 9, 1, "F4"}}}},
    {"Klassiek.lay", 123456789, {{{16, 9, 5, 9, 4, 1, "F2"}, {15, 8, 4, 3, 9, 1, "V1"}, {15, 10, 4, 25, 12, 1, "V7"}}}},
    {"Klassiek.lay", 2147483647, {{{16, 9, 5, 5, 16, 1, "V1"}, {15, 8, 4, 31, 9, 1, "R5"}, {15, 10, 4, 13, 12, 3, "R2"}}}},
    {"Piramide.lay", 1, {{{12, 9, 5, 24, 8, 4, "A9"}, {14, 9, 5, 10, 10, 4, "V2"}, {16, 9, 5, 9, 11, 3, "V9"}}}},
    {"Piramide.lay", 123456789, {{{12, 9, 5, 24, 8, 4, "F2"}, {14, 9, 5, 24, 10, 4, "V1"}, {16, 9, 5, 25, 11, 3, "V7"}}}},
    {"Memory Moeilijk.lay", 2, {{{7, 2, 1, 7, 17, 1, "R5"}, {7, 5, 1, 10, 14, 1, "R6"}, {7, 8, 1, 28, 17, 1, "F4"}}}},
    {"Memory Moeilijk.lay", 2147483647, {{{7, 2, 1, 22, 5, 1, "V1"}, {7, 5, 1, 28, 17, 1, "R5"}, {7, 8, 1, 10, 14, 1, "R2"}}}},
};

Board LoadShipped(const std::string& file) {
    Board board;
    InitBoard(board, PlayFieldSize{981, 677});
    PlayerText error;
    EXPECT_TRUE(LoadLayout(board, std::filesystem::path(KWINTEL_DATA_DIR) / "Data2", file, error)) << error;
    return board;
}

std::vector<DealtPair> DealNumbered(Board& board, int32_t number) {
    DealRandom random(number);
    test::RecordingDialogs dialogs;
    std::vector<DealtPair> order;
    EXPECT_TRUE(DealTiles(board, random, dialogs, &order));
    EXPECT_TRUE(dialogs.messages.empty());
    return order;
}

TEST(NumberedDeal, ALayoutAndANumberGiveThePinnedFirstPairs) {
    for (const PinnedDeal& pinned : kPinned) {
        SCOPED_TRACE(std::string(pinned.layout) + " number " + std::to_string(pinned.number));
        Board board = LoadShipped(pinned.layout);
        const std::vector<DealtPair> order = DealNumbered(board, pinned.number);
        ASSERT_GE(order.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const PinnedPair& want = pinned.first[i];
            const DealtPair& got = order[i];
            EXPECT_EQ((std::array<int, 6>{got.x1, got.y1, got.layer1, got.x2, got.y2, got.layer2}),
                      (std::array<int, 6>{want.x1, want.y1, want.layer1, want.x2, want.y2, want.layer2}))
                << "pair " << i + 1;
            EXPECT_EQ(got.code, want.code) << "pair " << i + 1;
        }
    }
}

TEST(NumberedDeal, TheSameNumberDealsTheSameBoardAndOthersDealOtherBoards) {
    std::set<std::string> boards;
    for (const int32_t number : {1, 2, 3, 1000, 123456789}) {
        Board a = LoadShipped("Klassiek.lay");
        Board b = LoadShipped("Klassiek.lay");
        DealNumbered(a, number);
        DealNumbered(b, number);
        EXPECT_EQ(a.TileGrid.codes, b.TileGrid.codes) << number;
        std::string all;
        for (const TileCode& c : a.TileGrid.codes) all += c.empty() ? "." : c;
        boards.insert(all);
    }
    EXPECT_EQ(boards.size(), 5u) << "five numbers, five deals";
}

TEST(DealRandom, DrawsLieInTheUnitIntervalAndSpreadEvenly) {
    DealRandom random(77);
    constexpr int kBins = 16, kDraws = 160000;
    std::array<int, kBins> bins{};
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++bins[static_cast<std::size_t>(r * kBins)];
    }
    double chiSquare = 0;
    const double expected = double(kDraws) / kBins;
    for (const int n : bins) chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 37.7) << "15 degrees of freedom, p = 0.001";  // a fair source passes
}

TEST(DealRandom, NeighbouringNumbersStartApart) {
    // Numbers one apart must not give sequences one step apart.
    DealRandom a(5), b(6);
    std::set<uint64_t> firstOfA;
    for (int i = 0; i < 64; ++i) firstOfA.insert(a.NextBits());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(firstOfA.count(b.NextBits()), 0u);
}

TEST(DealNumbers, AClockDrawPicksANumberInTheRange) {
    struct Case {
        double draw;
        int32_t number;
    };
    for (const Case c : {Case{0.0, 1}, Case{0.5, 1073741824}, Case{0.999999999999, 2147483647},
                         Case{1.0, 2147483647}, Case{-0.1, 1}}) {
        test::ScriptedRandom random({c.draw});
        EXPECT_EQ(PickDealNumber(random), c.number) << c.draw;
    }
}

TEST(DealNumbers, TypedTextReadsAsANumberOnlyWithinTheRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> number;
    };
    const Case cases[] = {
        {"1", 1},           {"123456789", 123456789}, {" 42 ", 42},       {"2147483647", 2147483647},
        {"0", {}},          {"2147483648", {}},       {"99999999999", {}}, {"", {}},
        {"   ", {}},        {"-5", {}},               {"12a", {}},        {"1 2", {}},
        {"+7", {}},         {"0000000001", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDealNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kw
