// The statistics as games are played: starts at each deal and at the same deal again, clears
// with and without hints, games left for another one, the last chance lost, a game the
// computer played, the memory game's table, a broken file, and the window's "Wissen".
#include "game/GameFixture.h"
#include "game/Statistics.h"
#include "store/StatisticsFile.h"

namespace kw::test {
namespace {

// The fixture plays whole games through menu clicks, tile clicks and timer ticks, then reads the
// figures back from the statistics file on disk. An expectation therefore checks what was written,
// not what the program holds in memory. Its constructor only loads and starts no game, so a count
// of 1 comes from the test's own first start. A table that is not in the file reads as all zeros,
// which is also how a wiped table looks.
class StatisticsGame : public GameTest {
public:
    StatisticsGame() { Load(); }
    TableStatistics Figures(const std::string& table) const {
        // Read anew at each call; t points into this local result, so the figures are returned as
        // a copy.
        const StatisticsFileResult read = ReadStatisticsFile(StatisticsFile(p));
        const TableStatistics* t = read.figures.Find(table);
        return t ? *t : TableStatistics{table};
    }
    TableStatistics Layout() const { return Figures(p.settings.LayoutName); }
    // Four clicks in list order take away both pairs. The tick after them is needed because the
    // end of a game is noticed there, not in the last click.
    void ClearTheBoard() {
        for (const Anchor& a : kFourFreeTiles) Click(a);
        Tick();
    }
};

TEST_F(StatisticsGame, AClearedGameCountsItsTimeAndWhetherHintsWereTaken) {
    MenuClick(p, MenuCommand::NieuwSpel);
    for (int s = 0; s < 42; ++s) TimerTick(p, MainTimer::tmrTijd);
    ClearTheBoard();
    TableStatistics t = Layout();
    EXPECT_EQ(t.started, 1);
    EXPECT_EQ(t.cleared, 1);
    EXPECT_EQ(t.clearedWithoutHints, 1);
    EXPECT_EQ(t.bestSeconds, 42);
    EXPECT_EQ(t.currentStreak, 1);

    MenuClick(p, MenuCommand::NieuwSpel);
    // The hint itself puts 20 seconds on the clock. No timer tick follows, so this game lasts 20
    // seconds: the best time drops from 42 to 20 and the total becomes 42 + 20 = 62.
    MenuClick(p, MenuCommand::Hint);
    ClearTheBoard();
    t = Layout();
    EXPECT_EQ(t.started, 2);
    EXPECT_EQ(t.cleared, 2);
    // Stays at 1 while cleared goes to 2: a hint costs only this figure, and the game still counts
    // for the streak and the best time.
    EXPECT_EQ(t.clearedWithoutHints, 1);
    EXPECT_EQ(t.bestSeconds, 20) << "the hint's 20 seconds";
    EXPECT_EQ(t.totalSeconds, 62);
    EXPECT_EQ(t.longestStreak, 2);
}

TEST_F(StatisticsGame, AGameLeftForAnotherIsNotClearedAndEndsTheStreak) {
    MenuClick(p, MenuCommand::NieuwSpel);
    ClearTheBoard();
    MenuClick(p, MenuCommand::NieuwSpel);
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    MenuClick(p, MenuCommand::ZelfdeSpel);  // a new start; the game before it is left
    TableStatistics t = Layout();
    // Two new deals and one replay of the same deal; a replay counts as a start of its own.
    EXPECT_EQ(t.started, 3);
    EXPECT_EQ(t.cleared, 1);
    // The first game made the streak 1 and leaving the second after one pair resets it; the
    // longest streak keeps the 1.
    EXPECT_EQ(t.currentStreak, 0);
    EXPECT_EQ(t.longestStreak, 1);
    EXPECT_EQ(t.givenUpUnwinnable, 0);
    ClearTheBoard();
    EXPECT_EQ(Layout().currentStreak, 1);
}

TEST_F(StatisticsGame, AGameLeftWhileKnownLostIsCountedAsSuch) {
    MenuClick(p, MenuCommand::NieuwSpel);
    p.winnability.verdict = Verdict::Unwinnable;  // what the solver says of the board now
    // The start of the next game books the one being left, so the verdict has to be read before
    // the new deal replaces it.
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_EQ(Layout().givenUpUnwinnable, 1);
    MenuClick(p, MenuCommand::NieuwSpel);  // left while still open to win
    // Would become 2 if the verdict of the first game were carried over to the second.
    EXPECT_EQ(Layout().givenUpUnwinnable, 1);
    EXPECT_EQ(Layout().started, 3);
}

TEST_F(StatisticsGame, TheLastChanceLostEndsTheGameNotCleared) {
    MenuClick(p, MenuCommand::NieuwSpel);
    ClearTheBoard();
    MenuClick(p, MenuCommand::Tijdslimiet, 0);
    // One chance and a full bar bring the loss within a single tick; played from the start it
    // would take 510.
    p.game.ChancesLeft = 1;
    p.game.TimeBarPercent = 100;
    TimerTick(p, MainTimer::tmrTijdSpel);
    ASSERT_EQ(p.game.ChancesLeft, 0);
    TableStatistics t = Layout();
    EXPECT_EQ(t.started, 2);
    // A timed game is counted in the same table as an ordinary game of that layout: started rises
    // to 2, cleared stays at 1.
    EXPECT_EQ(t.cleared, 1);
    EXPECT_EQ(t.currentStreak, 0) << "at once, not at the next start";
    EXPECT_TRUE(p.game.StatisticsTable.empty());
}

TEST_F(StatisticsGame, AGameTheComputerFinishedIsNotCleared) {
    MenuClick(p, MenuCommand::NieuwSpel);
    ClearTheBoard();
    MenuClick(p, MenuCommand::NieuwSpel);
    // Set by hand in place of a game the computer plays. The same clicks then empty the board, yet
    // the game is booked as not cleared and the streak of 1 falls to 0.
    p.game.ComputerPlayed = true;
    ClearTheBoard();
    const TableStatistics t = Layout();
    EXPECT_EQ(t.started, 2);
    EXPECT_EQ(t.cleared, 1);
    EXPECT_EQ(t.currentStreak, 0);
}

TEST_F(StatisticsGame, TheMemoryGameKeepsTheTableOfItsLevel) {
    WriteLayout("Memory Moeilijk.lay", kFourFreeTiles);
    // Entry 1 plays the layout written above, and the table bears that file's name without its
    // extension. The table of the layout in the settings stays untouched.
    MenuClick(p, MenuCommand::Memory, 1);
    ClearTheBoard();
    const TableStatistics t = Figures("Memory Moeilijk");
    EXPECT_EQ(t.started, 1);
    EXPECT_EQ(t.cleared, 1);
    EXPECT_EQ(Layout().started, 0);
}

TEST_F(StatisticsGame, ABrokenFileIsToldAboutSetAsideAndTheCountStartsAfresh) {
    // Written after the constructor's load, so it is the start of a game that comes upon the
    // damage.
    WriteFile("Data/Statistieken.dat", "Kwintel statistieken 1\r\n5 5 5 10 50 5 5 0\tProef\r\n");
    MenuClick(p, MenuCommand::NieuwSpel);
    const auto told = MessagesTitled(kStatisticsWarningTitle);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("Statistieken.dat.kapot"), std::string::npos) << told[0].text;
    EXPECT_TRUE(std::filesystem::exists(p.paths.Data() / "Statistieken.dat.kapot"));
    // Only the new start is counted; nothing of the broken file is taken over.
    EXPECT_EQ(Layout().started, 1);
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled) << "the game goes on";
}

TEST_F(StatisticsGame, ItsMessagesSpeakTheLanguageOfTheRun) {
    struct Case {
        int language;  // the entry of the language menu
        const char* title;
        const char* broken;
        const char* wipeTitle;
        const char* wipe;
    };
    const Case cases[] = {
        {0, "STATISTIEKEN",
         "Het bestand met de statistieken was beschadigd en is opzij gezet als \"Statistieken.dat.kapot\".\r\n"
         "De statistieken beginnen opnieuw.",
         "STATISTIEKEN WISSEN", "De statistieken van \"Memory Gemakkelijk\" wissen?"},
        {1, "STATISTICS",
         "The file of the statistics was damaged and has been set aside as \"Statistieken.dat.kapot\".\r\n"
         "The statistics start afresh.",
         "CLEAR STATISTICS", "Clear the statistics of \"Memory Gemakkelijk\"?"},
    };
    WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The language is chosen before the game starts, since that start brings up the first
        // message.
        MenuClick(p, MenuCommand::Taal, c.language);
        // Takes away the copy set aside in the round before; in the first round there is none, and
        // remove then just returns false.
        std::filesystem::remove(p.paths.Data() / "Statistieken.dat.kapot");
        WriteFile("Data/Statistieken.dat", "Kwintel statistieken 1\r\n5 5 5 10 50 5 5 0\tProef\r\n");
        fakes.dialogs.messages.clear();
        MenuClick(p, MenuCommand::Memory, 0);
        const auto told = MessagesTitled(c.title);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, c.broken);

        StatisticsWindowModel m = StatisticsWindowLoad(p);
        m.chosen = 0;
        ASSERT_EQ(m.tables.front(), "Memory Gemakkelijk");
        // The answer must be queued before the click, because the question is answered during it.
        // No leaves the figures as they are; only the wording matters here.
        fakes.dialogs.answers.push_back(MessageAnswer::No);
        StatisticsWissenClick(p, m);
        const auto asked = MessagesTitled(c.wipeTitle);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, c.wipe);
    }
}

TEST_F(StatisticsGame, TheWindowShowsTheLayoutInPlayAndWissenAsksFirst) {
    WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
    MenuClick(p, MenuCommand::Memory, 0);
    // Leaving the memory game for an ordinary one puts two tables in the file, so the window has
    // to pick the right one: index 1, the layout now in play.
    MenuClick(p, MenuCommand::NieuwSpel);
    ClearTheBoard();
    StatisticsWindowModel m = StatisticsWindowLoad(p);
    ASSERT_EQ(m.tables, (std::vector<std::string>{"Memory Gemakkelijk", p.settings.LayoutName}));
    EXPECT_EQ(m.chosen, 1);
    EXPECT_EQ(m.lines[1], (StatisticsLine{"Uitgespeelde spellen", "1"}));

    fakes.dialogs.answers.push_back(MessageAnswer::No);
    StatisticsWissenClick(p, m);
    EXPECT_EQ(fakes.dialogs.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(Layout().cleared, 1) << "Nee keeps the figures";

    fakes.dialogs.answers.push_back(MessageAnswer::Yes);
    StatisticsWissenClick(p, m);
    EXPECT_EQ(Layout().started, 0);
    EXPECT_EQ(Figures("Memory Gemakkelijk").started, 1) << "only the chosen table goes";
    // The click also refreshes the model it was given: the wiped table leaves the list and the
    // choice moves to the one that remains.
    EXPECT_EQ(m.tables, std::vector<std::string>{"Memory Gemakkelijk"});
    EXPECT_EQ(m.chosen, 0);
    StatisticsSluitenClick(m);
    EXPECT_TRUE(m.closed);
}

// The wipe removes the start of the running game. Booking its clear afterwards would leave a table
// with 1 cleared and 0 started, so that game is passed over and counting resumes with the next
// start.
TEST_F(StatisticsGame, AGameInPlayWhenItsFiguresAreWipedIsNotCountedAgain) {
    MenuClick(p, MenuCommand::NieuwSpel);
    StatisticsWindowModel m = StatisticsWindowLoad(p);
    fakes.dialogs.answers.push_back(MessageAnswer::Yes);
    StatisticsWissenClick(p, m);
    ClearTheBoard();
    EXPECT_EQ(ReadStatisticsFile(StatisticsFile(p)).read, StatisticsRead::Done) << "the file stays whole";
    EXPECT_EQ(Layout().started, 0);
    EXPECT_EQ(Layout().cleared, 0);
    MenuClick(p, MenuCommand::NieuwSpel);
    ClearTheBoard();
    EXPECT_EQ(Layout().started, 1);
    EXPECT_EQ(Layout().cleared, 1);
}

}  // namespace
}  // namespace kw::test
