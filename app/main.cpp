// The game executable: boots the engine and opens the title scene, then plays in a window
// when a display is there (or with --window), else headless: a few frames back to back,
// the version printed, and a quit through the normal quit path. --screenshot FILE with
// --frames N renders N frames in the window and writes the last one as a PNG.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/DataError.h"
#include "engine/render/window/GameWindow.h"
#include "engine/text/Localization.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/GameScenes.h"

namespace {

struct Options {
    std::optional<bool> window;  // forced by --window / --headless; else a display decides
    std::string screenshot;
    int frames = 0;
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
        if (a == "--headless") options.window = false;
        else if (a == "--window") options.window = true;
        else if (a == "--screenshot" && i + 1 < args.size()) options.screenshot = args[++i];
        else if (a == "--frames") value(options.frames);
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
    if (options.window.value_or(engine::GameWindow::DisplayPresent() || !options.screenshot.empty())) {
        engine::GameWindow window;
        engine::WindowOptions windowOptions;
        windowOptions.frames = options.frames;
        windowOptions.screenshot = options.screenshot;
        if (window.Open(windowOptions)) {
            int code = window.Run();
            engine::Loop::Shutdown();
            return code;
        }
        if (!options.screenshot.empty()) return 1;  // no window, no picture
        engine::Debug::LogWarning("No window could be opened: running headless.");
    } else if (!options.screenshot.empty()) {
        engine::Debug::LogWarning("--screenshot needs the window; none is taken when headless.");
    }

    engine::Loop::RunFrames(options.frames > 0 ? options.frames : 60, frameTime);
    std::printf("%s Version.%s\n", engine::Application::productName().c_str(), engine::Application::version().c_str());

    engine::Application::Quit();
    for (int i = 0; i < 600 && !engine::Loop::HasQuit(); ++i) engine::Loop::Step(frameTime);
    engine::Loop::Shutdown();
    return 0;
}
