#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine log. Every line goes to the console (stderr) and to any sinks that
// tests or tools have attached.
class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // An exception caught at an engine boundary; `where` names the step it ended.
    static void LogException(const std::exception& e, std::string_view where = {});
    static void Write(LogType type, std::string_view message);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines below this level are not printed to the console (sinks still get them).
    static void SetConsoleLevel(LogType minimum);
    static LogType ConsoleLevel();
};

}  // namespace engine
