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
    Close();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = fmt::format("cannot write the log file '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    file_ = file;
    sink_ = Debug::AddSink([file](LogType type, const std::string& text) {
        std::string line = fmt::format("[{:10.3f}] {}: {}\n", Time::timeAsDouble, LevelName(type), text);
        std::fwrite(line.data(), 1, line.size(), file);
        std::fflush(file);
    });
    return true;
}

void LogFile::Close() {
    if (!file_) return;
    Debug::RemoveSink(sink_);
    sink_ = 0;
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
