#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Spins its object about its own y axis at a constant speed of game time.
class FanRotator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> thisTransform;
    float speed = 90.0f;  // degrees per second

protected:
    void Start() override;
    void Update() override;
};
