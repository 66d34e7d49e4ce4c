#pragma once

#include <functional>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A punch: the value springs out by `punch`, swings back and forth with a shrinking
// reach and ends exactly where it started. `vibrato` is the number of swings per
// second (at least two in all); `elasticity` (0 .. 1) is how far each swing goes
// back past the start, as a share of the swing out. The ease shapes each swing.
class PunchTweener final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(const Vector3&)> setter;
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1.0f;
    Vector3 startValue;

    // The offsets from the start at the end of each swing, and each swing's length.
    std::vector<Vector3> offsets;
    std::vector<float> lengths;

    void BuildSwings();

protected:
    void Startup() override;
    void ApplyLoop(int loop, double t) override;
    void RewindValues() override;
    void ReleaseValues() override;
};

}  // namespace engine::detail
