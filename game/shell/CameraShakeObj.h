#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Shakes the main camera with these settings each time it is enabled.
class CameraShakeObj : public engine::Behaviour {
public:
    int numberOfShakes = 1;
    engine::Vector3 shakeAmount{1.0f, 1.0f, 1.0f};
    engine::Vector3 rotationAmount{0.0f, 0.0f, 0.0f};
    float distance = 0.1f;
    float speed = 50.0f;
    float decay = 0.2f;
    float uiShakeModifier = 1.0f;
    bool multiplyByTimeScale = true;

protected:
    void OnEnable() override;
};
