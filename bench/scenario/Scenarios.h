#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/scenes/HeadlessBattle.h"

class HeroStateControl;

// The battles the benchmarks measure and the allocation test checks, made through the
// game's own operations on the shipped data: the same frame loop, frame time and fixed step
// (0.02 s) as the headless run.
namespace scenario {

constexpr float kFrameTime = 1.0f / 60.0f;  // the headless run's frame

// A new empty folder for the player's files, removed with the object; or a copy of another.
class DataFolder {
public:
    DataFolder();
    explicit DataFolder(const std::filesystem::path& copyOf);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// From nothing, as the game starts: a fresh world on `dataFolder` with the seed, the texts
// and tables loaded, the scenes registered and the title scene on its way. False (logged)
// when the tables cannot be used.
bool Boot(const std::filesystem::path& dataFolder, int seed = 1);

// Boot, then frames to the lobby with the folder's save loaded: the milliseconds it took,
// or below 0 when the lobby did not come up.
double LobbyReady(const std::filesystem::path& dataFolder);

// Whether the battle runs (the game in its play state).
bool InPlay();
// Presses the lobby's play control as the headless player does and runs frames until the
// battle runs; false when it did not start.
bool PressPlay();

// No body of the battle dies, nor the castle: every living body's HP raised by a billion
// through the stat model (HpPer) and filled up, the castle's made huge.
void NoOneDies();

// A folder holding a game saved in the middle of chapter 1: a new save that bought its army
// as the headless player does and played two stages, then quit through the game's quit path.
// Made once per process.
const std::filesystem::path& MidGameSave();

// A new save, the army bought as the headless player buys it, then `stages` stages of
// chapter 1 from the first, each from battle start to EndGame (the headless player's
// lines are not printed). The battles as played; empty when the lobby did not come up.
std::vector<HeadlessBattle::BattleClock> HeadlessStage(int stages = 3);

// N live bodies of both sides: the mid-game save's army and more squads deployed on the
// board's free cells (the player's own squad keys), and enemy squads from the spawner's
// operation on the stage's enemy keys, the waves themselves stopped. The number is held
// through the measured window by raising every body's HP through the stat model (HpPer),
// so no one dies, and the castle's HP, so the battle never ends.
class BattleAtUnits {
public:
    explicit BattleAtUnits(int n);
    ~BattleAtUnits();
    BattleAtUnits(const BattleAtUnits&) = delete;
    BattleAtUnits& operator=(const BattleAtUnits&) = delete;

    bool ok() const { return ok_; }
    void Frame() const;
    // Living bodies on each side now.
    int players() const;
    int enemies() const;
    // Each living body's own target search, as unit control asks it (forced).
    void SearchTargets() const;

private:
    DataFolder folder_;
    bool ok_ = false;
    std::vector<HeroStateControl*> bodies_;  // both sides, as made
};

// Two groups in range that neither move nor die (swords and bows against sturdy enemies
// with their models, every unit attacking on its own), after a warm-up that fills every
// pool: frames until half a minute of play in a row allocates nothing.
class SteadyHits {
public:
    SteadyHits();
    ~SteadyHits();
    SteadyHits(const SteadyHits&) = delete;
    SteadyHits& operator=(const SteadyHits&) = delete;

    void Frame() const;
    // Hits applied by the damage pipeline since the scene was made.
    std::uint64_t hits() const;
};

// CPU seconds of the calling thread so far: what the bench times with, as the machine
// may be shared.
double ThreadSeconds();

// Resident memory of the process now, in MB (VmRSS of /proc/self/status; 0 when unknown).
double ResidentMB();

}  // namespace scenario
