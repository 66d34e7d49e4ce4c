#pragma once

#include "game/skills/StrikeAllPassive.h"

// A blizzard once a battle: after 10 to 60 s every living enemy takes a hit of half the
// unit's damage (magic 20) and is frozen for `value4` seconds.
class PassiveEffectAllFrozen : public StrikeAllPassive {
public:
    PassiveEffectAllFrozen();
};
