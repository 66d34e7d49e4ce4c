#pragma once

#include "engine/co/Co.h"

namespace engine {

// Waits the given seconds of real (unscaled) time; goes on while the time scale is 0.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SuspendOn(h, detail::WaitKind::SecondsRealtime, seconds); }
    void await_resume() const noexcept {}
};

}  // namespace engine
