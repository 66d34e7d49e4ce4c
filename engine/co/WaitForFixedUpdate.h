#pragma once

#include "engine/co/Co.h"

namespace engine {

// Resumes right after the next fixed (physics) step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SuspendOn(h, detail::WaitKind::FixedUpdate, 0.0); }
    void await_resume() const noexcept {}
};

}  // namespace engine
