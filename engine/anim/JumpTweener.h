#pragma once

#include <functional>

#include "engine/anim/TweenCore.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A jump to an end point: the path runs from the start to the end (eased), and the
// height rises `jumpPower` above that path and comes back down `numJumps` times.
class JumpTweener final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(const Vector3&)> setter;
    Vector3 startValue;
    Vector3 endValue;
    float jumpPower = 1.0f;
    int numJumps = 1;

protected:
    void Startup() override;
    void ApplyLoop(int loop, double t) override;
    void RewindValues() override;
    void ReleaseValues() override;
};

}  // namespace engine::detail
