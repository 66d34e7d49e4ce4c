#pragma once

#include "game/skills/ActiveEffect.h"

// The elf healer's wave: every living enemy short of 15 ahead of the effect takes a skill
// hit and is knocked back.
class ActiveElfHealer : public ActiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // carried in the template, not used

    void ActiveEffectAtStart() override;
    void ReadTemplate(const EffectFields& fields) override;
};
