/*
 * Lets a basic hit send a further shot from the unit that was hit to a second one. The handler
 * draws the chance, checks both ends of the first hit, has TargetFinder look for another unit,
 * spawns the template at the first victim and launches it with a newly built hit. The source of
 * the first hit stays the source of the second.
 */
#include "game/skills/PassvieOrcArcher1.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"
#include "game/skills/PassiveSteps.h"

namespace {

// How long the visual of a template without a shot stays.
constexpr float kVisualTime = 3.0f;

}  // namespace

void PassvieOrcArcher1::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassvieOrcArcher1::RespondToEventOnBaseHit);
}

void PassvieOrcArcher1::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    // Here a draw equal to the sum still passes.
    if (!(PassiveSteps::InclusiveDraw() <= cardData->value4 + cardValue1)) return;
    // The hit's source and the unit it hit must still be there before anything is read.
    HeroStateControl* source = totalDmg.srcUnit.get();
    engine::GameObject* hitUnit = totalDmg.tgtUnit.get();
    if (!source || !hitUnit || hitUnit->IsDestroyPending()) return;
    TargetFinder* finder = TargetFinder::instance.get();
    AnimationContol* anim = source->animationContol.get();
    if (!finder || !anim || !targetEffect) return;
    const DetectInfo info(10.0f, true, true, false, false, true, FINDFIRST::NONE);
    // The search is given the unit that was hit, not the shooter, so that unit itself may come
    // back; the next line turns it down, and a lone enemy sets off no shot.
    engine::GameObject* second = finder->DetectTarget(info, hitUnit, source->isPlayer, false, 30.0f);
    if (!second || second == hitUnit) return;
    Acted();

    engine::Transform& at = hitUnit->transform();
    engine::GameObject* go = EffectSpawn::Spawn(targetEffect, at.position(), engine::Quaternion::identity(), &at, 0.0f);
    if (!go) return;
    AttackInfoHandle hit = anim->CreateAttackInfo(1.0f, 0.0f, second, source, false, false);
    HeroShootObj* shot = go->GetComponent<HeroShootObj>();
    // Without a hit or a shot component nothing would be launched, so the spawned object is left
    // as a plain visual and removed after kVisualTime.
    if (!hit || !shot) {
        EffectSpawn::Remove(go, kVisualTime);
        return;
    }
    hit->isRange = true;
    hit->srcUnit = source;
    hit->tgtUnit = second;
    hit->isFinish = false;
    hit->isArea = false;
    hit->isDouble = false;
    hit->isSkill = false;
    // A second, separate draw decides whether this shot counts as an on-hit attack.
    hit->isOnHit = PassiveSteps::InclusiveDraw() < cardValue2;
    const HeroAbillity* ability = source->heroAbillity.get();
    hit->critical = ability ? ability->CriticalDamage(false, false, false) : 0.0f;
    // The hit is moved away here, so its fields must all be set before this call.
    shot->InitShoot(std::move(hit), &go->transform());
}
