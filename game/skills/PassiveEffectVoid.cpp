/*
 * Hands the shared random strike loop a callback that casts the unit's shadow on each enemy
 * picked.
 */
#include "game/skills/PassiveEffectVoid.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectVoid::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(PassiveStrikes::RandomStrikes(*this, picks_, &PassiveEffectVoid::Strike));
}

void PassiveEffectVoid::Strike(PassiveEffect& effect, HeroStateControl& enemy) {
    HeroAbillity* src = effect.srcUnit.get();
    // The source is looked up at each strike, so a unit gone since the start casts nothing.
    if (HeroStateControl* state = src ? src->heroStateControl.get() : nullptr) enemy.Shadow(state);
}
