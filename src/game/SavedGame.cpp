#include "game/SavedGame.h"

#include <array>
#include <charconv>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "board/Layout.h"
#include "board/LayoutSearch.h"
#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "game/Statistics.h"
#include "platform/Text1252.h"
#include "platform/TextLookup.h"
#include "render/ClickTargets.h"
#include "store/BrokenFile.h"
#include "store/DataFile.h"

namespace kw {

namespace {

constexpr std::string_view kHeader = "Kwintel spel 1";
constexpr std::string_view kEnd = "einde";
constexpr std::size_t kFileLimit = 1u << 20;
constexpr const char* kBrokenTitle = KW_TEXT("frmKwintel", "HET VORIGE SPEL");
constexpr const char* kBrokenText =
    KW_TEXT("frmKwintel", "Het bewaarde spel is beschadigd en kan niet voortgezet worden.");
constexpr std::array<int16_t, 4> kChancesOfEntry{10, 20, 30, 50};

// ---- writing -------------------------------------------------------------------------------

class Writer {
public:
    Writer& Key(std::string_view key) {
        text_ += key;
        return *this;
    }
    Writer& Rest(std::string_view value) {
        text_ += ' ';
        for (const char c : value)
            if (c != '\r' && c != '\n') text_ += c;
        return *this;
    }
    template <typename Number>
    Writer& Num(Number n) {
        text_ += ' ';
        text_ += std::to_string(n);
        return *this;
    }
    Writer& Word(const std::string& w) {
        text_ += ' ';
        text_ += w.empty() ? "-" : w;
        return *this;
    }
    void End() { text_ += "\r\n"; }
    std::string text() const { return text_; }

private:
    std::string text_;
};

char CellChar(int16_t v) { return v < 0 ? '-' : static_cast<char>('0' + v); }

bool CellsFit(const Grid& g) {
    for (const int16_t v : g.cells)
        if (v < -1 || v > 9) return false;
    return true;
}

void WriteGrid(Writer& w, const char* key, const Grid& g) {
    for (int layer = 0; layer < kGridLayers; ++layer) {
        std::string line;
        for (int i = 0; i < kLayerCells; ++i) line += CellChar(g.cells[static_cast<std::size_t>(layer * kLayerCells + i)]);
        w.Key(key).Num(layer).Rest(line).End();
    }
}

void WriteRecord(Writer& w, const char* key, const UndoRecord& r) {
    w.Key(key).Num(r.x1).Num(r.y1).Num(r.layer1).Num(r.x2).Num(r.y2).Num(r.layer2);
    w.Num(r.target1).Word(r.code1).Num(r.target2).Word(r.code2).End();
}

char VerdictChar(Verdict v) { return v == Verdict::Winnable ? 'W' : v == Verdict::Unwinnable ? 'N' : '?'; }

// ---- reading -------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next line, which must begin with the key and a space; the words after it follow.
    bool Line(std::string_view key) {
        const std::size_t end = text_.find("\r\n");
        if (!ok_ || end == std::string_view::npos) return Fail();
        line_ = text_.substr(0, end);
        text_.remove_prefix(end + 2);
        if (line_ == key) {
            line_ = {};
            return true;
        }
        if (line_.substr(0, key.size()) != key || line_.size() <= key.size() || line_[key.size()] != ' ')
            return Fail();
        line_.remove_prefix(key.size() + 1);
        return true;
    }
    std::string Rest() {
        std::string rest(line_);
        line_ = {};
        return rest;
    }
    std::string Word() {
        const std::size_t space = line_.find(' ');
        const std::string_view w = line_.substr(0, space);
        line_ = space == std::string_view::npos ? std::string_view{} : line_.substr(space + 1);
        if (w.empty()) Fail();
        return w == "-" ? std::string() : std::string(w);
    }
    int64_t Num(int64_t low, int64_t high) {
        const std::string w = Word();
        int64_t v = 0;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (w.empty() || error != std::errc{} || end != w.data() + w.size() || v < low || v > high) Fail();
        return v;
    }
    bool LineDone() {
        if (!line_.empty()) Fail();
        return ok_;
    }
    bool AtEnd() const { return ok_ && text_.empty(); }
    bool ok() const { return ok_; }
    bool Fail() {
        ok_ = false;
        return false;
    }
    bool Peek(std::string_view key) const {
        return text_.substr(0, key.size()) == key &&
               (text_.size() == key.size() || text_[key.size()] == ' ' || text_[key.size()] == '\r');
    }

private:
    std::string_view text_;
    std::string_view line_;
    bool ok_ = true;
};

bool ReadGrid(Reader& r, const char* key, Grid& g) {
    for (int layer = 0; layer < kGridLayers; ++layer) {
        if (!r.Line(key) || r.Num(layer, layer) != layer) return r.Fail();
        const std::string cells = r.Word();
        if (!r.LineDone() || cells.size() != static_cast<std::size_t>(kLayerCells)) return r.Fail();
        for (int i = 0; i < kLayerCells; ++i) {
            const char c = cells[static_cast<std::size_t>(i)];
            if (c != '-' && (c < '0' || c > '9')) return r.Fail();
            g.cells[static_cast<std::size_t>(layer * kLayerCells + i)] = static_cast<int16_t>(c == '-' ? -1 : c - '0');
        }
    }
    return true;
}

bool IsCode(const std::string& code) { return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z'; }

// The codes of the deal's tiles, in grid order.
bool ReadCodes(Reader& r, const char* key, const Grid& cells, CodeGrid& codes) {
    r.Line(key);
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x)
                if (cells.at(x, y, layer) == 1) {
                    codes.at(x, y, layer) = r.Word();
                    if (!IsCode(codes.at(x, y, layer))) r.Fail();
                }
    return r.LineDone();
}

void WriteCodes(Writer& w, const char* key, const Grid& cells, const CodeGrid& codes) {
    w.Key(key);
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x)
                if (cells.at(x, y, layer) == 1) w.Word(codes.at(x, y, layer));
    w.End();
}

UndoRecord ReadRecord(Reader& r, int targets) {
    UndoRecord u;
    u.x1 = static_cast<int16_t>(r.Num(-1, kGridColumns - 1));
    u.y1 = static_cast<int16_t>(r.Num(0, kGridRows - 1));
    u.layer1 = static_cast<int16_t>(r.Num(0, kTopLayer));
    u.x2 = static_cast<int16_t>(r.Num(0, kGridColumns - 1));
    u.y2 = static_cast<int16_t>(r.Num(0, kGridRows - 1));
    u.layer2 = static_cast<int16_t>(r.Num(0, kTopLayer));
    u.target1 = static_cast<int16_t>(r.Num(1, targets));
    u.code1 = r.Word();
    u.target2 = static_cast<int16_t>(r.Num(1, targets));
    u.code2 = r.Word();
    if (!IsCode(u.code1) || !IsCode(u.code2)) r.Fail();
    r.LineDone();
    return u;
}

// Everything a saved game holds, read before anything of the program changes.
struct Saved {
    std::string layoutFile, layoutName, statisticsTable;
    int32_t dealNumber = 0, seconds = 0, timeLimitCode = 0;
    int16_t hints = 0, chances = 0, chancesLeft = 0, timeBar = 0, tilesLeft = 0, startTilesLeft = 0;
    bool paused = false, noMovesShown = false, computerPlayed = false;
    Grid startCells, cells;
    CodeGrid startCodes, codes;  // as dealt; as now (a shuffle deals the tiles left anew)
    Selection selection;
    HintPair hint;
    std::vector<UndoRecord> undo{UndoRecord{}}, redo;
    std::vector<KnownPosition> line;
};

// A record holds whole grids: it lives on the heap, since a frame that held one would keep that
// much of the main thread's stack resident for the rest of the run.
std::unique_ptr<Saved> NewSaved() { return std::make_unique<Saved>(); }

int CountTiles(const Grid& g) {
    int n = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer)
        for (int i = 0; i < kLayerCells; ++i)
            if (g.cells[static_cast<std::size_t>(layer * kLayerCells + i)] == 1) ++n;
    return n;
}

// The board may differ from its deal only where tiles came off.
bool FitsItsDeal(const Saved& s) {
    for (std::size_t i = 0; i < s.cells.cells.size(); ++i) {
        const int16_t now = s.cells.cells[i], then = s.startCells.cells[i];
        if (now != then && !(then == 1 && now == 0)) return false;
    }
    return CountTiles(s.cells) == s.tilesLeft && CountTiles(s.startCells) == s.startTilesLeft;
}

bool TileAt(const Grid& g, int x, int y, int layer) {
    return layer >= 1 && layer <= kTopLayer && g.at(x, y, layer) == 1;
}

bool RecordsFit(const Saved& s) {
    for (std::size_t i = 1; i < s.undo.size(); ++i) {
        const UndoRecord& u = s.undo[i];
        if (u.x1 == -1) continue;
        if (!TileAt(s.startCells, u.x1, u.y1, u.layer1) || !TileAt(s.startCells, u.x2, u.y2, u.layer2)) return false;
    }
    for (const UndoRecord& u : s.redo)
        if (u.x1 < 0 || !TileAt(s.startCells, u.x1, u.y1, u.layer1) || !TileAt(s.startCells, u.x2, u.y2, u.layer2))
            return false;
    return true;
}

// Fills `s` (a fresh record) from the text; false when the text is not a whole saved game.
bool Parse(const std::string& text, Saved& s) {
    Reader r(text);
    if (!r.Line(kHeader) || !r.LineDone()) return false;
    r.Line("bestand");
    s.layoutFile = r.Rest();
    r.Line("naam");
    s.layoutName = r.Rest();
    r.Line("tabel");
    s.statisticsTable = r.Rest();
    r.Line("spel");
    s.dealNumber = static_cast<int32_t>(r.Num(1, 2147483647));
    r.LineDone();
    r.Line("klok");
    s.seconds = static_cast<int32_t>(r.Num(0, 2147483647));
    s.hints = static_cast<int16_t>(r.Num(0, 32767));
    r.LineDone();
    r.Line("limiet");
    s.timeLimitCode = static_cast<int32_t>(r.Num(0, kNoTimeLimit));
    s.chances = static_cast<int16_t>(r.Num(0, 50));
    s.chancesLeft = static_cast<int16_t>(r.Num(0, 50));
    s.timeBar = static_cast<int16_t>(r.Num(0, 102));
    r.LineDone();
    r.Line("stand");
    s.paused = r.Num(0, 1) == 1;
    s.noMovesShown = r.Num(0, 1) == 1;
    s.computerPlayed = r.Num(0, 1) == 1;
    s.tilesLeft = static_cast<int16_t>(r.Num(0, kLayerCells * kTopLayer));
    s.startTilesLeft = static_cast<int16_t>(r.Num(2, kLayerCells * kTopLayer));
    r.LineDone();
    if (!r.ok() || (s.timeLimitCode != 0 && s.timeLimitCode != kNoTimeLimit)) return false;
    if (s.timeLimitCode == 0 && (s.chancesLeft < 1 || s.chancesLeft > s.chances)) return false;
    if (!ReadGrid(r, "deal", s.startCells) || !ReadGrid(r, "bord", s.cells)) return false;
    if (!FitsItsDeal(s) || s.tilesLeft == 0) return false;
    if (!ReadCodes(r, "dealcodes", s.startCells, s.startCodes) || !ReadCodes(r, "codes", s.startCells, s.codes))
        return false;
    std::vector<ClickTarget> targets{ClickTarget{}};
    CreateClickTargets(s.startCells, targets);
    const int count = static_cast<int>(targets.size()) - 1;
    r.Line("selectie");
    Selection& sel = s.selection;
    sel.active = r.Num(0, 1) == 1 ? kTrue : kFalse;
    sel.x = static_cast<int16_t>(r.Num(0, kGridColumns - 1));
    sel.y = static_cast<int16_t>(r.Num(0, kGridRows - 1));
    sel.layer = static_cast<int16_t>(r.Num(0, kTopLayer));
    sel.suit = r.Word();
    sel.rank = static_cast<int16_t>(r.Num(0, 9));
    sel.target = static_cast<int16_t>(r.Num(0, count));
    r.LineDone();
    if (sel.active && !TileAt(s.cells, sel.x, sel.y, sel.layer)) return false;
    r.Line("hint");
    HintPair& h = s.hint;
    h.shown = r.Num(0, 1) == 1 ? kTrue : kFalse;
    h.x1 = static_cast<int16_t>(r.Num(0, kGridColumns - 1));
    h.y1 = static_cast<int16_t>(r.Num(0, kGridRows - 1));
    h.layer1 = static_cast<int16_t>(r.Num(0, kTopLayer));
    h.x2 = static_cast<int16_t>(r.Num(0, kGridColumns - 1));
    h.y2 = static_cast<int16_t>(r.Num(0, kGridRows - 1));
    h.layer2 = static_cast<int16_t>(r.Num(0, kTopLayer));
    r.LineDone();
    while (r.ok() && r.Peek("zet")) {
        r.Line("zet");
        s.undo.push_back(ReadRecord(r, count));
    }
    while (r.ok() && r.Peek("terug")) {
        r.Line("terug");
        s.redo.push_back(ReadRecord(r, count));
    }
    r.Line("winbaar");
    const std::string verdicts = r.Word();
    r.LineDone();
    for (const char c : verdicts) {
        if (c != 'W' && c != 'N' && c != '?') return false;
        // A winnable position comes back without its line: the solver finds one again.
        KnownPosition known;
        known.verdict = c == 'W' ? Verdict::Winnable : c == 'N' ? Verdict::Unwinnable : Verdict::Unknown;
        s.line.push_back(known);
    }
    r.Line(kEnd);
    if (!r.LineDone() || !r.AtEnd() || !RecordsFit(s)) return false;
    return true;
}

// ---- putting it back -------------------------------------------------------------------------

bool LayoutStillFits(Program& p, const Saved& s, std::string& why) {
    Board loaded = p.board;
    PlayerText error;
    const auto dir = LayoutDirOf(p.paths.LayoutDirs(), s.layoutFile);
    if (!LoadLayout(loaded, dir, s.layoutFile, error)) {
        why = FillIn(p.texts.Text("frmKwintel", "Het opstellingsbestand \"%1\" van het vorige spel is er niet meer."),
                     {s.layoutFile});
        return false;
    }
    // The tiles decide: a layout whose name alone changed still deals the same board.
    if (loaded.CellGrid.cells != s.startCells.cells) {
        why = FillIn(p.texts.Text("frmKwintel", "Het opstellingsbestand \"%1\" is veranderd sinds het vorige spel."),
                     {s.layoutFile});
        return false;
    }
    return true;
}

void ShowTimedState(Program& p, const Saved& s) {
    MainWindowModel& m = p.frmKwintel;
    const bool timed = s.timeLimitCode == 0;
    for (std::size_t i = 0; i < m.mnuTijdslimiet.size(); ++i)
        if (timed) m.mnuTijdslimiet[i].checked = kChancesOfEntry[i] == s.chances;
    ShowTimeBarDisplay(p, timed);
    if (!timed) return;
    DrawTimeBar(p, 0);
    DrawTimeBar(p, s.timeBar);
    m.lblKansen.caption = std::to_string(s.chancesLeft);
}

void PutBack(Program& p, Saved&& s) {
    CancelResumes(p);
    EnableGameControls(p);
    EndPause(p);
    StopGameTimers(p);
    p.settings.LayoutFile = s.layoutFile;
    p.settings.LayoutName = s.layoutName;
    GameState& g = p.game;
    g.GameMode = kModeNormal;
    g.GameChances = s.chances;
    g.TimeLimitCode = s.timeLimitCode;
    g.DealNumber = s.dealNumber;
    g.StatisticsTable = s.statisticsTable;
    ShowDealNumber(p);
    // The per-game reset first, then what the game had reached.
    p.board.CellGrid = s.startCells;
    p.board.TileGrid = s.codes;
    p.board.TilesLeft = s.startTilesLeft;
    ResetNewGame(p);
    p.board.CellGrid = s.cells;
    p.board.TilesLeft = s.tilesLeft;
    g.ElapsedSeconds = s.seconds;
    g.ChancesLeft = s.chancesLeft;
    g.TimeBarPercent = s.timeBar;
    g.NoMovesShown = s.noMovesShown ? kTrue : kFalse;
    g.ComputerPlayed = s.computerPlayed;
    p.play.HintsUsed = s.hints;
    p.play.Selection = s.selection;
    p.play.HintPair = s.hint;
    p.play.UndoStack = s.undo;
    p.play.RedoList = s.redo;

    WinnabilityState& w = p.winnability;
    w.inPlay = true;
    w.startCells = s.startCells;
    w.startCodes = s.startCodes;
    w.startTilesLeft = s.startTilesLeft;
    w.line = s.line;

    ShowTimedState(p, s);
    RunGame(p, kModeNormal, &s.startCells);  // the targets of the deal, the timers, the board shown
    // The targets of the tiles gone are hidden, as their removal hid them.
    for (std::size_t i = 1; i < p.play.imgBlokje.size(); ++i) {
        ClickTarget& t = p.play.imgBlokje[i];
        int16_t x = 0, y = 0, layer = 0;
        if (ParseTag(t.tag, x, y, layer) && p.board.CellGrid.at(x, y, layer) != 1) t.visible = false;
    }
    if (s.timeLimitCode == 0) p.frmKwintel.tmrTijdSpel.enabled = true;
    p.shell.boardChanged = true;
    BoardChanged(p, false);
    if (s.paused) PauseWithoutCost(p);
}

void SetAside(Program& p, const std::string& why) {
    const auto aside = SetAsideBroken(SavedGameFile(p));
    std::string text = why + "\r\n";
    if (aside) {
        text += FillIn(p.texts.Text("frmKwintel", "Het bestand is opzij gezet als \"%1\"."),
                       {Cp1252FromUtf8(aside->filename().string())});
    } else {
        text += p.texts.Text("frmKwintel", "Het bestand kon niet opzij gezet worden en blijft staan.");
    }
    p.ports.dialogs.Message(text, p.texts.Text("frmKwintel", kBrokenTitle), MessageIcon::Warning);
}

std::size_t PairsOff(const std::vector<UndoRecord>& undo) {
    std::size_t n = 0;
    for (std::size_t i = 1; i < undo.size(); ++i)
        if (undo[i].x1 != -1) ++n;
    return n;
}

// The saved game is not taken up: for the statistics it was given up then.
void GiveUpSaved(Program& p, const Saved& s) {
    const std::size_t pairs = PairsOff(s.undo);
    CountGivenUp(p, s.statisticsTable, pairs < s.line.size() && s.line[pairs].verdict == Verdict::Unwinnable);
}

}  // namespace

std::filesystem::path SavedGameFile(const Program& p) { return p.paths.Data() / kSavedGameFileName; }

bool GameWorthKeeping(const Program& p) {
    const MainWindowModel& m = p.frmKwintel;
    const bool running = m.tmrSpelen.enabled || p.shell.afterHelp.tmrSpelen || p.shell.afterAbout.tmrSpelen ||
                         p.game.Paused != kFalse;
    return running && p.game.GameMode == kModeNormal && p.winnability.inPlay && p.board.TilesLeft > 0 &&
           (p.game.TimeLimitCode != 0 || p.game.ChancesLeft > 0);
}

std::optional<std::string> SavedGameText(const Program& p) {
    if (!GameWorthKeeping(p)) return std::nullopt;
    const WinnabilityState& w = p.winnability;
    if (!CellsFit(p.board.CellGrid) || !CellsFit(w.startCells)) return std::nullopt;
    const GameState& g = p.game;
    Writer out;
    out.Key(kHeader).End();
    out.Key("bestand").Rest(p.settings.LayoutFile).End();
    out.Key("naam").Rest(p.settings.LayoutName).End();
    out.Key("tabel").Rest(g.StatisticsTable).End();
    out.Key("spel").Num(g.DealNumber).End();
    out.Key("klok").Num(g.ElapsedSeconds).Num(p.play.HintsUsed).End();
    out.Key("limiet").Num(g.TimeLimitCode).Num(g.GameChances).Num(g.ChancesLeft).Num(g.TimeBarPercent).End();
    out.Key("stand").Num(g.Paused != kFalse ? 1 : 0).Num(g.NoMovesShown != kFalse ? 1 : 0).Num(g.ComputerPlayed ? 1 : 0);
    out.Num(p.board.TilesLeft).Num(w.startTilesLeft).End();
    WriteGrid(out, "deal", w.startCells);
    WriteGrid(out, "bord", p.board.CellGrid);
    WriteCodes(out, "dealcodes", w.startCells, w.startCodes);
    WriteCodes(out, "codes", w.startCells, p.board.TileGrid);
    const Selection& sel = p.play.Selection;
    out.Key("selectie").Num(sel.active != kFalse ? 1 : 0).Num(sel.x).Num(sel.y).Num(sel.layer).Word(sel.suit);
    out.Num(sel.rank).Num(sel.target).End();
    const HintPair& h = p.play.HintPair;
    out.Key("hint").Num(h.shown != kFalse ? 1 : 0).Num(h.x1).Num(h.y1).Num(h.layer1).Num(h.x2).Num(h.y2);
    out.Num(h.layer2).End();
    for (std::size_t i = 1; i < p.play.UndoStack.size(); ++i) WriteRecord(out, "zet", p.play.UndoStack[i]);
    for (const UndoRecord& r : p.play.RedoList) WriteRecord(out, "terug", r);
    // The answers up to the position on the board: what lies beyond it belongs to the redo list.
    std::string verdicts;
    for (std::size_t i = 0; i < w.line.size() && i <= PairsOff(p.play.UndoStack); ++i) verdicts += VerdictChar(w.line[i].verdict);
    out.Key("winbaar").Word(verdicts).End();
    out.Key(kEnd).End();
    return out.text();
}

bool RestoreSavedGame(Program& p, const std::string& text, std::string& why) {
    auto saved = NewSaved();
    if (!Parse(text, *saved)) {
        why = p.texts.Text("frmKwintel", kBrokenText);
        return false;
    }
    if (!LayoutStillFits(p, *saved, why)) return false;
    PutBack(p, std::move(*saved));
    return true;
}

bool KeepGameAtStop(Program& p) {
    const std::filesystem::path file = SavedGameFile(p);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const DataLock lock(DirectoryOf(file));
    if (!lock.held() || IsReadOnlyFile(file)) return false;
    const auto text = SavedGameText(p);
    if (!text) {
        std::filesystem::remove(file, error);
        return false;
    }
    return ReplaceFileBytes(file, *text);
}

void OfferSavedGame(Program& p) {
    const std::filesystem::path file = SavedGameFile(p);
    RemoveStaleTemporaries(file);  // left by a copy killed while it saved
    std::string bytes;
    const FileRead read = ReadWholeFile(file, kFileLimit, bytes);
    if (read == FileRead::Missing) return;
    std::string why = p.texts.Text("frmKwintel", kBrokenText);
    auto saved = NewSaved();
    if (read != FileRead::Read || !Parse(bytes, *saved) || !LayoutStillFits(p, *saved, why)) {
        SetAside(p, why);
        return;
    }
    if (p.ports.dialogs.Message(p.texts.Text("frmKwintel", kResumeQuestion), kResumeTitle, MessageIcon::Question,
                                MessageButtons::YesNo) ==
        MessageAnswer::Yes) {
        PutBack(p, std::move(*saved));
        return;
    }
    GiveUpSaved(p, *saved);
    std::error_code error;
    const DataLock lock(DirectoryOf(file));
    std::filesystem::remove(file, error);
}

}  // namespace kw
