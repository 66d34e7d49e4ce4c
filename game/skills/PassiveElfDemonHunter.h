#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The demon hunter's ring of blades: every few seconds a damage zone around the hero.
class PassiveElfDemonHunter : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}

private:
    engine::Co OnGameStartCoroutine();
};
