#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The floor of r times k, for r in [0, 1): an integer from 0 to k - 1.
int floorDraw(double r, int k);

// A uniform generator of values in [0, 1), and draws of whole numbers on top of it. The program
// has one, seeded once from the clock; every draw of the game comes from it, in a fixed order.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // The next value r, uniform in [0, 1).
    virtual double next() = 0;
    // An integer from 0 to k - 1: the floor of r times k, r the next value.
    virtual int draw(int k) { return floorDraw(next(), k); }
};

// The generator of the program: a 64-bit Mersenne Twister.
class UniformSource final : public RandomSource {
public:
    explicit UniformSource(std::uint64_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint64_t seed) override { engine_.seed(seed); }
    double next() override;

private:
    std::mt19937_64 engine_;
};

// A seed read from the clock.
std::uint64_t clockSeed();

} // namespace platform
