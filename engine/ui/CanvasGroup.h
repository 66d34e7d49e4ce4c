#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Copyable.h"

namespace engine {

class GameObject;

// Fades and locks a whole UI subtree. Groups combine down the hierarchy: alphas multiply,
// and any group that is not interactable (or does not block raycasts) switches that off
// for everything under it, up to a group that sets ignoreParentGroups.
class CanvasGroup : public Copyable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The values in effect on `go` through the enabled groups on it and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
};

}  // namespace engine
