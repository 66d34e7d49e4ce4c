#pragma once

#include <functional>

#include "engine/core/Loop.h"

namespace engine::detail {

// The engine modules hooked into the frame; outlives world resets.
class LoopSystems {
public:
    static int Add(Loop::Phase phase, std::function<void()> system);
    static void Remove(int id);
    static void Run(Loop::Phase phase);
    static int AddResetHook(std::function<void()> hook);
    static void RunResetHooks();
};

}  // namespace engine::detail
