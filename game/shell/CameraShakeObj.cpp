/*
 * On enable, copies its settings onto the CameraShake of the object tagged MainCamera and starts
 * it; without that object or component it does nothing.
 */
#include "game/shell/CameraShakeObj.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraShake.h"

void CameraShakeObj::OnEnable() {
    engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
    if (!cam) return;
    auto* shaker = cam->GetComponent<engine::CameraShake>();
    if (!shaker) return;
    // The settings go in before Shake so that this shake starts with them; they stay on the
    // camera's component afterwards.
    shaker->numberOfShakes = numberOfShakes;
    shaker->shakeAmount = shakeAmount;
    shaker->rotationAmount = rotationAmount;
    shaker->distance = distance;
    shaker->speed = speed;
    shaker->decay = decay;
    shaker->uiShakeModifier = uiShakeModifier;
    shaker->Shake();
}
