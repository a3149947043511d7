#include "game/TileNames.h"

#include <algorithm>

#include "board/Rules.h"
#include "render/ClickTargets.h"
#include "game/GameState.h"

namespace kw {

namespace {

constexpr const char* kContext = "PlayField";

const char* SuitName(char suit) {
    switch (suit) {
        case 'A': return KW_TEXT("PlayField", "Teken");
        case 'V': return KW_TEXT("PlayField", "Bamboe");
        case 'R': return KW_TEXT("PlayField", "Kring");
        case 'F': return KW_TEXT("PlayField", "Bloem");
        case 'S': return KW_TEXT("PlayField", "Seizoen");
        case 'W': return KW_TEXT("PlayField", "Wind");
        case 'D': return KW_TEXT("PlayField", "Draak");
        default: return nullptr;
    }
}

// A memory card shows its face only while it is turned.
bool FaceHidden(const Program& p, int x, int y, int layer) {
    if (p.game.GameMode != kModeMemory) return false;
    for (const MemoryCard* card : {&p.game.MemoryTurn.First, &p.game.MemoryTurn.Second}) {
        if (card->Turned != kFalse && card->X == x && card->Y == y && card->Layer == layer) return false;
    }
    return true;
}

bool IsHinted(const HintPair& h, int x, int y, int layer) {
    return h.shown != kFalse && ((h.x1 == x && h.y1 == y && h.layer1 == layer) ||
                                 (h.x2 == x && h.y2 == y && h.layer2 == layer));
}

}  // namespace

std::string FaceName(const TextLookup& texts, const TileCode& code) {
    const char* suit = code.empty() ? nullptr : SuitName(code[0]);
    if (suit == nullptr) return code;
    return texts.Text(kContext, suit) + " " + code.substr(1);
}

std::optional<TileDescription> MarkedTile(const Program& p) {
    const TileMark& mark = p.play.KeyMark;
    if (!mark.shown || p.board.CellGrid.at(mark.x, mark.y, mark.layer) != 1) return std::nullopt;
    TileDescription d;
    d.x = mark.x;
    d.y = mark.y;
    d.layer = mark.layer;
    d.free = IsTileFree(mark.x, mark.y, mark.layer, p.board.CellGrid);
    const Selection& s = p.play.Selection;
    d.selected = s.active != kFalse && s.x == mark.x && s.y == mark.y && s.layer == mark.layer;
    d.hinted = IsHinted(p.play.HintPair, mark.x, mark.y, mark.layer);
    const std::string face = FaceHidden(p, mark.x, mark.y, mark.layer)
                                 ? p.texts.Text("PlayField", "Kaart")
                                 : FaceName(p.texts, p.board.TileGrid.at(mark.x, mark.y, mark.layer));
    const std::string pattern = d.free ? p.texts.Text("PlayField", "%1, laag %2, vrij")
                                       : p.texts.Text("PlayField", "%1, laag %2, niet vrij");
    d.name = FillIn(pattern, {face, std::to_string(mark.layer)});
    const std::string tag = TileTag(mark.x, mark.y, mark.layer);
    for (std::size_t i = 1; i < p.play.imgBlokje.size(); ++i) {
        const ClickTarget& t = p.play.imgBlokje[i];
        if (t.tag == tag) d.place = FieldRect{t.left, t.top, t.width, t.height};
    }
    return d;
}

std::string StatusText(const Program& p) {
    const MainWindowModel& m = p.frmKwintel;
    std::string text;
    const auto add = [&text](const Label& caption, const Label& value) {
        if (!caption.visible || !value.visible) return;
        if (!text.empty()) text += ", ";
        // A caption broken over two lines on screen reads as one line.
        std::string words = caption.caption;
        std::replace(words.begin(), words.end(), '\n', ' ');
        text += words + " " + value.caption;
    };
    add(m.lblAantalBlokjes2, m.lblAantalBlokjes);
    add(m.lblAantalZetten2, m.lblAantalZetten);
    add(m.lblTijd2, m.lblTijd);
    add(m.lblKansen2, m.lblKansen);
    for (const Label* single : {&m.lblStart, &m.lblPauze, &m.lblWinbaar}) {
        if (!single->visible || single->caption.empty()) continue;
        if (!text.empty()) text += ", ";
        text += single->caption;
    }
    return text;
}

}  // namespace kw
