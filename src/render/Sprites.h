// Every surface of the drawing layer: the play field, the background it is cleared from,
// the back buffer each frame is composed in, and the six sprite sheets.
#pragma once

#include <cstdint>

#include "render/Surface.h"

namespace kw {

struct Sprites {
    // The field's sheets and surfaces hold `art` pixels for every pixel of the field: 1 for
    // the plain art, 2 for the art of twice the size that a fine screen shows. The drawing
    // works in field pixels and multiplies by it.
    int art = 1;

    Surface picSpeelveld;  // what the window shows, FieldSize
    Surface picWissen;     // the background, FieldSize
    Surface picOpslag;     // the back buffer, FieldSize

    Surface picSetBlokjes;      // tile faces: 9 x 5 cells of 54 x 68
    Surface picBlokjeSchaduw;   // row 0: body of layer z at x = 64(z - 1); row 1: the body mask
    Surface picBlokjeBasis;     // the face of a face-down card at (0, 0)
    Surface picNummers;         // 24 label cells of 20 x 8 at (1 + 21i, 1)
    Surface picSelectie;        // the selection tint, 54 x 68 at (0, 0)
    Surface picPreviewBlokjes;  // miniature faces, bodies and mask for the layout preview

    // Moves on with every change of picSpeelveld, so the window repaints only new pictures.
    uint64_t fieldVersion = 0;

    // The time bar of the timed game, 129 x 17 (times art), drawn from the empty and the consumed bar.
    Surface picTijdbalk;
    Surface picBAK;
    Surface picCONSUMO;
    uint64_t timeBarVersion = 0;  // moves on with every change of picTijdbalk
};

// Places a decoded picture at its natural size at (0, 0) on a surface of the given size; the
// rest of the surface, and all of it when the picture is empty, is the plain colour `fill`.
Surface PictureOnSurface(const Surface& picture, int width, int height, uint32_t fill);

// The picture resampled smoothly (bilinear) to width x height.
Surface ScaleSmooth(const Surface& picture, int width, int height);

}  // namespace kw
