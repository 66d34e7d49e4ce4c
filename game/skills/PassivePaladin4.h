#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// The paladin's blessing: 10 s in and then every value4, a few random allies (two, more with
// the first upgrade) one after the other and then the hero gain damage for value2 s; the
// second upgrade adds stun chance for the allies and holy chance for the hero, the third more
// damage.
class PassivePaladin4 : public PassiveEffect {
public:
    static constexpr float kFirstWait = 10.0f;
    static constexpr float kBetween = 0.2f;  // between two blessings

    const engine::Template* targetEffect2 = nullptr;  // set in the template: on each blessed back

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();
    // The visuals and buffs of one blessing; the hero's back glow is larger and its second
    // upgrade gives holy chance instead of stun chance.
    void Bless(HeroAbillity* unit, bool isHero);

    std::vector<HeroAbillity*> living_;                 // the pass's candidates, reused
    std::vector<engine::Ref<HeroAbillity>> chosen_;     // held across the waits, reused
};
