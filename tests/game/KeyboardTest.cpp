// Play with the keyboard: the mark's moves, Tab through the free tiles or the cards, Space and
// Return as clicks, Escape, the shortcuts of the menu entries and F10 / Alt for the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/GameFixture.h"

namespace kw::test {
namespace {

// Simulates key presses on the main window and checks the keyboard mark, the selection, the board
// and what the menu commands change. Press and Letter build the events and the Keyboard fixture
// passes them to KeyDown, while MarkAt writes the mark straight into the play state so that a case
// can begin on a chosen tile. Positions are turned into letters, which keeps expectations and
// failure texts readable. Shortcuts walks a table in which each row brings its own menu entry,
// set-up and observed value. A game has to be running before Tab or an arrow shows the mark.
KeyPress Press(Key key, bool shift = false) {
    KeyPress k;
    k.key = key;
    k.shift = shift;
    return k;
}

// Alt has no parameter here: a test that needs it sets alt on the returned press.
KeyPress Letter(char c, bool ctrl = false, bool shift = false) {
    KeyPress k;
    k.key = Key::Character;
    k.character = c;
    k.ctrl = ctrl;
    k.shift = shift;
    return k;
}

// Two layers: four tiles on layer 1 half covered by E on layer 2, F boxed in between B and G,
// G wholly under H, and I and J alone.
constexpr Anchor kA{1, 1, 1}, kB{3, 1, 1}, kC{1, 3, 1}, kD{3, 3, 1}, kE{2, 2, 2};
// A tile is two units wide, so F at x 5 touches B at x 3 and G at x 7. H has the x and y of G one
// layer higher and therefore covers it completely.
constexpr Anchor kF{5, 2, 1}, kG{7, 2, 1}, kH{7, 2, 2}, kI{11, 1, 1}, kJ{15, 5, 1};
const std::vector<Anchor> kTwoLayers{kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ};

// Compares the place only. The shown flag is left out, so a hidden mark can equal an anchor too
// and tests check the flag separately.
bool operator==(const TileMark& m, const Anchor& a) {
    return m.x == a.x && m.y == a.y && m.layer == a.layer;
}

// A place outside the ten tiles gives "?", so a mark that lands somewhere unexpected fails with a
// readable text instead of passing unnoticed.
std::string Name(const Anchor& a) {
    const std::pair<Anchor, const char*> names[] = {{kA, "A"}, {kB, "B"}, {kC, "C"}, {kD, "D"},
                                                    {kE, "E"}, {kF, "F"}, {kG, "G"}, {kH, "H"},
                                                    {kI, "I"}, {kJ, "J"}};
    for (const auto& [at, name] : names)
        if (at.x == a.x && at.y == a.y && at.layer == a.layer) return name;
    return "?";
}

std::string MarkName(const TileMark& m) {
    return Name(Anchor{m.x, m.y, m.layer});
}

class Keyboard : public GameTest {
  public:
    // The assertion leaves only this helper when it fails; the calling test still runs on with the
    // wrong board.
    void StartTwoLayers() {
        WriteLayout("Klassiek.lay", kTwoLayers);
        LoadAndStart();
        ASSERT_EQ(p.board.TilesLeft, 10);
    }
    // Inside this class Key names these functions, so the enum as a type has to be written
    // kw::Key. In Key::Left the name before the :: is looked up among types and namespaces only,
    // and still finds the enum.
    void Key(const KeyPress& k) { KeyDown(p, k); }
    void Key(kw::Key k, bool shift = false) { KeyDown(p, Press(k, shift)); }
    // Sets the mark as already shown, because on a hidden mark an arrow only shows it and does not
    // move it.
    void MarkAt(const Anchor& a) {
        p.play.KeyMark = TileMark{static_cast<int16_t>(a.x), static_cast<int16_t>(a.y),
                                  static_cast<int16_t>(a.layer), true};
    }
};

struct ArrowCase {
    Anchor from;
    const char* left;  // the tile the mark moves to, "" when it stays
    const char* right;
    const char* up;
    const char* down;
};

TEST_F(Keyboard, ArrowsMoveTheMarkToTheNearestTileThatWayOrNotAtAll) {
    StartTwoLayers();
    const ArrowCase cases[] = {
        {kA, "", "B", "", "C"},  {kB, "A", "F", "", "E"},  {kC, "", "D", "A", ""},
        {kD, "C", "F", "B", ""}, {kE, "A", "B", "B", "D"}, {kF, "E", "H", "B", "D"},
        {kH, "F", "I", "", "J"}, {kI, "H", "J", "", "J"},  {kJ, "I", "", "I", ""},
    };
    for (const ArrowCase& c : cases) {
        const std::pair<kw::Key, const char*> moves[] = {
            {Key::Left, c.left}, {Key::Right, c.right}, {Key::Up, c.up}, {Key::Down, c.down}};
        for (const auto& [key, expected] : moves) {
            // Put back before each key, so that the four moves all start from the same tile and do
            // not add up.
            MarkAt(c.from);
            Key(key);
            // An empty expectation means that the mark stays, so the starting tile itself becomes
            // the wanted name.
            const std::string want = *expected ? expected : Name(c.from);
            EXPECT_EQ(MarkName(p.play.KeyMark), want)
                << "from " << Name(c.from) << " key " << static_cast<int>(key);
            // A key that finds no tile in its direction must not hide the mark either.
            EXPECT_TRUE(p.play.KeyMark.shown);
        }
    }
}

TEST_F(Keyboard, TheTileUnderAStackIsNeverMarked) {
    StartTwoLayers();
    for (const Anchor& from : kTwoLayers) {
        // G itself is no starting point. The layer has to be compared too, because H stands at the
        // same x on layer 2 and must be tried.
        if (from.x == kG.x && from.layer == kG.layer) continue;
        for (kw::Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
            MarkAt(from);
            Key(key);
            EXPECT_FALSE(p.play.KeyMark == kG) << "from " << Name(from);
        }
    }
}

// Each arrow pressed on a hidden mark is chosen so that a real move would end on another tile; the
// unchanged name then proves that the key only showed the mark.
TEST_F(Keyboard, TheFirstArrowShowsTheMarkWithoutMovingIt) {
    StartTwoLayers();
    ASSERT_FALSE(p.play.KeyMark.shown);
    Key(Key::Right);
    EXPECT_TRUE(p.play.KeyMark.shown);
    EXPECT_EQ(MarkName(p.play.KeyMark), "A");  // the first tile in reading order
    Key(Key::Right);
    EXPECT_EQ(MarkName(p.play.KeyMark), "B");
    // The mouse hides it; the next arrow shows it on the tile under the mouse.
    const auto [x, y] = FaceCentre(kJ);
    // Moving the mouse does two things here: it hides the mark and makes J the tile under the
    // mouse, from which the next arrow takes its place.
    PlayFieldMouseMove(p, x, y);
    EXPECT_FALSE(p.play.KeyMark.shown);
    // From J a real move to the left would end on I, so J means that the mark was only shown.
    Key(Key::Left);
    EXPECT_TRUE(p.play.KeyMark.shown);
    EXPECT_EQ(MarkName(p.play.KeyMark), "J");
    // Without a tile under the mouse it comes back where it stood.
    PlayFieldMouseMove(p, 900, 600);
    // Up from J would lead to I; staying on J shows that the old place was kept while the mark was
    // hidden.
    Key(Key::Up);
    EXPECT_EQ(MarkName(p.play.KeyMark), "J");
}

TEST_F(Keyboard, TabStepsThroughTheFreeTilesInReadingOrder) {
    StartTwoLayers();
    std::vector<std::string> forward, backward;
    // The first Tab puts the hidden mark on the first free tile, so four presses reach all four
    // and end on J.
    for (int i = 0; i < 4; ++i) {
        Key(Key::Tab);
        forward.push_back(MarkName(p.play.KeyMark));
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"I", "E", "H", "J"}));
    // Going back from J takes three steps to I, the fourth wraps round to J and the fifth is H
    // again.
    for (int i = 0; i < 5; ++i) {
        Key(Key::Tab, true);
        backward.push_back(MarkName(p.play.KeyMark));
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"H", "E", "I", "J", "H"}));
    // From a tile that is not free, Tab goes on to the next free tile after it.
    MarkAt(kD);
    // D stands at y 3, after I, E and H in reading order, which leaves J as the next free tile.
    Key(Key::Tab);
    EXPECT_EQ(MarkName(p.play.KeyMark), "J");
}

// With no mark shown, stepping back begins at the end of the order, just as a plain Tab begins at
// I.
TEST_F(Keyboard, ShiftTabShowsTheMarkOnTheLastFreeTile) {
    StartTwoLayers();
    Key(Key::Tab, true);
    EXPECT_EQ(MarkName(p.play.KeyMark), "J");
}

TEST_F(Keyboard, SpaceOnABlockedTileIsRefusedAndFlashesIt) {
    StartTwoLayers();
    Tick();
    MarkAt(kI);
    Key(Key::Space);
    // A free tile is selected first, so that the refusal below can also be seen to drop an
    // existing selection.
    ASSERT_EQ(p.play.Selection.active, kTrue);
    MarkAt(kF);  // boxed in between B and G
    // Drops the sounds of the selection, so that the count of one below belongs to the refusal.
    fakes.audio.waves.clear();
    Key(Key::Space);
    EXPECT_EQ(p.play.Selection.active, kFalse);
    ASSERT_EQ(fakes.audio.waves.size(), 1u);
    EXPECT_EQ(fakes.audio.waves[0].filename(), "GeenVrij.wav");
    EXPECT_TRUE(p.play.Refusal.shown);
    EXPECT_TRUE(p.play.Refusal == kF);
    EXPECT_TRUE(p.frmKwintel.tmrFlits.enabled);
    EXPECT_EQ(p.frmKwintel.tmrFlits.interval, 300);
    // One tick of the flash timer ends the flash and switches the timer off again.
    TimerTick(p, MainTimer::tmrFlits);
    EXPECT_FALSE(p.play.Refusal.shown);
    EXPECT_FALSE(p.frmKwintel.tmrFlits.enabled);
}

TEST_F(Keyboard, SpaceAndReturnClickTheMarkedTileAndLeaveTheMouseHoverAlone) {
    LoadAndStart();  // four free tiles; the first two make a pair
    // The mouse rests on the fourth tile, at x 13, while the keys work on the tiles at x 1 and x
    // 5. Hover must still say 13 after the pair has gone.
    const auto [x, y] = FaceCentre(kFourFreeTiles[3]);
    PlayFieldMouseMove(p, x, y);
    p.play.KeyMark = TileMark{1, 1, 1, true};
    Key(Key::Space);
    EXPECT_EQ(p.play.Selection.active, kTrue);
    EXPECT_EQ(p.play.Selection.x, 1);
    p.play.KeyMark = TileMark{5, 1, 1, true};
    Key(Key::Return);
    EXPECT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.play.Hover.valid, kTrue);
    EXPECT_EQ(p.play.Hover.x, 13);
    // The mark's tile is gone: Space there does nothing.
    Key(Key::Space);
    // The mark still points at x 5, where the tile was taken with the pair, so there is nothing to
    // select.
    EXPECT_EQ(p.play.Selection.active, kFalse);
    EXPECT_EQ(p.board.TilesLeft, 2);
    // A click still goes to the tile under the mouse, not to the mark.
    p.play.KeyMark = TileMark{9, 1, 1, true};
    PlayFieldClick(p, x, y);
    EXPECT_EQ(p.play.Selection.x, 13);
}

TEST_F(Keyboard, SpaceDoesNothingWhileTheMarkIsHidden) {
    LoadAndStart();
    // The place holds a free tile, so the hidden flag alone has to stop the key.
    p.play.KeyMark = TileMark{1, 1, 1, false};
    Key(Key::Space);
    EXPECT_EQ(p.play.Selection.active, kFalse);
    EXPECT_TRUE(fakes.audio.waves.empty());
}

TEST_F(Keyboard, EscapeDropsTheSelection) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    ASSERT_EQ(p.play.Selection.active, kTrue);
    Key(Key::Escape);
    EXPECT_EQ(p.play.Selection.active, kFalse);
    // The selected tile stays on the board; only the selection is given up.
    EXPECT_EQ(p.board.TilesLeft, 4);
}

// The mouse passed over J and left the tiles again: the next arrow brings the mark back
// where it stood and moves it on from there, not from J.
TEST_F(Keyboard, AfterTheMouseLeftTheTilesTheMarkGoesOnFromWhereItStood) {
    StartTwoLayers();
    for (const bool leftTheField : {false, true}) {
        SCOPED_TRACE(leftTheField ? "the mouse left the field" : "the mouse moved off the tiles");
        MarkAt(kA);
        const auto [x, y] = FaceCentre(kJ);
        PlayFieldMouseMove(p, x, y);
        ASSERT_FALSE(p.play.KeyMark.shown);
        if (leftTheField) {
            PlayFieldMouseLeave(p);
        } else {
            PlayFieldMouseMove(p, 900, 600);
        }
        Key(Key::Down);
        EXPECT_TRUE(p.play.KeyMark.shown);
        EXPECT_EQ(MarkName(p.play.KeyMark), "A");
        Key(Key::Right);
        EXPECT_EQ(MarkName(p.play.KeyMark), "B");
    }
}

// Ctrl and Alt make other keys of an arrow or Tab: the mark neither moves nor shows.
TEST_F(Keyboard, ArrowsAndTabWithCtrlOrAltLeaveTheMarkAlone) {
    StartTwoLayers();
    for (const bool shown : {true, false}) {
        for (const kw::Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab}) {
            for (const int held : {0, 1, 2}) {
                MarkAt(kB);
                p.play.KeyMark.shown = shown;
                KeyPress k = Press(key);
                k.ctrl = held != 1;
                k.alt = held != 0;
                Key(k);
                EXPECT_EQ(MarkName(p.play.KeyMark), "B") << static_cast<int>(key) << " held " << held;
                EXPECT_EQ(p.play.KeyMark.shown, shown) << static_cast<int>(key) << " held " << held;
            }
        }
    }
}

// The pair removed with the keyboard took the tile under the mouse: nothing is hovered then.
TEST_F(Keyboard, AKeyboardRemovalOfTheTileUnderTheMouseEndsTheHover) {
    LoadAndStart();  // four free tiles; the first two make a pair
    const auto [x, y] = FaceCentre(kFourFreeTiles[1]);
    PlayFieldMouseMove(p, x, y);
    ASSERT_EQ(p.play.Hover.valid, kTrue);
    p.play.KeyMark = TileMark{1, 1, 1, true};
    Key(Key::Space);
    ASSERT_EQ(p.play.Hover.valid, kTrue);  // the mouse's tile is still there
    p.play.KeyMark = TileMark{5, 1, 1, true};
    Key(Key::Space);
    ASSERT_EQ(p.board.TilesLeft, 2);
    EXPECT_EQ(p.play.Hover.valid, kFalse);
}

// The mark stands where a pair went: Space is no click at all, so neither the sound of a
// refusal nor its red flash.
TEST_F(Keyboard, SpaceWhereTheTileIsGoneGivesNoSoundAndNoFlash) {
    LoadAndStart();
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    ASSERT_EQ(p.board.TilesLeft, 2);
    Tick();
    p.play.KeyMark = TileMark{1, 1, 1, true};
    fakes.audio.waves.clear();
    for (const kw::Key key : {Key::Space, Key::Return}) {
        Key(key);
        EXPECT_TRUE(fakes.audio.waves.empty());
        EXPECT_FALSE(p.play.Refusal.shown);
        EXPECT_FALSE(p.frmKwintel.tmrFlits.enabled);
        EXPECT_EQ(p.play.Selection.active, kFalse);
    }
}

// From (5,5,1) upwards, (5,3,1) and (4,4,3) lie equally near: the one on the higher layer
// is marked, whichever comes first in reading order.
TEST_F(Keyboard, OfTwoTilesEquallyNearTheOneOnTheHigherLayerIsMarked) {
    const Anchor from{5, 5, 1}, low{5, 3, 1}, high{4, 4, 3};
    WriteLayout("Klassiek.lay", {from, low, high, {13, 13, 1}});
    LoadAndStart();
    ASSERT_EQ(p.board.TilesLeft, 4);
    MarkAt(from);
    Key(Key::Up);
    EXPECT_TRUE(p.play.KeyMark == high) << p.play.KeyMark.x << "," << p.play.KeyMark.y << "," << p.play.KeyMark.layer;
}

TEST_F(Keyboard, InTheMemoryGameTabStepsThroughTheCardsAndSpaceTurnsThem) {
    WriteLayout("Memory Gemakkelijk.lay", {{1, 1, 1}, {5, 1, 1}, {1, 5, 1}, {5, 5, 1}});
    Load();
    MenuClick(p, MenuCommand::Memory, 0);
    ASSERT_EQ(p.game.GameMode, kModeMemory);
    std::vector<std::pair<int, int>> order;
    // Four cards and five presses: the fifth shows the wrap back to the card at (1, 1), which
    // Space then turns.
    for (int i = 0; i < 5; ++i) {
        Key(Key::Tab);
        order.emplace_back(p.play.KeyMark.x, p.play.KeyMark.y);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {1, 5}, {5, 5}, {1, 1}}));
    Key(Key::Space);
    EXPECT_EQ(p.game.MemoryTurn.First.Turned, kTrue);
    EXPECT_EQ(p.game.MemoryTurn.First.X, 1);
    // From (1, 1) Right goes to (5, 1) and Down then to (5, 5); the arrows work on cards as they
    // do on tiles.
    Key(Key::Right);
    EXPECT_EQ(p.play.KeyMark.x, 5);
    Key(Key::Down);
    EXPECT_EQ(p.play.KeyMark.y, 5);
}

// A pair (or two matched cards) taken off with the keyboard: the mark goes on to the tile that
// Tab would step to from its place; with the last pair it goes, and the empty field shows
// nothing of it, nor of any other mark.
struct MarkGoneCase {
    const char* name;
    MenuCommand start;
};

class MarkOfAGoneTile : public Keyboard, public ::testing::WithParamInterface<MarkGoneCase> {};

TEST_P(MarkOfAGoneTile, MovesOnToTheNextTileAndGoesWithTheLast) {
    WriteLayout("Memory Gemakkelijk.lay", kFourFreeTiles);
    Load();
    MenuClick(p, GetParam().start);
    const char* codes[] = {"A1", "A1", "V2", "V2"};
    for (std::size_t i = 0; i < kFourFreeTiles.size(); ++i) {
        const Anchor& a = kFourFreeTiles[i];
        p.board.TileGrid.at(a.x, a.y, a.layer) = codes[i];
    }
    for (const kw::Key key : {Key::Tab, Key::Space, Key::Tab, Key::Space}) Key(key);
    ASSERT_EQ(p.board.TilesLeft, 2);
    Tick();
    EXPECT_TRUE(p.play.KeyMark.shown);
    EXPECT_TRUE(p.play.KeyMark == kFourFreeTiles[2]) << p.play.KeyMark.x << "," << p.play.KeyMark.y;
    Key(Key::Tab);
    EXPECT_TRUE(p.play.KeyMark == kFourFreeTiles[3]);
    Key(Key::Space);
    Key(Key::Tab, true);
    EXPECT_TRUE(p.play.KeyMark == kFourFreeTiles[2]);
    Key(Key::Space);
    ASSERT_EQ(p.board.TilesLeft, 0);
    Tick();
    EXPECT_FALSE(p.play.KeyMark.shown);
    EXPECT_EQ(p.sprites.paintedKeyMark.width, 0);
    for (const TileLook& look : p.sprites.painted) ASSERT_EQ(look.parts, 0) << look.code;
    EXPECT_EQ(fakes.dialogs.modals, std::vector<ModalWindow>{ModalWindow::frmScores2});
}

INSTANTIATE_TEST_SUITE_P(Games, MarkOfAGoneTile,
                         ::testing::Values(MarkGoneCase{"Normal", MenuCommand::NieuwSpel},
                                           MarkGoneCase{"Memory", MenuCommand::Memory}),
                         [](const auto& info) { return std::string(info.param.name); });

// A redo that takes the marked tile off moves the mark on as a removal with Space does.
TEST_F(Keyboard, ARedoOfTheMarkedTileMovesTheMarkOn) {
    LoadAndStart();  // four free tiles; the first two make a pair
    Click(kFourFreeTiles[0]);
    Click(kFourFreeTiles[1]);
    MenuClick(p, MenuCommand::Ongedaan);
    ASSERT_EQ(p.board.TilesLeft, 4);
    MarkAt(kFourFreeTiles[1]);
    Tick();
    ASSERT_TRUE(p.play.KeyMark == kFourFreeTiles[1]);
    Key(Letter('Y', true));
    ASSERT_EQ(p.board.TilesLeft, 2);
    Tick();
    EXPECT_TRUE(p.play.KeyMark.shown);
    EXPECT_TRUE(p.play.KeyMark == kFourFreeTiles[2]);
}

TEST_F(Keyboard, KeysDoNothingOnTheBoardBeforeAGameOrWhileStopping) {
    Load();
    Key(Key::Tab);
    Key(Key::Right);
    EXPECT_FALSE(p.play.KeyMark.shown);
    MenuClick(p, MenuCommand::NieuwSpel);
    // The mode is set by hand after a real start, so that only the stopping state can be what
    // keeps Tab from showing the mark.
    p.game.GameMode = kModeStopping;
    Key(Key::Tab);
    EXPECT_FALSE(p.play.KeyMark.shown);
}

TEST_F(Keyboard, AltGPressesGaVerderWhileHelpHasStoppedTheGame) {
    LoadAndStart();
    KeyPress altG = Letter('G');
    altG.alt = true;
    Key(altG);  // nothing to continue: the game runs on
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
    // F1 stops the clock and shows the button to continue, which gives Alt+G something to press.
    Key(Press(Key::F1));
    ASSERT_TRUE(p.frmKwintel.cmdVerder.visible);
    ASSERT_FALSE(p.frmKwintel.tmrTijd.enabled);
    Key(Letter('G'));  // G alone is no key of the game
    EXPECT_TRUE(p.frmKwintel.cmdVerder.visible);
    Key(altG);
    EXPECT_FALSE(p.frmKwintel.cmdVerder.visible);
    EXPECT_TRUE(p.frmKwintel.tmrTijd.enabled);
    EXPECT_TRUE(p.frmKwintel.tmrSpelen.enabled);
}

TEST_F(Keyboard, F10AndAltAloneAskForTheMenu) {
    Load();
    // The request is a counter, so each key has to add one to whatever it held before.
    const int before = p.frmKwintel.menuOpenRequest;
    Key(Key::F10);
    Key(Key::Alt);
    EXPECT_EQ(p.frmKwintel.menuOpenRequest, before + 2);
}

// ---- the shortcuts of the menu entries -------------------------------------------------------

struct ShortcutCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    KeyPress key;
    // Gives a reference into the model, since the test switches the entry on and off through it.
    std::function<MenuItem&(MainWindowModel&)> entry;
    // Brings the game into a state where the command has a visible effect.
    std::function<void(GameTest&)> arrange;
    // Returns text so that numbers and flags of different types can be compared before and after
    // in one way.
    std::function<std::string(Program&)> observe;  // what the command changes
};

// Leaves two of the four tiles, which gives undo a move to take back.
void RemoveFirstPair(GameTest& t) {
    t.Click(kFourFreeTiles[0]);
    t.Click(kFourFreeTiles[1]);
}

// Lower-case n and p stand among the capitals because the case of the letter must not matter. The
// new-game rows set the clock to 77 so that a restart shows, and one of them disables the submenu
// around the entry instead of the entry itself.
const ShortcutCase kShortcuts[] = {
    {"CtrlN", Letter('N', true), [](MainWindowModel& m) -> MenuItem& { return m.mnuNieuwSpel; },
     [](GameTest& t) { t.p.game.ElapsedSeconds = 77; },
     [](Program& p) { return std::to_string(p.game.ElapsedSeconds); }},
    {"CtrlNInADisabledSubmenu", Letter('n', true),
     [](MainWindowModel& m) -> MenuItem& { return m.mnuNieuw; },
     [](GameTest& t) { t.p.game.ElapsedSeconds = 77; },
     [](Program& p) { return std::to_string(p.game.ElapsedSeconds); }},
    {"CtrlZ", Letter('Z', true), [](MainWindowModel& m) -> MenuItem& { return m.mnuOngedaan; },
     RemoveFirstPair, [](Program& p) { return std::to_string(p.board.TilesLeft); }},
    {"CtrlShiftZ", Letter('Z', true, true),
     [](MainWindowModel& m) -> MenuItem& { return m.mnuOpnieuw; },
     [](GameTest& t) {
         // Redo needs a move that was undone: the count goes from 4 to 2 and back to 4, and redo
         // brings it to 2 again.
         RemoveFirstPair(t);
         MenuClick(t.p, MenuCommand::Ongedaan);
     },
     [](Program& p) { return std::to_string(p.board.TilesLeft); }},
    {"CtrlY", Letter('Y', true), [](MainWindowModel& m) -> MenuItem& { return m.mnuOpnieuw; },
     [](GameTest& t) {
         RemoveFirstPair(t);
         MenuClick(t.p, MenuCommand::Ongedaan);
     },
     [](Program& p) { return std::to_string(p.board.TilesLeft); }},
    {"H", Letter('H'), [](MainWindowModel& m) -> MenuItem& { return m.mnuHint; }, [](GameTest&) {},
     [](Program& p) { return std::to_string(p.play.HintsUsed); }},
    {"P", Letter('p'), [](MainWindowModel& m) -> MenuItem& { return m.mnuPauze; }, [](GameTest&) {},
     [](Program& p) { return std::to_string(p.game.Paused); }},
    {"Pause", Press(Key::Pause), [](MainWindowModel& m) -> MenuItem& { return m.mnuPauze; },
     [](GameTest&) {}, [](Program& p) { return std::to_string(p.game.Paused); }},
    {"L", Letter('L'), [](MainWindowModel& m) -> MenuItem& { return m.mnuTekstTonen; },
     [](GameTest&) {}, [](Program& p) { return std::to_string(p.settings.ShowLabels); }},
    {"F1", Press(Key::F1), [](MainWindowModel& m) -> MenuItem& { return m.mnuHelp; },
     [](GameTest&) {}, [](Program& p) { return std::to_string(p.frmKwintel.cmdVerder.visible); }},
    {"CtrlQ", Letter('Q', true), [](MainWindowModel& m) -> MenuItem& { return m.mnuStoppen; },
     [](GameTest&) {}, [](Program& p) { return std::to_string(p.game.GameMode); }},
};

// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the bytes
// of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

class Shortcuts : public GameTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, AKeyRunsItsEntrysCommandOnlyWhileTheEntryIsEnabled) {
    // The disabled round comes first on a freshly loaded program; the enabled round then starts a
    // new game on the same one.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        if (enabled)
            MenuClick(p, MenuCommand::NieuwSpel);
        else
            LoadAndStart();
        Tick();
        GetParam().arrange(*this);
        // Set after the tick and the arranging, so that the value wanted here is the one in force
        // when the key arrives.
        GetParam().entry(p.frmKwintel).enabled = enabled;
        const std::string before = GetParam().observe(p);
        KeyDown(p, GetParam().key);
        if (enabled)
            EXPECT_NE(GetParam().observe(p), before);
        else
            EXPECT_EQ(GetParam().observe(p), before);
    }
}

// Uses the row's name instead of its index, so a failure tells which shortcut it was.
INSTANTIATE_TEST_SUITE_P(Entries, Shortcuts, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, KeysThatAreNoShortcutsRunNoCommand) {
    LoadAndStart();
    Tick();
    KeyDown(p, Letter('H', true));  // Ctrl+H
    KeyDown(p, Letter('Z'));        // Z alone
    KeyPress altN = Letter('N', true);
    altN.alt = true;
    // A value a new game would not keep, set just before Ctrl+Alt+N, shows whether that key
    // started one.
    p.game.ElapsedSeconds = 5;
    KeyDown(p, altN);
    EXPECT_EQ(p.play.HintsUsed, 0);
    EXPECT_EQ(p.game.ElapsedSeconds, 5);
}

}  // namespace
}  // namespace kw::test
