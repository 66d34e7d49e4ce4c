#include "game/skills/PassiveOrcKing.h"

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/BuffManager.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// The extra blast chance while the king carries the orc-blood buff.
constexpr const char* kOrcBloodCard = "Passive_OrcKing2";
// A crushing blast deals half as much again.
constexpr float kCrushingFactor = 1.5f;

}  // namespace

void PassiveOrcKing::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveOrcKing::RespondToEventOnBaseHit);
}

void PassiveOrcKing::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroReady(*this)) return;
    HeroStateControl* hero = srcUnit->heroStateControl.get();
    const BuffManager* buffs = hero->buffManager.get();
    const float blood = buffs && buffs->IsOrcBlood() ? SkillSteps::CardValue(kOrcBloodCard) : 0.0f;
    if (!PassiveSteps::Chance(blood + cardData->value4 + cardValue2) || !targetEffect) return;
    engine::GameObject* target = hero->target.get();
    const engine::Vector3 toward = target->transform().position();
    engine::GameObject* go =
        PassiveSteps::ZoneFacing(*this, targetEffect, GenShootEffectType::Origin, AttackInfoHandle(), &toward);
    if (!go) return;
    Acted();
    PassiveSteps::Sound(*this);
    // The crushing chance is drawn once the blast stands, then its hit is made.
    float factor = cardData->adfactor * cardPerValue1;
    if (PassiveSteps::Chance(cardValue3)) factor *= kCrushingFactor;
    if (AOEDamage* zone = go->GetComponent<AOEDamage>()) {
        SkillSteps::ArmZone(*zone, PassiveSteps::Hit(*this, factor), srcUnit.get());
    }
}
