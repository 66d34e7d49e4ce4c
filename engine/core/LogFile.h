#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// Writes every engine log line to a file, with its level and the game time:
//   [    12.350] Warning: the text
// Each line is flushed as it is written, so the file holds everything up to a crash or
// a process that is ended at once.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Starts a new file (an old one is replaced); false with `error` set when it cannot be
    // opened.
    bool Open(const std::filesystem::path& path, std::string& error);
    void Close();
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    int sink_ = 0;
};

}  // namespace engine
