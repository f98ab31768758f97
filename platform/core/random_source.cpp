#include "platform/core/random_source.h"

#include <chrono>
#include <cmath>

namespace platform {

int floorDraw(double r, int k) {
    const int n = static_cast<int>(std::floor(r * k));
    // r < 1 keeps n below k; the guard holds even for a value of r rounded up by r * k.
    return n < k ? n : k - 1;
}

double UniformSource::next() {
    // 53 random bits give every double in [0, 1) on a grid of 2^-53, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace platform
