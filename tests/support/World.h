#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Scene.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {

// A fresh headless world for one test: seeded randomness, a fixed frame time, its own
// empty data folder and a log capture. Destroying it tears the world down.
class World {
public:
    explicit World(int seed = 12345, float frameTime = 1.0f / 60.0f);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Loads a registered scene (Single) and runs frames until it is active.
    Scene Load(std::string_view name);

    void Step();
    void RunFrames(int frames);
    // Runs frames for that much real time (rounded up to whole frames).
    void RunFor(float seconds);
    // Runs frames until the condition holds; false when maxSeconds of real time pass first.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f);

    // Starts again as a new run of the game on the same data folder: the objects, scenes,
    // preferences and save file in memory are gone; what the old run wrote stays.
    void Relaunch();

    float frameTime() const { return frameTime_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    LogCapture& log() { return log_; }

private:
    float frameTime_;
    std::filesystem::path dataDir_;
    LogCapture log_;
};

}  // namespace engine::testing
