#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A plague cloud from the unit: every `value4` seconds (the first after a random share of it)
// the enemies within upgrade 3's value + 5 are poisoned for 5 s, each tick 15 % of the unit's
// damage raised by its poison bonus.
class PassiveEffectShockWave2 : public PassiveEffect {
public:
    static constexpr float kBaseRange = 5.0f;
    static constexpr float kPoisonTime = 5.0f;
    static constexpr float kPoisonShare = 0.15f;
    static constexpr float kVisualTime = 5.0f;

    const engine::Template* targetEffect2 = nullptr;  // at the unit, each pass

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    void Pass();

    std::vector<HeroAbillity*> found_;  // reused per pass
};
