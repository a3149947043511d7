#include "Jobs.h"
#include "Wave.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;

std::vector<double> silence(double seconds) { return std::vector<double>(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A small fixed-seed noise source.
struct Noise {
    std::uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return ((state >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }
};

// Fades in over the first 2 ms and out over the last `tail` seconds so no click is heard.
void softEdges(std::vector<double>& s, double tail = 0.01) {
    const std::size_t in = std::min<std::size_t>(s.size() / 2, kRate / 500);
    for (std::size_t i = 0; i < in; ++i) s[i] *= double(i) / double(in);
    const std::size_t out = std::min<std::size_t>(s.size() / 2, static_cast<std::size_t>(tail * kRate));
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= double(i) / double(out);
}

// A hollow wooden knock: two damped resonances struck by a short noise burst.
std::vector<double> woodBlock() {
    std::vector<double> s = silence(0.14);
    Noise noise;
    double lp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double body = std::sin(2 * kPi * 820 * t) * std::exp(-t * 48) +
                            0.45 * std::sin(2 * kPi * 1930 * t) * std::exp(-t * 70);
        lp += (noise.next() - lp) * 0.35;
        const double strike = lp * std::exp(-t * 400);
        s[i] = 0.55 * body + 0.35 * strike;
    }
    softEdges(s);
    return s;
}

// A low, dull double thud: "uh-uh".
std::vector<double> refuse() {
    std::vector<double> s = silence(0.32);
    double lp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (double start : {0.0, 0.15}) {
            const double u = t - start;
            if (u < 0 || u > 0.15) continue;
            const double f = 118 - 40 * u;  // sagging pitch
            const double window = 0.5 - 0.5 * std::cos(2 * kPi * u / 0.15);
            const double env = window * std::exp(-u * 10);
            const double tone = std::sin(2 * kPi * f * u) + 0.5 * std::sin(4 * kPi * f * u) + 0.3 * std::sin(6 * kPi * f * u);
            v += tone * env;
        }
        lp += (v - lp) * 0.18;  // soften the buzz
        s[i] = 0.45 * lp;
    }
    softEdges(s);
    return s;
}

double bell(double f, double t) {
    // a few inharmonic partials, as small chimes have
    return std::sin(2 * kPi * f * t) * std::exp(-t * 7) + 0.4 * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t * 13) +
           0.2 * std::sin(2 * kPi * f * 5.4 * t) * std::exp(-t * 22);
}

// A bright rising two-note chime.
std::vector<double> chime() {
    std::vector<double> s = silence(0.4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = bell(1318.5, t) * std::min(1.0, t / 0.003);
        const double u = t - 0.09;
        if (u >= 0) v += bell(1975.5, u) * std::min(1.0, u / 0.003);
        s[i] = 0.3 * v;
    }
    softEdges(s, 0.12);
    return s;
}

}  // namespace

void writeSounds(const Output& out) {
    const auto dir = out.data / "Geluid2";
    writeWav(dir / "Selecteer.wav", woodBlock(), kRate);
    writeWav(dir / "GeenVrij.wav", refuse(), kRate);
    writeWav(dir / "Verwijder.wav", chime(), kRate);
}

}  // namespace gen
