#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/scenario/HitScene.h"
#include "engine/core/Ref.h"
#include "game/combat/UNIYTYPE.h"

class CharactorManager;
class HeroStateControl;
class PassiveEffect;

namespace scenario {

// One row of the passive benchmarks: which effect class, how its unit holds it and what sets
// it off. The benchmark files keep one table of these (bench/PassiveEffectBench.cpp for the
// generic and unit-type passives; the hero passives' file reuses the scene with its own).
struct PassiveCase {
    // How the carrier holds the passive.
    enum class Holder {
        Item,  // wears an item whose unique option names `card` at level 1
        Card,  // holds `card` at level 1 (a hero card names the carrier by its key; a
               // unit-type card by the carrier's `type`)
    };
    // What one trigger of the case is.
    enum class Trigger {
        Time,     // frames until the effect's next pass has acted (a repeating effect)
        Shot,     // a basic shot leaves the carrier (OnEventBasicHitStart)
        Hit,      // an on-hit basic blow of the carrier on a sturdy enemy (OnEventBasicHit)
        Kill,     // a kill by the carrier: the blow's record raised on it (OnEventKill)
        Under50,  // the carrier first drops below half its HP (OnEventUnder50), re-armed
        Die,      // the carrier's death record raised as the pipeline raises it (OnEventDie)
        Rearm,    // a one-shot: re-armed (`rearm`, then its sequence started again), frames
                  // until it has acted
    };

    const char* className;  // the row's name: BM_PassiveEffect/<className>
    const char* card;       // the card that places it
    Holder holder;
    Trigger trigger;
    UNIYTYPE type = UNIYTYPE::ARCHER;  // the carrier's unit type
    const char* carrierKey = nullptr;  // null: the card row's `valuestring2` for a hero card,
                                       // else "BenchCarrier"
    // Resets what a once-a-battle effect keeps (`isActived` and the like) before a Rearm,
    // Under50 or Kill trigger sets it off again, or what the passive's own blows wore down;
    // null when there is nothing to reset.
    void (*rearm)(PassiveEffect& effect) = nullptr;
    // Seconds a Time or Rearm trigger may take before it counts as not acting.
    float limit = 90.0f;
};

// A case's reset for blows that wear even the sturdy enemies down within a warm-up (zones and
// drains of a blow every frame, triple shots): every enemy is made whole before each trigger,
// so that the row measures the passive among standing enemies, as the others do (deaths are
// the kill rows' business).
void WholeEnemies(PassiveEffect& effect);

// The passive benchmarks' battle, on the hit scene's managers and shipped tables: the carrier
// (an archer-model body, with its card or item and every upgrade card of the passive held at
// level 1), two sturdy allies beside it, ten sturdy enemies within 4 of it (a target set), and
// a low-HP enemy for kills. A Time or Rearm trigger runs frames; the event triggers go through
// the game's own operations. Built once per case; warmed up by the bench.
class PassiveScene {
public:
    explicit PassiveScene(const PassiveCase& c);
    ~PassiveScene();
    PassiveScene(const PassiveScene&) = delete;
    PassiveScene& operator=(const PassiveScene&) = delete;

    // The effect was placed and hooked.
    bool ok() const;
    // One trigger of the case; answers the actions it produced (the effect's `acts` before
    // and after).
    int Trigger();
    PassiveEffect* effect() const;
    HeroStateControl* carrier() const { return carrier_; }
    // One item summon of the card's `valuetype` through the passives' summon step, the new
    // squad removed again; false when nothing was placed. The bench counts its allocations
    // for the summoning classes.
    bool SummonOnce();

private:
    void Respawn(HeroStateControl* unit, long long hp) const;
    // An on-hit ranged blow of `damage` from one unit to another, as a shot delivers it.
    static AttackInfoHandle Blow(HeroStateControl* from, HeroStateControl* to, long long damage);

    PassiveCase case_;
    SquadBuilder::Table squads_;
    CharactorManager* board_ = nullptr;
    HeroStateControl* carrier_ = nullptr;
    HeroStateControl* victim_ = nullptr;
    std::vector<engine::Ref<HeroStateControl>> enemies_;
    AttackInfoHandle record_;  // the reused record of the event triggers
    // The carrier's effect, found once (a search per trigger would allocate its answer).
    mutable engine::Ref<PassiveEffect> effect_;
};

}  // namespace scenario
