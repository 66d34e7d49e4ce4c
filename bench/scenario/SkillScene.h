#pragma once

#include <cstdint>
#include <string>

#include "bench/scenario/HitScene.h"
#include "game/cards/CardInfo.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/data/EffectData.h"

struct AttackAnimStruct;
class HeroStateControl;

namespace scenario {

// The skill benchmarks' battle: the hit scene's bow unit fires its skill again and again,
// the way the skill trigger does, at the sturdy enemies. Beside the shipped cards and
// records it holds a few fixture ones:
// - "Active_BenchShot": the archer hero's skill shot, whose impact carries an ActiveEffect;
// - "ClassBow1": the mana burst, its row naming that shot record;
// - "Active_BenchCarrier": a skill without animation whose effect row spawns an
//   ActiveEffect carrier, its record the melee blow of a shipped skill.
class SkillScene {
public:
    enum class Kind { Shot, Zone, Melee, Burst, NoAnim };

    SkillScene();
    ~SkillScene();
    SkillScene(const SkillScene&) = delete;
    SkillScene& operator=(const SkillScene&) = delete;

    // One skill of that kind, from the trigger's steps to its last damage (frames until
    // the unit is free again and what the skill started has landed).
    void Cast(Kind kind);
    // Hits applied by the damage pipeline since the scene was made.
    std::uint64_t hits() const;

private:
    struct Skill {
        CardInfo info;                              // the card as the trigger holds it
        const CardData* row = nullptr;
        const AttackAnimStruct* record = nullptr;  // the registry's entry
        HeroStateControl* target = nullptr;
        float settle = 0.0f;  // seconds after the unit is free until the last damage
    };
    const Skill& Of(Kind kind) const;

    HitScene scene_;
    Card cards_;       // the shipped cards and the fixture rows
    Effect effects_;   // the shipped effect rows and the carrier's
    Skill skills_[5];
};

}  // namespace scenario
