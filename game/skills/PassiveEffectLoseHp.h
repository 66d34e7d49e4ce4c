#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// Life drain: every `value4` seconds (the first after 5 s) each enemy within 7 of the unit
// loses `perlevel1` HP straight off its life, and the unit heals that much per enemy and
// gains `value1` damage per enemy for 10 s.
class PassiveEffectLoseHp : public PassiveEffect {
public:
    static constexpr float kFirstWait = 5.0f;
    static constexpr float kRange = 7.0f;
    static constexpr float kBuffTime = 10.0f;
    static constexpr float kVisualTime = 5.0f;

    const engine::Template* targetEffect2 = nullptr;  // on the unit, each pass

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    void Pass();

    std::vector<HeroAbillity*> found_;  // reused per pass
};
