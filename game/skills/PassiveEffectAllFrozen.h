#pragma once

#include "game/skills/OneShotPassive.h"

// A blizzard once a battle: after 10 to 60 s every living enemy takes a hit of half the
// unit's damage (magic 20) and is frozen for `value4` seconds.
class PassiveEffectAllFrozen : public OneShotPassive {
public:
    static constexpr float kEarliest = 10.0f;
    static constexpr float kLatest = 60.0f;

    void Act() override;

private:
    float Delay() override;
};
