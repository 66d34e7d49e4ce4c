#pragma once

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s (the first wait drawn around it) its unit runs faster and gains whirlwind
// chance for value1 s.
class PassiveEffectTornaldo : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    // 2 more move speed on the unit for `time` s; stops with the effect.
    engine::Co speed(float time, engine::Ref<HeroStateControl> target);
};
