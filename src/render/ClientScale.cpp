#include "render/ClientScale.h"

#include <algorithm>
#include <cmath>

#include "forms/MainWindow.h"

namespace kw {

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

ClientView FitClient(int width, int height) {
    const double fit = std::min(static_cast<double>(width) / kClientWidth,
                                static_cast<double>(height) / kClientHeight);
    ClientView view;
    view.scale = std::clamp(fit, kMinScale, kMaxScale);
    view.width = Round(kClientWidth * view.scale);
    view.height = Round(kClientHeight * view.scale);
    view.left = std::max(0, (width - view.width) / 2);
    view.top = std::max(0, (height - view.height) / 2);
    return view;
}

PixelRect ScaleRect(double scale, const PixelRect& client) {
    const int left = Round(client.left * scale);
    const int top = Round(client.top * scale);
    return {left, top, Round((client.left + client.width) * scale) - left,
            Round((client.top + client.height) * scale) - top};
}

PixelRect ClientToWindow(const ClientView& view, const PixelRect& client) {
    const double s = view.scale;
    const int left = static_cast<int>(std::floor(client.left * s));
    const int top = static_cast<int>(std::floor(client.top * s));
    const int right = static_cast<int>(std::ceil((client.left + client.width) * s));
    const int bottom = static_cast<int>(std::ceil((client.top + client.height) * s));
    return {view.left + left, view.top + top, right - left, bottom - top};
}

// A window pixel stands for the client point under its centre.
std::optional<PixelPoint> WindowToClient(const ClientView& view, int x, int y) {
    const double cx = (x + 0.5 - view.left) / view.scale;
    const double cy = (y + 0.5 - view.top) / view.scale;
    if (cx < 0 || cy < 0 || cx >= kClientWidth || cy >= kClientHeight) return std::nullopt;
    if (x < view.left || y < view.top || x >= view.left + view.width || y >= view.top + view.height)
        return std::nullopt;
    return PixelPoint{static_cast<int>(cx), static_cast<int>(cy)};
}

std::optional<PixelPoint> WindowToField(const ClientView& view, int x, int y) {
    const auto point = WindowToClient(view, x, y);
    if (!point || point->x >= kFieldWidth || point->y >= kFieldHeight) return std::nullopt;
    return point;
}

double FitScale(double wanted, int width, int height, int roomWidth, int roomHeight) {
    const double fit = std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
    // Windows are sized in whole pixels. Just above 1 a window takes 1 itself: a resampled
    // picture a few per cent larger is only blurred, the plain one is sharp.
    const double scale = std::min(wanted, std::floor(fit * 1000) / 1000);
    if (scale >= 1.0 && scale < kSharpUpTo) return 1.0;
    return std::max(scale, kMinScale);
}

double StartScale(int availableWidth, int availableHeight, int extraWidth, int extraHeight) {
    return FitScale(kMaxStartScale, kClientWidth, kClientHeight, availableWidth - extraWidth, availableHeight - extraHeight);
}

int ArtScaleFor(double physicalScale) { return physicalScale >= kFineArtFrom ? 2 : 1; }

}  // namespace kw
