#pragma once

#include "engine/co/Co.h"

namespace engine {

// Resumes after the next frame's Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SuspendOn(h, detail::WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

}  // namespace engine
