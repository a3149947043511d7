// The normal game: its start and the shape all three starts share, the deal with the per-game
// reset, the play loop, the clock, the start prompt, the mouse on the play field, undo and hint.
#include <algorithm>
#include <string>

#include "board/Deal.h"
#include "board/DealNumber.h"
#include "board/Hint.h"
#include "board/ImportedLayouts.h"
#include "board/Layout.h"
#include "board/LayoutSearch.h"
#include "board/Moves.h"
#include "game/MainWindowEvents.h"
#include "game/Scores.h"
#include "game/Statistics.h"
#include "render/BoardPainter.h"
#include "render/ClickTargets.h"
#include "sound/Effects.h"

namespace kw {

namespace {

constexpr int kPlayLoopInterval = 50;
constexpr int16_t kTimeBarHintStep = 20;
// Any fill above 100 costs one chance on the next tick; hints taken in a row (during a pause,
// say) stop here instead of running the 16-bit fill round to a negative value.
constexpr int16_t kTimeBarMostFill = 102;
constexpr int kPenaltyNoteTicks = 4;  // of tmrStraf's 500 ms: the "+20 s" shows two seconds

constexpr const char* kNoMovesText = KW_TEXT("frmKwintel", "Er zijn geen zetten meer mogelijk !");
constexpr const char* kNoMovesTitle = KW_TEXT("frmKwintel", "SPEL UIT !");
constexpr const char* kNoHintText = KW_TEXT("frmKwintel", "Er is geen tip mogelijk.");
constexpr const char* kNoHintTitle = KW_TEXT("frmKwintel", "TIP (HINT)");
// The title of a layout file that cannot be played (the board's kLayoutErrorTitle).
constexpr const char* kLoadErrorTitle = KW_TEXT("frmKwintel", "OEPS ! EEN FOUT !");
constexpr const char* kDealNumberQuestion = KW_TEXT("frmKwintel", "Welk spel? Geef het nummer (1 tot 2147483647):");
constexpr const char* kDealNumberTitle = KW_TEXT("frmKwintel", "GENUMMERD SPEL");
constexpr const char* kDealNumberRefused = KW_TEXT("frmKwintel", "Een spelnummer is een getal van 1 tot 2147483647.");
constexpr const char* kNoTileSetText = KW_TEXT(
    "frmKwintel",
    "Geen enkele blokjesset kan geladen worden: de map \"Beeld4\" bevat geen leesbare "
    "afbeelding.\r\nZonder blokjes kan er geen spel gestart worden.");
constexpr const char* kMemoryEasyTable = "Memory Gemakkelijk";
constexpr const char* kMemoryHardTable = "Memory Moeilijk";

void StartPlayLoop(MainWindowModel& m) {
    m.tmrSpelen.interval = kPlayLoopInterval;
    m.tmrSpelen.enabled = true;
}

void EndRefusalFlash(Program& p) {
    p.play.Refusal.shown = false;
    StopTimer(p.frmKwintel.tmrFlits);
}

void EndPenaltyNote(Program& p) {
    p.shell.penaltyNoteTicks = 0;
    p.frmKwintel.lblStraf.visible = false;
    StopTimer(p.frmKwintel.tmrStraf);
}

// The clicked tile flashes red; its timer runs only until the flash is over.
void FlashRefusal(Program& p) {
    const Hover& h = p.play.Hover;
    if (p.board.CellGrid.at(h.x, h.y, h.layer) != 1) return;
    p.play.Refusal = TileMark{h.x, h.y, h.layer, true};
    p.frmKwintel.tmrFlits.enabled = true;
}

void EnableButton(Button& b) {
    b.enabled = true;
    b.visible = true;
}

}  // namespace

void ResetNewGame(Program& p) {
    GameState& g = p.game;
    PlayState& play = p.play;
    g.MemoryTurn.First.Turned = kFalse;
    g.MemoryTurn.Second.Turned = kFalse;
    play.Selection.active = kFalse;
    play.HintPair.shown = kFalse;
    g.ElapsedSeconds = 0;
    play.HintsUsed = 0;
    g.ChancesLeft = g.GameChances;
    g.TimeBarPercent = 0;
    ShowStatusLabels(p, true);
    PrepareGameScoreSection(p);
    play.UndoStack.assign(1, UndoRecord{});
    play.RedoList.clear();
    play.KeyMark.shown = false;
    EndRefusalFlash(p);
    EndPenaltyNote(p);
    g.NoMovesShown = kFalse;
    g.ComputerPlayed = false;
    StopSolution(p);
    StartGameMusic(p);
}

namespace {

// Paints the board of the game's mode and sets the labels the painter writes.
void PaintGameBoard(Program& p) {
    p.shell.boardChanged = false;
    KeepKeyMarkOnATile(p);
    MainWindowModel& m = p.frmKwintel;
    StatusTexts texts;
    if (p.game.GameMode == kModeMemory) {
        PaintMemoryBoard(p.sprites, p.board, p.play, p.game.MemoryTurn, p.settings, p.game.ElapsedSeconds,
                         texts);
    } else {
        PaintBoard(p.sprites, p.board, p.play, p.settings, p.game.ElapsedSeconds, p.game.MovesAvailable,
                   texts);
        m.lblAantalZetten.caption = texts.moves;
    }
    m.lblAantalBlokjes.caption = texts.tiles;
    m.lblTijd.caption = texts.time;
}

// The board is painted again only after an event that can change it; otherwise the picture,
// the free tiles and the move count stay as the last paint left them and only the clock moves.
void PaintChangedBoard(Program& p) {
    if (p.shell.boardChanged)
        PaintGameBoard(p);
    else
        p.frmKwintel.lblTijd.caption = ClockText(p.game.ElapsedSeconds);
}

void NormalGameTick(Program& p) {
    TakeSolverAnswer(p);
    SolutionTick(p);
    PaintChangedBoard(p);
    if (p.game.MovesAvailable == 0 && p.board.TilesLeft > 0 && p.game.NoMovesShown == kFalse) {
        p.game.NoMovesShown = kTrue;  // before the box: a tick while it is open stays silent
        p.ports.dialogs.Message(p.texts.Text("frmKwintel", kNoMovesText), p.texts.Text("frmKwintel", kNoMovesTitle), MessageIcon::Warning);
        if (p.game.GameMode != kModeNormal) return;
    }
    if (p.board.TilesLeft == 0) EndOfGame(p, "");
}

void MemoryGameTick(Program& p) {
    PaintChangedBoard(p);
    if (p.board.TilesLeft == 0) {
        EndOfGame(p, p.game.MemoryDifficulty == 0 ? kMemoryEasyTable : kMemoryHardTable);
    }
}

bool SameLook(const Hover& a, const Hover& b) {
    if (a.valid == kFalse || b.valid == kFalse) return a.valid == b.valid;
    return a.x == b.x && a.y == b.y && a.layer == b.layer;
}

// Hover from the tag of a click target; false when it names no tile.
bool HoverFromTarget(Program& p, int hit) {
    if (hit <= 0) return false;
    Hover& h = p.play.Hover;
    if (!ParseTag(p.play.imgBlokje[static_cast<std::size_t>(hit)].tag, h.x, h.y, h.layer))
        return false;
    h.valid = kTrue;
    return true;
}

void PlayClickEffect(Program& p, ClickOutcome outcome) {
    const char* effect = kEffectRefused;
    if (outcome == ClickOutcome::Selected || outcome == ClickOutcome::Deselected)
        effect = kEffectSelect;
    if (outcome == ClickOutcome::Removed) effect = kEffectRemoved;
    PlayEffect(p.sound, p.settings, p.ports.audio, p.paths.Effects(), effect);
}

// A layout file of our own or an imported layout by its key.
bool LoadAnyLayout(Program& p, const std::string& layoutFile, PlayerText& error) {
    if (!IsImportKey(layoutFile)) {
        return LoadLayout(p.board, LayoutDirOf(p.paths.LayoutDirs(), layoutFile), layoutFile, error);
    }
    const ImportedLayout* layout = FindImportedLayout(p.imported, layoutFile);
    if (layout == nullptr) {
        error = {"frmKwintel", KW_TEXT("frmKwintel", "De opstelling \"%1\" werd niet meer gevonden."),
                 {p.settings.LayoutName}};
        return false;
    }
    p.board.TilesLeft = StoreLayoutGrid(layout->grid, p.board.CellGrid);
    return true;
}

}  // namespace

void NormalStart(Program& p) {
    p.game.GameChances = 0;
    p.game.TimeLimitCode = kNoTimeLimit;
    if (!BeginGame(p, kModeNormal, p.settings.LayoutFile)) return;
    ShowTimeBarDisplay(p, false);
    StartPlay(p);
}

void NumberedStart(Program& p) {
    const auto typed = p.ports.dialogs.AskText(p.texts.Text("frmKwintel", kDealNumberQuestion),
                                               p.texts.Text("frmKwintel", kDealNumberTitle));
    if (!typed) return;
    const auto number = ParseDealNumber(*typed);
    if (!number) {
        p.ports.dialogs.Message(p.texts.Text("frmKwintel", kDealNumberRefused),
                                p.texts.Text("frmKwintel", kDealNumberTitle), MessageIcon::Warning);
        return;
    }
    p.game.NextDealNumber = *number;
    NormalStart(p);
    p.game.NextDealNumber = 0;  // a layout that failed to load leaves no number for later
}

void StartPlay(Program& p) {
    RunGame(p, kModeNormal);
}

bool BeginGame(Program& p, int32_t mode, const std::string& layoutFile) {
    CancelResumes(p);
    EnableGameControls(p);
    EndPause(p);
    p.game.GameMode = mode;  // the deal prepares the score table by the mode
    // The old game must not be painted or clocked while the new board is being loaded.
    StopGameTimers(p);
    if (!p.sprites.tileFacesLoaded) {
        p.ports.dialogs.Message(p.texts.Text("frmKwintel", kNoTileSetText),
                                p.texts.Text("frmKwintel", kLoadErrorTitle), MessageIcon::Critical);
        AbandonGame(p);
        return false;
    }
    PlayerText error;
    if (!LoadAnyLayout(p, layoutFile, error)) {
        p.ports.dialogs.Message(Shown(p.texts, error), p.texts.Text("frmKwintel", kLoadErrorTitle), MessageIcon::Critical);
        AbandonGame(p);
        return false;
    }
    if (!DealBoard(p)) {
        AbandonGame(p);
        return false;
    }
    return true;
}

void RunGame(Program& p, int32_t mode, const Grid* dealt) {
    CreateClickTargets(dealt ? *dealt : p.board.CellGrid, p.play.imgBlokje);
    p.play.Hover.valid = kFalse;  // the old targets are gone; the next mouse move finds the new
    p.game.GameMode = mode;
    StopGameTimers(p);
    p.frmKwintel.tmrTijd.enabled = true;
    StartPlayLoop(p.frmKwintel);
    PaintGameBoard(p);  // the new board shows at once, not on the first tick
}

void ShowTimeBarDisplay(Program& p, bool visible) {
    MainWindowModel& m = p.frmKwintel;
    m.picTijdbalk.visible = visible;
    m.lblKansen.visible = visible;
    m.lblKansen2.visible = visible;
}

void EnableGameControls(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    StopTimer(m.tmrNieuwSpel);
    m.Line1.visible = true;
    m.Line2.visible = true;
    m.lblStart.visible = false;
    for (MenuItem* item : {&m.mnuInstellingen, &m.mnuKeuzeMuziek2, &m.mnuOngedaan, &m.mnuOpnieuw, &m.mnuZelfdeSpel,
                           &m.mnuHint, &m.mnuTekstTonen, &m.mnuPauze, &m.mnuScores, &m.mnuHelp}) {
        item->enabled = true;
    }
    for (Button* b :
         {&m.cmdOngedaan, &m.cmdHint, &m.cmdTekstTonen, &m.cmdPauze, &m.cmdHelp, &m.cmdScores}) {
        EnableButton(*b);
    }
}

void StopGameTimers(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    StopTimer(m.tmrSpelen);
    StopTimer(m.tmrTijd);
    StopTimer(m.tmrTijdSpel);
}

void ShowStatusLabels(Program& p, bool visible) {
    MainWindowModel& m = p.frmKwintel;
    m.lblAantalBlokjes.visible = true;
    m.lblAantalBlokjes2.visible = true;
    for (Label* l : {&m.lblAantalZetten, &m.lblAantalZetten2, &m.lblTijd, &m.lblTijd2})
        l->visible = visible;
}

void EndPause(Program& p) {
    p.game.Paused = kFalse;
    p.frmKwintel.lblPauze.visible = false;
    StopTimer(p.frmKwintel.tmrPauze);
    p.frmKwintel.mnuPauze.checked = false;
}

// Every deal is made from a number: the one asked for, or one from the clock. The pool starts
// full, so that the number alone decides the deal.
bool DealBoard(Program& p) {
    const int32_t number =
        p.game.NextDealNumber != 0 ? p.game.NextDealNumber : PickDealNumber(p.ports.random);
    p.game.NextDealNumber = 0;
    RefillPairPool(p.board.PairPool);
    DealRandom numbered(number);
    RandomSource& draws = p.dealDraws ? *p.dealDraws : static_cast<RandomSource&>(numbered);
    if (!DealTiles(p.board, draws, p.ports.dialogs)) return false;
    p.game.DealNumber = number;
    ShowDealNumber(p);
    ResetNewGame(p);
    StatisticsGameStarted(p);  // before the new board's verdict replaces the old game's
    DealtForWinnability(p);
    return true;
}

void ShowDealNumber(Program& p) {
    std::string caption = p.texts.Text("frmKwintel", kMainCaption);
    if (p.game.DealNumber != 0)
        caption += "  -  " + p.texts.Text("frmKwintel", "spel") + " " + std::to_string(p.game.DealNumber);
    p.frmKwintel.caption = caption;
}

void AbandonGame(Program& p) {
    StatisticsGameGivenUp(p);
    StopSolution(p);
    StopGameTimers(p);
    ForgetWinnability(p);
    CancelResumes(p);
    p.play.imgBlokje.resize(1);
    p.play.Hover.valid = kFalse;
    p.play.Selection.active = kFalse;
    p.play.HintPair.shown = kFalse;
    p.play.KeyMark.shown = false;
    p.play.RedoList.clear();
    EndRefusalFlash(p);
    EndPenaltyNote(p);
    p.play.FreeTiles.Reset();
    ClearField(p.sprites);
}

// The status bar after the layout chooser: the tiles of the layout on the board, and nothing
// of the game that was there (its moves, clock and time bar).
void ShowChosenLayoutCount(Program& p) {
    ShowStatusLabels(p, false);
    ShowTimeBarDisplay(p, false);
    p.frmKwintel.lblAantalBlokjes.caption = std::to_string(p.board.TilesLeft);
}

void CancelResumes(Program& p) {
    p.shell.afterHelp = ResumeTimers{};
    p.shell.afterAbout = ResumeTimers{};
}

// A game the computer finished ("Oplossing tonen") enters no score table.
void EndOfGame(Program& p, const std::string& tableName) {
    StopGameTimers(p);
    CancelResumes(p);
    StatisticsGameCleared(p);
    if (!p.game.ComputerPlayed) EnterGameScore(p, tableName);
}

void PlayLoopTick(Program& p) {
    switch (p.game.GameMode) {
        case kModeNormal:
            NormalGameTick(p);
            break;
        case kModeMemory:
            MemoryGameTick(p);
            break;
        default:
            break;
    }
}

bool PlayLoopHasWork(const Program& p) {
    const GameState& g = p.game;
    if (g.GameMode != kModeNormal && g.GameMode != kModeMemory) return false;
    if (p.shell.boardChanged || p.board.TilesLeft == 0) return true;
    if (p.frmKwintel.lblTijd.caption != ClockText(g.ElapsedSeconds)) return true;
    if (g.GameMode == kModeNormal && SolverAnswerPending(p)) return true;  // the tick takes it
    if (g.GameMode == kModeNormal && SolutionActive(p)) return true;       // the next pair goes
    return g.GameMode == kModeNormal && g.MovesAvailable == 0 && g.NoMovesShown == kFalse;
}

void ClockTick(Program& p) {
    ++p.game.ElapsedSeconds;
}

void StartPromptBlink(Program& p) {
    Label& l = p.frmKwintel.lblStart;
    l.foreColor = l.foreColor == kColourRed ? kColourDarkBlue : kColourRed;
}

void PlayFieldMouseMove(Program& p, int x, int y) {
    const Hover before = p.play.Hover;
    if (p.play.KeyMark.shown) {  // the mouse takes over from the keyboard
        p.play.KeyMark.shown = false;
        p.shell.boardChanged = true;
    }
    if (!HoverFromTarget(p, HitTest(p.play.imgBlokje, x, y)) && p.game.GameMode == kModeNormal)
        p.play.Hover.valid = kFalse;
    if (!SameLook(before, p.play.Hover)) p.shell.boardChanged = true;
}

void PlayFieldClick(Program& p, int x, int y) {
    WindowChange change(p.frmKwintel);
    p.shell.boardChanged = true;
    if (SolutionActive(p)) {  // a click stops the line being played, and only that
        StopSolution(p);
        return;
    }
    const int hit = HitTest(p.play.imgBlokje, x, y);
    if (!HoverFromTarget(p, hit)) return;  // a press on the bare field does nothing
    ClickOnTarget(p, hit);
    PlayFieldMouseMove(p, x, y);  // a removal may have uncovered another tile under the mouse
}

void PlayFieldMouseLeave(Program& p) {
    if (p.play.Hover.valid == kFalse) return;
    p.play.Hover.valid = kFalse;
    p.shell.boardChanged = true;
}

void ClickOnTarget(Program& p, int hit) {
    p.shell.boardChanged = true;
    if (p.game.GameMode == kModeMemory) {
        TurnCard(p, hit);
        return;
    }
    if (p.game.GameMode != kModeNormal) return;
    const ClickOutcome outcome = ClickTile(p.board, p.play, hit);
    PlayClickEffect(p, outcome);
    if (outcome == ClickOutcome::Removed) {
        p.game.TimeBarPercent = 0;
        BoardChanged(p, true);
    }
    if (outcome == ClickOutcome::Refused) FlashRefusal(p);
}

void RefusalFlashTick(Program& p) {
    EndRefusalFlash(p);
    p.shell.boardChanged = true;
}

void PenaltyTick(Program& p) {
    if (--p.shell.penaltyNoteTicks <= 0) EndPenaltyNote(p);
}

void UndoCommand(Program& p) {
    if (p.game.GameMode != kModeNormal) return;
    if (p.play.UndoStack.size() < 2 || !p.frmKwintel.tmrSpelen.enabled) return;
    if (!UndoLastMove(p.board, p.play)) return;
    p.game.NoMovesShown = kFalse;
    BoardChanged(p, false);
}

// The same conditions as undo; a pair taken off again counts as a removal by clicks.
void RedoCommand(Program& p) {
    if (p.game.GameMode != kModeNormal || !p.frmKwintel.tmrSpelen.enabled) return;
    if (!RedoLastUndo(p.board, p.play)) return;
    PlayClickEffect(p, ClickOutcome::Removed);
    p.game.TimeBarPercent = 0;
    BoardChanged(p, false);
}

void ShowPenaltyNote(Program& p) {
    p.shell.penaltyNoteTicks = kPenaltyNoteTicks;
    p.frmKwintel.lblStraf.visible = true;
    p.frmKwintel.tmrStraf.enabled = true;
}

void FillTimeBarForHint(Program& p) {
    if (p.game.TimeLimitCode != 0) return;
    p.game.TimeBarPercent =
        std::min<int16_t>(static_cast<int16_t>(p.game.TimeBarPercent + kTimeBarHintStep), kTimeBarMostFill);
}

void HintCommand(Program& p) {
    if (p.game.GameMode != kModeNormal) return;
    const bool found = ShowWinningHint(p) || ShowHint(p.play, p.ports.random, p.game.ElapsedSeconds);
    if (found) ShowPenaltyNote(p);
    FillTimeBarForHint(p);
    if (!found) p.ports.dialogs.Message(p.texts.Text("frmKwintel", kNoHintText), p.texts.Text("frmKwintel", kNoHintTitle), MessageIcon::Information);
}

}  // namespace kw
