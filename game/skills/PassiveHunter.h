#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The hunter's pack: from 5 s in, every value4 s a squad of valuetype ("SummonWolf") joins
// while fewer than value1 + the first upgrade's value live units of that key stand (item
// summons not counted). A key without a unit template summons nothing, logged once; the
// passes still wait.
class PassiveHunter : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();

    bool warned_ = false;  // the missing template was logged this battle
};
