#pragma once

#include "engine/core/Template.h"
#include "game/skills/ActiveEffect.h"

// The paladin's blessing: every living shield bearer gets a shield of its base health, less
// damage taken for 7 s with the second upgrade, and with the third a chance of a holy strike
// on each enemy close to it.
class ActivePaladin : public ActiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template: the second visual

    void ActiveEffectAtStart() override;
    // Reads "targetEffect2" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;
};
