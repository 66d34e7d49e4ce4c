#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The elf healer's companions: every few seconds a squad of the row's unit while fewer
// than the cap of them stand.
class PassiveElfHealer : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();

    bool warned_ = false;  // the unknown unit key was logged this battle
};
