#include "platform/ClockRandom.h"

#include <chrono>

namespace kw {

int DrawIndex(RandomSource& random, int n) {
    const int index = static_cast<int>(random.Next() * n + 1);
    return index > n ? n : (index < 1 ? 1 : index);
}

namespace {
uint64_t ClockTicks() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : engine_(ClockTicks()) {}

double ClockRandom::Next() {
    // Mix the clock into the running state: the next value depends on every earlier one
    // and on the time, never on the time alone.
    engine_.seed(engine_() ^ ClockTicks());
    return std::generate_canonical<double, 53>(engine_) * (1.0 - 1e-12);
}

}  // namespace kw
