// Deal numbers in the game: a fresh game takes its number from the clock's source and shows
// it in the title, "Genummerd spel ..." deals the number typed, and the same number deals the
// same board whatever was played before.
#include <fstream>
#include <sstream>

#include "game/GameFixture.h"

namespace kw::test {
namespace {

// Deals the classic layout through menu clicks and compares what each deal leaves in the deal
// number, the title and the grid. The constructor copies the layout into the test's own folder
// before it loads the program, so a test begins loaded but without a game. From there a game
// starts either from a typed text queued for the input box or from a random value pushed
// beforehand. Boards are compared as lists of tile codes.
class NumberedDealTest : public GameTest {
public:
    NumberedDealTest() {
        p.dealDraws = nullptr;  // the deals draw from their numbers, as in the program
        std::ifstream in(std::filesystem::path(KWINTEL_DATA_DIR) / "Data2" / "Klassiek.lay", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        WriteFile("Data2/Klassiek.lay", bytes.str());
        Load();
    }
    void Numbered(const std::string& typed) {
        // The text must be queued before the click, because the menu command asks for it at once;
        // with nothing queued the box counts as cancelled.
        fakes.dialogs.typed.push_back(typed);
        MenuClick(p, MenuCommand::Genummerd);
    }
    const std::string& Title() const { return p.frmKwintel.caption; }
    // The codes of the tiles on the board, in grid order.
    std::vector<TileCode> Dealt() const {
        std::vector<TileCode> codes;
        for (int layer = 1; layer <= kTopLayer; ++layer)
            for (int y = 0; y < kGridRows; ++y)
                for (int x = 0; x < kGridColumns; ++x)
                    if (p.board.CellGrid.at(x, y, layer) == 1) codes.push_back(p.board.TileGrid.at(x, y, layer));
        // Two lists are equal only if they have the same length and the same code at each step of
        // the scan, so a reordered deal shows up as different.
        return codes;
    }
};

TEST_F(NumberedDealTest, AFreshGameTakesItsNumberFromTheClockAndShowsIt) {
    EXPECT_EQ(Title(), "   TORVELA  :  KWINTEL");
    // The draw is scaled onto 1 to 2147483647: half of 2147483647 is 1073741823.5, cut to
    // 1073741823, plus 1 gives 1073741824.
    fakes.random.Push(0.5);
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_EQ(p.game.DealNumber, 1073741824);
    EXPECT_EQ(Title(), "   TORVELA  :  KWINTEL  -  spel 1073741824");
    EXPECT_EQ(p.board.TilesLeft, 144);
}

TEST_F(NumberedDealTest, ATypedNumberDealsTheSameBoardWhateverWasPlayedBefore) {
    Numbered("123456789");
    EXPECT_EQ(Title(), "   TORVELA  :  KWINTEL  -  spel 123456789");
    const std::vector<TileCode> first = Dealt();
    // Other deals in between leave the pool of pairs elsewhere: a small one draws 2 of 72.
    WriteLayout("Memory Gemakkelijk.lay", {{1, 1, 1}, {5, 1, 1}, {9, 1, 1}, {13, 1, 1}});
    MenuClick(p, MenuCommand::Memory, 0);
    // A quarter gives 536870912, a different number from the typed one, so this board should
    // differ from the first.
    fakes.random.Push(0.25);
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_NE(Dealt(), first);
    // Leaves a time limit set, so the last check proves that the numbered deal clears it. The
    // blanks around the next number must not matter either.
    MenuClick(p, MenuCommand::Tijdslimiet, 1);
    Numbered(" 123456789 ");
    EXPECT_EQ(Dealt(), first);
    EXPECT_EQ(p.game.DealNumber, 123456789);
    EXPECT_EQ(p.game.TimeLimitCode, kNoTimeLimit) << "a numbered deal is a normal game";
}

TEST_F(NumberedDealTest, TheSameGameAgainKeepsItsNumber) {
    Numbered("77");
    MenuClick(p, MenuCommand::ZelfdeSpel);
    EXPECT_EQ(p.game.DealNumber, 77);
    EXPECT_EQ(Title(), "   TORVELA  :  KWINTEL  -  spel 77");
}

TEST_F(NumberedDealTest, ATextThatIsNoNumberOrACancelledBoxDealsNothing) {
    Numbered("42");
    const std::vector<TileCode> dealt = Dealt();
    // 0 and 2147483648 lie just outside the two ends of the range.
    for (const char* typed : {"0", "abc", "2147483648", ""}) {
        Numbered(typed);
        // Asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(MessagesTitled("GENUMMERD SPEL").size(), 1u) << typed;
        EXPECT_EQ(MessagesTitled("GENUMMERD SPEL").front().text,
                  "Een spelnummer is een getal van 1 tot 2147483647.");
        // The messages pile up across rounds, and the next round expects exactly one.
        fakes.dialogs.messages.clear();
        EXPECT_EQ(p.game.DealNumber, 42) << typed;
        EXPECT_EQ(Dealt(), dealt) << typed;
    }
    MenuClick(p, MenuCommand::Genummerd);  // the box cancelled
    EXPECT_TRUE(fakes.dialogs.messages.empty());
    EXPECT_EQ(p.game.DealNumber, 42);
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled) << "the game goes on";
}

TEST_F(NumberedDealTest, TheBoxAndItsRefusalSpeakTheLanguageOfTheRun) {
    struct Case {
        int language;  // the entry of the language menu
        const char* question;
        const char* title;
        const char* refusal;
    };
    const Case cases[] = {
        {0, "Welk spel? Geef het nummer (1 tot 2147483647):", "GENUMMERD SPEL",
         "Een spelnummer is een getal van 1 tot 2147483647."},
        {1, "Which game? Give its number (1 to 2147483647):", "NUMBERED GAME",
         "A game number is a number from 1 to 2147483647."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MenuClick(p, MenuCommand::Taal, c.language);
        // Empties both records after the language switch, so that index 0 and the count of one
        // belong to this case alone.
        fakes.dialogs.asked.clear();
        fakes.dialogs.messages.clear();
        Numbered("abc");
        ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
        EXPECT_EQ(fakes.dialogs.asked[0].text, c.question);
        EXPECT_EQ(fakes.dialogs.asked[0].title, c.title);
        ASSERT_EQ(MessagesTitled(c.title).size(), 1u);
        EXPECT_EQ(MessagesTitled(c.title).front().text, c.refusal);
    }
}

TEST_F(NumberedDealTest, TheMemoryGameIsNumberedToo) {
    WriteLayout("Memory Gemakkelijk.lay", {{1, 1, 1}, {5, 1, 1}, {9, 1, 1}, {13, 1, 1}});
    // The lowest draw gives 1, not 0, which the input box would refuse.
    fakes.random.Push(0.0);
    MenuClick(p, MenuCommand::Memory, 0);
    EXPECT_EQ(p.game.DealNumber, 1);
    EXPECT_EQ(Title(), "   TORVELA  :  KWINTEL  -  spel 1");
}

}  // namespace
}  // namespace kw::test
