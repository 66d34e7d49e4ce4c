/*
 * Stuns the living enemies once, after the first wait. They are gathered after that wait and used
 * without a further pause, so the raw pointers are not held across a suspension.
 */
#include "game/skills/PotionMeteo.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PotionSteps.h"
#include "game/skills/SkillSteps.h"

void PotionMeteo::ActiveEffectAtStart() { StartCoroutine(Strike()); }

engine::Co PotionMeteo::Strike() {
    co_await engine::WaitForSeconds(PotionSteps::kFirstWait);
    SkillSteps::LivingUnits(false, enemies_);
    for (HeroAbillity* enemy : enemies_) enemy->heroStateControl->Stun(kStunTime, true);
}
