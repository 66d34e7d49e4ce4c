/*
 * Resets the engine's process-wide state when a world is built and again when it is destroyed, so
 * one test's leftovers don't reach the next. Time moves only through Step, which the other run
 * methods and Load repeat with the same frame time.
 */
#include "tests/support/World.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SaveStore.h"
#include "engine/io/FileIO.h"
#include "engine/core/DateTime.h"
#include "engine/io/SystemInfo.h"

namespace engine::testing {

namespace {

std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() / "keepfront-tests";
    for (;;) {
        auto dir = base / ("world-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // True only if the folder was newly made, so a name already taken is drawn again.
        if (std::filesystem::create_directories(dir, ec)) return dir;
    }
}

}  // namespace

World::World(int seed, float frameTime) : frameTime_(frameTime), dataDir_(FreshFolder()) {
    Loop::Reset();
    Application::ResetForTests();
    Application::SetPersistentDataPath(dataDir_);
    PlayerPrefs::ResetForTests();
    SystemInfo::ResetForTests();
    SaveStore::ResetMainForTests();
    FileIO::SetFailBeforeRenameForTests(false);
    FileIO::SetStopBetweenRenamesForTests(false);
    Random::InitState(seed);
    Random::SeedTimeSeeds(static_cast<uint32_t>(seed));
}

World::~World() {
    Loop::Reset();
    Application::ResetForTests();
    PlayerPrefs::ResetForTests();
    SystemInfo::ResetForTests();
    SaveStore::ResetMainForTests();
    FileIO::SetFailBeforeRenameForTests(false);
    FileIO::SetStopBetweenRenamesForTests(false);
    DateTime::SetClockForTests(nullptr);
    Random::UnseedTimeSeeds();
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

// Unlike the constructor, this keeps the folder, the random state, the captured log and the FileIO
// test switches.
void World::Relaunch() {
    Loop::Reset();
    Application::ResetForTests();
    Application::SetPersistentDataPath(dataDir_);
    PlayerPrefs::ResetForTests();
    SystemInfo::ResetForTests();
    SaveStore::ResetMainForTests();
}

Scene World::Load(std::string_view name) {
    auto op = SceneManager::LoadSceneAsync(name);
    RunUntil([&] { return op->isDone; }, 5.0f);
    return SceneManager::GetActiveScene();
}

void World::Step() { Loop::Step(frameTime_); }

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void World::RunFor(float seconds) {
    // The small subtraction absorbs float error: 1.5 s at 1/60 s stays 90 frames even if the
    // quotient lands just above 90.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
    RunFrames(frames);
}

// Tests the condition before each frame and once after the last, so one that already holds costs
// no frame.
bool World::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / frameTime_));
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

}  // namespace engine::testing
