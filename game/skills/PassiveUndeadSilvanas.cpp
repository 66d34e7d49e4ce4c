#include "game/skills/PassiveUndeadSilvanas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// The single card whose value is the chance of a kill's Ruby.
constexpr std::string_view kRubyCard = "Passive_UndeadSilvanas1";

const std::string& SlowName() {
    static const std::string name = "Slow";
    return name;
}

}  // namespace

void PassiveUndeadSilvanas::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveUndeadSilvanas::RespondToEventOnBaseHit);
    Listen(&HeroStateControl::OnEventKill, &PassiveUndeadSilvanas::RespondToEventOnKill);
}

void PassiveUndeadSilvanas::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    if (!PassiveSteps::HeroReady(*this)) return;
    const bool poisons = PassiveSteps::Chance(cardData->perlevel1 + cardValue1);
    HeroStateControl* victim = PassiveSteps::LivingVictim(totalDmg);
    if (!poisons || !victim) return;
    Acted();
    HeroAbillity* ranger = srcUnit.get();
    const engine::BigInteger tick = Utility::MultiWithFloat(
        ranger->GetDamage(), cardPerValue3 * kPoisonShare * ranger->GetPercentValue(UnitStatsType::PSNDmg));
    // The victim is among the enemies around it.
    SkillSteps::EnemiesNear(victim->gameObject(), kRadius, near_);
    for (engine::GameObject* go : near_) {
        HeroStateControl* enemy = go ? go->GetComponent<HeroStateControl>() : nullptr;
        BuffManager* buffs = enemy ? enemy->buffManager.get() : nullptr;
        if (!buffs) continue;
        // The slow shows no icon; its amount stays within the move-speed cap.
        buffs->AddDotBuff(SlowName(), kDotTime, engine::BigInteger(0), kSlow, 0.0f, false, false, false, nullptr);
        buffs->AddDotBuff(cardData->cardname, kDotTime, tick, 1.0f, 0.0f, true, false, false, nullptr);
    }
    if (targetEffect) {
        PassiveSteps::Sound(*this);
        SkillSteps::VisualAt(targetEffect, victim->transform().position());
    }
}

void PassiveUndeadSilvanas::RespondToEventOnKill(AttackInfo& /*totalDmg*/) {
    // Without the card's row its value is -1: no Ruby ever.
    if (!PassiveSteps::Chance(SkillSteps::CardValue(kRubyCard))) return;
    Acted();
    // A negative use is a gain, shown as a toast.
    if (SaveManager* save = SaveManager::instance.get()) save->UseGem(-1);
    PassiveSteps::Sound2(*this);
}
