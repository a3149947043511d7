// The cost of presenting one frame of the play field in the main window: the plain copy of
// the designed window, against the smoothly scaled copy the window makes on the screens it
// fits (the first scale of a 1920 x 1080 and of a 3840 x 2160 screen; on the latter the
// field is drawn at art scale 2, so the frame is twice as large before it is scaled).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "forms/MainWindow.h"
#include "render/ClientScale.h"

namespace {

// A field with detail everywhere, as a board of tiles has.
QImage Frame(int art) {
    QImage frame(kw::kFieldWidth * art, kw::kFieldHeight * art, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) line[x] = qRgb(x * 7 & 255, y * 13 & 255, (x ^ y) & 255);
    }
    return frame;
}

// Presents the frame into the field's place on a window surface at the given scale.
void Present(benchmark::State& state, double scale, int art) {
    const QImage frame = Frame(art);
    const kw::PixelRect place = kw::ScaleRect(scale, {0, 0, kw::kFieldWidth, kw::kFieldHeight});
    QImage window(place.width, place.height, QImage::Format_RGB32);
    const bool exact = place.width == frame.width() && place.height == frame.height();
    for (auto _ : state) {
        QPainter painter(&window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
        painter.drawImage(QRectF(0, 0, place.width, place.height), frame, QRectF(frame.rect()));
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.counters["window_px"] = static_cast<double>(place.width) * place.height;
}

// The window's first scale on a screen: a title bar and a menu bar of about 65 pixels.
double ScaleOn(int width, int height) { return kw::StartScale(width, height, 16, 65); }

void BM_PresentPlainCopy(benchmark::State& state) { Present(state, 1.0, 1); }
void BM_PresentScaled1920x1080(benchmark::State& state) {
    const double scale = ScaleOn(1920, 1080);
    Present(state, scale, kw::ArtScaleFor(scale));
}
void BM_PresentScaled3840x2160(benchmark::State& state) {
    const double scale = ScaleOn(3840, 2160);
    Present(state, scale, kw::ArtScaleFor(scale));
}
// The same 4K window from the plain frame, had there been no fine art.
void BM_PresentScaled3840x2160PlainArt(benchmark::State& state) { Present(state, ScaleOn(3840, 2160), 1); }

}  // namespace

BENCHMARK(BM_PresentPlainCopy)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PresentScaled1920x1080)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PresentScaled3840x2160)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PresentScaled3840x2160PlainArt)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
