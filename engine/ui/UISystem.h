#pragma once

namespace engine::detail {

// Hooks input and the event system into the frame loop (once, on first use): the input
// phase applies the queued input and lets the current event system process it; a world
// reset forgets the input state.
class UISystem {
public:
    static void Install();
};

}  // namespace engine::detail
