#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Measures on the ground plane (x and z); height does not count. Targeting, grid
// neighbours and movement all measure with it.
class MathManager : public engine::Behaviour {
public:
    static inline engine::Ref<MathManager> instance;  // the last one to wake

    // Need no instance: the searches measure before any manager wakes.
    static float Distance2D(const engine::Vector3& a, const engine::Vector3& b);
    static float Dot2D(const engine::Vector3& a, const engine::Vector3& b);

protected:
    void Awake() override { instance = this; }
};
