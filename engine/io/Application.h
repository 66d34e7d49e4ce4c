#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The running game as the device sees it: command line, where its files live, and
// the quit and pause state that the frame loop acts on.
class Application {
public:
    static std::string version();
    static std::string productName();

    // Reads the engine's own options and keeps the rest, in order, for the caller:
    //   --data-dir DIR | --data-dir=DIR   folder for the player's files
    //   --assets DIR   | --assets=DIR     folder of the read-only game data
    //   --                                everything after it is kept as given
    // argv[0] (the program) is not kept.
    static void Init(int argc, char** argv);
    static const std::vector<std::string>& arguments();

    // Folder for the player's files: --data-dir, else $XDG_DATA_HOME/<productName>,
    // else $HOME/.local/share/<productName>. Created on first use.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Whether --data-dir or SetPersistentDataPath chose that folder.
    static bool persistentDataPathGiven();

    // Folder of the read-only game data: --assets, else $KEEPFRONT_ASSETS, else the
    // folder the build was configured with.
    static std::filesystem::path dataPath();
    static void SetDataPath(const std::filesystem::path& path);

    // Records a request to quit; the frame loop acts on it at the end of the frame.
    // Safe to call from a signal handler.
    static void Quit();
    static bool quitRequested();

    // Run once by the frame loop when it quits.
    static Event<>& quitting();
    static bool isQuitting();
    static void MarkQuitting();

    static bool isPaused();
    static void SetPausedState(bool paused);

    // Back to a fresh start: no arguments, default paths, no quit or pause state, no
    // quit hooks.
    static void ResetForTests();
};

}  // namespace engine
