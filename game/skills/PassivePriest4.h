#pragma once

#include "engine/co/Co.h"
#include "game/skills/HeroAuraPassive.h"

// The priest's aura: 1 s in and then every value4 s, the player's units within 7 of the hero
// (the hero too) gain damage for value2 s, and with the upgrades attack speed, critical
// chance and luck.
class PassivePriest4 : public HeroAuraPassive {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kRadius = 7.0f;

private:
    engine::Co OnGameStartCoroutine() override;
};
