#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s (the first wait drawn around it) its unit gains one of six stats, drawn
// anew each time, for a while.
class PassiveEffectRandom : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
};
