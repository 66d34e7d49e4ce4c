#pragma once

#include "engine/anim/Ease.h"

namespace engine {

// The ease curves: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; the back
// and elastic curves overshoot in between).
class Easing {
public:
    static float Evaluate(Ease ease, float t);
    static float OutBounce(float t);
};

}  // namespace engine
