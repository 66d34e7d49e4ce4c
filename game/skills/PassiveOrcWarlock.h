#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveTotemEffect.h"

// The warlock's shadow totems: from 7 s in, every value4 s, a totem squad whose totems strike
// the nearest enemy with shadow until their time is up; with the second upgrade every live
// mage of the army also attacks faster for a while, the demons and warlocks with shadow too.
class PassiveOrcWarlock : public PassiveTotemEffect {
public:
    static constexpr float kFirstWait = 7.0f;
    static constexpr float kStrikeRange = 10.0f;
    static constexpr float kVisualSeconds = 3.0f;

    PassiveOrcWarlock() : PassiveTotemEffect(PassiveSteps::TotemStart::AfterWait, &Strike) {}

    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();
    // The mage buffs of one pass.
    void BuffMages();
    // One strike pass of a totem: the first enemy around it suffers a shadow strike.
    static void Strike(PassiveEffect& effect, HeroStateControl& totem);

    std::vector<HeroAbillity*> units_;  // the pass's live units, reused
    const std::string* attackSpeedBuff_ = &kNoName;  // upgrade buff names, settled at the start
    const std::string* shadowBuff_ = &kNoName;
    static inline const std::string kNoName;
};
