#pragma once

#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"
#include "game/combat/BuffManager.h"

// Behaviour and life of a unit on the battlefield.
class HeroStateControl : public engine::Copyable<HeroStateControl> {
public:
    bool isPlayer = false;   // a player unit (else an enemy)
    bool isBigBoss = false;  // the boss of a boss or raid battle
    engine::Ref<BuffManager> buffManager;  // the unit's buffs, from battle start on
};
