#pragma once

#include <cstdint>

namespace gen {

// Smooth value noise in 0..1, deterministic for a given seed.
double valueNoise(double x, double y, std::uint32_t seed);

// Sum of octaves of value noise, in 0..1.
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

// A fixed pseudo-random value in 0..1 for an integer lattice point.
double hashUnit(int x, int y, std::uint32_t seed);

}  // namespace gen
