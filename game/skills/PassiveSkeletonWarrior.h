#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The skeleton warrior's legion: 3 s in and then every value4 s, a squad of the card's unit
// (`valuetype`) rises while fewer than value1 (+ the first upgrade) of its squads stand;
// veterans (grade 2) on the second upgrade's chance.
class PassiveSkeletonWarrior : public PassiveEffect {
public:
    static constexpr float kFirstWait = 3.0f;

    void OnGameStart() override;

    // One pass without its wait: the new squad, or null when none rose.
    engine::GameObject* Raise();

private:
    engine::Co OnGameStartCoroutine();

    bool toldMissing_ = false;  // the missing unit is logged once a battle
};
