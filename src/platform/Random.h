#pragma once

namespace kw {

// Uniform draws 0 <= r < 1. The production source re-seeds from the clock before each draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
};

// An index 1..n from one draw: floor(r * n + 1), clamped against rounding at the top.
int DrawIndex(RandomSource& random, int n);

}  // namespace kw
