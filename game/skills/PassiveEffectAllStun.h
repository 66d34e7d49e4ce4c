#pragma once

#include "game/skills/StrikeAllPassive.h"

// A quake once a battle: after 10 to 60 s every living enemy takes a hit of half the unit's
// damage (magic 20) and is stunned for `value4` seconds.
class PassiveEffectAllStun : public StrikeAllPassive {
public:
    PassiveEffectAllStun();
};
