// The main window's preparation and the appearance choices: settings, the background and
// tile-set menus built from their directories, the sprite sheets, the selection colour and
// the tile labels. A missing or unreadable picture never stops the game: each has a plain
// stand-in of the size the drawing expects.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "game/MainWindowEvents.h"
#include "render/Sprites.h"
#include "store/DataFile.h"

namespace kw {

namespace {

constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;
constexpr const char* kDefaultPictureName = "Klassiek";

constexpr uint32_t kDarkGreen = 0xFF006400;   // a field without its background picture
constexpr uint32_t kWhite = 0xFFFFFFFF;       // neutral for sheets that are ANDed, blank faces
constexpr uint32_t kLightGrey = 0xFFC8C8C8;   // the selection tint before any colour is loaded
constexpr uint32_t kBodyGrey = 0xFF808080;    // tile bodies of a missing body sheet
constexpr uint32_t kBlack = 0xFF000000;

// Smallest sizes the drawing reads from each sheet.
constexpr int kFaceWidth = 54, kFaceHeight = 68;
constexpr int kTileSetWidth = 9 * kFaceWidth, kTileSetHeight = 5 * kFaceHeight;
constexpr int kBodyWidth = 64, kBodyHeight = 78;
constexpr int kBodySheetWidth = 5 * kBodyWidth, kBodySheetHeight = 2 * kBodyHeight;
constexpr int kLabelSheetWidth = 1 + 21 * 24, kLabelSheetHeight = 10;
constexpr int kPreviewSheetWidth = 5 * 14, kPreviewSheetHeight = 30 + 16;
constexpr int kTimeBarWidth = 129, kTimeBarHeight = 17;
constexpr uint32_t kTimeBarRed = 0xFFC00000;  // the consumed bar without its picture

constexpr int kSelectionFirst = 2, kSelectionLast = 4;  // 1 is the separator

std::optional<Surface> LoadPicture(Program& p, const std::filesystem::path& file) {
    return p.ports.pictures.Load(file);
}

// A picture named by a setting or a menu caption: only a bare file name is looked up.
std::optional<Surface> LoadNamedJpeg(Program& p, const std::filesystem::path& dir, const std::string& name) {
    const std::string file = name + ".jpg";
    if (!IsBareFileName(name) || !IsBareFileName(file)) return std::nullopt;
    return LoadPicture(p, dir / file);
}

// The picture at its natural size on a surface at least minWidth x minHeight, the rest fill.
Surface OnAtLeast(const Surface& picture, int minWidth, int minHeight, uint32_t fill) {
    return PictureOnSurface(picture, std::max(minWidth, picture.width), std::max(minHeight, picture.height), fill);
}

Surface LoadSheet(Program& p, const char* file, int minWidth, int minHeight, uint32_t blank) {
    const auto picture = LoadPicture(p, p.paths.Sheets() / file);
    if (!picture) return Surface(minWidth, minHeight, blank);
    return OnAtLeast(*picture, minWidth, minHeight, blank);
}

// Without its file the body sheet still gives each tile a grey body: grey bodies in row 0,
// a black mask in row 1.
Surface BlankBodySheet() {
    Surface sheet(kBodySheetWidth, kBodySheetHeight, kBodyGrey);
    for (int y = kBodyHeight; y < kBodySheetHeight; ++y) {
        for (int x = 0; x < kBodySheetWidth; ++x) sheet.at(x, y) = kBlack;
    }
    return sheet;
}

Surface LoadBodySheet(Program& p) {
    const auto picture = LoadPicture(p, p.paths.Sheets() / "BlokjeSchaduw.gif");
    if (!picture) return BlankBodySheet();
    return OnAtLeast(*picture, kBodySheetWidth, kBodySheetHeight, kWhite);
}

// The empty and the consumed bar, plain white and red without their files; the bar starts empty.
void LoadTimeBar(Program& p) {
    Sprites& s = p.sprites;
    s.picBAK = LoadSheet(p, "TijdbalkLeeg.gif", kTimeBarWidth, kTimeBarHeight, kWhite);
    s.picCONSUMO = LoadSheet(p, "TijdbalkVol.gif", kTimeBarWidth, kTimeBarHeight, kTimeBarRed);
    s.picTijdbalk = PictureOnSurface(s.picBAK, kTimeBarWidth, kTimeBarHeight, kWhite);
    ++s.timeBarVersion;
}

void LoadSheets(Program& p) {
    Sprites& s = p.sprites;
    s.picNummers = LoadSheet(p, "Nummers.gif", kLabelSheetWidth, kLabelSheetHeight, kWhite);
    ShowTileSet(p);
    s.picBlokjeBasis = LoadSheet(p, "BlokjeBasis.gif", kFaceWidth, kFaceHeight, kWhite);
    s.picBlokjeSchaduw = LoadBodySheet(p);
    s.picPreviewBlokjes = LoadSheet(p, "BlokjePatroon.gif", kPreviewSheetWidth, kPreviewSheetHeight, kWhite);
    LoadTimeBar(p);
    ForgetFrame(s);
}

const char* SelectionFile(int colour) {
    switch (colour) {
        case 2: return "SelectieRood.gif";
        case 3: return "SelectieGroen.gif";
        case 4: return "SelectieBlauw.gif";
        default: return nullptr;
    }
}

// Colours 2..4 load their tint; "Geen" and a missing file keep the tint there is.
void LoadSelectionPicture(Program& p, int colour) {
    const char* file = SelectionFile(colour);
    if (file == nullptr) return;
    const auto picture = LoadPicture(p, p.paths.Sheets() / file);
    if (picture) p.sprites.picSelectie = OnAtLeast(*picture, kFaceWidth, kFaceHeight, kWhite);
    ForgetFrame(p.sprites);
}

bool IsSelectionChoice(int index) {
    return index == 0 || (index >= kSelectionFirst && index <= kSelectionLast);
}

void MarkOnly(MenuItem* first, MenuItem* last, MenuItem* marked) {
    for (MenuItem* item = first; item != last; ++item) item->checked = (item == marked);
}

template <typename List>
void MarkOnly(List& list, std::size_t index) {
    MarkOnly(list.data(), list.data() + list.size(), index < list.size() ? &list[index] : nullptr);
}

// The base names of the "*.jpg" files of a directory, in listing order.
std::vector<std::string> JpegNames(Program& p, const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const std::string& file : p.ports.directory.List(dir, "*.jpg")) {
        if (file.size() > 4) names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

void MarkAppearanceMenus(Program& p) {
    MainWindowModel& m = p.frmKwintel;
    m.mnuTekstTonen.checked = p.settings.ShowLabels == kOn;
    const int colour = p.settings.SelectionColour;
    MarkOnly(m.mnuSelectie, IsSelectionChoice(colour) ? static_cast<std::size_t>(colour) : m.mnuSelectie.size());
    p.sprites.picSelectie = Surface(kFaceWidth, kFaceHeight, kLightGrey);
    ForgetFrame(p.sprites);
    LoadSelectionPicture(p, colour);
    m.mnuMuziek[0].checked = p.settings.OpeningMusic == kOn;
    m.mnuMuziek[1].checked = p.settings.SoundEffects == kOn;
}

void LoadSettings(Program& p) {
    // What a copy killed while it wrote left behind; no running copy holds it.
    RemoveStaleTemporaries(p.paths.SettingsFile());
    RemoveStaleTemporaries(p.paths.ScoreFile());
    SettingsLoad outcome = SettingsLoad::DefaultsNotSaved;
    PrepareUserData(p.paths);  // a failure shows as the settings file that cannot be saved
    try {
        outcome = LoadOrCreateSettings(p.settings, p.paths.SettingsFile());
    } catch (const std::exception&) {
        SetDefaultSettings(p.settings);  // a file that cannot even be looked at: the defaults
    }
    if (outcome == SettingsLoad::DefaultsNotSaved) ReportSettingsNotSaved(p);
}

}  // namespace

void ShowBackground(Program& p, const std::string& name) {
    const auto picture = LoadNamedJpeg(p, p.paths.Backgrounds(), name);
    Surface field = picture ? PictureOnSurface(*picture, kFieldWidth, kFieldHeight, kDarkGreen)
                            : Surface(kFieldWidth, kFieldHeight, kDarkGreen);
    p.sprites.picWissen = field;
    p.sprites.picSpeelveld = std::move(field);
    FieldReplaced(p.sprites);
}

void ShowTileSet(Program& p) {
    auto picture = LoadNamedJpeg(p, p.paths.TileSets(), p.settings.TileSet);
    if (!picture && p.settings.TileSet != kDefaultPictureName) {
        picture = LoadNamedJpeg(p, p.paths.TileSets(), kDefaultPictureName);
    }
    p.sprites.picSetBlokjes = picture ? OnAtLeast(*picture, kTileSetWidth, kTileSetHeight, kWhite)
                                      : Surface(kTileSetWidth, kTileSetHeight, kWhite);
    ForgetFrame(p.sprites);
}

void PrepareMainWindow(Program& p) {
    LoadSettings(p);
    BuildBackgroundMenu(p);
    BuildMusicMenu(p);
    BuildTileSetMenu(p);
    LoadSheets(p);
    MarkAppearanceMenus(p);
    StartSoundDevices(p);
}

void BuildBackgroundMenu(Program& p) {
    auto& menu = p.frmKwintel.mnuAchtergrond;
    menu.resize(1);
    for (const std::string& name : JpegNames(p, p.paths.Backgrounds())) {
        if (name.compare(0, 4, "PREV") == 0) continue;
        menu.push_back(MenuItem{name, true, name == p.settings.Background});
    }
    ++p.frmKwintel.menuRevision;
    ShowBackground(p, p.settings.Background);
}

void BuildTileSetMenu(Program& p) {
    auto& menu = p.frmKwintel.mnuBlokjes;
    menu.resize(2);
    for (const std::string& name : JpegNames(p, p.paths.TileSets())) {
        menu.push_back(MenuItem{name, true, name == p.settings.TileSet});
    }
    ++p.frmKwintel.menuRevision;
}

void ChooseBackground(Program& p, int index) {
    auto& menu = p.frmKwintel.mnuAchtergrond;
    if (index <= 0 || index >= static_cast<int>(menu.size())) return;
    MarkOnly(menu, static_cast<std::size_t>(index));
    const std::string name = menu[static_cast<std::size_t>(index)].caption;
    ShowBackground(p, name);
    p.settings.Background = name;
    SaveSettings(p);
}

void ChooseTileSet(Program& p, int index) {
    auto& menu = p.frmKwintel.mnuBlokjes;
    if (index <= 1) return;  // "Blokjes tonen" opens the tile overview: a later addition
    if (index >= static_cast<int>(menu.size())) return;
    MarkOnly(menu, static_cast<std::size_t>(index));
    p.settings.TileSet = menu[static_cast<std::size_t>(index)].caption;
    SaveSettings(p);
    ShowTileSet(p);
}

void ChooseSelectionColour(Program& p, int index) {
    if (!IsSelectionChoice(index)) return;  // the separator, or no item at all
    MarkOnly(p.frmKwintel.mnuSelectie, static_cast<std::size_t>(index));
    p.settings.SelectionColour = static_cast<int16_t>(index);
    SaveSettings(p);
    LoadSelectionPicture(p, index);
}

void ToggleTileLabels(Program& p) {
    p.settings.ShowLabels = p.settings.ShowLabels == kOn ? kOff : kOn;
    p.frmKwintel.mnuTekstTonen.checked = p.settings.ShowLabels == kOn;
    SaveSettings(p);
}

}  // namespace kw
