/*
 * Turns the hero's hits into delayed dagger shots. The hit handler makes the draws and starts one
 * coroutine per dagger; each coroutine waits, looks up hero and target again, and shoots through
 * the hero's animation controller. Nothing found at the time of the hit is relied on after the
 * wait.
 */
#include "game/skills/PassiveRogue4.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/BuffManager.h"
#include "game/combat/EffectObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

namespace {

// The effect entry of the dagger.
const std::string& DaggerEntry() {
    static const std::string entry = "PassiveRogue4";
    return entry;
}

}  // namespace

void PassiveRogue4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    // Both events share one handler, so the chances are the same for either kind of hit.
    Listen(&HeroStateControl::OnEventNormalHit, &PassiveRogue4::RespondToEventOnBaseHit);
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveRogue4::RespondToEventOnBaseHit);
}

void PassiveRogue4::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    if (!PassiveSteps::HeroReady(*this)) return;
    PassiveSteps::Sound(*this);
    engine::GameObject* hit = totalDmg.tgtUnit.get();
    HeroStateControl* victim = hit ? hit->GetComponent<HeroStateControl>() : nullptr;
    // Without a victim there is nothing poisoned to aim at.
    const BuffManager* buffs = victim ? victim->buffManager.get() : nullptr;
    // Against a poisoned victim the bonus adds to the base chance: value1 of 20 and cardValue3 of
    // 15 give 35 percent.
    const float bonus = buffs && buffs->IsPoison().second > 0.0f ? cardValue3 : 0.0f;
    if (!PassiveSteps::Chance(bonus + cardData->value1)) return;
    Acted();
    // Held as a Ref because the victim may be gone before the dagger flies; shoot checks it after
    // its wait.
    const engine::Ref<HeroStateControl> target(victim);
    StartCoroutine(shoot(kFirstDagger, target));
    // Both timers start with the hit, so the second dagger follows the first by 0.3 s.
    if (PassiveSteps::Chance(cardValue2)) StartCoroutine(shoot(kSecondDagger, target));
}

engine::Co PassiveRogue4::shoot(float time, engine::Ref<HeroStateControl> target) {
    co_await engine::WaitForSeconds(time);
    HeroAbillity* hero = srcUnit.get();
    if (!hero) co_return;
    PassiveSteps::Sound(*this);
    HeroStateControl* state = hero->heroStateControl.get();
    HeroStateControl* at = target.get();
    // Checked after the wait: a hero who began dying meanwhile throws nothing, though the sound
    // has already played.
    if (!at || !state || state->isDying) co_return;
    const AnimManager* anims = AnimManager::instance.get();
    AnimationContol* anim = state->animationContol.get();
    if (!anims || !anim) co_return;
    const EffectObject dagger = anims->FindEffectObject(DaggerEntry());
    if (!dagger.HasEffect()) co_return;
    // The shot works out its own damage from the hero's stats.
    anim->ShootArrow(dagger, engine::BigInteger(0), engine::BigInteger(0), at, false, false, false, false, false,
                     false);
}
