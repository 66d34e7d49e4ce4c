#include "game/skills/PassiveEffectSummon.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/math/Mathf.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/roster/LegionManager.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectSummon::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectSummon::StartRo() {
    co_await engine::WaitForSeconds(engine::Random::Range(kEarliest, kLatest));
    Act();
}

engine::GameObject* PassiveEffectSummon::Act() {
    if (!SkillSteps::IsLiving(srcUnit.get())) return nullptr;
    LegionManager* legion = LegionManager::instance.get();
    const std::string& key = cardData->valuetype;
    if (!legion || !legion->unitDB.contains(key)) {
        engine::Debug::LogWarning("The summon card " + cardData->cardname + " names no unit '" + key +
                                  "'; nothing is summoned.");
        return nullptr;
    }
    Acted();
    PassiveSteps::Sound(*this);
    return PassiveSteps::Summon(key, engine::Mathf::ToInt(cardData->perlevel1));
}
