/*
 * Scales the effect's object, then runs a coroutine whose pulses put a damage-over-time buff on
 * the enemies in range. Each pulse looks afresh at the game state, the source hero and the enemies
 * near, so the poison follows the hero's current damage, and the first pulse that finds play over
 * or the hero gone ends the rest.
 */
#include "game/skills/ActiveSummon.h"

#include <algorithm>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActiveSummon::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveSummon);
    if (!srcUnit) return;
    // A negative multiplier is floored at 0, which shrinks the object to nothing instead of
    // mirroring it.
    transform().SetLocalScale(transform().localScale() * std::max(cardPerValue2, 0.0f));
    StartCoroutine(Pulses());
}

engine::Co ActiveSummon::Pulses() {
    for (int i = 0; i < kPulses; ++i) {
        if (!Pulse()) co_return;
        co_await engine::WaitForSeconds(kPulseGap);
    }
}

bool ActiveSummon::Pulse() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) return false;
    HeroAbillity* src = srcUnit.get();
    if (!src) return false;

    SkillSteps::EnemiesNear(gameObject(), kBaseRange * cardPerValue2, found_);
    const CardData& row = *cardData;
    // The upgrade is in percent, while the hero's bonus is added as it comes: an adfactor of 2, a
    // cardValue1 of 50 and a bonus of 0.25 give 2 × (0.5 + 0.25) = 1.5.
    const float factor = std::max(row.adfactor * (cardValue1 * 0.01f + src->GetPercentValue(UnitStatsType::PSNDmg)), 0.0f);
    const engine::BigInteger amount = Utility::MultiWithFloat(src->GetDamage(), factor);
    const float duration = std::max(row.value1 * cardPerValue3, 0.0f);
    for (engine::GameObject* found : found_) {
        auto* unit = found ? found->GetComponent<HeroStateControl>() : nullptr;
        if (!unit) continue;
        if (targetEffect) {
            const auto* body = found->GetComponent<engine::Collider>();
            // An enemy without a collider shows the visual at its transform's position instead of
            // the middle of its bounds.
            const engine::Vector3 at = body ? body->bounds().center() : found->transform().position();
            SkillSteps::VisualAt(targetEffect, at, 5.0f);
        }
        if (BuffManager* buffs = unit->buffManager.get()) {
            buffs->AddDotBuff(row.cardname, duration, amount, 1.0f, row.value3, true, false, false, nullptr);
        }
    }
    return true;
}
