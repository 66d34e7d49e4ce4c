/*
 * Advances one shared xorshift state by a step per draw and shapes the 32-bit results into ints,
 * floats and points. The helpers all draw through NextUInt, so a seeded run repeats only if the
 * calls come in the same order. TimeSeed can use a second state, which leaves the main sequence
 * untouched.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {

namespace {

Random::State MakeState(uint32_t seed) {
    // Spread the seed over the four words the same way each time.
    Random::State s{};
    // Seed 0 gives x = 0 but y = 1; an all-zero state would stay zero forever.
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
    return s;
}

uint32_t Next(Random::State& s) {
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

Random::State g_state = MakeState(static_cast<uint32_t>(
    std::chrono::steady_clock::now().time_since_epoch().count()));
std::optional<Random::State> g_timeSeeds;

}  // namespace

void Random::InitState(int seed) { g_state = MakeState(static_cast<uint32_t>(seed)); }
Random::State Random::state() { return g_state; }
void Random::SetState(const State& s) { g_state = s; }

uint32_t Random::NextUInt() { return Next(g_state); }

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (b > a) {
        // 64 bits hold spans that an int can't. Range(0, 3) takes the draw modulo 3, so 3 is never
        // returned.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(NextUInt() % span));
    }
    // Counts down from a: Range(5, 2) has span 3 and gives 5, 4 or 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>(NextUInt() % span));
}

float Random::value() {
    // 23 bits of the draw over the closed unit interval.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    float t = value();
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 6.28318530718f;
    // The square root spreads points evenly by area: a quarter of the draws fall within radius
    // 0.5.
    float radius = std::sqrt(value());
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 6.28318530718f;
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

Vector3 Random::insideUnitSphere() {
    Vector3 dir = onUnitSphere();
    // The cube root does the same for volume: a draw of 0.125 gives radius 0.5.
    float radius = std::cbrt(value());
    return dir * radius;
}

uint32_t Random::TimeSeed() {
    if (g_timeSeeds) return Next(*g_timeSeeds);
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

void Random::SeedTimeSeeds(uint32_t seed) { g_timeSeeds = MakeState(seed ^ 0x9E3779B9u); }
void Random::UnseedTimeSeeds() { g_timeSeeds.reset(); }

}  // namespace engine
