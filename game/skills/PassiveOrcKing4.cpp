/*
 * Raises a totem squad on a timer and supplies the heal pass its totems run. The coroutine paces
 * the squads, while HealAround is reached through the callback given to the base constructor.
 */
#include "game/skills/PassiveOrcKing4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveOrcKing4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveOrcKing4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    while (PassiveSteps::Guard(*this)) {
        // The upgrade is subtracted: perlevel2 5 and cardValue2 2 hand 3 to Period.
        RaiseTotems(1, PassiveSteps::Period(*this, cardData->perlevel2 - cardValue2));
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}

void PassiveOrcKing4::HealAround(PassiveEffect& effect, HeroStateControl& totem) {
    static std::vector<HeroAbillity*> near;  // every totem's pass, one after another
    auto& self = static_cast<PassiveOrcKing4&>(effect);
    // A pass that finds nobody returns before Acted, so it does not count as an action.
    if (PassiveSteps::AlliesAround(totem.heroAbillity.get(), kHealRange, near) == 0) return;
    self.Acted();
    const float amount = self.cardValue3 + self.cardData->perlevel1;
    for (HeroAbillity* unit : near) PassiveSteps::Heal(unit, amount);
}
