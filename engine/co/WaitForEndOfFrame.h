#pragma once

#include "engine/co/Co.h"

namespace engine {

// Resumes at the end of this frame, after LateUpdate.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SuspendOn(h, detail::WaitKind::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

}  // namespace engine
