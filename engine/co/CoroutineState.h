#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, EndOfFrame, Until };

// One running timed sequence: its root frame, the innermost frame that is waiting,
// and what it waits for. Owned by the scheduler.
struct CoroutineState {
    int id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    std::shared_ptr<ObjectHandle> leafSelf;  // the object the waiting frame belongs to, if any

    WaitKind kind = WaitKind::None;
    int startFrame = 0;
    long long startFixedStep = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    bool predicateWanted = true;

    bool done = false;     // ran to its end
    bool failed = false;   // a step threw
    bool stopped = false;  // stopped from outside (or its object went away)
    bool running = false;  // inside a resume right now

    bool finished() const { return done || failed || stopped; }
};

}  // namespace engine::detail
