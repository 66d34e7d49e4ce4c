#pragma once

#include "game/skills/ActiveEffect.h"

// The undead mage's freezing blast: the zone on its own object, armed with a skill hit of
// `adfactor` × upgrade 1's multiplier, sent along +x, its freeze longer by upgrade 2's value
// and its reach and size grown by upgrade 3's multiplier.
class ActiveUndeadMage : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
