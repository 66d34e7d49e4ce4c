#pragma once

#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/UNIYTYPE.h"
#include "game/scenes/SquadBuilder.h"

class HeroStateControl;

namespace scenario {

// Runs frames of the headless run's length for that much game time.
void Run(float seconds);

// Runs `step` until `quietRuns` runs in a row allocate nothing (at most `limit` runs): the
// pools, sequence records and buffers have then grown to what the case needs at its peaks.
template <class Step>
void WarmUp(Step&& step, int limit, int quietRuns = 200) {
    int quiet = 0;
    for (int i = 0; i < limit && quiet < quietRuns; ++i) {
        const bench::AllocationMark from = bench::AllocationsSoFar();
        step();
        quiet = bench::AllocationsBetween(from, bench::AllocationsSoFar()).calls == 0 ? quiet + 1 : 0;
    }
}

// Grows the stores that a battle fills up to its peak (effect copies, floating texts with
// their punches, sequence frames) to twice what they hold after a warm-up, all at once: a
// warm-up reaches a peak that random draws (critical volleys, crowds struck together) push a
// little further now and then, and a battle that has fought a while has met those peaks.
// Each store grows only past its own peak, so priming again after more play is cheap.
void PrimePools();

// A battle's managers on the shipped tables, in the play state, on a fresh world: the
// effect templates with their registry and pool, a target finder and the bar manager the
// buffs need. The squads' table.
SquadBuilder::Table BattleManagers();

// A sturdy body of that unit type on its side's layer with its squad's effects; with a model
// (clips, weapon class, bones) when it is to attack. Started for battle; it does not walk.
HeroStateControl* SturdyBody(const std::string& key, const SquadBuilder::Squad& squad, bool isPlayer,
                             const engine::Vector3& at, float range, bool withModel,
                             UNIYTYPE type = UNIYTYPE::SWORD);
// Gives a sturdy body's blows some damage (10): a hit of 0 shows no floating text, so a
// scene whose hits must show theirs strengthens its attackers; far too little to kill.
void Strengthen(HeroStateControl* unit);

// The hit benchmarks' small battle: a sword unit and a bow unit (their squads' clips,
// effects and sounds) face twenty sturdy enemies: one in the sword's reach, ten in a
// cluster for the zone, nine further off.
struct HitScene {
    SquadBuilder::Table squads;
    std::vector<HeroStateControl*> enemies;
    HeroStateControl* melee = nullptr;
    HeroStateControl* archer = nullptr;
    const engine::Template* zoneTemplate = nullptr;
    engine::Vector3 zoneAt{21.25f, 0.0f, 0.0f};

    HitScene();

    AttackInfoHandle Hit(HeroStateControl* from, HeroStateControl* to, bool range) const;
    // The units of the other cases stand far from every enemy, so that only the case's own
    // unit attacks: the sword by its target, the bow in range of it.
    void AtWork(HeroStateControl* unit) const;
};

}  // namespace scenario
