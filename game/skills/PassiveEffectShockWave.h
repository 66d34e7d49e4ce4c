#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A shock wave from the unit: every `value4` seconds (the first after a random share of it)
// the enemies within upgrade 3's value + 5 are knocked back and take a hit of half the unit's
// damage.
class PassiveEffectShockWave : public PassiveEffect {
public:
    static constexpr float kBaseRange = 5.0f;
    static constexpr float kHitFactor = 0.5f;
    static constexpr float kKnockTime = 0.3f;
    static constexpr float kKnockDistance = 3.0f;
    static constexpr float kVisualTime = 5.0f;

    const engine::Template* targetEffect2 = nullptr;  // on the unit, each pass

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    void Pass();

    std::vector<HeroAbillity*> found_;  // reused per pass
};
