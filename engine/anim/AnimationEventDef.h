#pragma once

#include <string>

namespace engine {

// An animation event: at `time` seconds into its state, the handler named `name` runs.
struct AnimationEventDef {
    float time = 0.0f;
    std::string name;
};

}  // namespace engine
