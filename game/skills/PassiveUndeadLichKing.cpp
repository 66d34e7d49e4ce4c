#include "game/skills/PassiveUndeadLichKing.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/shell/OverlayHP.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// The single card whose value is the chance of a kill's growth.
constexpr std::string_view kGrowthCard = "Passive_UndeadLichKing3";

}  // namespace

void PassiveUndeadLichKing::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveUndeadLichKing::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveUndeadLichKing::RespondToEventOnBaseHit);
    Listen(&HeroStateControl::OnEventKill, &PassiveUndeadLichKing::RespondToEventOnKill);
}

void PassiveUndeadLichKing::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    if (!PassiveSteps::HeroReady(*this)) return;
    const bool drains = PassiveSteps::Chance(cardData->perlevel1 + cardValue1);
    HeroStateControl* victim = PassiveSteps::LivingVictim(totalDmg);
    if (!drains || !victim) return;
    Acted();
    HeroAbillity* king = srcUnit.get();
    HeroStateControl* state = king->heroStateControl.get();
    if (targetEffect) {
        PassiveSteps::Sound(*this);
        PassiveSteps::VisualAtBounds(targetEffect, victim->heroAbillity.get(), 0.5f);
    }
    const engine::BigInteger amount =
        Utility::MultiWithFloat(king->GetHealth(), (cardData->value2 + cardValue2) * 0.01f);
    // The king heals before the victim is hit.
    state->Heal(amount);
    if (OverlayHP* bar = state->overLay.get()) bar->UpdateSH(king->curHP, king->GetHealth(), king->curSH);
    // Neither a ranged nor an area hit: the pipeline drops it beyond the king's reach.
    AttackInfoHandle hit = PassiveSteps::ZoneHit(*this, 0.0f);
    if (!hit) return;
    hit->isSkill = false;
    hit->isOnHit = false;
    hit->damage = amount + engine::BigInteger(static_cast<int>(cardValue3));
    hit->skillName = cardData->cardname;
    victim->GetDamage(hit);
}

void PassiveUndeadLichKing::RespondToEventOnKill(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroAlive(*this)) return;
    // Without the card's row its value is -1: the growth never comes.
    if (!PassiveSteps::Chance(SkillSteps::CardValue(kGrowthCard))) return;
    Acted();
    HeroAbillity* king = srcUnit.get();
    if (targetEffect2) {
        PassiveSteps::Sound(*this);
        PassiveSteps::VisualAtBounds(targetEffect2, king, 0.2f);
    }
    // In the base layer: gone at the next stat rebuild, never saved.
    king->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::DamageAdd)] += 1.0f;
}
