/*
 * Listens for the unit's kills and, on a lucky roll, pays perlevel1 gold through the save manager.
 */
#include "game/skills/PassiveEffectGetGold.h"

#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectGetGold::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventKill, &PassiveEffectGetGold::RespondToEventOnKill);
}

void PassiveEffectGetGold::RespondToEventOnKill(AttackInfo& /*totalDmg*/) {
    // value4 is the chance here; a failed roll returns before Acted, so it neither counts nor
    // makes a sound.
    if (!PassiveSteps::Chance(cardData->value4)) return;
    Acted();
    PassiveSteps::Sound2(*this);
    // A negative use is a gain, shown as a toast.
    if (SaveManager* save = SaveManager::instance.get()) save->UseGold(engine::BigInteger(-cardData->perlevel1), true);
}
