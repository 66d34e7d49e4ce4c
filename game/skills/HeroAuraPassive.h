#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveEffect.h"

// A hero's aura on a timer: at each pass the hero glows (`targetEffect2`), and the player's
// units within a radius of it, the hero among them, each get `targetEffect` and a stat buff
// under the card's own name with its icon, then the upgrades' buffs without icons. A class
// writes its sequence (its first wait, what a pass counts and sounds) from Gather and Bless.
class HeroAuraPassive : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template: the hero's glow each pass

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;

protected:
    // An upgrade's buff: given when its amount is above 0.
    struct Upgrade {
        float amount;
        const std::string& name;
        UnitStatsType stat;
    };

    // The hero's glow (5 s), then the allies within `radius` into the kept list; their count.
    int Gather(float radius);
    // On each gathered ally in turn: `targetEffect` (5 s), `amount` of `stat` under the card's
    // name with its icon, then each upgrade above 0, all for `duration` s.
    void Bless(float duration, UnitStatsType stat, float amount, std::span<const Upgrade> upgrades);

private:
    virtual engine::Co OnGameStartCoroutine() = 0;

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
