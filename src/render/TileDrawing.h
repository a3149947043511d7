// The tile primitives: every frame of the play field is drawn into picSpeelveld out of sheet
// rectangles, within Sprites::clip. A frame is ClearFrame, then tiles and highlights in paint
// order, then PresentFrame.
#pragma once

#include <vector>

#include "board/Board.h"
#include "render/Sprites.h"

namespace kw {

// The geometry every board painter passes.
inline constexpr int kFaceWidth = 54, kFaceHeight = 68;
inline constexpr int kBodyWidth = 64, kBodyHeight = 78;
inline constexpr int kBodyOffset = 10;
inline constexpr int kLabelWidth = 20, kLabelHeight = 8, kLabelPitch = 21;

// The cell of a tile's face in picSetBlokjes (column 0..8, row 0..4). The suit letter is
// upper-cased first; an unknown letter, or a rank its suit does not have, gives (0, 0).
struct FaceCellPos {
    int column, row;
};
FaceCellPos FaceCell(const TileCode& code);

// The label cell 0..23 of picNummers, by the same reading of the code; unknown gives 0.
int LabelCell(const TileCode& code);
int LabelCell(char suit, int rank);

// The rank of a code: its second character read as a digit, 0 when there is none.
int CodeRank(const TileCode& code);

// Copies the background onto the play field, which is made FieldSize first if it is not.
void ClearFrame(Sprites& s, PlayFieldSize field);

// A face-up tile whose face has its top-left corner at (left, top): the body of its layer
// (1..5) reaching bodyOffset further left, the face over it, and its label when asked.
void DrawTile(Sprites& s, bool showLabels, int left, int top, int layer, const TileCode& code,
              int faceHeight, int faceWidth, int bodyHeight, int bodyWidth, int bodyOffset);

// A face-down card at the place a face-up tile would take; never labelled.
void DrawTileBack(Sprites& s, int left, int top, int layer, int faceHeight, int faceWidth,
                  int bodyHeight, int bodyWidth, int bodyOffset);

// The digit or letter of a tile, ANDed over whatever lies at (left, top).
void DrawTileLabel(Sprites& s, int left, int top, char suit, int rank);

// The selection tint ANDed over a face; marking a tile twice looks the same as once.
void DrawHighlight(Sprites& s, int left, int top, int faceHeight, int faceWidth);

// The marks that say one thing each, drawn around a face at (left, top) within the clip: the
// selected tile's solid black frame just inside its face; the refused tile's red wash with a
// red frame; the keyboard's frame of yellow and black stripes straddling the face's edge
// (kKeyMarkOutside pixels outside it), which shows on light faces and on dark or bright
// backgrounds alike.
inline constexpr uint32_t kSelectionFrameColour = 0xFF000000;
inline constexpr uint32_t kRefusalColour = 0xFFE00000;
inline constexpr uint32_t kKeyMarkLight = 0xFFFFE000, kKeyMarkDark = 0xFF000000;
inline constexpr int kKeyMarkOutside = 3;
void DrawSelectionFrame(Sprites& s, int left, int top, int faceHeight, int faceWidth);
void DrawRefusalMark(Sprites& s, int left, int top, int faceHeight, int faceWidth);
void DrawKeyMark(Sprites& s, int left, int top, int faceHeight, int faceWidth);

// The frame drawn is the one shown: the field version moves on, and `changed` says where.
void PresentFrame(Sprites& s, std::vector<FieldRect> changed);

}  // namespace kw
