#pragma once

#include "engine/co/Co.h"

namespace engine {

// Waits the given seconds of game time (scaled; never ends while the time scale is 0).
// Resumes in the first frame after the wait began whose game time has reached the end.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SuspendOn(h, detail::WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

}  // namespace engine
