/*
 * Holds the process-wide application state: leftover command-line arguments, the two data folders,
 * and the quit and pause flags. Init sorts the command line into folder overrides and plain
 * arguments, so it has to run before the folders are first used for those options to count from
 * the start. The folder for player files is resolved and created on first request and then
 * remembered, while the asset folder is worked out on every call. Quit only raises a flag, which
 * quitRequested reports to whoever polls it.
 */
#include "engine/io/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct AppState {
    std::vector<std::string> arguments;
    std::optional<fs::path> persistentOverride;  // --data-dir or SetPersistentDataPath
    std::optional<fs::path> dataOverride;        // --assets or SetDataPath
    std::optional<fs::path> persistentResolved;  // made (or tried) once
    Event<> quitting;
    bool isQuitting = false;
    bool paused = false;
};

AppState& State() {
    static AppState state;
    return state;
}

// Outside AppState so Quit() touches nothing but a lock-free flag.
std::atomic<bool> g_quitRequested{false};

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers go on to their next choice.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// Falls back to the path as given when the working directory cannot be resolved, rather than
// throwing.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    return ec ? path : result;
}

fs::path HomeFolder() {
    if (auto home = Env("HOME")) return *home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with found still null means the user has no entry. pw_dir points into buffer,
    // so it is copied into the returned path before buffer is released.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    return {};
}

fs::path DefaultPersistentPath() {
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / Application::productName();
    }
    fs::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / Application::productName();
    std::error_code ec;
    fs::path fallback = fs::temp_directory_path(ec) / Application::productName();
    Debug::LogWarning(fmt::format("Application: no home folder; keeping player files in '{}'", fallback.string()));
    return fallback;
}

// Reads the value of `--name VALUE` or `--name=VALUE` at argv[i]; advances i past it.
// nullopt when argv[i] is not that option; an empty string (logged) when the value is
// missing or empty.
std::optional<std::string> OptionValue(std::string_view name, int argc, char** argv, int& i) {
    std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 >= argc) {
            Debug::LogError(fmt::format("Application: {} needs a folder; ignored", name));
            return std::string();
        }
        // Stepping i here uses up the value, so the loop in Init does not see it again as an
        // argument.
        return std::string(argv[++i]);
    }
    // The '=' must follow the name directly: "--assets=art" yields "art", while "--assetsX" is not
    // this option and stays an ordinary argument.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        std::string value(arg.substr(name.size() + 1));
        if (value.empty()) Debug::LogError(fmt::format("Application: {} is empty; ignored", name));
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::string Application::version() { return ENGINE_PRODUCT_VERSION; }
std::string Application::productName() { return ENGINE_PRODUCT_NAME; }

void Application::Init(int argc, char** argv) {
    AppState& state = State();
    // Only the arguments start afresh; folder overrides from an earlier call stay unless given
    // again.
    state.arguments.clear();
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        if (std::string_view(argv[i]) == "--") {
            // Everything after "--" is kept word for word, even text that looks like one of the
            // options below.
            for (++i; i < argc; ++i) {
                if (argv[i] != nullptr) state.arguments.emplace_back(argv[i]);
            }
            break;
        }
        if (auto dir = OptionValue("--data-dir", argc, argv, i)) {
            // Made absolute now, so a later change of working directory does not move the folder.
            // An empty value keeps the current setting.
            if (!dir->empty()) SetPersistentDataPath(Absolute(*dir));
            continue;
        }
        if (auto dir = OptionValue("--assets", argc, argv, i)) {
            if (!dir->empty()) SetDataPath(Absolute(*dir));
            continue;
        }
        state.arguments.emplace_back(argv[i]);
    }
}

const std::vector<std::string>& Application::arguments() { return State().arguments; }

fs::path Application::persistentDataPath() {
    AppState& state = State();
    if (!state.persistentResolved) {
        fs::path path = state.persistentOverride ? *state.persistentOverride : DefaultPersistentPath();
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) {
            Debug::LogError(fmt::format("Application: could not create the data folder '{}': {}", path.string(),
                                        ec.message()));
        }
        // Remembered even when creation failed, so the error is logged once and not on each call;
        // callers get a path that may not exist.
        state.persistentResolved = std::move(path);
    }
    return *state.persistentResolved;
}

void Application::SetPersistentDataPath(const fs::path& path) {
    AppState& state = State();
    state.persistentOverride = path;
    // Drops the remembered folder, so the next persistentDataPath() call creates and returns the
    // new one.
    state.persistentResolved.reset();
}

bool Application::persistentDataPathGiven() { return State().persistentOverride.has_value(); }

fs::path Application::dataPath() {
    const AppState& state = State();
    // An explicit override wins over the environment variable, which wins over the built-in
    // default.
    if (state.dataOverride) return *state.dataOverride;
    if (auto env = Env("KEEPFRONT_ASSETS")) return *env;
    return ENGINE_DEFAULT_DATA_DIR;
}

void Application::SetDataPath(const fs::path& path) { State().dataOverride = path; }

// Relaxed order is enough, because the flag publishes no other data to the thread that reads it.
void Application::Quit() { g_quitRequested.store(true, std::memory_order_relaxed); }
bool Application::quitRequested() { return g_quitRequested.load(std::memory_order_relaxed); }

Event<>& Application::quitting() { return State().quitting; }
bool Application::isQuitting() { return State().isQuitting; }
void Application::MarkQuitting() { State().isQuitting = true; }

bool Application::isPaused() { return State().paused; }
void Application::SetPausedState(bool paused) { State().paused = paused; }

void Application::ResetForTests() {
    AppState& state = State();
    state.arguments.clear();
    state.persistentOverride.reset();
    state.dataOverride.reset();
    state.persistentResolved.reset();
    state.quitting.Clear();
    state.isQuitting = false;
    state.paused = false;
    // The quit flag lives outside AppState and has to be cleared separately.
    g_quitRequested = false;
}

}  // namespace engine
