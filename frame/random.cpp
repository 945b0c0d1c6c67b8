/*
 * Both random sources draw a 32-bit value from their own Mersenne twister and scale it onto 0..n-1
 * with scaledDraw.
 */
#include "random.h"

#include <chrono>

namespace frame {

ClockSeededRandom::ClockSeededRandom() {
    Reseed();
}

int ClockSeededRandom::Random(int n) {
    return scaledDraw(engine_(), n);
}

void ClockSeededRandom::Reseed() {
    // XOR-ing the high half into the low half lets the upper bits of a 64-bit tick count still
    // change the 32-bit seed.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int FixedSeedRandom::Random(int n) {
    return scaledDraw(engine_(), n);
}

} // namespace frame
