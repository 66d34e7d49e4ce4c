/*
 * Runs a hero's passive as one repeating sequence, started only when both PassiveSteps checks
 * pass. The hero is looked up anew after every wait, since it may be gone by then.
 */
#include "game/skills/AimingHeroPassive.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void AimingHeroPassive::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co AimingHeroPassive::OnGameStartCoroutine() {
    const float period = PassiveSteps::Period(*this, PeriodSeconds());
    co_await engine::WaitForSeconds(period);
    while (true) {
        PassStart();
        HeroStateControl* state = PassiveSteps::Hero(*this);
        if (!state) co_return;
        if (!state->target) {
            co_await engine::WaitForSeconds(kNoTargetWait);
            continue;
        }
        if (state->isDying) co_return;
        // Pass chooses the next wait itself; the period is handed to it as the usual value.
        co_await engine::WaitForSeconds(Pass(period));
    }
}
