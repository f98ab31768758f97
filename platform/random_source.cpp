#include "platform/random_source.h"

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

class MersenneSource final : public RandomSource {
public:
    explicit MersenneSource(std::uint64_t seed) : engine_(seed) {}
    void seed(std::uint64_t seed) override { engine_.seed(seed); }
    double next() override {
        // 53 random bits give every double in [0, 1) on a grid of 2^-53, never 1.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<MersenneSource>(5489u);
    return source;
}

DrawObserver& observer() {
    static DrawObserver o;
    return o;
}

} // namespace

void seedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    current()->seed(static_cast<std::uint64_t>(now));
}

RandomSource& randomSource() {
    return *current();
}

std::unique_ptr<RandomSource> replaceRandomSource(std::unique_ptr<RandomSource> source) {
    auto previous = std::move(current());
    current() = source ? std::move(source) : std::make_unique<MersenneSource>(5489u);
    return previous;
}

void observeDraws(DrawObserver o) {
    observer() = std::move(o);
}

} // namespace platform

int Estrai(int k) {
    const double r = platform::randomSource().next();
    if (const auto& o = platform::observer(); o) {
        o(k, r);
    }
    const int n = static_cast<int>(std::floor(r * k));
    // r < 1 keeps n below k; the guard holds even for a value of r rounded up by r * k.
    return n < k ? n : k - 1;
}
