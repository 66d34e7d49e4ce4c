/*
 * Appends each line the Debug sink delivers to one vector, in arrival order, and answers queries
 * by scanning it.
 */
#include "tests/support/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    // The lambda captures this, so the sink must be removed before the object's storage goes; the
    // destructor does that.
    sink_ = Debug::AddSink([this](LogType type, const std::string& text) { lines_.push_back({type, text}); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.type == type && l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& l : lines_) {
        if (l.type == type) ++n;
    }
    return n;
}

}  // namespace engine::testing
