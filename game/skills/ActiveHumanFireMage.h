#pragma once

#include "game/skills/ActiveEffect.h"

// The fire mage's blaze: a burning zone thrown ahead of the source, farther and wider with
// the second upgrade.
class ActiveHumanFireMage : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
