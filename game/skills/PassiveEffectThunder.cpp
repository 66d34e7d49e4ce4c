/*
 * Hands the shared random strike loop a callback that builds a half damage hit, marks it ranged
 * and puts a thunder count on the enemy before damaging it.
 */
#include "game/skills/PassiveEffectThunder.h"

#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectThunder::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(PassiveStrikes::RandomStrikes(*this, picks_, &PassiveEffectThunder::Strike));
}

void PassiveEffectThunder::Strike(PassiveEffect& effect, HeroStateControl& enemy) {
    AttackInfoHandle hit = PassiveSteps::Hit(effect, kHitFactor);
    if (!hit) return;
    hit->isRange = true;
    enemy.AddThunderCount(*hit);
    enemy.GetDamage(hit);
}
