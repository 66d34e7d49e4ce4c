#pragma once

#include "engine/co/Co.h"
#include "game/skills/HeroAuraPassive.h"

// The thunder tanker's aura: every few seconds armour (and, with its second upgrade, block)
// for the player's units around the hero, the hero among them.
class PassiveElfThunderTanker : public HeroAuraPassive {
private:
    engine::Co OnGameStartCoroutine() override;
};
