/*
 * Subscribes to the engine's log for the object's lifetime and keeps each line with its type for
 * tests to search or count.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

// Records every log line while it lives.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live record, so a line logged meanwhile can invalidate its iterators.
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    int Count(LogType type) const;
    // Errors and exceptions together.
    int Failures() const { return Count(LogType::Error) + Count(LogType::Exception); }
    // Leaves the sink in place: later lines are still captured.
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sink_ = 0;
};

}  // namespace engine::testing
