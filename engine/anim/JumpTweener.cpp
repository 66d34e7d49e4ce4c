/*
 * Moves a Vector3 along an eased straight line and adds the jump height to its y. Startup fixes
 * the end points, and ApplyLoop works out each position afresh from them. Once ReleaseValues has
 * dropped the setter, applying and rewinding do nothing.
 */
#include "engine/anim/JumpTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"

namespace engine::detail {

void JumpTweener::Startup() {
    if (getter) startValue = getter();
    // Overwrites the offset with an absolute end, so a second run would add the start again.
    if (relative) endValue = startValue + endValue;
    numJumps = std::max(1, numJumps);
}

void JumpTweener::ApplyLoop(int loop, double t) {
    if (!setter || !TargetAlive()) return;
    float frac = duration > 0.0f ? static_cast<float>(t / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1.0f - frac;
    if (frac >= 1.0f) {
        setter(endValue);
        return;
    }
    if (frac <= 0.0f) {
        setter(startValue);
        return;
    }
    const float e = Easing::Evaluate(ease, frac);
    Vector3 v = startValue + (endValue - startValue) * e;
    // Each jump: up with a slowing rise, down as its mirror image.
    const int jumps = std::max(1, numJumps);
    // Jumps are spaced by uneased progress: with 2 jumps, frac 0.75 gives u = 1.5, k = 1, local =
    // 0.5, the second peak.
    float u = frac * static_cast<float>(jumps);
    float k = std::min(std::floor(u), static_cast<float>(jumps - 1));
    float local = u - k;
    float arc = local < 0.5f ? Easing::Evaluate(Ease::OutQuad, local * 2.0f)
                             : Easing::Evaluate(Ease::OutQuad, 2.0f - local * 2.0f);
    v.y += jumpPower * arc;
    setter(v);
}

void JumpTweener::RewindValues() {
    if (setter) setter(startValue);
}

void JumpTweener::ReleaseValues() {
    getter = nullptr;
    setter = nullptr;
}

}  // namespace engine::detail
