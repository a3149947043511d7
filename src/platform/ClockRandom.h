#pragma once

#include <random>

#include "platform/Random.h"

namespace kw {

// std::mt19937_64 whose state takes in the clock before every draw, so a re-seed never
// restarts a fixed sequence.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    double Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace kw
