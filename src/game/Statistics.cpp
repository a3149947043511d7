#include "game/Statistics.h"

#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "platform/Text1252.h"
#include "store/Ranking.h"

namespace kw {

namespace {

constexpr const char* kWissenTitle = KW_TEXT("frmStatistieken", "STATISTIEKEN WISSEN");

std::string PathText(const std::filesystem::path& path) { return Cp1252FromUtf8(path.string()); }

void ReportRead(Program& p, const StatisticsFileResult& result) {
    if (result.read == StatisticsRead::Broken && result.setAside) {
        p.ports.dialogs.Message(
            FillIn(p.texts.Text("frmStatistieken", "Het bestand met de statistieken was beschadigd en is opzij "
                                                   "gezet als \"%1\".\r\nDe statistieken beginnen opnieuw."),
                   {PathText(result.setAside->filename())}),
            p.texts.Text("frmStatistieken", kStatisticsWarningTitle), MessageIcon::Warning);
    }
}

// Writes one change; a failure is told once per run, as for the settings.
void Change(Program& p, const std::function<void(Statistics&)>& change) {
    const StatisticsFileResult result = ChangeStatisticsFile(StatisticsFile(p), change);
    ReportRead(p, result);
    if (result.written || p.shell.statisticsFailureReported) return;
    p.shell.statisticsFailureReported = true;
    p.ports.dialogs.Message(
        FillIn(p.texts.Text("frmStatistieken",
                            "De statistieken konden niet bewaard worden in \"%1\".\r\nHet spel gaat gewoon verder."),
               {PathText(StatisticsFile(p))}),
        p.texts.Text("frmStatistieken", kStatisticsWarningTitle), MessageIcon::Warning);
}

bool KnownLost(const Program& p) {
    return p.winnability.inPlay && p.winnability.verdict == Verdict::Unwinnable;
}

}  // namespace

std::filesystem::path StatisticsFile(const Program& p) { return p.paths.Data() / kStatisticsFileName; }

void StatisticsGameStarted(Program& p) {
    const auto table = ScoreSectionOf(p.game.GameMode, p.game.MemoryDifficulty, p.settings.LayoutName);
    const std::string previous = p.game.StatisticsTable;
    // Called before the new board is handed to the solver: the verdict is still the old game's.
    const bool lost = KnownLost(p);
    p.game.StatisticsTable = table ? *table : std::string();
    Change(p, [&](Statistics& s) {
        if (!previous.empty()) CountNotCleared(s, previous, lost);
        if (table) CountStarted(s, *table);
    });
}

void StatisticsGameCleared(Program& p) {
    const std::string table = p.game.StatisticsTable;
    if (table.empty()) return;
    p.game.StatisticsTable.clear();
    const bool byComputer = p.game.ComputerPlayed;
    const int64_t seconds = p.game.ElapsedSeconds, hints = p.play.HintsUsed;
    Change(p, [&](Statistics& s) {
        if (byComputer)
            CountNotCleared(s, table, false);
        else
            CountCleared(s, table, seconds, hints);
    });
}

void StatisticsGameGivenUp(Program& p) {
    const std::string table = p.game.StatisticsTable;
    p.game.StatisticsTable.clear();
    CountGivenUp(p, table, KnownLost(p));
}

void CountGivenUp(Program& p, const std::string& table, bool knownLost) {
    if (table.empty()) return;
    Change(p, [&](Statistics& s) { CountNotCleared(s, table, knownLost); });
}

void ShowStatisticsWindow(Program& p) { p.ports.dialogs.ShowModal(ModalWindow::frmStatistieken); }

StatisticsWindowModel StatisticsWindowLoad(Program& p) {
    StatisticsFileResult result = ReadStatisticsFile(StatisticsFile(p));
    ReportRead(p, result);
    const auto table = ScoreSectionOf(p.game.GameMode, p.game.MemoryDifficulty, p.settings.LayoutName);
    return MakeStatisticsWindow(std::move(result.figures), table ? *table : p.settings.LayoutName);
}

void StatisticsWissenClick(Program& p, StatisticsWindowModel& m) {
    if (m.chosen < 0 || m.chosen >= static_cast<int>(m.tables.size())) return;
    const std::string table = m.tables[static_cast<std::size_t>(m.chosen)];
    const MessageAnswer answer = p.ports.dialogs.Message(
        FillIn(p.texts.Text("frmStatistieken", "De statistieken van \"%1\" wissen?"), {table}),
        p.texts.Text("frmStatistieken", kWissenTitle), MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return;
    // The game in play was counted before the figures went: it is not counted again.
    if (p.game.StatisticsTable == table) p.game.StatisticsTable.clear();
    Statistics after;
    Change(p, [&](Statistics& s) {
        std::erase_if(s.tables, [&](const TableStatistics& t) { return t.table == table; });
        after = s;
    });
    const int chosen = m.chosen;
    m = MakeStatisticsWindow(std::move(after), "");
    ChooseStatisticsTable(m, std::min(chosen, static_cast<int>(m.tables.size()) - 1));
}

void StatisticsSluitenClick(StatisticsWindowModel& m) { m.closed = true; }

}  // namespace kw
