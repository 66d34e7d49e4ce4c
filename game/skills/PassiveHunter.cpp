#include "game/skills/PassiveHunter.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveHunter::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveHunter::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(5.0f);
    while (true) {
        const HeroStateControl* hero = PassiveSteps::Hero(*this);
        if (!PassiveSteps::InPlay() || !hero) co_return;
        if (!hero->target) {
            co_await engine::WaitForSeconds(1.0f);
            continue;
        }
        if (hero->isDying) co_return;
        const std::string& key = cardData->valuetype;
        if (cardData->value1 + cardValue1 > static_cast<float>(PassiveSteps::LiveUnitsOf(key))) {
            // Without a template under the key nothing comes (logged once) and no sound plays.
            if (PassiveSteps::SummonSquad(key, 1, 1, warned_)) Acted();
            if (PassiveSteps::HasUnitTemplate(key)) PassiveSteps::Play(skillSound, 1);
        }
        // Every pass waits, at the cap, after a summon and without a template alike.
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
