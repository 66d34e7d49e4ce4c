#include "game/skills/PassiveElfArcher.h"

#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectObject.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kArrowGap = 0.05f;
constexpr float kVolleyRange = 100.0f;

}  // namespace

void PassiveElfArcher::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&AnimationContol::OnEventBasicHitStart, &PassiveElfArcher::RespondToEventOnBaseHitStart);
}

void PassiveElfArcher::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) { StartCoroutine(Shoot()); }

engine::Co PassiveElfArcher::Shoot() {
    co_await engine::WaitForSeconds(kArrowGap);
    if (!PassiveSteps::HeroReady(*this)) co_return;
    if (!PassiveSteps::Chance(cardData->value4 + cardValue3)) co_return;

    // Every arrow of the volley flies at the first enemy the query found.
    engine::Ref<HeroStateControl> aim;
    if (PassiveSteps::Enemies(*this, kVolleyRange, enemies_) > 0) aim = enemies_.front()->heroStateControl;
    const int arrows = engine::Mathf::ToInt(cardData->value1) + engine::Mathf::ToInt(cardPerValue2);
    static const std::string kArrow = "ElfArcherNormal";
    bool fired = false;
    for (int i = 0; i < arrows; ++i) {
        // An aim that went away or is dying takes no more arrows: the volley ends.
        HeroStateControl* victim = aim.get();
        if (!victim || victim->isDying) break;
        const AnimManager* anims = AnimManager::instance.get();
        const EffectObject entry = anims ? anims->FindEffectObject(kArrow) : EffectObject{};
        HeroStateControl* state = PassiveSteps::Hero(*this);
        if (!entry.HasEffect() || !PassiveSteps::HasTarget(*this)) break;
        // No arrow while the hero aims at a castle block; the wait still runs.
        AnimationContol* anim = state->animationContol.get();
        if (anim && PassiveSteps::TargetUnit(*this)) {
            PassiveSteps::Sound(*this);
            if (anim->ShootArrow(entry, engine::BigInteger(0), engine::BigInteger(0), victim, false, false, false,
                                 false, false, true) &&
                !fired) {
                fired = true;
                Acted();
            }
        }
        co_await engine::WaitForSeconds(kArrowGap);
    }
}
