#include "game/LayoutDesign.h"

#include <chrono>
#include <fstream>
#include <random>
#include <system_error>

#include "board/Deal.h"
#include "board/ImportedLayouts.h"
#include "board/Layout.h"
#include "board/LayoutSearch.h"
#include "board/Rules.h"
#include "game/MainWindowEvents.h"
#include "solver/Solver.h"
#include "store/DataFile.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// Each check's deals are the same: seed n is deal n.
class SeededDraws final : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

class SilentDialogs final : public Dialogs {
public:
    MessageAnswer Message(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        return MessageAnswer::Ok;
    }
    void ShowModal(ModalWindow) override {}
};

int FreeTiles(const Grid& cells) {
    int free = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = kFirstAnchorRow; y <= kLastAnchorRow; ++y) {
            for (int x = kFirstAnchorColumn; x <= kLastAnchorColumn; ++x) {
                if (cells.at(x, y, layer) == 1 && IsTileFree(x, y, layer, cells)) ++free;
            }
        }
    }
    return free;
}

int TilesOf(const Grid& cells) {
    int tiles = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int i = 0; i < kLayerCells; ++i) tiles += cells.cells[static_cast<std::size_t>(layer * kLayerCells + i)] == 1;
    }
    return tiles;
}

// A layout file of the game's own: in the installed tree, or (a build directory, where
// both lie together) one that does not carry the editor's first line.
bool IsShippedFile(const Program& p, const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    if (p.paths.SeparateUserFiles() && file.parent_path() == p.paths.Layouts()) return true;
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    return first != kOwnLayoutLine;
}

void Say(LayoutEditorModel& m, const std::string& text) {
    m.lblMelding.caption = text;
    m.lblMelding.visible = true;
}

}  // namespace

std::string CheckLayout(const Grid& cells) {
    const int tiles = TilesOf(cells);
    if (tiles == 0) return "Er staan nog geen blokjes in de opstelling.";
    if (tiles % 2 != 0) return "Het aantal blokjes (" + std::to_string(tiles) + ") is oneven.";
    if (tiles > 144) return "Er staan " + std::to_string(tiles) + " blokjes in de opstelling, meer dan 144.";
    if (FreeTiles(cells) < 2) return "Er zijn geen twee vrije blokjes om mee te beginnen.";
    Board board;
    InitBoard(board, {kEditorFieldWidth, kEditorFieldHeight});
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int i = 0; i < kLayerCells; ++i) {
            const auto index = static_cast<std::size_t>(layer * kLayerCells + i);
            board.CellGrid.cells[index] = cells.cells[index] == 1 ? 1 : 0;
        }
    }
    board.TilesLeft = static_cast<int16_t>(tiles);
    for (unsigned seed = 1; seed <= kCheckedDeals; ++seed) {
        SeededDraws random(seed);
        SilentDialogs dialogs;
        if (!DealTiles(board, random, dialogs)) {
            return "De blokjes konden niet altijd gedeeld worden (deling " + std::to_string(seed) + " van " +
                   std::to_string(kCheckedDeals) + " mislukte).";
        }
        const SolveResult result = Solve(board.CellGrid, board.TileGrid, SolverBudget{4'000'000, std::chrono::milliseconds(500)});
        if (result.verdict != Verdict::Winnable) {
            return "Deling " + std::to_string(seed) + " van " + std::to_string(kCheckedDeals) +
                   " kon niet als oplosbaar bewezen worden.";
        }
    }
    return {};
}

std::string LayoutFileNameOf(const std::string& name) {
    std::string file;
    for (const char c : name) {
        const bool unfit = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                           c == '>' || c == '|' || static_cast<unsigned char>(c) < 0x20;
        file += unfit ? '_' : c;
    }
    while (!file.empty() && (file.back() == ' ' || file.back() == '.')) file.pop_back();
    while (!file.empty() && (file.front() == ' ' || file.front() == '.')) file.erase(0, 1);
    return file.empty() ? std::string() : file + ".lay";
}

void OpenLayoutEditor(Program& p) {
    EndPause(p);
    StopGameTimers(p);
    CancelResumes(p);
    p.ports.dialogs.ShowModal(ModalWindow::frmOpstellingMaken);
}

void LoadLayoutEditor(Program& p, LayoutEditorModel& m) {
    Translate(m, p.texts);
    m.art = p.sprites.art;
    m.background = p.sprites.picWissen;
    m.closed = false;
    StartEditing(m, "");
}

void EditorNewClick(LayoutEditorModel& m) { StartEditing(m, ""); }

void EditorCopyClick(Program& p, LayoutEditorModel& m) {
    const std::string& file = p.settings.LayoutFile;
    if (IsImportKey(file)) {
        if (const ImportedLayout* layout = FindImportedLayout(p.imported, file)) StartEditing(m, layout->grid);
    } else if (IsBareFileName(file)) {
        PlayerText error;
        const auto layout = ReadLayoutFile(LayoutDirOf(p.paths.LayoutDirs(), file) / file, error);
        if (!layout) {
            Say(m, Shown(p.texts, error));
            return;
        }
        StartEditing(m, layout->grid);
    }
    if (m.txtNaam.empty()) m.txtNaam = p.settings.LayoutName + " (kopie)";
}

bool EditorSaveClick(Program& p, LayoutEditorModel& m) {
    std::string name = m.txtNaam;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const std::string fileName = LayoutFileNameOf(name);
    if (fileName.empty() || name.size() > 100) {
        Say(m, p.texts.Text("frmOpstellingMaken", "Geef de opstelling eerst een naam (hoogstens 100 tekens)."));
        return false;
    }
    const std::string fault = CheckLayout(m.cells);
    if (!fault.empty()) {
        Say(m, FillIn(p.texts.Text("frmOpstellingMaken", "Niet bewaard: %1"), {fault}));
        return false;
    }
    const fs::path dir = p.paths.user / "Data2";
    const fs::path file = dir / fileName;
    if (IsShippedFile(p, file) || IsShippedFile(p, p.paths.Layouts() / fileName)) {
        Say(m, FillIn(p.texts.Text("frmOpstellingMaken", "Niet bewaard: \"%1\" is een opstelling van het spel zelf; kies een andere naam."), {name}));
        return false;
    }
    std::error_code ec;
    if (fs::exists(file, ec)) {
        const MessageAnswer answer =
            p.ports.dialogs.Message(FillIn(p.texts.Text("frmOpstellingMaken", "Er bestaat al een eigen opstelling "
                                                                              "\"%1\". Wil je die vervangen ?"),
                                           {name}),
                                    p.texts.Text("frmOpstellingMaken", kEditorTitle), MessageIcon::Question,
                                    MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            Say(m, p.texts.Text("frmOpstellingMaken", "Niet bewaard."));
            return false;
        }
    }
    fs::create_directories(dir, ec);
    const std::string bytes = std::string(kOwnLayoutLine) + "\r\n" + name + "\r\n" + EditorGridLine(m) + "\r\n";
    bool written = false;
    {
        DataLock lock(dir);
        written = lock.held() && ReplaceFileBytes(file, bytes);
    }
    if (!written) {
        Say(m, FillIn(p.texts.Text("frmOpstellingMaken", "Het bestand \"%1\" kon niet geschreven worden."), {fileName}));
        return false;
    }
    Say(m, FillIn(p.texts.Text("frmOpstellingMaken", "Bewaard als \"%1\": kies de opstelling in \"Opstelling\"."), {name}));
    return true;
}

}  // namespace kw
