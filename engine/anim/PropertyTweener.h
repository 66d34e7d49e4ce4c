#pragma once

#include <functional>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenCore.h"

namespace engine::detail {

// A tween of one value (float, vectors, colour) from its value at the start to an end
// value, read and written through accessors.
template <class T>
class PropertyTweener final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    T change{};

protected:
    void Startup() override {
        if (!getter) return;
        startValue = getter();
        if (relative) endValue = startValue + endValue;
        change = endValue - startValue;
    }

    void ApplyLoop(int loop, double t) override {
        if (!setter || !TargetAlive()) return;
        float frac = duration > 0.0f ? static_cast<float>(t / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1.0f - frac;
        const float e = Easing::Evaluate(ease, frac);
        const bool incremental = loopType == LoopType::Incremental && loop > 0;
        const T base = incremental ? startValue + change * static_cast<float>(loop) : startValue;
        // The ends are shown exactly, not as start + change × 1.
        if (e == 0.0f) setter(base);
        else if (e == 1.0f) setter(incremental ? base + change : endValue);
        else setter(base + change * e);
    }

    void RewindValues() override {
        if (setter) setter(startValue);
    }

    void ReleaseValues() override {
        getter = nullptr;
        setter = nullptr;
    }
};

}  // namespace engine::detail
