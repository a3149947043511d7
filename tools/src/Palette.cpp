/*
 * Reduces an image to a palette and one index per pixel. quantize counts the colours first: if
 * they fit the limit they become the palette unchanged, otherwise medianCut keeps splitting the
 * highest-scoring box of colours and averages the results. Colours the caller wants kept exactly
 * bypass the cut and are appended afterwards. The pixels are then mapped by direct lookup, by
 * nearest match, or with error diffusion.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace gen {
namespace {

struct ColourCount {
    QRgb colour;
    std::uint32_t count;
};

struct Box {
    std::vector<ColourCount> colours;
};

int channel(QRgb c, int axis) {
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Largest channel spread of a box, weighted by how many pixels it holds.
long long boxScore(const Box& b, int& axisOut) {
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    long long weight = 0;
    for (const ColourCount& cc : b.colours) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(cc.colour, a));
            hi[a] = std::max(hi[a], channel(cc.colour, a));
        }
        weight += cc.count;
    }
    axisOut = 0;
    for (int a = 1; a < 3; ++a)
        if (hi[a] - lo[a] > hi[axisOut] - lo[axisOut]) axisOut = a;
    const int spread = hi[axisOut] - lo[axisOut];
    if (b.colours.size() < 2 || spread == 0) return -1;
    return static_cast<long long>(spread) * static_cast<long long>(spread) *
           std::max<long long>(1, weight);
}

void splitBox(std::vector<Box>& boxes, std::size_t which, int axis) {
    Box& b = boxes[which];
    // Ties on the axis fall back to the whole colour value, so the order, and with it the palette,
    // is reproducible.
    std::sort(b.colours.begin(), b.colours.end(), [axis](const ColourCount& l, const ColourCount& r) {
        const int lv = channel(l.colour, axis);
        const int rv = channel(r.colour, axis);
        return lv != rv ? lv < rv : l.colour < r.colour;
    });
    std::uint64_t total = 0;
    for (const ColourCount& cc : b.colours) total += cc.count;
    std::uint64_t run = 0;
    std::size_t cut = 1;
    // Cuts at the median pixel, not the median colour: counts 5, 1, 1, 1 split after the first.
    // Stopping one short of the end leaves at least one colour for the upper half, so the box
    // needs two or more.
    for (std::size_t i = 0; i + 1 < b.colours.size(); ++i) {
        run += b.colours[i].count;
        cut = i + 1;
        if (run * 2 >= total) break;
    }
    Box upper;
    upper.colours.assign(b.colours.begin() + static_cast<long>(cut), b.colours.end());
    b.colours.resize(cut);
    // push_back may reallocate the vector and leave b dangling, so b must not be used after this.
    boxes.push_back(std::move(upper));
}

// The mean is weighted by pixel count, so frequent colours pull the entry towards themselves. The
// box must not be empty, as n is the divisor.
QRgb boxAverage(const Box& b) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (const ColourCount& cc : b.colours) {
        r += qRed(cc.colour) * double(cc.count);
        g += qGreen(cc.colour) * double(cc.count);
        bl += qBlue(cc.colour) * double(cc.count);
        n += cc.count;
    }
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5));
}

std::vector<QRgb> medianCut(const std::map<QRgb, std::uint32_t>& histogram, int colours) {
    std::vector<Box> boxes(1);
    for (const auto& [c, n] : histogram) boxes[0].colours.push_back({c, n});
    while (static_cast<int>(boxes.size()) < colours) {
        long long best = -1;
        std::size_t bestIndex = 0;
        int bestAxis = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int axis = 0;
            const long long score = boxScore(boxes[i], axis);
            if (score > best) {
                best = score;
                bestIndex = i;
                bestAxis = axis;
            }
        }
        // No box can be split further, so the palette may end up smaller than requested.
        if (best < 0) break;
        splitBox(boxes, bestIndex, bestAxis);
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) palette.push_back(boxAverage(b));
    return palette;
}

// Squared distance with green weighted most and blue least, roughly as the eye does. On a tie the
// lower index wins.
int nearest(const std::vector<QRgb>& palette, int r, int g, int b) {
    int best = 0;
    long long bestDist = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long long dr = qRed(palette[i]) - r;
        const long long dg = qGreen(palette[i]) - g;
        const long long db = qBlue(palette[i]) - b;
        const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

IndexedImage quantize(const QImage& source, const QuantizeOptions& options) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);

    std::map<QRgb, std::uint32_t> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The top byte of an RGB32 pixel carries no colour; forcing it to 0xFF keeps equal colours
        // from being counted apart. The same mask is applied to the exact colours and in the pixel
        // loop, so lookups match.
        for (int x = 0; x < image.width(); ++x) ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<QRgb> exact;
    for (QRgb c : options.exact) exact.push_back(c | 0xFF000000u);

    const bool fits = static_cast<int>(histogram.size()) <= options.maxColours;
    if (fits) {
        for (const auto& entry : histogram) out.palette.push_back(entry.first);
    } else {
        std::map<QRgb, std::uint32_t> rest = histogram;
        // Removed before the cut so that they neither take up a box nor pull an average; their
        // slots are reserved in the budget on the next line.
        for (QRgb c : exact) rest.erase(c);
        out.palette = medianCut(rest, options.maxColours - static_cast<int>(exact.size()));
        for (QRgb c : exact) out.palette.push_back(c);
    }

    std::unordered_map<QRgb, int> exactIndex;
    // emplace keeps the first index if a colour occurs twice in the palette.
    for (std::size_t i = 0; i < out.palette.size(); ++i) exactIndex.emplace(out.palette[i], static_cast<int>(i));

    const bool dither = options.dither && !fits;
    // Two rows of pending error, used in turn by row parity. Pixel x owns slot x + 1, and the
    // spare slot at either end lets the first and last pixel spread error sideways without bounds
    // checks.
    std::vector<std::array<float, 3>> err(static_cast<std::size_t>(out.width + 2) * 2, {0, 0, 0});
    std::unordered_map<QRgb, int> cache;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* cur = &err[static_cast<std::size_t>(y % 2) * (out.width + 2)];
        auto* next = &err[static_cast<std::size_t>((y + 1) % 2) * (out.width + 2)];
        // This row still holds the error of the row before the current one, so it is cleared
        // before new error is added.
        for (int x = 0; x < out.width + 2; ++x) next[x] = {0, 0, 0};
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            int index = 0;
            // An exact colour skips dithering: it ignores the error gathered for it and passes
            // none on, so its areas stay flat.
            const bool isExact = std::find(exact.begin(), exact.end(), c) != exact.end();
            if (!dither || isExact) {
                auto hit = exactIndex.find(c);
                if (hit != exactIndex.end()) {
                    index = hit->second;
                } else {
                    // The cache saves repeated palette searches for the same colour. The dithered
                    // branch can't use it, since the colour sought there also depends on the
                    // error.
                    auto cached = cache.find(c);
                    if (cached == cache.end())
                        cached = cache.emplace(c, nearest(out.palette, qRed(c), qGreen(c), qBlue(c))).first;
                    index = cached->second;
                }
            } else {
                const float want[3] = {qRed(c) + cur[x + 1][0], qGreen(c) + cur[x + 1][1], qBlue(c) + cur[x + 1][2]};
                const int r = std::clamp(int(want[0] + 0.5f), 0, 255);
                const int g = std::clamp(int(want[1] + 0.5f), 0, 255);
                const int b = std::clamp(int(want[2] + 0.5f), 0, 255);
                index = nearest(out.palette, r, g, b);
                const QRgb got = out.palette[static_cast<std::size_t>(index)];
                // Measured from the unclamped target, so error beyond 0..255 is carried on to the
                // neighbours.
                const float e[3] = {want[0] - qRed(got), want[1] - qGreen(got), want[2] - qBlue(got)};
                for (int k = 0; k < 3; ++k) {
                    // Floyd-Steinberg weights, which add up to 1: an error of 16 sends 7 to the
                    // right and 3, 5 and 1 to the row below.
                    cur[x + 2][k] += e[k] * 7.0f / 16.0f;
                    next[x][k] += e[k] * 3.0f / 16.0f;
                    next[x + 1][k] += e[k] * 5.0f / 16.0f;
                    next[x + 2][k] += e[k] * 1.0f / 16.0f;
                }
            }
            // Indices are stored in one byte, so the palette must not exceed 256 entries.
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>(index);
        }
    }
    return out;
}

}  // namespace gen
