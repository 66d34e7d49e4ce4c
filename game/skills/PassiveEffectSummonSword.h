#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s its unit gains a shield.
class PassiveEffectSummonSword : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();
};
