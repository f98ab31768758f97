#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The one process-wide uniform generator of the game, and Estrai(k) on top of it.
namespace platform {

// A source of values r uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    virtual double next() = 0;
};

// Seeds the process-wide generator from the clock. Start-up calls it once; nothing else does.
// A scripted source in a test takes the seed and goes on with its script.
void seedFromClock();

// The source that every draw of the game reads. Tests replace it with a scripted one.
RandomSource& randomSource();

// Replaces the process-wide source; returns the previous one. Passing nullptr restores a
// default generator.
std::unique_ptr<RandomSource> replaceRandomSource(std::unique_ptr<RandomSource> source);

// Called after every draw with k and the value r that was read; tests use it to see the order
// of the draws. An empty function switches it off.
using DrawObserver = std::function<void(int k, double r)>;
void observeDraws(DrawObserver observer);

} // namespace platform

// An integer from 0 to k-1: the floor of r times k, r the next value of the shared generator.
int Estrai(int k);
