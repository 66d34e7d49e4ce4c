#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The shared random source of the world (xorshift128). Seed it for a repeatable run.
class Random {
public:
    struct State {
        uint32_t x, y, z, w;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& s);

    // Uniform in [a, b); a when a == b; for b < a, uniform in (b, a].
    static int Range(int a, int b);
    // Uniform in [a, b], both ends possible.
    static float Range(float a, float b);
    // Uniform in [0, 1], both ends possible.
    static float value();

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    static uint32_t NextUInt();

    // A seed for a fresh generator that would otherwise be seeded from the clock.
    // Once the world is seeded these come from a separate seeded sequence, so a
    // seeded run replays the same; otherwise they come from the clock.
    static uint32_t TimeSeed();
    static void SeedTimeSeeds(uint32_t seed);
    static void UnseedTimeSeeds();
};

}  // namespace engine
