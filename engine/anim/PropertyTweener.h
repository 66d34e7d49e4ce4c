#pragma once

#include <functional>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenCore.h"
#include "engine/core/Ref.h"

namespace engine::detail {

// A tween of one value (float, vectors, colour) from its value at the start to an end
// value. A scene object's value is read and written on `object` (only while it exists)
// through two plain functions, which hold nothing on the heap; a free tween's value goes
// through `getter` and `setter`.
template <class T>
class PropertyTweener final : public TweenCore {
public:
    Ref<Object> object;
    T (*read)(Object&) = nullptr;
    void (*write)(Object&, const T&) = nullptr;
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    T change{};

protected:
    T Read() const {
        if (!read) return getter();
        Object* o = object.get();
        return o ? read(*o) : T{};
    }

    void Write(const T& value) {
        if (!write) {
            if (setter) setter(value);
        } else if (Object* o = object.get()) {
            write(*o, value);
        }
    }

    void Startup() override {
        if (!read && !getter) return;
        startValue = Read();
        if (relative) endValue = startValue + endValue;
        change = endValue - startValue;
    }

    void ApplyLoop(int loop, double t) override {
        if ((!write && !setter) || !TargetAlive()) return;
        float frac = duration > 0.0f ? static_cast<float>(t / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1.0f - frac;
        const float e = Easing::Evaluate(ease, frac);
        const bool incremental = loopType == LoopType::Incremental && loop > 0;
        const T base = incremental ? startValue + change * static_cast<float>(loop) : startValue;
        // The ends are shown exactly, not as start + change × 1.
        if (e == 0.0f) Write(base);
        else if (e == 1.0f) Write(incremental ? base + change : endValue);
        else Write(base + change * e);
    }

    void RewindValues() override { Write(startValue); }

    void ReleaseValues() override {
        object.Reset();
        read = nullptr;
        write = nullptr;
        getter = nullptr;
        setter = nullptr;
    }
};

}  // namespace engine::detail
