#pragma once

#include <cstdint>

// What the damage pipeline has counted since the battle started.
struct HitCounts {
    std::uint64_t hits = 0;          // hits that reached the victim's health (dodged ones do not)
    std::uint64_t playerDeaths = 0;  // player bodies killed
    std::uint64_t enemyDeaths = 0;   // enemy bodies killed
};

// Diagnostics of the running battle, read by the headless report and the benchmarks: the
// hits the damage pipeline has applied and the bodies of each side that died, counted from
// the battle's start. It decides nothing in the game.
class HitCounter {
public:
    // At the start of each battle.
    static void Reset() { counts_ = HitCounts{}; }
    static void CountHit() { ++counts_.hits; }
    static void CountKill(bool victimIsPlayer) { ++(victimIsPlayer ? counts_.playerDeaths : counts_.enemyDeaths); }
    static const HitCounts& counts() { return counts_; }

private:
    static inline HitCounts counts_;
};
