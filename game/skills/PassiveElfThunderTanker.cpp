/*
 * Every period gathers the player's units around the hero and blesses them with armour, plus block
 * from the second upgrade, until the guard check ends the loop.
 */
#include "game/skills/PassiveElfThunderTanker.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kFirstWait = 5.0f;
constexpr float kRadius = 7.0f;

}  // namespace

engine::Co PassiveElfThunderTanker::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const Upgrade upgrades[] = {{cardValue2, PassiveSteps::UpgradeBuffName(*this, 2), UnitStatsType::Block}};
    while (PassiveSteps::Guard(*this)) {
        // The third upgrade widens the reach: a `cardValue3` of 2 makes it 9. Sound and activation
        // need at least one unit found.
        if (Gather(kRadius + cardValue3) > 0) {
            Acted();
            PassiveSteps::Sound(*this);
        }
        Bless(cardData->value2, UnitStatsType::ArmorAdd, cardValue1 + cardData->perlevel1, upgrades);
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
