// The main window shows its whole client area (play field, status bar, decoration column)
// scaled by one factor, aspect kept and centred, the spare room around it left to the
// window's background. Everything behind the window keeps working in client pixels: this is
// the geometry between the two, free of any toolkit so that it can be tested on its own.
#pragma once

#include <optional>

namespace kw {

// The client area in its own pixels: the play field and the status bar under it, up to the
// outer edges of the frame lines around the status bar and the decoration column.
inline constexpr int kClientWidth = 1018;
inline constexpr int kClientHeight = 730;

// Scales the window may take: the first size stops at kMaxStartScale, a resize at the limits.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxStartScale = 3.0;
inline constexpr double kMaxScale = 6.0;
// A first fit from 1 up to this takes 1.
inline constexpr double kSharpUpTo = 1.05;

// From the physical scale (factor times the screen's device pixel ratio) up the field is
// drawn from the art of twice the size.
inline constexpr double kFineArtFrom = 1.5;

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where the scaled client lies in an area of window pixels.
struct ClientView {
    double scale = 1.0;
    int left = 0, top = 0;  // the client's top-left corner in the area
    int width = kClientWidth, height = kClientHeight;  // the scaled client, window pixels
};

// The largest view of the client in an area of width x height window pixels, aspect kept,
// centred; never smaller than kMinScale nor larger than kMaxScale.
ClientView FitClient(int width, int height);

// A rectangle of client pixels in window pixels: its edges scaled and rounded to the
// nearest pixel, so that rectangles that touch in the client still touch in the window.
PixelRect ScaleRect(double scale, const PixelRect& client);

// A rectangle of client pixels in window pixels of the view, rounded outward: every window
// pixel that shows part of it is inside.
PixelRect ClientToWindow(const ClientView& view, const PixelRect& client);

// The client pixel under the window pixel (x, y); nothing in the spare room around it.
std::optional<PixelPoint> WindowToClient(const ClientView& view, int x, int y);

// The play-field pixel under the window pixel (x, y); nothing outside the field.
std::optional<PixelPoint> WindowToField(const ClientView& view, int x, int y);

// The largest scale up to `wanted` at which a window of width x height pixels at scale 1 fits
// a room of roomWidth x roomHeight, a little below the exact fit so that the rounded window
// never pokes out; from 1 up to kSharpUpTo it takes 1, and never less than kMinScale.
double FitScale(double wanted, int width, int height, int roomWidth, int roomHeight);

// The first scale of the window: the largest up to kMaxStartScale at which the client plus
// what the window adds around it (frame, title, menu bar) fits the available area.
double StartScale(int availableWidth, int availableHeight, int extraWidth, int extraHeight);

// 2 when the field is drawn from the art of twice the size, else 1.
int ArtScaleFor(double physicalScale);

}  // namespace kw
