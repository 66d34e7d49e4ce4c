/*
 * Waits a random time, checks the unit and the card's key, then summons the squad.
 */
#include "game/skills/PassiveEffectSummon.h"

#include "engine/math/Mathf.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/roster/LegionManager.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

float PassiveEffectSummon::Delay() { return engine::Random::Range(kEarliest, kLatest); }

void PassiveEffectSummon::Act() {
    // The unit may have died during the wait.
    if (!SkillSteps::IsLiving(srcUnit.get())) return;
    LegionManager* legion = LegionManager::instance.get();
    const std::string& key = cardData->valuetype;
    // Checked before Acted and the sound, so a card with a bad key leaves a warning and does not
    // count as used.
    if (!legion || !legion->unitDB.contains(key)) {
        engine::Debug::LogWarning("The summon card " + cardData->cardname + " names no unit '" + key +
                                  "'; nothing is summoned.");
        return;
    }
    Acted();
    PassiveSteps::Sound(*this);
    PassiveSteps::Summon(key, engine::Mathf::ToInt(cardData->perlevel1));
}
