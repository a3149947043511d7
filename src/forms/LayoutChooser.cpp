#include "forms/LayoutChooser.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "board/ImportedLayouts.h"
#include "board/Layout.h"
#include "board/LayoutSearch.h"
#include "game/MainWindowEvents.h"
#include "platform/Directory.h"
#include "render/Preview.h"
#include "render/Sprites.h"

namespace kw {

namespace {

constexpr const char* kLayoutPattern = "*.lay";

// The list box sorts its entries as text, without regard to case; equal names keep the order
// in which they were added.
bool ListOrder(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

void ClearPreviewGrid(Grid& grid) {
    for (int layer = 1; layer <= kTopLayer; ++layer) grid.FillLayer(layer, 0);
    grid.FillLayer(0, -1);
}

std::filesystem::path LayoutPath(const Program& p, const std::string& file) {
    return LayoutDirOf(p.paths.LayoutDirs(), file) / file;
}

// The first listed file whose name line is `name`.
std::optional<std::string> FileOfName(Program& p, const LayoutChooserModel& m, const std::string& name) {
    for (const std::string& file : m.fileBestand) {
        const auto line = ReadLayoutName(LayoutPath(p, file));
        if (line && *line == name) return file;
    }
    return std::nullopt;
}

// The preview's background: the miniature of the current background or the blank picture;
// plain green when the picture is missing.
Surface PreviewBackground(Program& p, bool currentBackground) {
    std::optional<Surface> picture;
    if (!currentBackground) {
        picture = p.ports.pictures.Load(p.paths.Sheets() / "Blank.bmp");
    } else {
        const std::string file = "MIN" + p.settings.Background + ".jpg";
        if (IsBareFileName(file)) picture = p.ports.pictures.Load(p.paths.Miniatures() / file);
    }
    if (!picture) return Surface(kPreviewWidth, kPreviewHeight, kPreviewGreen);
    return PictureOnSurface(*picture, kPreviewWidth, kPreviewHeight, kPreviewGreen);
}

const char* HeadingOf(LayoutGroup group) {
    switch (group) {
        case LayoutGroup::Ours: return "--- Kwintel ---";
        case LayoutGroup::Players: return "--- Eigen opstellingen ---";
        case LayoutGroup::Kde: return "--- KDE ---";
        case LayoutGroup::Gnome: return "--- GNOME ---";
    }
    return "";
}

bool EntryOrder(const ChooserEntry& a, const ChooserEntry& b) {
    if (a.group != b.group) return a.group < b.group;
    return ListOrder(a.name, b.name);
}

bool HoldsText(const std::string& name, const std::string& text) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::search(name.begin(), name.end(), text.begin(), text.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

// The rows of the entries whose name holds the filter, a heading before each group when
// the list holds more than one group.
void ShowRows(LayoutChooserModel& m) {
    const bool headings = !m.entries.empty() && m.entries.front().group != m.entries.back().group;
    m.rows.clear();
    m.lstOpstellingen.items.clear();
    std::optional<LayoutGroup> lastGroup;
    for (std::size_t i = 0; i < m.entries.size(); ++i) {
        const ChooserEntry& entry = m.entries[i];
        if (!HoldsText(entry.name, m.txtZoeken)) continue;
        if (headings && lastGroup != entry.group) {
            m.rows.push_back(-1);
            m.lstOpstellingen.items.push_back(HeadingOf(entry.group));
        }
        lastGroup = entry.group;
        m.rows.push_back(static_cast<int>(i));
        m.lstOpstellingen.items.push_back(entry.name);
    }
}

// The entry of a row, or nullptr for a heading or no row.
const ChooserEntry* EntryOfRow(const LayoutChooserModel& m, int row) {
    if (row < 0 || row >= static_cast<int>(m.rows.size()) || m.rows[static_cast<std::size_t>(row)] < 0) return nullptr;
    return &m.entries[static_cast<std::size_t>(m.rows[static_cast<std::size_t>(row)])];
}

// "Kiezen" takes the selected layout. While the filter hides every layout there is nothing to
// take, and the game on the board stays; without any layout it is the window's only way out.
bool CanChoose(const LayoutChooserModel& m) {
    return m.entries.empty() || EntryOfRow(m, m.lstOpstellingen.listIndex) != nullptr;
}

void ShowKiezen(LayoutChooserModel& m) { m.cmdKiezen.enabled = CanChoose(m); }

int FirstLayoutRow(const LayoutChooserModel& m) {
    for (int row = 0; row < static_cast<int>(m.rows.size()); ++row) {
        if (EntryOfRow(m, row) != nullptr) return row;
    }
    return -1;
}

// Of a list without entries the load only says so: the list stays empty and loading.
void FillList(Program& p, LayoutChooserModel& m) {
    m.fileBestand.clear();
    m.entries.clear();
    m.notRead.clear();
    m.lstOpstellingen = ListBox{};
    for (const auto& file : ListLayoutFiles(p.ports.directory, p.paths.LayoutDirs(), kLayoutPattern)) {
        PlayerText error;
        const auto layout = ReadLayoutFile(file, error);
        if (!layout) {  // a broken file is not offered
            m.notRead.push_back(Shown(p.texts, error));
            continue;
        }
        m.fileBestand.push_back(file.filename().string());
        const bool ours = !p.paths.SeparateUserFiles() || file.parent_path() == p.paths.Layouts();
        m.entries.push_back({layout->name, ours ? LayoutGroup::Ours : LayoutGroup::Players, ""});
    }
    for (const ImportedLayout& layout : p.imported.layouts) {
        m.entries.push_back({layout.name, layout.origin == ImportOrigin::Kde ? LayoutGroup::Kde : LayoutGroup::Gnome,
                             layout.key});
    }
    for (const ImportRefusal& refusal : p.imported.refusals) m.notRead.push_back(RefusalLine(p.texts, refusal));
    std::stable_sort(m.entries.begin(), m.entries.end(), EntryOrder);
    ShowRows(m);
    const std::size_t count = m.notRead.size();
    m.lblNietGelezen.caption =
        FillIn(count == 1 ? p.texts.Text("frmOpstelling", "%1 opstelling kon niet gelezen worden")
                          : p.texts.Text("frmOpstelling", "%1 opstellingen konden niet gelezen worden"),
               {std::to_string(count)});
    m.lblNietGelezen.visible = count != 0;
    m.cmdWaarom.visible = count != 0;
}

void ShowEmptyPreview(Program& p, LayoutChooserModel& m, const std::string& note) {
    ClearPreviewGrid(m.PreviewGrid);
    m.previewTiles = 0;
    m.lblMelding.caption = note;
    m.lblMelding.visible = !note.empty();
    DrawLayoutPreview(p, m);
}

void ShowGridPreview(Program& p, LayoutChooserModel& m, const std::string& grid) {
    ClearPreviewGrid(m.PreviewGrid);
    m.previewTiles = StoreLayoutGrid(grid, m.PreviewGrid);
    m.lblMelding.caption.clear();
    m.lblMelding.visible = false;
    DrawLayoutPreview(p, m);
}

void ShowEntryPreview(Program& p, LayoutChooserModel& m, const ChooserEntry& entry) {
    if (entry.importKey.empty()) {
        ShowPreview(p, m, entry.name);
        return;
    }
    const ImportedLayout* layout = FindImportedLayout(p.imported, entry.importKey);
    if (layout == nullptr) ShowEmptyPreview(p, m, kLayoutGoneText);
    else ShowGridPreview(p, m, layout->grid);
}

void ShowSelectedPreview(Program& p, LayoutChooserModel& m) {
    const ChooserEntry* entry = EntryOfRow(m, m.lstOpstellingen.listIndex);
    if (entry == nullptr) ShowEmptyPreview(p, m, "");
    else ShowEntryPreview(p, m, *entry);
}

}  // namespace

std::string ListBox::SelectedText() const {
    if (listIndex < 0 || listIndex >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(listIndex)];
}

void LoadLayoutChooser(Program& p, LayoutChooserModel& m) {
    Translate(m, p.texts);
    m.checkLoading = true;
    m.chkHuidigeAchtergrond.checked = p.settings.KeepBackground != kFalse;
    m.checkLoading = false;
    ClearPreviewGrid(m.PreviewGrid);
    m.listLoading = true;
    FillList(p, m);
    if (m.entries.empty()) {
        p.ports.dialogs.Message(p.texts.Text("frmOpstelling", kNoLayoutText),
                                p.texts.Text("frmOpstelling", kNoLayoutTitle), MessageIcon::Critical);
        ShowEmptyPreview(p, m, "");
        return;
    }
    m.lstOpstellingen.listIndex = FirstLayoutRow(m);
    ShowSelectedPreview(p, m);
    ShowKiezen(m);
    m.listLoading = false;
}

void LayoutListClick(Program& p, LayoutChooserModel& m, int index) {
    if (m.listLoading) return;
    if (EntryOfRow(m, index) == nullptr) return;  // no row, or a group's heading
    m.lstOpstellingen.listIndex = index;
    ShowSelectedPreview(p, m);
}

void ChooserFilterChanged(Program& p, LayoutChooserModel& m, const std::string& text) {
    if (m.listLoading && m.entries.empty()) return;
    const ChooserEntry* selected = EntryOfRow(m, m.lstOpstellingen.listIndex);
    const int selectedEntry = selected == nullptr ? -1 : static_cast<int>(selected - m.entries.data());
    m.txtZoeken = text;
    ShowRows(m);
    const auto kept = std::find(m.rows.begin(), m.rows.end(), selectedEntry);
    if (selectedEntry >= 0 && kept != m.rows.end()) {
        m.lstOpstellingen.listIndex = static_cast<int>(kept - m.rows.begin());
    } else {
        m.lstOpstellingen.listIndex = FirstLayoutRow(m);
        ShowSelectedPreview(p, m);
    }
    ShowKiezen(m);
}

void WaaromClick(Program& p, const LayoutChooserModel& m) {
    if (m.notRead.empty()) return;
    std::string text;
    for (const std::string& line : m.notRead) text += (text.empty() ? "" : "\r\n") + line;
    p.ports.dialogs.Message(text, p.texts.Text("frmOpstelling", kNotReadTitle), MessageIcon::Information);
}

void BackgroundCheckClick(Program& p, LayoutChooserModel& m, bool checked) {
    if (m.checkLoading) return;
    m.chkHuidigeAchtergrond.checked = checked;
    p.settings.KeepBackground = checked ? kTrue : kFalse;
    SaveSettings(p);
    ShowSelectedPreview(p, m);
}

void KiezenClick(Program& p, LayoutChooserModel& m) {
    if (!CanChoose(m)) return;
    Grid& cells = p.board.CellGrid;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = 0; y < kGridRows; ++y) {
            for (int x = 0; x < kGridColumns; ++x) cells.at(x, y, layer) = m.PreviewGrid.at(x, y, layer);
        }
    }
    cells.FillLayer(0, -1);
    p.board.TilesLeft = m.previewTiles;
    // The old game's tiles can no longer be clicked, hinted or painted: the board now holds a
    // layout that has not been dealt.
    AbandonGame(p);
    ShowChosenLayoutCount(p);
    const ChooserEntry* entry = EntryOfRow(m, m.lstOpstellingen.listIndex);
    if (entry != nullptr && !entry->importKey.empty()) {
        p.settings.LayoutFile = entry->importKey;
        p.settings.LayoutName = entry->name;
    } else if (entry != nullptr) {
        ChooseLayoutByName(p, m, entry->name);
    }
    SaveSettings(p);
    m.closed = true;
}

void KiezenMouseMove(LayoutChooserModel& m) { m.lblInfo.visible = m.cmdKiezen.enabled; }

void ChooserMouseMove(LayoutChooserModel& m) { m.lblInfo.visible = false; }

void ShowPreview(Program& p, LayoutChooserModel& m, const std::string& name) {
    const auto file = FileOfName(p, m, name);
    if (!file) {
        ShowEmptyPreview(p, m, m.lstOpstellingen.items.empty() ? "" : p.texts.Text("frmOpstelling", kLayoutGoneText));
        return;
    }
    PlayerText error;
    const auto layout = ReadLayoutFile(LayoutPath(p, *file), error);
    if (!layout) {
        ShowEmptyPreview(p, m, Shown(p.texts, error));
        return;
    }
    ShowGridPreview(p, m, layout->grid);
}

void DrawLayoutPreview(Program& p, LayoutChooserModel& m) {
    m.picPreviewWissen = PreviewBackground(p, m.chkHuidigeAchtergrond.checked);
    m.picPreviewMaken = Surface(kPreviewWidth, kPreviewHeight, kPreviewGreen);
    const PreviewCounts counts =
        DrawPreview(m.picPreviewMaken, m.picPreviewWissen, p.sprites.picPreviewBlokjes, m.PreviewGrid);
    m.picPreviewSpeelveld = m.picPreviewMaken;
    ++m.previewVersion;
    m.lblAantalBlokjes.caption = std::to_string(counts.tiles);
    m.lblVrijeBlokjes.caption = std::to_string(counts.freeTiles);
}

void ChooseLayoutByName(Program& p, const LayoutChooserModel& m, const std::string& name) {
    const auto file = FileOfName(p, m, name);
    if (!file) return;
    p.settings.LayoutFile = *file;
    p.settings.LayoutName = name;
}

void OpenLayoutChooser(Program& p) {
    EndPause(p);
    StopGameTimers(p);
    CancelResumes(p);
    p.ports.dialogs.ShowModal(ModalWindow::frmOpstelling);
}

TextFields TextsOf(LayoutChooserModel& m) {
    constexpr const char* c = "frmOpstelling";
    return {{"caption", c, &m.caption, true},
            {"chkHuidigeAchtergrond", c, &m.chkHuidigeAchtergrond.caption, m.chkHuidigeAchtergrond.visible},
            {"lblAantalBlokjes2", c, &m.lblAantalBlokjes2.caption, m.lblAantalBlokjes2.visible},
            {"lblVrijeBlokjes2", c, &m.lblVrijeBlokjes2.caption, m.lblVrijeBlokjes2.visible},
            {"cmdKiezen", c, &m.cmdKiezen.caption, m.cmdKiezen.visible},
            {"lblInfo", c, &m.lblInfo.caption, m.lblInfo.visible},
            {"lblMelding", c, &m.lblMelding.caption, m.lblMelding.visible},
            {"cmdWaarom", c, &m.cmdWaarom.caption, m.cmdWaarom.visible}};
}

}  // namespace kw
