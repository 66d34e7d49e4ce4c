#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The hunter's dire wolf: once a battle, 3 s in, a squad of valuetype ("SummonDiarWolf")
// joins when fewer than value1 + the first upgrade's value live units of that key stand.
class PassiveHunter4 : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();

    bool warned_ = false;  // the missing template was logged this battle
};
