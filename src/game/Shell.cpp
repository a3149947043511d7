// The program's frame: the splash, the main window's load, the menu and timer dispatch,
// help, the about window, the stop and the goodbye, and the settings save of the game.
#include <exception>
#include <iostream>
#include <string>

#include "game/Language.h"
#include "game/MainWindowEvents.h"
#include "game/LayoutDesign.h"
#include "game/Scores.h"
#include "game/SavedGame.h"
#include "game/Shuffle.h"
#include "game/Statistics.h"

namespace kw {

namespace {

constexpr int kPlayLoopInterval = 50;

constexpr const char* kRequirementsTitle = KW_TEXT("frmKwintel", "SYSTEEMVEREISTEN KWINTEL");
constexpr const char* kRequirementsText = KW_TEXT("frmKwintel",
    "Dit spel wordt best gespeeld op een Pentium III (en hoger).\r\n"
    "Een videokaart met (Direct)3D-versnelling en 12MB RAM\r\n"
    "en een resolutie van (minimaal) 1024x768 worden aangeraden.");

constexpr const char* kSaveFailedText = KW_TEXT("frmKwintel",
    "De instellingen konden niet bewaard worden in het bestand Parameters.prm.\r\n"
    "Het spel gaat gewoon verder; de gekozen instellingen gelden tot het spel gestopt wordt.");
constexpr const char* kSaveFailedTitle = KW_TEXT("frmKwintel", "EVEN OPLETTEN.");

constexpr const char* kDateFormat = "DD/MM/YYYY";

ResumeTimers RunningGameTimers(const MainWindowModel& m) {
    return ResumeTimers{m.tmrSpelen.enabled, m.tmrTijd.enabled, m.tmrTijdSpel.enabled};
}

// Adds the timers running now to those a pending resume restarts already.
void Remember(ResumeTimers& pending, const ResumeTimers& running) {
    pending.tmrSpelen = pending.tmrSpelen || running.tmrSpelen;
    pending.tmrTijd = pending.tmrTijd || running.tmrTijd;
    pending.tmrTijdSpel = pending.tmrTijdSpel || running.tmrTijdSpel;
}

// Restarts what was stopped, unless the game has been paused or the program stops meanwhile.
void Resume(Program& p, ResumeTimers& pending) {
    const ResumeTimers timers = pending;
    pending = ResumeTimers{};
    if (p.game.Paused != kFalse || p.game.GameMode == kModeStopping) return;
    MainWindowModel& m = p.frmKwintel;
    if (timers.tmrTijd) m.tmrTijd.enabled = true;
    if (timers.tmrSpelen) {
        m.tmrSpelen.interval = kPlayLoopInterval;
        m.tmrSpelen.enabled = true;
    }
    if (timers.tmrTijdSpel) m.tmrTijdSpel.enabled = true;
}

void StopAllMainTimers(MainWindowModel& m) {
    for (Timer* t : {&m.tmrSpelen, &m.tmrTijd, &m.tmrNieuwSpel, &m.tmrPauze, &m.tmrTijdSpel,
                     &m.tmrMidi, &m.tmrOrnament, &m.tmrFlits, &m.tmrStraf}) {
        StopTimer(*t);
    }
}

void GoodbyeLoad(Program& p) {
    GoodbyeModel& e = p.frmEinde;
    e.visible = true;
    const auto picture = p.ports.pictures.Load(p.paths.Sheets() / "clown.gif");
    e.imgKind = picture ? *picture : Surface{};
    e.Timer1.enabled = true;
}

}  // namespace

void IntroTimer(Program& p) {
    WindowChange change(p.frmKwintel);
    IntroModel& intro = p.frmIntro;
    if (intro.messageShown) return;
    intro.messageShown = true;  // before the box: the timer may fire again while it is open
    intro.Timer1.enabled = false;
    p.ports.dialogs.Message(p.texts.Text("frmKwintel", kRequirementsText), p.texts.Text("frmKwintel", kRequirementsTitle), MessageIcon::Information);
    intro.visible = false;
    p.frmKwintel.visible = true;
    FormLoad(p);
    OfferSavedGame(p);
}

void ReadDesktopLayouts(Program& p) {
    p.imported = ReadImportedLayouts(p.paths.desktopDataDirs);
    for (const ImportRefusal& refusal : p.imported.refusals) {
        std::clog << "kwintel: "
                  << FillIn(p.texts.Text("frmKwintel", "opstelling niet gelezen: %1"), {RefusalLine(p.texts, refusal)})
                  << '\n';
    }
}

void FormLoad(Program& p) {
    p.shell.boardChanged = true;
    MainWindowModel& m = p.frmKwintel;
    m.Line1.visible = false;
    m.Line2.visible = false;
    m.OrnamentStep = 0;
    ShowOrnaments(p);  // the boxes are never empty, not even until the first tick
    PrepareMainWindow(p);
    LoadWinnabilitySwitch(p);
    ApplyLanguage(p);
    InitBoard(p.board, PlayFieldSize{kFieldWidth, kFieldHeight});
    ReadDesktopLayouts(p);
    p.settings.DateFormat = kDateFormat;
    p.settings.SpareFlag = 0;
    SaveSettings(p);
    m.tmrNieuwSpel.enabled = true;
}

// Keeps the game for the next start, or counts it given up when it cannot be kept.
void KeepOrGiveUp(Program& p) {
    if (!KeepGameAtStop(p)) StatisticsGameGivenUp(p);
}

void Stoppen(Program& p) {
    KeepOrGiveUp(p);
    p.game.GameMode = kModeStopping;
    StopGameTimers(p);
    StopTimer(p.frmKwintel.tmrMidi);
    if (p.sound.MidiAvailable == kTrue) StopMusic(p);
    CancelResumes(p);
    SaveSettings(p);
    StopAllMainTimers(p.frmKwintel);
    p.frmKwintel.visible = false;
    p.frmGebruik.visible = false;
    GoodbyeLoad(p);
}

void SessionEnding(Program& p) {
    WindowChange change(p.frmKwintel);
    if (p.game.GameMode == kModeStopping) return;
    KeepOrGiveUp(p);
    p.game.GameMode = kModeStopping;
    StopGameTimers(p);
    CancelResumes(p);
    SaveSettings(p);
}

void MainWindowClosing(Program& p) {
    WindowChange change(p.frmKwintel);
    if (p.game.GameMode == kModeStopping) return;
    Stoppen(p);
}

void GoodbyeTimer(Program& p) {
    WindowChange change(p.frmKwintel);
    p.frmEinde.Timer1.enabled = false;
    p.frmEinde.visible = false;
    p.frmEinde.endProgram = true;
}

bool TimerHasWork(const Program& p, MainTimer timer) {
    const MainWindowModel& m = p.frmKwintel;
    switch (timer) {
        case MainTimer::tmrSpelen: return m.tmrSpelen.enabled && PlayLoopHasWork(p);
        case MainTimer::tmrTijd: return m.tmrTijd.enabled;
        case MainTimer::tmrNieuwSpel: return m.tmrNieuwSpel.enabled;
        case MainTimer::tmrOrnament: return m.tmrOrnament.enabled;
        case MainTimer::tmrMidi: return m.tmrMidi.enabled && MusicStatusHasWork(p);
        case MainTimer::tmrPauze: return m.tmrPauze.enabled;
        case MainTimer::tmrTijdSpel: return m.tmrTijdSpel.enabled;
        case MainTimer::tmrFlits: return m.tmrFlits.enabled;
        case MainTimer::tmrStraf: return m.tmrStraf.enabled;
    }
    return false;
}

void TimerTick(Program& p, MainTimer timer) {
    if (!TimerHasWork(p, timer)) return;  // such a tick would change nothing
    if (timer == MainTimer::tmrTijd) {
        ClockTick(p);  // no record of the window: the play loop's next tick shows the time
        return;
    }
    WindowChange change(p.frmKwintel);
    switch (timer) {
        case MainTimer::tmrSpelen: PlayLoopTick(p); break;
        case MainTimer::tmrTijd: break;
        case MainTimer::tmrNieuwSpel: StartPromptBlink(p); break;
        case MainTimer::tmrOrnament: OrnamentTick(p); break;
        case MainTimer::tmrMidi: MusicStatusTick(p); break;
        case MainTimer::tmrPauze: PauseBlink(p); break;
        case MainTimer::tmrTijdSpel: TimeBarTick(p); break;
        case MainTimer::tmrFlits: RefusalFlashTick(p); break;
        case MainTimer::tmrStraf: PenaltyTick(p); break;
    }
}

// The pictures of the three boxes at the current step. Step 0, before the first tick, shows
// the arrangement that the first tick rolls one box down.
void ShowOrnaments(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    for (int box = 0; box < 3; ++box) {
        const int picture = (box - (m.OrnamentStep - 1) + 3) % 3 + 1;
        m.imgOrnament[static_cast<std::size_t>(box)] =
            (p.paths.Sheets() / ("ornament" + std::to_string(picture) + ".gif")).string();
    }
}

// Every picture moves one box down per tick and the bottom one comes back at the top.
void OrnamentTick(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    m.OrnamentStep = static_cast<int16_t>(m.OrnamentStep >= 3 ? 1 : m.OrnamentStep + 1);
    ShowOrnaments(p);
}

void MenuClick(Program& p, MenuCommand command, int index) {
    WindowChange change(p.frmKwintel);
    p.shell.boardChanged = true;
    if (command != MenuCommand::Oplossing) StopSolution(p);  // any other command stops the line
    switch (command) {
        case MenuCommand::NieuwSpel:
            NormalStart(p);
            break;
        case MenuCommand::Achtergrond:
            ChooseBackground(p, index);
            break;
        case MenuCommand::Blokjes:
            if (index == 0)
                OpenTileOverview(p);
            else
                ChooseTileSet(p, index);
            break;
        case MenuCommand::Selectie:
            ChooseSelectionColour(p, index);
            break;
        case MenuCommand::Ongedaan:
            UndoCommand(p);
            break;
        case MenuCommand::Opnieuw:
            RedoCommand(p);
            break;
        case MenuCommand::Hint:
            HintCommand(p);
            break;
        case MenuCommand::TekstTonen:
            ToggleTileLabels(p);
            break;
        case MenuCommand::Scores:
            ShowScoreWindow(p);
            break;
        case MenuCommand::Help:
            OpenHelp(p);
            break;
        case MenuCommand::Gebruik:
            OpenAbout(p);
            break;
        case MenuCommand::Stoppen:
            Stoppen(p);
            break;
        case MenuCommand::Muziek2:
            ChooseMusic(p, index);
            break;
        case MenuCommand::Muziek3:
            ToggleBackgroundMusic(p);
            break;
        case MenuCommand::Muziek:
            ToggleSoundOption(p, index);
            break;
        case MenuCommand::Tijdslimiet:
            TimedStart(p, index);
            break;
        case MenuCommand::Memory:
            MemoryStart(p, index);
            break;
        case MenuCommand::Pauze:
            TogglePause(p);
            break;
        case MenuCommand::Opstelling:
            OpenLayoutChooser(p);
            break;
        case MenuCommand::OpstellingMaken:
            OpenLayoutEditor(p);
            break;
        case MenuCommand::Winbaarheid:
            ToggleWinnability(p);
            break;
        case MenuCommand::TerugWinbaar:
            BackToWinnable(p);
            break;
        case MenuCommand::ZelfdeSpel:
            SameGameAgain(p);
            break;
        case MenuCommand::Genummerd:
            NumberedStart(p);
            break;
        case MenuCommand::Statistieken:
            ShowStatisticsWindow(p);
            break;
        case MenuCommand::WinnendeTip:
            ToggleWinningHint(p);
            break;
        case MenuCommand::Oplossing:
            SolutionCommand(p);
            break;
        case MenuCommand::Schudden:
            ShuffleCommand(p);
            break;
        case MenuCommand::Taal:
            ChooseLanguage(p, index);
            break;
        case MenuCommand::None:
            break;
    }
}

void OpenHelp(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    if (!m.cmdVerder.visible) p.shell.afterHelp = ResumeTimers{};
    Remember(p.shell.afterHelp, RunningGameTimers(m));
    StopGameTimers(p);
    m.cmdVerder.enabled = true;
    m.cmdVerder.visible = true;
    p.ports.help.Show(HelpDocument(p));  // a failure leaves "Ga verder" shown
}

void cmdVerderClick(Program& p) {
    WindowChange change(p.frmKwintel);
    MainWindowModel& m = p.frmKwintel;
    m.cmdVerder.enabled = false;
    m.cmdVerder.visible = false;
    Resume(p, p.shell.afterHelp);
}

void OpenAbout(Program& p) {
    p.shell.afterAbout = RunningGameTimers(p.frmKwintel);
    StopGameTimers(p);
    p.frmGebruik.visible = true;
    p.frmKwintel.visible = false;
}

void AboutClose(Program& p) {
    WindowChange change(p.frmKwintel);
    p.frmKwintel.visible = true;
    Resume(p, p.shell.afterAbout);
    p.frmGebruik.visible = false;
}

void SaveSettings(Program& p) {
    bool written = false;
    try {
        written = WriteSettingsFile(p.settings, p.paths.SettingsFile());
    } catch (const std::exception&) {
        written = false;  // e.g. a directory where the file belongs: the stream reports by throwing
    }
    if (!written) ReportSettingsNotSaved(p);
}

void ReportSettingsNotSaved(Program& p) {
    if (p.shell.settingsSaveFailureReported) return;
    p.shell.settingsSaveFailureReported = true;
    p.ports.dialogs.Message(p.texts.Text("frmKwintel", kSaveFailedText), p.texts.Text("frmKwintel", kSaveFailedTitle), MessageIcon::Warning);
}

}  // namespace kw
