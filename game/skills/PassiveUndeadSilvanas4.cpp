#include "game/skills/PassiveUndeadSilvanas4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveSteps.h"

void PassiveUndeadSilvanas4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveUndeadSilvanas4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const float period = PassiveSteps::Period(*this, cardData->value4);
    // Neither the game state nor a target is asked: only the ranger herself ends it.
    while (PassiveSteps::HeroAlive(*this)) {
        const std::string& key = cardData->valuetype;
        if (cardData->value1 + cardValue1 > static_cast<float>(PassiveSteps::LiveSquadsOf(key))) {
            // Without a template under the key nothing is summoned (logged once); the pass
            // still waits its period.
            const bool known = PassiveSteps::HasUnitTemplate(key);
            if (known) {
                // A pass under the cap acts; a full board places nothing this time.
                Acted();
                PassiveSteps::Sound(*this);
            }
            const int grade = known && PassiveSteps::Chance(cardValue2) ? 2 : 1;
            PassiveSteps::SummonSquad(key, grade, 1, warnedNoUnit_);
        }
        co_await engine::WaitForSeconds(period);
    }
}
