#pragma once

#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A punch: the value springs out by `punch`, swings back and forth with a shrinking
// reach and ends exactly where it started. `vibrato` is the number of swings per
// second (at least two in all); `elasticity` (0 .. 1) is how far each swing goes
// back past the start, as a share of the swing out. The ease shapes each swing.
// The value is read and written on `object` (only while it exists) through two plain
// functions, so a punch holds nothing on the heap but its swings, which a reused
// punch keeps (the tween manager pools them).
class PunchTweener final : public TweenCore {
public:
    Ref<Object> object;
    Vector3 (*read)(Object&) = nullptr;
    void (*write)(Object&, const Vector3&) = nullptr;
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1.0f;
    Vector3 startValue;

    // The offsets from the start at the end of each swing, and each swing's length.
    std::vector<Vector3> offsets;
    std::vector<float> lengths;

    void BuildSwings();
    // Shows `value` on the object while it exists.
    void Write(const Vector3& value);

protected:
    void Startup() override;
    void ApplyLoop(int loop, double t) override;
    void RewindValues() override;
    void ReleaseValues() override;
};

}  // namespace engine::detail
