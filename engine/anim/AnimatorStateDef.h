#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEventDef.h"

namespace engine {

// One state of an animator controller: its clip's length and how it plays.
struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    std::string next;  // state entered when a non-looping state ends ("" stays)
    std::vector<AnimationEventDef> events;
    // Trigger to state: a set trigger moves this state on and is used up.
    std::vector<std::pair<std::string, std::string>> transitions;
};

}  // namespace engine
