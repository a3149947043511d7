// The layout chooser frmOpstelling: the names of the layout files, a miniature of the
// selected layout with its tile and free-tile counts, and "Kiezen", which makes the selected
// layout the one the next game loads. The Qt window shows this record and calls the handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "forms/Controls.h"
#include "forms/Texts.h"
#include "platform/TextLookup.h"
#include "game/Program.h"
#include "render/Surface.h"

namespace kw {

inline constexpr uint32_t kChooserGrey = 0xE0E0E0;
inline constexpr uint32_t kChooserBlue = 0x0000C0;
inline constexpr uint32_t kChooserDarkRed = 0xC00000;
inline constexpr uint32_t kChooserRed = 0xFF0000;
inline constexpr uint32_t kPreviewGreen = 0xFF006400;  // a preview without its picture

inline constexpr const char* kNoLayoutText = KW_TEXT("frmOpstelling", "Het bestand werd niet gevonden ! Kies een ander.");
inline constexpr const char* kNoLayoutTitle = KW_TEXT("frmOpstelling", "OEPS ! EEN FOUT !");
inline constexpr const char* kLayoutGoneText = KW_TEXT("frmOpstelling", "Deze opstelling werd niet meer gevonden.");

struct ListBox {
    std::vector<std::string> items;  // sorted by the list itself
    int listIndex = -1;              // the selected entry, -1 for none

    bool operator==(const ListBox&) const = default;
    std::string SelectedText() const;
};

struct CheckBox {
    std::string caption;
    bool checked = false;
    bool visible = true;

    bool operator==(const CheckBox&) const = default;
};

// The groups of the list, in this order: the program's own layouts, the player's own, and
// those of the desktop's other mahjong games.
enum class LayoutGroup { Ours, Players, Kde, Gnome };

struct ChooserEntry {
    std::string name;
    LayoutGroup group = LayoutGroup::Ours;
    std::string importKey;  // empty for a layout file of our own or the player's

    bool operator==(const ChooserEntry&) const = default;
};

inline constexpr const char* kNotReadTitle = KW_TEXT("frmOpstelling", "NIET GELEZEN OPSTELLINGEN");

struct LayoutChooserModel {
    std::string caption = KW_TEXT("frmOpstelling", "  KWINTEL  :  EEN OPSTELLING KIEZEN");
    ListBox lstOpstellingen;
    // The readable layout files of Data2, in file-name order (a file that cannot be read as
    // a layout is left out, so that every listed name can be previewed).
    std::vector<std::string> fileBestand;
    Surface picPreviewSpeelveld;  // what the window shows
    Surface picPreviewMaken;      // where the preview is built
    Surface picPreviewWissen;     // the preview's background
    uint64_t previewVersion = 0;  // moves on with every new picture in picPreviewSpeelveld
    CheckBox chkHuidigeAchtergrond{KW_TEXT("frmOpstelling", "kiezen met huidige achtergrond")};
    Label lblAantalBlokjes2{KW_TEXT("frmOpstelling", "Aantal blokjes"), true, kChooserBlue};
    Label lblAantalBlokjes{"0", true, kChooserDarkRed};
    Label lblVrijeBlokjes2{KW_TEXT("frmOpstelling", "Vrije blokjes"), true, kChooserBlue};
    Label lblVrijeBlokjes{"0", true, kChooserDarkRed};
    Button cmdKiezen{KW_TEXT("frmOpstelling", "Kiezen"), ""};
    Label lblInfo{KW_TEXT("frmOpstelling", "kies daarna een 'Nieuw spel' in het Menu"), false, kChooserRed};
    // Under the preview when the selected layout cannot be read any more.
    Label lblMelding{"", false, kChooserRed};
    // Every layout, grouped, each group sorted as the list sorts; lstOpstellingen shows those
    // whose name holds the filter text, under a heading per group when there is more than one.
    std::vector<ChooserEntry> entries;
    std::vector<int> rows;  // the entry of each row of lstOpstellingen, -1 for a heading
    std::string txtZoeken;  // the filter typed by the player
    // "N opstellingen konden niet gelezen worden"; cmdWaarom shows the reasons.
    Label lblNietGelezen{"", false, kChooserDarkRed};
    Button cmdWaarom{KW_TEXT("frmOpstelling", "Waarom ?"), ""};
    std::vector<std::string> notRead;  // one line per layout left out: which and why

    Grid PreviewGrid;
    int16_t previewTiles = 0;  // the tile count of PreviewGrid, for the board after "Kiezen"
    bool listLoading = false;
    bool checkLoading = false;
    bool closed = false;  // "Kiezen" was clicked: the window is to close
};

// Load of the window: the check box from KeepBackground, the list of layout names, the
// preview of the first name.
void LoadLayoutChooser(Program& p, LayoutChooserModel& m);
// The window's declared texts (see forms/Texts.h).
TextFields TextsOf(LayoutChooserModel& m);

// A click on entry `index` of lstOpstellingen.
void LayoutListClick(Program& p, LayoutChooserModel& m, int index);
// A click on chkHuidigeAchtergrond that leaves it `checked`.
void BackgroundCheckClick(Program& p, LayoutChooserModel& m, bool checked);
// The selected layout onto the board and into the settings, and the window closes. While the
// filter hides every layout, cmdKiezen is disabled and a click leaves everything as it is.
void KiezenClick(Program& p, LayoutChooserModel& m);
// The filter text changed: the list shows the names holding it (in any case), and the
// selection stays when it is still shown, else the first shown layout is previewed.
void ChooserFilterChanged(Program& p, LayoutChooserModel& m, const std::string& text);
// "Waarom ?": the reasons of the layouts that could not be read, in a message.
void WaaromClick(Program& p, const LayoutChooserModel& m);
void KiezenMouseMove(LayoutChooserModel& m);  // lblInfo shown, while Kiezen can be clicked
void ChooserMouseMove(LayoutChooserModel& m);  // the bare window: lblInfo hidden

// The first layout file whose name line is `name` into PreviewGrid, and the preview drawn;
// an empty preview with a note when no file has that name or it cannot be read.
void ShowPreview(Program& p, LayoutChooserModel& m, const std::string& name);
// Draws PreviewGrid on its background and sets the two counts.
void DrawLayoutPreview(Program& p, LayoutChooserModel& m);
// LayoutFile and LayoutName from the first file whose name line is `name`; unchanged when
// there is none.
void ChooseLayoutByName(Program& p, const LayoutChooserModel& m, const std::string& name);

}  // namespace kw
