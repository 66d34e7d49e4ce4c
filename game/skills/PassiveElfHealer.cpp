#include "game/skills/PassiveElfHealer.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kFirstWait = 5.0f;
constexpr float kNoTargetWait = 1.0f;

}  // namespace

void PassiveElfHealer::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveElfHealer::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const std::string& key = cardData->valuetype;
    while (true) {
        HeroStateControl* state = PassiveSteps::Hero(*this);
        if (!PassiveSteps::InPlay() || !state) co_return;
        if (!PassiveSteps::HasTarget(*this)) {
            co_await engine::WaitForSeconds(kNoTargetWait);
            continue;
        }
        if (state->isDying) co_return;
        if (cardData->value1 + cardValue1 > static_cast<float>(PassiveSteps::LiveUnitsOf(key))) {
            if (PassiveSteps::HasUnitTemplate(key)) {
                Acted();
                PassiveSteps::Sound(*this);
            }
            // Without a template under the key: logged once a battle; with no free cell no
            // squad. Either way the pass waits.
            PassiveSteps::SummonSquad(key, 1, 1, warned_);
        }
        // Every pass waits, under the cap or not and with or without a unit to summon.
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
