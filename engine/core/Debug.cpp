#include "engine/core/Debug.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Shared, so a line written over a copy of the list reaches the sink itself (its state
// carries over from line to line).
struct SinkEntry {
    int id;
    std::shared_ptr<Debug::Sink> sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogType consoleLevel = LogType::Log;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "Warning: ";
        case LogType::Error: return "Error: ";
        case LogType::Exception: return "Exception: ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    std::string text(message);
    if (static_cast<int>(type) >= static_cast<int>(state.consoleLevel)) {
        std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());
    }
    // A sink may add or remove sinks while it runs: walk a copy.
    std::vector<SinkEntry> sinks = state.sinks;
    for (auto& entry : sinks) {
        try {
            (*entry.sink)(type, text);
        } catch (...) {
            // A broken sink must never take the log down with it.
        }
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e, std::string_view where) {
    std::string text;
    if (!where.empty()) {
        text.append(where);
        text.append(": ");
    }
    text.append(e.what());
    Write(LogType::Exception, text);
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::make_shared<Sink>(std::move(sink))});
    return id;
}

void Debug::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleLevel(LogType minimum) { State().consoleLevel = minimum; }
LogType Debug::ConsoleLevel() { return State().consoleLevel; }

}  // namespace engine
