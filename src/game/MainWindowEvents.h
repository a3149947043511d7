// Every event of the shell windows, and the game-flow procedures behind them. The Qt windows
// call these and then re-read the models (Program::frmIntro, frmKwintel, frmGebruik,
// frmEinde); tests call them directly, ticking the timers by hand.
#pragma once

#include <string>

#include "forms/Keys.h"
#include "forms/MainWindow.h"
#include "game/Program.h"

namespace kw {

// ---- the splash, the main window's load, the stop and the goodbye ------------------------

// Timer1 of frmIntro: the system requirements message (once), the splash closes, the main
// window is shown and loaded (FormLoad).
void IntroTimer(Program& p);

// Load of frmKwintel: the start-up order (window placed, Line1/Line2 hidden, OrnamentStep 0,
// PrepareMainWindow, InitBoard, DateFormat/SpareFlag reset and saved, tmrNieuwSpel on).
void FormLoad(Program& p);
// The session ends or the program is told to stop (a logout, SIGTERM): the game is kept as at a
// stop, the settings saved, and the program may end at once, without the goodbye window.
void SessionEnding(Program& p);
// The layouts of the desktop's other mahjong games into p.imported; each one left out is
// written to the log with its reason.
void ReadDesktopLayouts(Program& p);

// Settings, pictures, menus and sound devices of the main window.
void PrepareMainWindow(Program& p);
void BuildBackgroundMenu(Program& p);
void BuildTileSetMenu(Program& p);

// "Stoppen": GameMode 99, the timers stopped, the settings saved, the main window closed and
// the goodbye window shown.
void Stoppen(Program& p);
// The window manager closes the main window (it has no close box, a desktop still can): the
// same as "Stoppen", unless the program is stopping already.
void MainWindowClosing(Program& p);
// Timer1 of frmEinde: the program ends (frmEinde.endProgram).
void GoodbyeTimer(Program& p);

// ---- events of frmKwintel ---------------------------------------------------------------

// A timer of frmKwintel fired.
void TimerTick(Program& p, MainTimer timer);
// Whether a tick of the timer would do anything now. The window arms a timer's real clock
// only then; the ticks keep the moments of the timer's interval. The play loop has work
// after an event that can change the board, when the clock label is behind the clock, and
// while the end of the game or the missing moves are to be told; the music poll while a
// tune is open. Every other timer always has work.
bool TimerHasWork(const Program& p, MainTimer timer);
void PlayLoopTick(Program& p);     // tmrSpelen
bool PlayLoopHasWork(const Program& p);
void ClockTick(Program& p);        // tmrTijd
void StartPromptBlink(Program& p); // tmrNieuwSpel
void OrnamentTick(Program& p);     // tmrOrnament: the side decorations roll
void ShowOrnaments(Program& p);    // the decorations of the current step into their boxes

// The mouse on the play field at (x, y), play-field pixels. A move hides the keyboard mark;
// it changes the board's picture only when the tile under the mouse changes or the mark goes.
void PlayFieldMouseMove(Program& p, int x, int y);
void PlayFieldClick(Program& p, int x, int y);
// The pointer left the play field, by whatever side: no tile is under the mouse.
void PlayFieldMouseLeave(Program& p);
// A click on the tile of click target `hit`, which Hover names: TurnCard in the memory game,
// ClickTile with its effect (and the red flash of a refusal) in the normal game.
void ClickOnTarget(Program& p, int hit);

// A key pressed in the main window: a menu shortcut runs its entry's command while the entry
// can be chosen; F10 and Alt ask for the menu; Alt+G presses "Ga verder" while it shows; the
// rest plays the board with the keyboard mark.
void KeyDown(Program& p, const KeyPress& key);
// The keyboard mark whose tile went (a pair or a matched card taken off) moves on to the tile
// that Tab would step to from there; with no such tile left it goes. The board's paint asks.
void KeepKeyMarkOnATile(Program& p);
// tmrFlits: the red flash of a refused click is over.
void RefusalFlashTick(Program& p);
// tmrStraf: the hint's "+20 s" beside the clock goes at the fourth tick after the last hint.
void PenaltyTick(Program& p);

// A menu item (index: the element of its control array, 0 for single items) or a picture
// button of the status bar (through CommandOfButton).
void MenuClick(Program& p, MenuCommand command, int index = 0);

// "Ga verder" after help.
void cmdVerderClick(Program& p);
// cmdSluit of frmGebruik: back to the game.
void AboutClose(Program& p);

// ---- the procedures behind the events ------------------------------------------------------

void NormalStart(Program& p);           // "Kwintel Gewoon"
void StartPlay(Program& p);             // new click targets, GameMode 0, timers on
// The shape every start shares. BeginGame: resumes forgotten, the controls on, the pause
// ended, GameMode set, the old game stopped, the layout loaded and dealt; false (after its
// message, with the game abandoned) when the layout or the deal fails. RunGame: new click
// targets, GameMode set, the clock and the play loop on. The targets are those of `dealt` when
// given (a game put back with tiles already off: the undo list names the deal's targets).
bool BeginGame(Program& p, int32_t mode, const std::string& layoutFile);
void RunGame(Program& p, int32_t mode, const Grid* dealt = nullptr);
// The time bar with both chance labels.
void ShowTimeBarDisplay(Program& p, bool visible);

// ---- the pause, the timed game and the memory game -----------------------------------------

void TogglePause(Program& p);           // mnuPauze, cmdPauze "Even pauzeren"
void PauseBlink(Program& p);            // tmrPauze
// A game put back as it was saved during its pause: paused again, at no cost of time.
void PauseWithoutCost(Program& p);
void TimedStart(Program& p, int index); // mnuTijdslimiet(0..3): 10, 20, 30 or 50 chances
void TimeBarTick(Program& p);           // tmrTijdSpel
// Fills the first `percent` of picTijdbalk from picCONSUMO, or the whole bar from picBAK at 0;
// draws nothing outside 0..100.
void DrawTimeBar(Program& p, int16_t percent);
void MemoryStart(Program& p, int index);  // mnuMemory(0 easy, 1 hard)
// A click on the card of click target `index` (the one in Hover) in the memory game.
void TurnCard(Program& p, int index);
void EnableGameControls(Program& p);    // the one-way switch of the game controls
void StopGameTimers(Program& p);        // tmrSpelen, tmrTijd, tmrTijdSpel off
void ShowStatusLabels(Program& p, bool visible);
void EndPause(Program& p);
// Deals the loaded layout from a deal number (GameState::NextDealNumber when one is asked
// for, else one from the clock) and resets the game's state; false after the failure message.
bool DealBoard(Program& p);
// The window's title: the caption and the number of the deal on the board.
void ShowDealNumber(Program& p);
// mnuGenummerd "Genummerd spel ...": asks for a number and deals it on the current layout.
void NumberedStart(Program& p);
// The per-game reset that ends a successful deal: clock, hints, chances, time bar, marks,
// score table, undo list, the no-move message and the game's music.
void ResetNewGame(Program& p);
// After a refused layout or a failed deal: no game runs, no click targets, bare background.
void AbandonGame(Program& p);
// After "Kiezen": the status bar shows the chosen layout's tile count and no moves, clock or bar.
void ShowChosenLayoutCount(Program& p);
// Forgets the timers that help or the about window would restart: every start of a game,
// and everything else that replaces or ends the board, calls it.
void CancelResumes(Program& p);
// The end of a won game: timers off, then the score hand-over for the table.
void EndOfGame(Program& p, const std::string& tableName);

void UndoCommand(Program& p);
// "Zet opnieuw doen": the newest undone pair off again, with the removal's sound and time bar.
void RedoCommand(Program& p);
void HintCommand(Program& p);
// What a found hint and the way back to a winnable position cost besides their 20 seconds:
// the "+20 s" note under the clock for two seconds, and in a timed game a step of the time bar.
void ShowPenaltyNote(Program& p);
void FillTimeBarForHint(Program& p);
void OpenHelp(Program& p);
void OpenAbout(Program& p);
// "Opstelling": the pause ended, the game stopped, the layout chooser shown modally.
void OpenLayoutChooser(Program& p);
// "Blokjes tonen": the tile overview, modally; the game's timers go on behind it.
void OpenTileOverview(Program& p);

// The appearance choices; each saves the settings.
void ChooseBackground(Program& p, int index);
void ChooseTileSet(Program& p, int index);
void ChooseSelectionColour(Program& p, int index);
void ToggleTileLabels(Program& p);
// The background `name` into picWissen, shown at once; plain dark green without its file.
void ShowBackground(Program& p, const std::string& name);
// The field drawn at art scale 1 or 2 (the window's physical scale decides, ArtScaleFor):
// the field's sheets, the background and the time bar loaded anew at that scale; what is
// shown stays, resampled, until the next paint.
void SetArtScale(Program& p, int art);
// Settings.TileSet into picSetBlokjes; without its file "Klassiek", then any other tile set
// that loads, and else blank faces: no game starts then (BeginGame says why).
void ShowTileSet(Program& p);

// ---- the music and the sound devices ------------------------------------------------------

void BuildMusicMenu(Program& p);        // mnuMuziek2 from the tunes of Geluid
// The load's last step: the device flags, and the music when the opening music is on.
void StartSoundDevices(Program& p);
void StartMusic(Program& p);
void StopMusic(Program& p);
void MusicStatusTick(Program& p);       // tmrMidi
bool MusicStatusHasWork(const Program& p);  // a tune is open: its end is looked for
void ChooseMusic(Program& p, int index);        // mnuMuziek2(index)
void ToggleSoundOption(Program& p, int index);  // mnuMuziek(index)
void ToggleBackgroundMusic(Program& p);         // mnuMuziek3 "Muziek achtergrond"
// The deal's music: the first game starts it when the program did not.
void StartGameMusic(Program& p);

// Writes the settings file; a failure is reported once per run and the game goes on.
void SaveSettings(Program& p);
// The warning that the settings could not be written, at most once per run.
void ReportSettingsNotSaved(Program& p);

}  // namespace kw
