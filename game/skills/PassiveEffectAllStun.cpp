/*
 * Hands the shared strike a stun to put on each enemy.
 */
#include "game/skills/PassiveEffectAllStun.h"

#include "game/combat/HeroStateControl.h"

PassiveEffectAllStun::PassiveEffectAllStun()
    : StrikeAllPassive([](HeroStateControl& enemy, float seconds) { enemy.Stun(seconds, true); }) {}
