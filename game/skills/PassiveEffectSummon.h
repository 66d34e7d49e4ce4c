#pragma once

#include "game/skills/OneShotPassive.h"

// A summoned squad early in a battle: after 2 to 4 s, while the unit stands, one squad of
// the card's unit (`valuetype`) at grade `perlevel1` on the first free cell of its type.
class PassiveEffectSummon : public OneShotPassive {
public:
    static constexpr float kEarliest = 2.0f;
    static constexpr float kLatest = 4.0f;

    void Act() override;

private:
    float Delay() override;
};
