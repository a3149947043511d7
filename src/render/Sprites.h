// Every surface of the drawing layer: the play field, the background it is cleared from and
// the six sprite sheets; what the painter last drew, and which parts of the field changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/Surface.h"

namespace kw {

// A rectangle of play-field pixels.
struct FieldRect {
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const FieldRect&) const = default;
};

// How one place of the board (a cell on a layer) was drawn: the tile code and the parts
// drawn there (tile, back, faces, marks). A frame redraws only the places whose look changed.
struct TileLook {
    std::string code;
    uint16_t parts = 0;

    bool operator==(const TileLook&) const = default;
};

struct Sprites {
    // The field's sheets and surfaces hold `art` pixels for every pixel of the field: 1 for
    // the plain art, 2 for the art of twice the size that a fine screen shows. The drawing
    // works in field pixels and multiplies by it.
    int art = 1;

    // What the window shows, FieldSize. Frames are drawn straight into it: the window's own
    // backing store already holds the picture on screen, so no back buffer is kept.
    Surface picSpeelveld;
    Surface picWissen;  // the background, FieldSize

    Surface picSetBlokjes;      // tile faces: 9 x 5 cells of 54 x 68
    Surface picBlokjeSchaduw;   // row 0: body of layer z at x = 64(z - 1); row 1: the body mask
    Surface picBlokjeBasis;     // the face of a face-down card at (0, 0)
    Surface picNummers;         // 24 label cells of 20 x 8 at (1 + 21i, 1)
    Surface picSelectie;        // the selection tint, 54 x 68 at (0, 0)
    Surface picPreviewBlokjes;  // miniature faces, bodies and mask for the layout preview

    // Moves on with every change of picSpeelveld, so the window repaints only new pictures;
    // fieldChanged holds the parts of the field that this version changed.
    uint64_t fieldVersion = 0;
    std::vector<FieldRect> fieldChanged;

    // The look of every place as the last frame left picSpeelveld; empty when the field or a
    // sheet has been replaced since, so that the next frame is drawn whole.
    std::vector<TileLook> painted;
    // Where the last frame drew the keyboard mark; width 0 when it drew none.
    FieldRect paintedKeyMark;
    // The part of picSpeelveld the tile primitives draw into; the painter narrows it while
    // it redraws part of a frame.
    FieldRect clip{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};

    // The time bar of the timed game, 129 x 17 (times art), drawn from the empty and the consumed bar.
    Surface picTijdbalk;
    Surface picBAK;
    Surface picCONSUMO;
    uint64_t timeBarVersion = 0;  // moves on with every change of picTijdbalk
};

// picSpeelveld was replaced whole (a new background, the bare field): the version moves on,
// all of the field changed, and the next frame is drawn whole.
void FieldReplaced(Sprites& s);

// A sheet the frames are drawn from has changed: the next frame is drawn whole.
void ForgetFrame(Sprites& s);

// Places a decoded picture at its natural size at (0, 0) on a surface of the given size; the
// rest of the surface, and all of it when the picture is empty, is the plain colour `fill`.
Surface PictureOnSurface(const Surface& picture, int width, int height, uint32_t fill);

// The picture resampled smoothly (bilinear) to width x height.
Surface ScaleSmooth(const Surface& picture, int width, int height);

}  // namespace kw
