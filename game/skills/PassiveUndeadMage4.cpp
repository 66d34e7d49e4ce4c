/*
 * Hooks an empty handler to OnEventUnder50 once the gate and the hero's parts allow it.
 */
#include "game/skills/PassiveUndeadMage4.h"

#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveUndeadMage4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventUnder50, &PassiveUndeadMage4::RespondToEventOnBaseHit);
}
