#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s (the first wait drawn around it) its unit deals more damage for a while.
class PassiveEffectFireExp : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();
};
