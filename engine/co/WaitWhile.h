#pragma once

#include <functional>
#include <utility>

#include "engine/co/Co.h"

namespace engine {

// Checks the condition once a frame after Update, from the next frame on; resumes when it fails.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) { detail::SuspendOnPredicate(h, std::move(predicate), false); }
    void await_resume() const noexcept {}
};

}  // namespace engine
