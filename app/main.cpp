// The game executable: boots the engine and opens the title scene, then plays in a window
// when a display is there (or with --window), else headless: it goes to the lobby as a
// guest, prints the player's state and quits through the normal quit path, which saves.
// --screenshot FILE with --frames N renders N frames in the window and writes the last one
// as a PNG. With --script FILE (or - for standard input) it plays the script instead
// (headless) and exits 1 when a line fails; --log FILE keeps the whole engine log (exit 2
// when it cannot be written). A headless run whose last save failed says so and where, and
// exits 3. With --fast the headless stages also report their real time and speed, and
// how long the lobby took to be ready. A scripted run without --data-dir plays on a new empty data folder, removed at
// the end, so it neither reads nor changes the player's own files.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/LogFile.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/DataError.h"
#include "engine/render/window/GameWindow.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptError.h"
#include "engine/text/Localization.h"
#include "game/foundation/SaveDump.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/UnitDump.h"
#include "game/run/BattleDump.h"
#include "game/run/BoardDump.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/cards/CardManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessBattle.h"
#include "game/scenes/HeadlessGuest.h"

namespace {

struct Options {
    std::optional<bool> window;  // forced by --window / --headless; else a display decides
    std::string screenshot;
    int frames = 0;
    int seed = 0;
    bool seeded = false;
    int stages = 1;
    bool fast = false;    // --fast: timings after the stage lines
    std::string script;   // --script FILE ("-": standard input)
    std::string logFile;  // --log FILE
    std::string error;    // a bad command line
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
        else if (a == "--screenshot") {
            // Without a file name no picture could be taken, and the run would still end well.
            if (i + 1 >= args.size() || args[i + 1].empty()) options.error = a + " needs a file name";
            else options.screenshot = args[++i];
        }
        else if (a == "--frames") value(options.frames);
        else if (a == "--seed") {
            value(options.seed);
            options.seeded = true;
        } else if (a == "--stages") value(options.stages);
        else if (a == "--fast") options.fast = true;
        else if (a == "--script" || a == "--log") {
            if (i + 1 >= args.size() || args[i + 1].empty()) options.error = a + " needs a file name";
            else (a == "--script" ? options.script : options.logFile) = args[++i];
        } else engine::Debug::LogWarning("Unknown argument: " + a);
    }
    return options;
}

// The exit status once the log file has had its say: a log that could not be written is
// reported and fails a run that would have passed (2, as a log that cannot be opened).
int WithLog(int status, const engine::LogFile& log) {
    if (log.writeError().empty()) return status;
    std::fprintf(stderr, "%s\n", log.writeError().c_str());
    return status == 0 ? 2 : status;
}

// Plays the script against the running game; the exit status of the run.
int RunScript(const std::string& path, float frameTime, const engine::LogFile& log) {
    engine::Loop::Step(frameTime);  // the first frame builds the title scene
    engine::ScriptDriver driver([frameTime] { engine::Loop::Step(frameTime); });
    driver.AddDump("dump-save", [] { return SaveDump::Current(); });
    driver.AddDump("dump-board", [] { return BoardDump::Current(); });
    driver.AddDump("dump-battle", [] { return BattleDump::Current(); });
    driver.AddCommand("dump-unit", "dump-unit KEY", 1, 1, [&driver](const std::vector<std::string>& args) {
        nlohmann::json unit;
        try {
            unit = UnitDump::Of(args[0]);
        } catch (const std::invalid_argument& e) {
            throw engine::ScriptError(e.what());
        }
        driver.Print(unit.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
    // `card-points N`: the stage's card points set to N and the in-run card offer opened
    // (nothing in play grants points, so a script gives them); only while a battle is in play.
    driver.AddCommand("card-points", "card-points N", 1, 1, [](const std::vector<std::string>& args) {
        int points = 0;
        try {
            std::size_t used = 0;
            points = std::stoi(args[0], &used);
            if (used != args[0].size() || points < 0) throw std::invalid_argument(args[0]);
        } catch (const std::exception&) {
            throw engine::ScriptError("card-points needs a whole number of points at least 0, not \"" + args[0] + "\"");
        }
        const ZrGameManager* game = ZrGameManager::instance.get();
        if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) {
            throw engine::ScriptError("card-points works only while a battle is in play");
        }
        if (!StageManager::instance || !CardManager::instance) {
            throw engine::ScriptError("card-points: the battle has no stage or card manager");
        }
        StageManager::instance->curCardPoint = points;
        CardManager::instance->OpenPlayCardSelect(1);
    });
    // `kill` ends the process at once, but not before saying that the log is incomplete.
    driver.SetKillHandler([&log] {
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(WithLog(0, log));
    });
    engine::ScriptDriver::Result result = driver.RunFile(path);
    if (result.ok) return 0;
    std::fprintf(stderr, "%s\n", result.Describe().c_str());
    return 1;
}

// A new empty folder for a scripted run's player files, removed with the object (a run
// ended by `kill` leaves it behind).
class ScratchDataFolder {
public:
    ScratchDataFolder() = default;
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    ~ScratchDataFolder() {
        std::error_code ec;
        if (path_) std::filesystem::remove_all(*path_, ec);
    }

    // False when no folder could be made.
    bool Make() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "keepfront-script-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return false;
        path_ = pattern;
        return true;
    }
    const std::filesystem::path& path() const { return *path_; }

private:
    std::optional<std::filesystem::path> path_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    engine::Application::Init(argc, argv);
    engine::Debug::SetConsoleLevel(engine::LogType::Warning);
    Options options = ParseOptions();
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n", options.error.c_str());
        return 2;
    }
    ScratchDataFolder scratch;
    if (!options.script.empty() && !engine::Application::persistentDataPathGiven()) {
        if (!scratch.Make()) {
            std::fprintf(stderr, "No data folder could be made for the script; give one with --data-dir.\n");
            return 2;
        }
        engine::Application::SetPersistentDataPath(scratch.path());
    }
    engine::LogFile log;
    if (std::string error; !options.logFile.empty() && !log.Open(options.logFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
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
    int status = 0;
    bool useWindow = options.window.value_or(engine::GameWindow::DisplayPresent() || !options.screenshot.empty());
    if (useWindow && options.script.empty()) {
        engine::GameWindow window;
        engine::WindowOptions windowOptions;
        windowOptions.frames = options.frames;
        windowOptions.screenshot = options.screenshot;
        if (window.Open(windowOptions)) {
            status = window.Run();
            engine::Loop::Shutdown();
            log.Close();
            return WithLog(status, log);
        }
        if (!options.screenshot.empty()) return 1;  // no window, no picture
        engine::Debug::LogWarning("No window could be opened: running headless.");
    } else if (!options.screenshot.empty()) {
        engine::Debug::LogWarning("--screenshot needs the window; none is taken when headless.");
    }

    if (!options.script.empty()) {
        status = RunScript(options.script, frameTime, log);
    } else {
        status = HeadlessGuest::Run(frameTime);
        HeadlessBattle::Timing timing;
        timing.fast = options.fast;
        // From the start to the lobby with the save loaded: tables, scenes, save.
        timing.lobbyReadyMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (status == 0 && options.stages > 0) status = HeadlessBattle::Run(frameTime, options.stages, timing);
    }

    engine::Application::Quit();
    for (int i = 0; i < 600 && !engine::Loop::HasQuit(); ++i) engine::Loop::Step(frameTime);
    engine::Loop::Shutdown();
    // A run whose last save failed has not kept the player's progress: it says so, and fails.
    if (const std::string& failed = SaveManager::lastSaveFailure(); !failed.empty()) {
        std::printf("The last save failed: %s\n", failed.c_str());
        if (status == 0) status = 3;
    }
    log.Close();
    return WithLog(status, log);
}
