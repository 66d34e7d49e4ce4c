#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace engine {

// A fresh generator of its own, for the places that must not draw from the shared
// source. Seeded from the clock by default (see Random::TimeSeed).
class SystemRandom {
public:
    SystemRandom() : gen_(Random::TimeSeed()) {}
    explicit SystemRandom(uint32_t seed) : gen_(seed) {}

    // Uniform in [0, max) (0 when max <= 0).
    int Next(int max) { return max <= 0 ? 0 : Next(0, max); }
    // Uniform in [min, max) (min when max <= min).
    int Next(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
        return static_cast<int>(d(gen_));
    }
    // Uniform in [0, 1).
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    uint64_t NextUInt64() { return (static_cast<uint64_t>(gen_()) << 32) | gen_(); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
