#pragma once

#include "game/skills/AimingHeroPassive.h"

// The paladin's holy ground: every value4 − the third upgrade's seconds, a zone at the hero's
// target that hurts with the hero's damage × adfactor (more with the first upgrade) and may
// stun (the second upgrade's chance).
class PassivePaladin : public AimingHeroPassive {
public:
    // One zone at the hero's target, facing it; the zone, or null when none was spawned.
    engine::GameObject* Strike();

private:
    float PeriodSeconds() const override;
    float Pass(float period) override;
};
