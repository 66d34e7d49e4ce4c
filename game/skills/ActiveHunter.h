#pragma once

#include "game/skills/ActiveEffect.h"

class HeroAbillity;

// The hunter's call: wolves, and with the hunter's third passive the archers too, strike
// harder and faster for a while.
class ActiveHunter : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;

private:
    // The damage buff, the attack-speed buff of the second upgrade and the visual, the
    // amounts times `share`.
    void Rally(HeroAbillity* unit, float duration, float share);
};
