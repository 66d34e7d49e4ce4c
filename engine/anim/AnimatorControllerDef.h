#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorStateDef.h"

namespace engine {

// A named set of states; the first listed is where an animator begins.
struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorStateDef> states;

    const AnimatorStateDef* Find(const std::string& state) const {
        for (const auto& s : states) {
            if (s.name == state) return &s;
        }
        return nullptr;
    }
};

}  // namespace engine
