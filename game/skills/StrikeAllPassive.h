#pragma once

#include "game/skills/OneShotPassive.h"
#include "game/skills/PassiveStrikes.h"

// The once-a-battle storm on every living enemy (blizzard, quake): after 10 to 60 s, one hit
// of half the unit's damage (magic 20) on each, then the class's hold on each enemy still
// standing for `value4` seconds.
class StrikeAllPassive : public OneShotPassive {
public:
    static constexpr float kEarliest = 10.0f;
    static constexpr float kLatest = 60.0f;

    void Act() override;

protected:
    explicit StrikeAllPassive(PassiveStrikes::AfterHit after) : after_(after) {}

private:
    float Delay() override;

    PassiveStrikes::AfterHit after_;
};
