#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveSteps.h"

// A hero passive that raises totem squads now and then: each totem of a pass gets its end
// after its life and its own work (a pass on it every few seconds) until then.
class PassiveTotemEffect : public PassiveEffect {
public:
    using TotemPass = void (*)(PassiveEffect& effect, HeroStateControl& totem);

    engine::Co Die(float time, engine::Ref<HeroStateControl> target);
    engine::Co TotemAttack(float time, engine::Ref<HeroStateControl> target);

protected:
    PassiveTotemEffect(PassiveSteps::TotemStart start, TotemPass pass) : start_(start), pass_(pass) {}

    // One pass: the sound, a squad of the row's totem unit at `level`, and for each of its
    // totems the end after the effect's totem life and the work every `interval` s.
    void RaiseTotems(int level, float interval);

private:
    PassiveSteps::TotemStart start_;
    TotemPass pass_;
    std::vector<HeroStateControl*> totems_;  // the pass's new totems, reused
    bool warned_ = false;                    // a missing totem unit is told once a battle
};
