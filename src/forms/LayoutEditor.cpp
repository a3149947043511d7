#include "forms/LayoutEditor.h"

#include <algorithm>
#include <cmath>

#include "board/Import.h"
#include "board/Layout.h"
#include "render/BoardPainter.h"

namespace kw {

namespace {

constexpr uint32_t kFieldGreen = 0xFF1E5A32;
constexpr uint32_t kOutline = 0xFF000000;
constexpr uint32_t kCursorYellow = 0xFFFFE000;
constexpr uint32_t kFlashRed = 0xFFE00000;
// A face colour per layer, light to warm, so the layers can be told apart.
constexpr uint32_t kFaces[kTopLayer + 1] = {0, 0xFFF4F0E0, 0xFFF0E4B0, 0xFFE8CC90, 0xFFE0B070, 0xFFD89458};

// Where the painter puts a tile's face; the body shows 10 pixels to the left of and below it.
int FaceLeft(int x, int layer) { return FacePosition(x, 1, layer).left; }
int FaceTop(int y, int layer) { return FacePosition(1, y, layer).top; }
constexpr int kFaceWidth = 54, kFaceHeight = 68, kBody = 10;

uint32_t Darker(uint32_t c, int percent) {
    const auto part = [&](int shift) { return ((c >> shift) & 0xFF) * static_cast<uint32_t>(percent) / 100; };
    return 0xFF000000 | part(16) << 16 | part(8) << 8 | part(0);
}

// Halfway to grey: a layer under the one being edited.
uint32_t Dimmed(uint32_t c) {
    const auto part = [&](int shift) { return (((c >> shift) & 0xFF) + 0x80) / 2; };
    return 0xFF000000 | part(16) << 16 | part(8) << 8 | part(0);
}

// A rectangle of field pixels on a picture of `art` pixels to a field pixel (its width tells).
void Fill(Surface& s, int left, int top, int width, int height, uint32_t colour) {
    const int art = std::max(1, s.width / kEditorFieldWidth);
    left *= art;
    top *= art;
    width *= art;
    height *= art;
    for (int y = std::max(0, top); y < std::min(s.height, top + height); ++y) {
        for (int x = std::max(0, left); x < std::min(s.width, left + width); ++x) s.at(x, y) = colour;
    }
}

void Frame(Surface& s, int left, int top, int width, int height, int thickness, uint32_t colour) {
    Fill(s, left, top, width, thickness, colour);
    Fill(s, left, top + height - thickness, width, thickness, colour);
    Fill(s, left, top, thickness, height, colour);
    Fill(s, left + width - thickness, top, thickness, height, colour);
}

void DrawTile(Surface& s, int x, int y, int layer, bool dimmed) {
    const uint32_t face = dimmed ? Dimmed(kFaces[layer]) : kFaces[layer];
    const int left = FaceLeft(x, layer), top = FaceTop(y, layer);
    Fill(s, left - kBody, top + kBody, kFaceWidth, kFaceHeight, Darker(face, 60));
    Fill(s, left, top, kFaceWidth, kFaceHeight, face);
    Frame(s, left, top, kFaceWidth, kFaceHeight, 1, dimmed ? Dimmed(kOutline) : kOutline);
}

bool Overlaps(const LayoutEditorModel& m, int x, int y, int layer) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int ax = x + dx, ay = y + dy;
            if (ax >= 0 && ax < kGridColumns && ay >= 0 && ay < kGridRows && m.cells.at(ax, ay, layer) == 1) return true;
        }
    }
    return false;
}

void Refuse(LayoutEditorModel& m, int x, int y) {
    m.flashShown = true;
    m.flashX = x;
    m.flashY = y;
    StopTimer(m.tmrFlits);
    m.tmrFlits.enabled = true;
}

void Set(LayoutEditorModel& m, int x, int y, int layer, bool placed) {
    m.cells.at(x, y, layer) = placed ? 1 : 0;
}

}  // namespace

int EditorTileCount(const LayoutEditorModel& m) {
    int count = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int i = 0; i < kLayerCells; ++i) count += m.cells.cells[static_cast<std::size_t>(layer * kLayerCells + i)] == 1;
    }
    return count;
}

void StartEditing(LayoutEditorModel& m, const std::string& grid) {
    m.cells = Grid{};
    if (grid.size() >= static_cast<std::size_t>(kLayoutGridLength)) StoreLayoutGrid(grid, m.cells);
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (int y = 0; y < kGridRows; ++y) {
            for (int x = 0; x < kGridColumns; ++x) {
                if (m.cells.at(x, y, layer) != 1) m.cells.at(x, y, layer) = 0;  // only tiles are kept
            }
        }
    }
    m.layer = 1;
    m.undo.clear();
    m.flashShown = false;
    m.lblMelding.visible = false;
    DrawEditor(m);
}

bool ToggleAnchor(LayoutEditorModel& m, int x, int y) {
    m.lblMelding.visible = false;
    if (x >= 0 && x < kGridColumns && y >= 0 && y < kGridRows && m.cells.at(x, y, m.layer) == 1) {
        Set(m, x, y, m.layer, false);
        m.undo.push_back({x, y, m.layer, false});
        DrawEditor(m);
        return true;
    }
    if (!AnchorFitsField(x, y, m.layer) || Overlaps(m, x, y, m.layer)) {
        Refuse(m, x, y);
        DrawEditor(m);
        return false;
    }
    Set(m, x, y, m.layer, true);
    m.undo.push_back({x, y, m.layer, true});
    DrawEditor(m);
    return true;
}

bool EditorClick(LayoutEditorModel& m, int px, int py) {
    m.cursorShown = false;
    const int shift = 10 * (m.layer - 1);
    // A tile of the current layer whose face holds the point is taken away.
    const int cellX = static_cast<int>(std::floor((px - shift) / 27.0));
    const int cellY = static_cast<int>(std::floor((py + shift + 20) / 34.0));
    for (int ax = cellX - 1; ax <= cellX; ++ax) {
        for (int ay = cellY - 1; ay <= cellY; ++ay) {
            if (ax < 0 || ax >= kGridColumns || ay < 0 || ay >= kGridRows || m.cells.at(ax, ay, m.layer) != 1) continue;
            if (px >= FaceLeft(ax, m.layer) && px < FaceLeft(ax, m.layer) + kFaceWidth && py >= FaceTop(ay, m.layer) &&
                py < FaceTop(ay, m.layer) + kFaceHeight) {
                m.cursorX = ax;
                m.cursorY = ay;
                return ToggleAnchor(m, ax, ay);
            }
        }
    }
    // Else a new tile, centred on the point.
    const int x = static_cast<int>(std::lround((px - shift - kFaceWidth / 2) / 27.0));
    const int y = static_cast<int>(std::lround((py + shift + 20 - kFaceHeight / 2) / 34.0));
    m.cursorX = std::clamp(x, kFirstAnchorColumn, kLastAnchorColumn);
    m.cursorY = std::clamp(y, kFirstAnchorRow, kLastAnchorRow);
    return ToggleAnchor(m, x, y);
}

void MoveCursor(LayoutEditorModel& m, int dx, int dy) {
    m.cursorX = std::clamp(m.cursorX + dx, kFirstAnchorColumn, kLastAnchorColumn);
    m.cursorY = std::clamp(m.cursorY + dy, kFirstAnchorRow, kLastAnchorRow);
    m.cursorShown = true;
    DrawEditor(m);
}

void ChangeLayer(LayoutEditorModel& m, int layer) {
    m.layer = std::clamp(layer, 1, kTopLayer);
    m.flashShown = false;
    DrawEditor(m);
}

bool UndoEdit(LayoutEditorModel& m) {
    if (m.undo.empty()) return false;
    const EditStep step = m.undo.back();
    m.undo.pop_back();
    Set(m, step.x, step.y, step.layer, !step.placed);
    m.layer = step.layer;
    m.lblMelding.visible = false;
    DrawEditor(m);
    return true;
}

void EditorFlashTick(LayoutEditorModel& m) {
    StopTimer(m.tmrFlits);
    if (!m.flashShown) return;
    m.flashShown = false;
    DrawEditor(m);
}

void DrawEditor(LayoutEditorModel& m) {
    const int art = std::max(1, m.art);
    if (m.background.width == kEditorFieldWidth * art && m.background.height == kEditorFieldHeight * art) {
        m.picVeld = m.background;
    } else {
        m.picVeld = Surface(kEditorFieldWidth * art, kEditorFieldHeight * art, kFieldGreen);
    }
    std::string counts;
    for (int layer = 1; layer <= m.layer; ++layer) {
        // The painter's order: diagonals from the top right, so that a tile covers the body
        // of its right and upper neighbours.
        for (int d = kLastAnchorColumn - kFirstAnchorRow; d >= kFirstAnchorColumn - kLastAnchorRow; --d) {
            for (int y = kFirstAnchorRow; y <= kLastAnchorRow; ++y) {
                const int x = d + y;
                if (x < kFirstAnchorColumn || x > kLastAnchorColumn || m.cells.at(x, y, layer) != 1) continue;
                DrawTile(m.picVeld, x, y, layer, layer < m.layer);
            }
        }
    }
    if (m.flashShown) {
        Frame(m.picVeld, FaceLeft(m.flashX, m.layer), FaceTop(m.flashY, m.layer), kFaceWidth, kFaceHeight, 4, kFlashRed);
    }
    if (m.cursorShown) {
        const int left = FaceLeft(m.cursorX, m.layer), top = FaceTop(m.cursorY, m.layer);
        Frame(m.picVeld, left, top, kFaceWidth, kFaceHeight, 3, kOutline);
        Frame(m.picVeld, left + 1, top + 1, kFaceWidth - 2, kFaceHeight - 2, 1, kCursorYellow);
    }
    int all = 0;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        int here = 0;
        for (int i = 0; i < kLayerCells; ++i) here += m.cells.cells[static_cast<std::size_t>(layer * kLayerCells + i)] == 1;
        all += here;
        counts += FillIn(m.layerCountText, {std::to_string(layer), std::to_string(here)});
    }
    m.lblTelling.caption = counts + FillIn(m.totalCountText, {std::to_string(all)});
    m.cmdOngedaan.enabled = !m.undo.empty();
    ++m.fieldVersion;
}

std::string EditorGridLine(const LayoutEditorModel& m) {
    std::string grid(kLayoutGridLength, '0');
    for (int p = 0; p < kLayoutGridLength; ++p) {
        const int x = 1 + p % 34, y = 1 + (p % 680) / 34, layer = 1 + p / 680;
        if (m.cells.at(x, y, layer) == 1) grid[static_cast<std::size_t>(p)] = '1';
    }
    return grid;
}

TextFields TextsOf(LayoutEditorModel& m) {
    constexpr const char* c = "frmOpstellingMaken";
    return {{"caption", c, &m.caption, true},
            {"cmdOngedaan", c, &m.cmdOngedaan.caption, m.cmdOngedaan.visible},
            {"layerCountText", c, &m.layerCountText, true},
            {"totalCountText", c, &m.totalCountText, true}};
}

}  // namespace kw
