#pragma once

#include "game/skills/ActiveEffect.h"

// The rogue's flurry: the zone on the effect's own object, turned towards the rogue's target,
// strikes with the rogue's weapon (an ordinary hit that sets off the rogue's on-hit reactions).
// Without a living target the zone keeps the facing it was made with.
class ActiveRogue : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
