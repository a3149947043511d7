#include "render/Preview.h"

#include "board/Rules.h"
#include "render/BitBlt.h"
#include "render/BoardPainter.h"

namespace kw {

MiniPos MiniTilePosition(int x, int y, int layer) {
    return {kMiniCellWidth * x + kMiniLayerShift * (layer - 1),
            kMiniCellHeight * y - kMiniLayerShift * (layer - 1)};
}

void DrawMiniTile(Surface& work, const Surface& sheet, int left, int top, int layer) {
    const int body = left - kMiniBodyOffset;
    BitBlt(work, body, top, kMiniBodyWidth, kMiniBodyHeight, sheet, 0, kMiniMaskTop, RasterOp::SrcAnd);
    BitBlt(work, body, top, kMiniBodyWidth, kMiniBodyHeight, sheet, kMiniBodyWidth * (layer - 1),
           kMiniBodyTop, RasterOp::SrcPaint);
    BitBlt(work, left, top, kMiniFaceWidth, kMiniFaceHeight, sheet, kMiniFaceWidth * (layer - 1), 0,
           RasterOp::SrcCopy);
}

PreviewCounts DrawPreview(Surface& work, const Surface& background, const Surface& sheet,
                          const Grid& grid) {
    BitBlt(work, 0, 0, work.width, work.height, background, 0, 0, RasterOp::SrcCopy);
    PreviewCounts counts;
    for (int layer = 1; layer <= kTopLayer; ++layer) {
        for (const Cell c : PaintOrder()) {
            if (grid.at(c.x, c.y, layer) != 1) continue;
            const MiniPos pos = MiniTilePosition(c.x, c.y, layer);
            DrawMiniTile(work, sheet, pos.left, pos.top, layer);
            ++counts.tiles;
            if (IsTileFree(c.x, c.y, layer, grid)) ++counts.freeTiles;
        }
    }
    return counts;
}

}  // namespace kw
