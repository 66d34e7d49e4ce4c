#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A burning aura: every `value4` seconds the enemies within 5 of the unit take a magic hit of
// `perlevel1`, each under a flame.
class PassiveEffectImol : public PassiveEffect {
public:
    static constexpr float kRange = 5.0f;
    static constexpr float kHitFactor = 0.5f;
    static constexpr float kVisualTime = 5.0f;

    const engine::Template* targetEffect2 = nullptr;  // at the unit, each pass

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    void Pass();

    std::vector<HeroAbillity*> found_;  // reused per pass
};
