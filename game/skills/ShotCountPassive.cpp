/*
 * Counts basic shots through a listener hooked up at game start and tells the derived class when a
 * shot may act.
 */
#include "game/skills/ShotCountPassive.h"

#include "game/combat/AnimationContol.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void ShotCountPassive::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Number("maxShotCount", maxShotCount);
}

void ShotCountPassive::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&AnimationContol::OnEventBasicHitStart, &ShotCountPassive::RespondToEventOnBaseHitStart);
}

HeroStateControl* ShotCountPassive::CountShotAtTarget() {
    // With a maximum of 3, shots 1 to 3 give null and the fourth looks for a target. The count is
    // not reset here; the derived class does that when it acts, or each later shot qualifies too.
    if (++shotCount <= maxShotCount) return nullptr;
    return PassiveSteps::TargetUnit(*this);
}
