#pragma once

#include <cstdint>
#include <string>

#include "bench/scenario/Scenarios.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/cards/CardInfo.h"
#include "game/skills/ActiveActs.h"

struct CardData;
class HeroAbillity;

namespace scenario {

// The active skill benchmarks' battle: a battle of the lobby on the mid-game save, its waves
// stopped, with every hero that owns an active skill placed on the board beside the army and
// a pack of the stage's enemies walked in. The heroes hold their skills as deployed heroes
// do: each skill card equipped and each of its three upgrade cards picked once. No body dies (HP raised through the stat model)
// and the castle stands, so the board stays as made. Each skill fires through its real
// trigger: the hero's skill trigger as a tapped button fires it, or the in-run pick for the
// two heals.
class ActiveSkillScene {
public:
    ActiveSkillScene();
    ~ActiveSkillScene();
    ActiveSkillScene(const ActiveSkillScene&) = delete;
    ActiveSkillScene& operator=(const ActiveSkillScene&) = delete;

    bool ok() const { return ok_; }
    // Whether the class's skill can be fired here (its card row and, for a hero's skill, its hero).
    bool Has(ActiveActs::Class c) const;
    // Fires the class's skill and runs frames until all it started is over (its copy back in
    // its pool). True when the trigger took it.
    bool Fire(ActiveActs::Class c);
    // Puts the board back as made after a cast (the warlock's golem taken away, the HP the
    // two draining skills took filled up again), outside what is measured.
    void Tidy(ActiveActs::Class c);
    // Without the golem's template the warlock's pact sacrifices and raises nothing; with it
    // the pact raises its golem (what the benchmark counts apart).
    void GolemTemplate(bool present);
    // Golems standing now.
    int golems() const;
    // Plain frames of the battle.
    void Run(float seconds) const;

private:
    struct Skill {
        const CardData* row = nullptr;
        CardInfo card;
        HeroAbillity* hero = nullptr;  // null for the in-run picks
        float settle = 0.0f;
    };

    DataFolder folder_;
    bool ok_ = false;
    Skill skills_[ActiveActs::kCount];
    std::string golemKey_;
    engine::Ref<engine::GameObject> golemTemplate_;  // kept while the roster goes without it
};

}  // namespace scenario
