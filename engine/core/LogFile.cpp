/*
 * Mirrors the debug log to a file through a sink that lives from `Open` to `Close`, and remembers
 * the first write failure.
 */
#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

const char* LevelName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& path, std::string& error) {
    // Ends any earlier log first, so a failed open leaves no file open.
    Close();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = fmt::format("cannot write the log file '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    file_ = file;
    path_ = path;
    writeError_.clear();
    // The sink holds `this` and the raw file pointer, so it must be removed before either goes
    // away.
    sink_ = Debug::AddSink([this, file](LogType type, const std::string& text) {
        std::string line = fmt::format("[{:10.3f}] {}: {}\n", Time::timeAsDouble, LevelName(type), text);
        // Cleared so that `Failed` cannot report a stale cause; if it stays 0, the text is "write
        // error".
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) Failed(errno);
    });
    return true;
}

void LogFile::Failed(int err) {
    if (!writeError_.empty()) return;  // the first failure says why
    writeError_ = fmt::format("cannot write the log file '{}': {}", path_.string(),
                              err != 0 ? std::strerror(err) : "write error");
}

void LogFile::Close() {
    if (!file_) return;
    // Removed before `fclose`, or a later log line would write to a closed file.
    Debug::RemoveSink(sink_);
    sink_ = 0;
    errno = 0;
    if (std::fclose(file_) != 0) Failed(errno);
    file_ = nullptr;
}

}  // namespace engine
