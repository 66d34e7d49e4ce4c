#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Fades and locks a whole UI subtree.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
