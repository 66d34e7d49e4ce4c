#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// Writes every engine log line to a file, with its level and the game time:
//   [    12.350] Warning: the text
// Each line is flushed as it is written, so the file holds everything up to a crash or
// a process that is ended at once. A line that cannot be written (a full disk) is not
// lost quietly: writeError() says why, from the first failed line on.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Starts a new file (an old one is replaced); false with `error` set when it cannot be
    // opened.
    bool Open(const std::filesystem::path& path, std::string& error);
    // Closes the file; a failure to write what was left counts as a write error.
    void Close();
    bool isOpen() const { return file_ != nullptr; }
    // Why a line could not be written to the file, or empty while every line was.
    const std::string& writeError() const { return writeError_; }

private:
    void Failed(int err);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    int sink_ = 0;
    std::string writeError_;
};

}  // namespace engine
