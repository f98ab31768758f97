#pragma once

#include "platform/core/random_source.h"

#include <cstdint>

// The generator of the runs that must play the same boards and dice each time: it keeps the seed
// it was made with and leaves aside the clock's seed that the program gives it at start-up.
class SemeFisso final : public platform::RandomSource {
public:
    explicit SemeFisso(std::uint64_t seed) : generatore_(seed) {}
    void seed(std::uint64_t) override {}
    double next() override { return generatore_.next(); }

private:
    platform::UniformSource generatore_;
};
