#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationClip;

// One state of an animator: its clip's length and how it plays. States come from a
// controller of the animation data or are made at run time from a clip.
struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    std::string next;  // state entered when a non-looping state ends ("" stays)
    std::vector<AnimationEvent> events;  // in time order
    // Trigger to state: a set trigger moves this state on and is used up.
    std::vector<std::pair<std::string, std::string>> transitions;
    const AnimationClip* clip = nullptr;  // the clip a run-time state was made from
};

}  // namespace engine
