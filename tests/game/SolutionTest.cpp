// What the solver does for the player: the hint that keeps the game winnable, the game
// playing its winning line ("Oplossing tonen"), and the shuffle that deals the tiles left
// anew so that they can be cleared ("Schudden").
#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "board/Deal.h"
#include "board/Hint.h"
#include "board/Layout.h"
#include "game/GameFixture.h"
#include "game/InstantRunner.h"
#include "game/Shuffle.h"

namespace kw::test {
namespace {

struct Coded {
    Anchor at;
    const char* code;
};

using Tile = std::tuple<int, int, int>;
using TilePair = std::set<Tile>;

TilePair PairOf(const HintPair& h) { return {{h.x1, h.y1, h.layer1}, {h.x2, h.y2, h.layer2}}; }
TilePair PairOf(const SolverPair& s) { return {{s.x1, s.y1, s.layer1}, {s.x2, s.y2, s.layer2}}; }
TilePair PairOf(const Anchor& a, const Anchor& b) { return {{a.x, a.y, a.layer}, {b.x, b.y, b.layer}}; }

// The places of the tiles on the board, and their codes in that order: what a shuffle keeps
// and what it deals anew.
std::vector<Tile> PlacesOn(const Board& board) {
    std::vector<Tile> places;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x)
                if (board.CellGrid.at(x, y, layer) != 0) places.push_back({x, y, layer});
    return places;
}
std::vector<std::string> CodesInPlaceOrder(const Board& board) {
    std::vector<std::string> codes;
    for (const auto& [x, y, layer] : PlacesOn(board))
        if (board.CellGrid.at(x, y, layer) == 1) codes.push_back(board.TileGrid.at(x, y, layer));
    return codes;
}
std::vector<std::string> CodesOn(const Board& board) {
    std::vector<std::string> codes = CodesInPlaceOrder(board);
    std::sort(codes.begin(), codes.end());
    return codes;
}

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : rng_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

private:
    std::mt19937 rng_;
};

// Four A1: one stacked on another at the left edge, two standing free. The two free ones
// taken together leave the lower tile under its only partner.
const Anchor kLower{1, 1, 1}, kUpper{1, 1, 2}, kFreeA{5, 1, 1}, kFreeB{9, 1, 1};

class SolutionTest : public GameTest {
public:
    SolutionTest() { p.solver = &runner; }

    // A normal game on these tiles with these codes, its answer taken.
    void Play(const std::vector<Coded>& tiles) {
        std::vector<Anchor> places;
        for (const Coded& t : tiles) places.push_back(t.at);
        WriteLayout("Klassiek.lay", places);
        if (!loaded_) Load();
        loaded_ = true;
        MenuClick(p, MenuCommand::NieuwSpel);
        for (const Coded& t : tiles) p.board.TileGrid.at(t.at.x, t.at.y, t.at.layer) = t.code;
        DealtForWinnability(p);
        p.shell.boardChanged = true;
        Tick();
    }
    void TicksFor(int pairs) {
        for (int n = 0; n < pairs * kSolutionStepTicks; ++n) Tick();
    }

    InstantRunner runner;

private:
    bool loaded_ = false;
};

const std::vector<Coded> kFourA1{{kLower, "A1"}, {kUpper, "A1"}, {kFreeA, "A1"}, {kFreeB, "A1"}};

TEST_F(SolutionTest, TheWinningHintNeverShowsThePairThatLoses) {
    struct Case {
        const char* name;
        std::vector<Coded> tiles;
    };
    const std::vector<Case> cases{
        {"four of a kind", kFourA1},
        {"four flowers, of four ranks", {{kLower, "F1"}, {kUpper, "F2"}, {kFreeA, "F3"}, {kFreeB, "F4"}}},
        {"four of a kind beside a free pair",
         {{kLower, "R7"}, {kUpper, "R7"}, {kFreeA, "R7"}, {kFreeB, "R7"}, {{17, 1, 1}, "D2"}, {{21, 1, 1}, "D2"}}},
    };
    const TilePair losing = PairOf(kFreeA, kFreeB);
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            Play(c.tiles);
            ASSERT_EQ(p.winnability.verdict, Verdict::Winnable) << c.name;
            if (on) MenuClick(p, MenuCommand::WinnendeTip);
            ASSERT_EQ(p.frmKwintel.mnuWinnendeTip.checked, on);
            bool oldRuleLoses = false;
            std::set<TilePair> shown, winning;
            for (double draw : {0.0, 0.2, 0.4, 0.6, 0.8, 0.99}) {
                // The old rule on a copy, with the draw the game's hint gets next.
                PlayState oldRule = p.play;
                int32_t oldSeconds = p.game.ElapsedSeconds;
                ScriptedRandom sameDraw({draw});
                const bool oldFound = !on && ShowHint(oldRule, sameDraw, oldSeconds);
                if (on || oldFound) fakes.random.Push(draw);  // what the game's hint draws
                const int32_t seconds = p.game.ElapsedSeconds;
                const int hints = p.play.HintsUsed;
                MenuClick(p, MenuCommand::Hint);
                const bool found = p.play.HintPair.shown == kTrue;
                EXPECT_EQ(found, on || oldFound) << c.name << (on ? " on" : " off");
                if (!found) continue;  // the old rule pairs identical codes only
                EXPECT_EQ(p.game.ElapsedSeconds, seconds + kHintSeconds) << c.name;
                EXPECT_EQ(p.play.HintsUsed, hints + 1) << c.name;
                if (on) {  // a first pair of a winning line, at random among those found
                    EXPECT_NE(PairOf(p.play.HintPair), losing) << c.name << " draw " << draw;
                    winning.clear();
                    for (const SolverPair& first : p.winnability.firstPairs) winning.insert(PairOf(first));
                    EXPECT_TRUE(winning.count(PairOf(p.play.HintPair))) << c.name << " draw " << draw;
                    shown.insert(PairOf(p.play.HintPair));
                } else {
                    EXPECT_EQ(PairOf(p.play.HintPair), PairOf(oldRule.HintPair)) << c.name << " draw " << draw;
                    oldRuleLoses = oldRuleLoses || PairOf(oldRule.HintPair) == losing;
                }
                p.play.HintPair.shown = kFalse;
            }
            // Every winning first pair is shown for some draw.
            if (on) {
                EXPECT_EQ(shown, winning) << c.name;
                EXPECT_GE(winning.size(), 2u) << c.name;
            }
            // Without the switch the old rule does show the losing pair: the boards test something.
            if (!on && std::string(c.name) != "four flowers, of four ranks") {
                EXPECT_TRUE(oldRuleLoses) << c.name;
            }
            if (on) MenuClick(p, MenuCommand::WinnendeTip);  // off again for the next case
        }
    }
}

TEST_F(SolutionTest, TheWinningHintSwitchIsKeptBesideTheWinnabilitySwitch) {
    Play(kFourA1);
    const std::filesystem::path file = p.paths.Data() / kWinnabilityFileName;
    EXPECT_FALSE(p.frmKwintel.mnuWinnendeTip.checked) << "off by default";
    MenuClick(p, MenuCommand::WinnendeTip);
    EXPECT_EQ(ReadBytes(file), "11");
    MenuClick(p, MenuCommand::Winbaarheid);
    EXPECT_EQ(ReadBytes(file), "01");
    Program again{Ports{fakes.random, fakes.calendar, pictures, fakes.directory, dialogs, fakes.audio, fakes.help},
                  dir.path()};
    IntroTimer(again);
    EXPECT_TRUE(again.frmKwintel.mnuWinnendeTip.checked);
    EXPECT_FALSE(again.frmKwintel.mnuWinbaarheid.checked);
    // A file of earlier versions, one byte, leaves the hint switch off.
    for (const char* bytes : {"1", "0", "10"}) {
        WriteFile("Data/" + std::string(kWinnabilityFileName), bytes);
        LoadWinnabilitySwitch(again);
        EXPECT_FALSE(again.winnability.winningHint) << bytes;
        EXPECT_EQ(again.winnability.shown, bytes[0] == '1') << bytes;
    }
}

TEST_F(SolutionTest, ShowingTheSolutionClearsTheBoardInTheSolversLineAndEntersNoScore) {
    Play(kFourA1);
    ASSERT_TRUE(p.frmKwintel.mnuOplossing.enabled);
    const std::vector<SolverPair> line = p.winnability.pairs;
    ASSERT_EQ(line.size(), 2u);
    MenuClick(p, MenuCommand::Oplossing);
    EXPECT_TRUE(p.frmKwintel.mnuOplossing.checked);
    EXPECT_FALSE(p.game.ComputerPlayed) << "nothing taken yet";
    for (std::size_t n = 0; n < line.size(); ++n) {
        // Each pair is marked as a hint before it goes, and goes after 600 ms.
        ASSERT_EQ(p.play.HintPair.shown, kTrue) << "pair " << n;
        EXPECT_EQ(PairOf(p.play.HintPair), PairOf(line[n])) << "pair " << n;
        for (int t = 1; t < kSolutionStepTicks; ++t) Tick();
        EXPECT_EQ(p.board.TilesLeft, 4 - 2 * static_cast<int>(n)) << "not before its time";
        Tick();
        EXPECT_EQ(p.board.TilesLeft, 2 - 2 * static_cast<int>(n));
        EXPECT_EQ(p.board.CellGrid.at(line[n].x1, line[n].y1, line[n].layer1), 0);
        EXPECT_EQ(p.board.CellGrid.at(line[n].x2, line[n].y2, line[n].layer2), 0);
    }
    Tick();
    EXPECT_TRUE(p.game.ComputerPlayed);
    EXPECT_FALSE(GameTimersRunning()) << "the game is over";
    EXPECT_TRUE(fakes.dialogs.modals.empty()) << "no score window";
    // A new deal is the player's own again.
    MenuClick(p, MenuCommand::NieuwSpel);
    EXPECT_FALSE(p.game.ComputerPlayed);
}

TEST_F(SolutionTest, AClickAKeyOrTheEntryAgainStopsTheSolution) {
    struct Case {
        const char* name;
        void (*stop)(SolutionTest&);
    };
    const std::vector<Case> cases{
        {"a click on a tile", [](SolutionTest& t) { t.Click(kFreeA); }},
        {"a key", [](SolutionTest& t) { KeyDown(t.p, KeyPress{Key::Character, 'X'}); }},
        {"the entry again", [](SolutionTest& t) { MenuClick(t.p, MenuCommand::Oplossing); }},
    };
    for (const Case& c : cases) {
        Play(kFourA1);
        MenuClick(p, MenuCommand::Oplossing);
        TicksFor(1);
        ASSERT_EQ(p.board.TilesLeft, 2) << c.name;
        c.stop(*this);
        EXPECT_FALSE(p.frmKwintel.mnuOplossing.checked) << c.name;
        EXPECT_EQ(p.play.Selection.active, kFalse) << c.name << ": the click only stops";
        TicksFor(2);
        EXPECT_EQ(p.board.TilesLeft, 2) << c.name;
        EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled) << c.name << ": the player plays on";
    }
}

TEST_F(SolutionTest, FromALostBoardTheSolutionFirstGoesBackToTheLastWinnablePosition) {
    Play(kFourA1);
    Click(kFreeA);
    Click(kFreeB);
    Tick();
    ASSERT_EQ(p.winnability.verdict, Verdict::Unwinnable);
    ASSERT_TRUE(p.frmKwintel.mnuOplossing.enabled);
    p.game.ElapsedSeconds = 30;
    MenuClick(p, MenuCommand::Oplossing);
    EXPECT_EQ(p.board.TilesLeft, 4) << "back first";
    EXPECT_EQ(p.game.ElapsedSeconds, 50) << "at the price of the way back";
    EXPECT_EQ(p.play.HintsUsed, 1);
    TicksFor(2);
    EXPECT_EQ(p.board.TilesLeft, 0);
    EXPECT_TRUE(fakes.dialogs.modals.empty());
}

TEST_F(SolutionTest, TheSolutionWaitsForTheSolversAnswer) {
    Play(kFourA1);
    runner.hold = true;
    Click(kUpper);
    Click(kFreeA);
    EXPECT_FALSE(p.frmKwintel.mnuOplossing.enabled) << "no answer yet";
    MenuClick(p, MenuCommand::Oplossing);
    TicksFor(1);
    EXPECT_EQ(p.board.TilesLeft, 2);
    runner.answer = runner.held.back();
    Tick();
    EXPECT_TRUE(p.frmKwintel.mnuOplossing.enabled);
}

// Deals of the shipped layouts, some pairs taken off, the rest shuffled.
TEST(DealAnewTest, KeepsThePlacesAndTheCodesAndTheNewBoardIsWinnable) {
    const auto dir = std::filesystem::path(KWINTEL_DATA_DIR) / "Data2";
    int boards = 0;
    for (const char* layout : {"Klassiek.lay", "Piramide.lay", "Toren.lay", "Vlinder.lay", "Brug.lay"}) {
        Board loaded;
        InitBoard(loaded, {981, 677});
        PlayerText error;
        ASSERT_TRUE(LoadLayout(loaded, dir, layout, error)) << error;
        for (uint32_t seed : {1u, 2u, 3u}) {
            Board board = loaded;
            SeededRandom random(seed);
            RecordingDialogs dialogs;
            std::vector<DealtPair> order;
            ASSERT_TRUE(DealTiles(board, random, dialogs, &order));
            // The first pairs of the deal's own order off: a position of a game.
            for (std::size_t n = 0; n < order.size() * seed / 4; ++n) {
                board.CellGrid.at(order[n].x1, order[n].y1, order[n].layer1) = 0;
                board.CellGrid.at(order[n].x2, order[n].y2, order[n].layer2) = 0;
            }
            Board shuffled = board;
            bool dealt = false;
            for (int attempt = 0; attempt < kShuffleAttempts && !dealt; ++attempt) dealt = DealAnew(shuffled, random);
            ASSERT_TRUE(dealt) << layout << " seed " << seed;
            ++boards;
            EXPECT_EQ(PlacesOn(shuffled), PlacesOn(board)) << layout << " seed " << seed;
            EXPECT_EQ(CodesOn(shuffled), CodesOn(board)) << layout << " seed " << seed;
            EXPECT_NE(CodesInPlaceOrder(shuffled), CodesInPlaceOrder(board)) << layout << " seed " << seed << ": dealt anew";
            EXPECT_EQ(Solve(shuffled.CellGrid, shuffled.TileGrid).verdict, Verdict::Winnable) << layout << " seed " << seed;
        }
    }
    EXPECT_EQ(boards, 15);
}

const Anchor kRowA{5, 1, 1}, kRowB{9, 1, 1}, kRowC{13, 1, 1}, kRowD{17, 1, 1};

TEST_F(SolutionTest, TheShuffleMakesALostBoardWinnableAtTheCostOfAHint) {
    for (bool timed : {false, true}) {
        // The stacked pair can never be taken.
        Play({{kLower, "A1"}, {kUpper, "A1"}, {kRowA, "D1"}, {kRowB, "D1"}, {kRowC, "R4"}, {kRowD, "R4"}});
        if (timed) {
            MenuClick(p, MenuCommand::Tijdslimiet, 0);
            for (const Coded& t : std::vector<Coded>{{kLower, "A1"}, {kUpper, "A1"}, {kRowA, "D1"},
                                                     {kRowB, "D1"}, {kRowC, "R4"}, {kRowD, "R4"}})
                p.board.TileGrid.at(t.at.x, t.at.y, t.at.layer) = t.code;
            DealtForWinnability(p);
            Tick();
        }
        ASSERT_EQ(p.winnability.verdict, Verdict::Unwinnable);
        Click(kRowC);
        Click(kRowD);
        MenuClick(p, MenuCommand::Ongedaan);  // a redo waits
        ASSERT_FALSE(p.play.RedoList.empty());
        const Board before = p.board;
        p.game.ElapsedSeconds = 10;
        p.game.TimeBarPercent = 30;
        ASSERT_TRUE(p.frmKwintel.mnuSchudden.enabled);
        MenuClick(p, MenuCommand::Schudden);
        EXPECT_EQ(PlacesOn(p.board), PlacesOn(before));
        EXPECT_EQ(CodesOn(p.board), CodesOn(before));
        EXPECT_EQ(p.game.ElapsedSeconds, 30);
        EXPECT_EQ(p.play.HintsUsed, 1);
        EXPECT_TRUE(p.frmKwintel.lblStraf.visible);
        EXPECT_EQ(p.game.TimeBarPercent, timed ? 50 : 30) << (timed ? "timed" : "normal");
        EXPECT_EQ(p.play.UndoStack.size(), 1u);
        EXPECT_TRUE(p.play.RedoList.empty());
        EXPECT_EQ(Solve(p.board.CellGrid, p.board.TileGrid).verdict, Verdict::Winnable);
        Tick();
        EXPECT_EQ(p.winnability.verdict, Verdict::Winnable);
        EXPECT_TRUE(p.frmKwintel.mnuOplossing.enabled);
        EXPECT_TRUE(MessagesTitled(kNoShuffleTitle).empty());
    }
}

TEST_F(SolutionTest, AShuffleWithNoWinnableArrangementIsRefusedAndCostsNothing) {
    // Two A1 left, one on the other: no arrangement of them can be cleared.
    Play(kFourA1);
    Click(kFreeA);
    Click(kFreeB);
    Tick();
    const Board before = p.board;
    MenuClick(p, MenuCommand::Schudden);
    ASSERT_EQ(MessagesTitled(kNoShuffleTitle).size(), 1u);
    EXPECT_EQ(CodesInPlaceOrder(p.board), CodesInPlaceOrder(before));
    EXPECT_EQ(p.game.ElapsedSeconds, 0);
    EXPECT_EQ(p.play.HintsUsed, 0);
    EXPECT_EQ(p.play.UndoStack.size(), 2u) << "the undo list stays";
}

TEST_F(SolutionTest, TheNewEntriesAreForANormalOrTimedGameWithTilesLeft) {
    Load();
    EXPECT_FALSE(p.frmKwintel.mnuOplossing.enabled);
    EXPECT_FALSE(p.frmKwintel.mnuSchudden.enabled);
    WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
    MenuClick(p, MenuCommand::Memory, 0);
    Tick();
    EXPECT_FALSE(p.frmKwintel.mnuOplossing.enabled);
    EXPECT_FALSE(p.frmKwintel.mnuSchudden.enabled);
    MenuClick(p, MenuCommand::NieuwSpel);
    Tick();
    EXPECT_TRUE(p.frmKwintel.mnuOplossing.enabled);
    EXPECT_TRUE(p.frmKwintel.mnuSchudden.enabled);
}

}  // namespace
}  // namespace kw::test
