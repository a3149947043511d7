// The game kept over a stop: what a stop writes, what the next start asks and puts back,
// round trips of whole games (paused, timed with the bar half full, after undo and redo), and
// every file that is refused: set aside with a message, never deleted.
#include <cmath>
#include <fstream>
#include <sstream>

#include "board/Rules.h"
#include "game/GameFixture.h"
#include "game/SavedGame.h"
#include "game/Statistics.h"
#include "render/ClickTargets.h"
#include "store/StatisticsFile.h"
#include "support/Files.h"

namespace kw::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A click on a tile through its click target, as the keyboard gives one.
void ClickTile(Program& p, int x, int y, int layer) {
    for (std::size_t i = 1; i < p.play.imgBlokje.size(); ++i) {
        if (p.play.imgBlokje[i].tag != TileTag(x, y, layer) || !p.play.imgBlokje[i].visible) continue;
        p.play.Hover = Hover{int16_t(x), int16_t(y), int16_t(layer), kTrue};
        ClickOnTarget(p, static_cast<int>(i));
        return;
    }
    ADD_FAILURE() << "no target at " << TileTag(x, y, layer);
}

struct Tile {
    int x, y, layer;
};

std::vector<Tile> FreeTiles(const Board& b) {
    std::vector<Tile> free;
    for (int layer = kTopLayer; layer >= 1; --layer)
        for (int x = 0; x < kGridColumns; ++x)
            for (int y = 0; y < kGridRows; ++y)
                if (b.CellGrid.at(x, y, layer) == 1 && IsTileFree(x, y, layer, b.CellGrid)) free.push_back({x, y, layer});
    return free;
}

// Takes off the first free pair that matches; false when there is none.
bool RemoveAPair(Program& p) {
    const std::vector<Tile> free = FreeTiles(p.board);
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j) {
            const Tile a = free[i], b = free[j];
            if (!TilesMatch(p.board.TileGrid.at(a.x, a.y, a.layer), p.board.TileGrid.at(b.x, b.y, b.layer))) continue;
            const int16_t before = p.board.TilesLeft;
            ClickTile(p, a.x, a.y, a.layer);
            ClickTile(p, b.x, b.y, b.layer);
            return p.board.TilesLeft == before - 2;
        }
    return false;
}

class SavedGameTest : public GameTest {
public:
    SavedGameTest() {
        p.dealDraws = nullptr;
        WriteFile("Data2/Klassiek.lay", ReadAll(std::filesystem::path(KWINTEL_DATA_DIR) / "Data2" / "Klassiek.lay"));
        Load();
    }
    void Deal(const std::string& number) {
        fakes.dialogs.typed.push_back(number);
        MenuClick(p, MenuCommand::Genummerd);
        ASSERT_EQ(p.board.TilesLeft, 144);
    }
    std::filesystem::path File() const { return SavedGameFile(p); }
    std::filesystem::path Aside() const { return File().string() + ".kapot"; }

    // The next run of the program on the same directory, loaded up to the question.
    std::unique_ptr<Program> NextRun(MessageAnswer answer = MessageAnswer::Yes) {
        fakes.dialogs.answers.assign({MessageAnswer::Ok, answer});  // the splash's message, then ours
        fakes.dialogs.messages.clear();
        auto next = std::make_unique<Program>(
            Ports{fakes.random, fakes.calendar, pictures, fakes.directory, dialogs, fakes.audio, fakes.help},
            dir.path());
        IntroTimer(*next);
        return next;
    }
    bool Asked() const {
        for (const MessageCall& m : fakes.dialogs.messages)
            if (m.text == kResumeQuestion && m.buttons == MessageButtons::YesNo) return true;
        return false;
    }
    // Stops, starts again, answers Ja and checks that the game came back exactly.
    std::unique_ptr<Program> RoundTrip() {
        const auto before = SavedGameText(p);
        EXPECT_TRUE(before.has_value());
        const Grid cells = p.board.CellGrid;
        const auto targets = p.play.imgBlokje;
        const std::string title = p.frmKwintel.caption;
        MenuClick(p, MenuCommand::Stoppen);
        EXPECT_EQ(ReadAll(File()), before.value_or(""));
        auto next = NextRun();
        EXPECT_TRUE(Asked());
        EXPECT_EQ(SavedGameText(*next), before) << "everything the file holds came back";
        EXPECT_EQ(next->board.CellGrid.cells, cells.cells);
        EXPECT_EQ(next->frmKwintel.caption, title);
        EXPECT_EQ(next->play.imgBlokje.size(), targets.size());
        for (std::size_t i = 0; i < targets.size() && i < next->play.imgBlokje.size(); ++i)
            EXPECT_EQ(next->play.imgBlokje[i].visible, targets[i].visible) << "target " << i;
        return next;
    }
};

TEST_F(SavedGameTest, AStopKeepsTheGameAndTheNextStartPutsItBackWithItsClockGoingOn) {
    Deal("123456789");
    ASSERT_TRUE(RemoveAPair(p));
    ASSERT_TRUE(RemoveAPair(p));
    for (int s = 0; s < 75; ++s) TimerTick(p, MainTimer::tmrTijd);
    auto next = RoundTrip();
    Program& q = *next;
    EXPECT_EQ(q.game.DealNumber, 123456789);
    EXPECT_EQ(q.frmKwintel.caption, "   TORVELA  :  KWINTEL  -  spel 123456789");
    EXPECT_EQ(q.board.TilesLeft, 140);
    EXPECT_EQ(q.game.ElapsedSeconds, 75);
    EXPECT_TRUE(q.frmKwintel.tmrTijd.enabled && q.frmKwintel.tmrSpelen.enabled);
    TimerTick(q, MainTimer::tmrTijd);
    EXPECT_EQ(q.game.ElapsedSeconds, 76) << "the clock goes on";
    TimerTick(q, MainTimer::tmrSpelen);
    EXPECT_EQ(q.frmKwintel.lblTijd.caption, "00:01:16");
    EXPECT_EQ(q.frmKwintel.lblAantalBlokjes.caption, "140");
    // The undo list came back with the board: both pairs go back on.
    MenuClick(q, MenuCommand::Ongedaan);
    MenuClick(q, MenuCommand::Ongedaan);
    EXPECT_EQ(q.board.TilesLeft, 144);
    EXPECT_EQ(q.board.CellGrid.cells, q.winnability.startCells.cells);
    EXPECT_TRUE(RemoveAPair(q)) << "and the game plays on";
}

TEST_F(SavedGameTest, UndoAndRedoListsSelectionAndHintComeBack) {
    Deal("4242");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(RemoveAPair(p));
    MenuClick(p, MenuCommand::Ongedaan);
    MenuClick(p, MenuCommand::Ongedaan);
    MenuClick(p, MenuCommand::Opnieuw);
    MenuClick(p, MenuCommand::Hint);
    const std::vector<Tile> free = FreeTiles(p.board);
    ClickTile(p, free[0].x, free[0].y, free[0].layer);
    ASSERT_EQ(p.play.RedoList.size(), 1u);
    ASSERT_TRUE(p.play.Selection.active);
    ASSERT_TRUE(p.play.HintPair.shown);
    auto next = RoundTrip();
    Program& q = *next;
    EXPECT_EQ(q.play.RedoList.size(), 1u);
    EXPECT_EQ(q.play.HintsUsed, 1);
    EXPECT_TRUE(q.play.Selection.active);
    EXPECT_TRUE(q.play.HintPair.shown);
    MenuClick(q, MenuCommand::Opnieuw);
    EXPECT_EQ(q.board.TilesLeft, 144 - 8);
    EXPECT_TRUE(q.play.RedoList.empty());
}

TEST_F(SavedGameTest, AShuffledGameComesBackWithItsNewCodesAndItsDeal) {
    Deal("606");
    ASSERT_TRUE(RemoveAPair(p));
    ASSERT_TRUE(RemoveAPair(p));
    const CodeGrid dealt = p.winnability.startCodes;
    for (int i = 0; i < 2000; ++i) fakes.random.Push(std::fmod(i * 0.6180339887, 1.0));  // the shuffle's draws
    MenuClick(p, MenuCommand::Schudden);
    ASSERT_TRUE(p.play.UndoStack.size() == 1) << "a shuffle starts the undo list anew";
    ASSERT_NE(p.board.TileGrid.codes, dealt.codes);
    auto next = RoundTrip();
    Program& q = *next;
    EXPECT_EQ(q.board.TileGrid.codes.size(), p.board.TileGrid.codes.size());
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x)
                if (p.winnability.startCells.at(x, y, layer) == 1) {
                    EXPECT_EQ(q.board.TileGrid.at(x, y, layer), p.board.TileGrid.at(x, y, layer));
                    EXPECT_EQ(q.winnability.startCodes.at(x, y, layer), dealt.at(x, y, layer));
                }
    MenuClick(q, MenuCommand::ZelfdeSpel);
    EXPECT_EQ(q.board.TilesLeft, 144) << "the same deal again is the deal as dealt";
}

TEST_F(SavedGameTest, AGameSavedDuringItsPauseComesBackPausedAtNoCost) {
    Deal("99");
    ASSERT_TRUE(RemoveAPair(p));
    MenuClick(p, MenuCommand::Pauze);
    const int32_t seconds = p.game.ElapsedSeconds;
    auto next = RoundTrip();
    Program& q = *next;
    EXPECT_EQ(q.game.Paused, kTrue);
    EXPECT_EQ(q.game.ElapsedSeconds, seconds);
    EXPECT_TRUE(q.frmKwintel.lblPauze.visible);
    EXPECT_TRUE(q.frmKwintel.tmrPauze.enabled);
    EXPECT_FALSE(q.frmKwintel.tmrTijd.enabled || q.frmKwintel.tmrSpelen.enabled);
    MenuClick(q, MenuCommand::Pauze);
    EXPECT_TRUE(q.frmKwintel.tmrTijd.enabled && q.frmKwintel.tmrSpelen.enabled);
    EXPECT_EQ(q.game.ElapsedSeconds, seconds + 10) << "the resume costs what a resume costs";
}

TEST_F(SavedGameTest, ATimedGameComesBackWithItsBarAndChances) {
    MenuClick(p, MenuCommand::Tijdslimiet, 2);  // 30 chances
    ASSERT_TRUE(RemoveAPair(p));
    for (int i = 0; i < 25; ++i) TimerTick(p, MainTimer::tmrTijdSpel);
    p.game.ChancesLeft = 17;
    ASSERT_EQ(p.game.TimeBarPercent, 50);
    auto next = RoundTrip();
    DrawTimeBar(p, 50);
    const Surface bar = p.sprites.picTijdbalk;
    Program& q = *next;
    EXPECT_EQ(q.game.TimeBarPercent, 50);
    EXPECT_EQ(q.game.ChancesLeft, 17);
    EXPECT_EQ(q.frmKwintel.lblKansen.caption, "17");
    EXPECT_TRUE(q.frmKwintel.mnuTijdslimiet[2].checked);
    EXPECT_TRUE(q.frmKwintel.picTijdbalk.visible);
    EXPECT_TRUE(q.frmKwintel.tmrTijdSpel.enabled);
    EXPECT_EQ(q.sprites.picTijdbalk.pixels, bar.pixels) << "the bar half full, as it was";
    TimerTick(q, MainTimer::tmrTijdSpel);
    EXPECT_EQ(q.game.TimeBarPercent, 52);
}

TEST_F(SavedGameTest, NeeRemovesTheFileAndCountsTheGameGivenUp) {
    Deal("5");
    ASSERT_TRUE(RemoveAPair(p));
    MenuClick(p, MenuCommand::Stoppen);
    auto next = NextRun(MessageAnswer::No);
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(next->frmKwintel.tmrSpelen.enabled) << "no game runs";
    const auto figures = ReadStatisticsFile(StatisticsFile(*next)).figures;
    ASSERT_NE(figures.Find(p.settings.LayoutName), nullptr);
    EXPECT_EQ(figures.Find(p.settings.LayoutName)->started, 1);
    EXPECT_EQ(figures.Find(p.settings.LayoutName)->currentStreak, 0);
    auto third = NextRun();
    EXPECT_FALSE(Asked()) << "nothing is offered again";
}

TEST_F(SavedGameTest, AResumedGameThatIsClearedCountsAsOneGame) {
    WriteLayout("Klassiek.lay", kFourFreeTiles);
    MenuClick(p, MenuCommand::NieuwSpel);
    ASSERT_TRUE(RemoveAPair(p));
    MenuClick(p, MenuCommand::Stoppen);
    auto next = NextRun();
    ASSERT_TRUE(RemoveAPair(*next));
    TimerTick(*next, MainTimer::tmrSpelen);
    const auto figures = ReadStatisticsFile(StatisticsFile(*next)).figures;
    ASSERT_NE(figures.Find(p.settings.LayoutName), nullptr);
    EXPECT_EQ(figures.Find(p.settings.LayoutName)->started, 1);
    EXPECT_EQ(figures.Find(p.settings.LayoutName)->cleared, 1);
}

TEST_F(SavedGameTest, NoGameWorthKeepingLeavesNoFile) {
    struct Case {
        const char* what;
        std::function<void(SavedGameTest&)> before;
    };
    const Case cases[] = {
        {"no game yet", [](SavedGameTest&) {}},
        {"a cleared game",
         [](SavedGameTest& t) {
             t.WriteLayout("Klassiek.lay", kFourFreeTiles);
             MenuClick(t.p, MenuCommand::NieuwSpel);
             RemoveAPair(t.p);
             RemoveAPair(t.p);
             t.Tick();
         }},
        {"a timed game without chances",
         [](SavedGameTest& t) {
             MenuClick(t.p, MenuCommand::Tijdslimiet, 0);
             t.p.game.ChancesLeft = 1;
             t.p.game.TimeBarPercent = 100;
             TimerTick(t.p, MainTimer::tmrTijdSpel);
         }},
        {"a memory game",
         [](SavedGameTest& t) {
             t.WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
             MenuClick(t.p, MenuCommand::Memory, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("Data/Spel.dat", "an older game");
        c.before(*this);
        EXPECT_FALSE(SavedGameText(p).has_value());
        EXPECT_FALSE(KeepGameAtStop(p));
        EXPECT_FALSE(std::filesystem::exists(File())) << "an ended game is not offered";
    }
}

TEST_F(SavedGameTest, SessionEndingKeepsTheGameWithoutTheGoodbye) {
    Deal("31");
    ASSERT_TRUE(RemoveAPair(p));
    const auto text = SavedGameText(p);
    SessionEnding(p);
    EXPECT_EQ(ReadAll(File()), text.value_or("?"));
    EXPECT_EQ(p.game.GameMode, kModeStopping);
    EXPECT_FALSE(p.frmEinde.visible);
    MainWindowClosing(p);  // the window closing afterwards writes nothing more
    EXPECT_EQ(ReadAll(File()), text.value_or("?"));
}

// Every file that cannot be taken up: a message, set aside whole, no game, nothing else lost.
TEST_F(SavedGameTest, ABrokenOrStaleFileIsSetAsideWithAMessage) {
    Deal("8080");
    ASSERT_TRUE(RemoveAPair(p));
    const std::string good = SavedGameText(p).value();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const std::string otherLayout =
        LayoutText("Proef", {{1, 1, 1}, {5, 1, 1}});
    struct Case {
        std::string what, bytes;
        std::string layoutFile = {};  // written over Klassiek.lay first, when not empty
        bool removeLayout = false;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without its end", good.substr(0, good.size() - 7)},
        {"zeroes", std::string(200, '\0')},
        {"another header", replaced("Kwintel spel 1", "Kwintel spel 2")},
        {"deal number 0", replaced("spel 8080", "spel 0")},
        {"a clock that is no number", replaced("klok ", "klok x")},
        {"a tile where the deal had none", replaced("bord 1 0", "bord 1 1")},
        {"a grid line too long", replaced("bord 1 ", "bord 1 0")},
        {"bytes after the end", good + "x"},
        {"the layout vanished", good, "", true},
        {"the layout changed", good, otherLayout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Aside());
        WriteFile("Data2/Klassiek.lay",
                  c.layoutFile.empty() ? ReadAll(std::filesystem::path(KWINTEL_DATA_DIR) / "Data2" / "Klassiek.lay")
                                       : c.layoutFile);
        if (c.removeLayout) std::filesystem::remove(dir.path() / "Data2" / "Klassiek.lay");
        WriteFile("Data/Spel.dat", c.bytes);
        const std::string settings = ReadAll(p.paths.SettingsFile());
        auto next = NextRun();
        EXPECT_FALSE(Asked());
        const auto told = MessagesTitled("HET VORIGE SPEL");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].text.find("Spel.dat.kapot"), std::string::npos) << told[0].text;
        EXPECT_EQ(ReadAll(Aside()), c.bytes) << "set aside whole";
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_FALSE(next->frmKwintel.tmrSpelen.enabled);
        EXPECT_TRUE(next->frmKwintel.visible) << "the program goes on";
    }
}

TEST_F(SavedGameTest, TheMessagesOfTheKeptGameSpeakTheLanguageOfTheRun) {
    struct Case {
        int language;  // the entry of the language menu
        const char* question;
        const char* title;
        const char* broken;
    };
    const Case cases[] = {
        {0, "Het vorige spel voortzetten?", "HET VORIGE SPEL",
         "Het bewaarde spel is beschadigd en kan niet voortgezet worden.\r\n"
         "Het bestand is opzij gezet als \"Spel.dat.kapot\"."},
        {1, "Continue the previous game?", "THE PREVIOUS GAME",
         "The kept game is damaged and cannot be continued.\r\n"
         "The file has been set aside as \"Spel.dat.kapot\"."},
    };
    Deal("17");
    ASSERT_TRUE(RemoveAPair(p));
    const std::string kept = SavedGameText(p).value_or("");
    ASSERT_FALSE(kept.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MenuClick(p, MenuCommand::Taal, c.language);
        std::filesystem::remove(Aside());
        WriteFile("Data/Spel.dat", kept.substr(0, kept.size() / 2));
        fakes.dialogs.messages.clear();
        OfferSavedGame(p);
        const auto told = MessagesTitled(c.title);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, c.broken);

        WriteFile("Data/Spel.dat", kept);
        fakes.dialogs.messages.clear();
        fakes.dialogs.answers.assign({MessageAnswer::No});
        OfferSavedGame(p);
        ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
        EXPECT_EQ(fakes.dialogs.messages[0].text, c.question);
    }
}

TEST_F(SavedGameTest, ASaveThatFailsPartWayLeavesTheKeptGameWhole) {
    Deal("17");
    ASSERT_TRUE(RemoveAPair(p));
    ASSERT_TRUE(KeepGameAtStop(p));
    const std::string kept = ReadAll(File());
    ASSERT_TRUE(RemoveAPair(p));
    {
        FileSizeLimit limit(kept.size() / 2);  // the new text stops half way
        EXPECT_FALSE(KeepGameAtStop(p));
    }
    EXPECT_EQ(ReadAll(File()), kept);
    EXPECT_EQ(FilesIn(File().parent_path()),
              (std::vector<std::string>{".kwintel.lock", "Parameters.prm", "Scores.dat", "Spel.dat",
                                        "Statistieken.dat"}))
        << "no temporary file stays";
}

TEST_F(SavedGameTest, AnUnreadableFileWithoutRoomToSetItAsideStays) {
    WriteFile("Data/Spel.dat", "kapot");
    WriteFile("Data/Spel.dat.kapot", "ouder");
    auto next = NextRun();
    EXPECT_EQ(ReadAll(File().string() + ".kapot"), "ouder") << "an earlier one is never overwritten";
    EXPECT_EQ(ReadAll(File().string() + ".kapot.2"), "kapot");
}

}  // namespace
}  // namespace kw::test
