/*
 * Caches its transform at start, then turns it every frame by speed times the frame's time: 90 ×
 * 0.02 s is 1.8 degrees.
 */
#include "game/shell/FanRotator.h"

#include "engine/core/Time.h"

void FanRotator::Start() { thisTransform = &transform(); }

void FanRotator::Update() {
    if (thisTransform) thisTransform->Rotate(engine::Vector3(0.0f, speed * engine::Time::deltaTime, 0.0f), engine::Space::Self);
}
