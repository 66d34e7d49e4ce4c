// The game executable. Headless for now: boots the engine, opens the title scene, goes
// to the lobby as a guest, prints the player's state and quits through the normal quit
// path, which saves.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/DataError.h"
#include "engine/text/Localization.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessGuest.h"

namespace {

struct Options {
    bool headless = true;
    int seed = 0;
    bool seeded = false;
    int stages = 1;
};

Options ParseOptions() {
    Options options;
    const auto& args = engine::Application::arguments();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int& out) {
            if (i + 1 < args.size()) out = std::atoi(args[++i].c_str());
        };
        if (a == "--headless") options.headless = true;
        else if (a == "--window") options.headless = false;
        else if (a == "--seed") {
            value(options.seed);
            options.seeded = true;
        } else if (a == "--stages") value(options.stages);
        else engine::Debug::LogWarning("Unknown argument: " + a);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Init(argc, argv);
    Options options = ParseOptions();
    if (options.seeded) {
        engine::Random::InitState(options.seed);
        engine::Random::SeedTimeSeeds(static_cast<uint32_t>(options.seed));
    }
    if (!options.headless) engine::Debug::LogWarning("No window backend yet: running headless.");

    engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string());
    try {
        GameData::LoadAll(engine::Application::dataPath() / "tables");
    } catch (const engine::DataError& e) {
        // The game does not start on tables it cannot trust.
        std::fprintf(stderr, "The game data cannot be used: %s\n", e.what());
        return 2;
    }
    GameScenes::Register();
    engine::SceneManager::LoadScene("Intro");

    const float frameTime = 1.0f / 60.0f;
    const int status = HeadlessGuest::Run(frameTime);

    engine::Application::Quit();
    for (int i = 0; i < 600 && !engine::Loop::HasQuit(); ++i) engine::Loop::Step(frameTime);
    engine::Loop::Shutdown();
    return status;
}
