/*
 * Supplies the shared strike with a freeze as its per-enemy effect.
 */
#include "game/skills/PassiveEffectAllFrozen.h"

#include "game/combat/HeroStateControl.h"

PassiveEffectAllFrozen::PassiveEffectAllFrozen()
    : StrikeAllPassive([](HeroStateControl& enemy, float seconds) { enemy.Frozen(seconds, true); }) {}
