#include "game/skills/PassiveSkeletonWarrior.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveSkeletonWarrior::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveSkeletonWarrior::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const float period = PassiveSteps::Period(*this, cardData->value4);
    while (SkillSteps::IsLiving(srcUnit.get())) {
        Raise();
        // Every pass waits, also when the unit to raise is not in the roster.
        co_await engine::WaitForSeconds(period);
    }
}

engine::GameObject* PassiveSkeletonWarrior::Raise() {
    const std::string& key = cardData->valuetype;
    const int standing = PassiveSteps::LiveSquadsOf(key);
    PassiveSteps::Sound(*this);
    if (cardData->value1 + cardValue1 <= static_cast<float>(standing)) return nullptr;
    // Without the unit in the roster nothing rises (logged once a battle); the pass waits as usual.
    engine::GameObject* squad = PassiveSteps::SummonSquad(key, PassiveSteps::Chance(cardValue2) ? 2 : 1, 1, toldMissing_);
    if (squad) Acted();
    return squad;
}
