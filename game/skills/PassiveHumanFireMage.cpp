/*
 * Combines a timed volley with a reaction to the hero's normal hits. The loop sends a bolt at the
 * current target and, half a second later, more bolts at random burning enemies, each flown by its
 * own `shoot` coroutine. The hit listener looks at the victim's state and may add a bonus hit for
 * a frozen one and another for a burning one. Those chances and damages come from other cards, not
 * from this passive's own row.
 */
#include "game/skills/PassiveHumanFireMage.h"

#include <algorithm>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

namespace {

const std::string kFrozenCard = "Passive_HumanFireMage4_3";
const std::string kBurningCard = "Passive_HumanFireMage1";
const std::string kBolt = "HumanFireMage";

// Shared by the volley's filter and the hit listener, so both mean the same by burning; a unit
// without a buff manager counts as not burning.
bool Burning(const HeroStateControl& unit) {
    const BuffManager* buffs = unit.buffManager.get();
    return buffs && buffs->IsBurn().second > 0.0f;
}

}  // namespace

void PassiveHumanFireMage::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
    fields.Template("targetEffect3", targetEffect3);
}

void PassiveHumanFireMage::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
    Listen(&HeroStateControl::OnEventNormalHit, &PassiveHumanFireMage::RespondToEventOnKill);
}

engine::Co PassiveHumanFireMage::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4 - cardValue2));
    while (true) {
        HeroStateControl* hero = PassiveSteps::Hero(*this);
        if (!hero) co_return;
        // No target at all only delays the pass by 2 s and leaves the period unspent.
        if (!hero->target) {
            co_await engine::WaitForSeconds(2.0f);
            continue;
        }
        if (hero->isDying) co_return;
        bool fired = false;
        // A target that is no unit (a castle block) takes no bolt.
        if (HeroStateControl* target = PassiveSteps::TargetUnit(*this)) {
            // Even a delay of 0 goes through `shoot`, so this bolt gets the same checks as the
            // delayed ones.
            StartCoroutine(shoot(0.0f, target));
            fired = true;
        }
        burning_.clear();
        PassiveSteps::LiveList(false, burning_);
        // Narrows the live enemies to the burning ones. The current target is not taken out, so if
        // it burns it may get a second bolt.
        std::erase_if(burning_, [](HeroAbillity* unit) { return !Burning(*unit->heroStateControl); });
        if (!burning_.empty()) {
            // Shuffling and then taking the first n picks at random without repeating an enemy.
            ExtensionMethods::Shuffle(burning_);
            // Each part is truncated before the sum, so 2.9 and 1.9 give 3, not 4. The clamp turns
            // a negative sum into no extra bolts.
            const int extra = std::max(static_cast<int>(cardData->value2) + static_cast<int>(cardValue1), 0);
            const int n = std::min(static_cast<int>(burning_.size()), extra);
            for (int i = 0; i < n; ++i) {
                StartCoroutine(shoot(0.5f, burning_[static_cast<size_t>(i)]->heroStateControl.get()));
                fired = true;
            }
        }
        // Reported once a pass, however many bolts were started.
        if (fired) Acted();
        // The second upgrade shortens the wait: `value4` 8 with `cardValue2` 2 asks for a period
        // of 6.
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4 - cardValue2));
    }
}

// The target is taken as a handle because it may go during the delay; the hero is looked up again
// afterwards for the same reason.
engine::Co PassiveHumanFireMage::shoot(float time, engine::Ref<HeroStateControl> target) {
    co_await engine::WaitForSeconds(time);
    HeroStateControl* hero = PassiveSteps::Hero(*this);
    HeroStateControl* victim = target.get();
    if (!hero || !victim || hero->isDying) co_return;
    const AnimManager* anims = AnimManager::instance.get();
    AnimationContol* anim = hero->animationContol.get();
    if (!anims || !anim) co_return;
    const EffectObject bolt = anims->FindEffectObject(kBolt);
    if (!bolt.HasEffect()) co_return;
    static const engine::BigInteger kNone;
    // The bolt is fired with both amounts zero and all the flags off.
    anim->ShootArrow(bolt, kNone, kNone, victim, false, false, false, false, false, false);
}

// Answers the hero's normal hits, whether or not they kill.
void PassiveHumanFireMage::RespondToEventOnKill(AttackInfo& totalDmg) {
    engine::GameObject* tgt = totalDmg.tgtUnit.get();
    HeroStateControl* victim = tgt ? tgt->GetComponent<HeroStateControl>() : nullptr;
    const CardManager* cards = CardManager::instance.get();
    if (!victim || !cards) return;
    // Each chance is drawn only for a victim in its state, and a card without its row gives
    // no bonus hit.
    if (victim->isFrozen) {
        const CardData* row = cards->GetCardData(kFrozenCard);
        if (row && PassiveSteps::Chance(cards->GetCardInfoValue(kFrozenCard))) {
            BonusHit(*row, *victim, targetEffect2, false);
        }
    }
    if (Burning(*victim)) {
        const CardData* row = cards->GetCardData(kBurningCard);
        if (row && PassiveSteps::Chance(cards->GetCardInfoValue(kBurningCard))) {
            BonusHit(*row, *victim, targetEffect3, true);
        }
    }
}

// Deals the flat bonus damage first, then plays the sound and the visual. The hit does not depend
// on the visual, but without a template the sound is left out too.
void PassiveHumanFireMage::BonusHit(const CardData& row, HeroStateControl& victim, const engine::Template* visual,
                                    bool secondSound) {
    HeroStateControl* hero = PassiveSteps::Hero(*this);
    AnimationContol* anim = hero ? hero->animationContol.get() : nullptr;
    if (!anim) return;
    Acted();
    // Neither ranged nor area: the victim's pipeline drops it beyond the hero's reach.
    AttackInfoHandle hit = anim->CreateAttackInfo(0.0f, 0.0f, nullptr, hero, true, false);
    if (hit) {
        hit->isSkill = false;
        hit->isOnHit = false;
        // The damage is `value2` of the card that gave the chance, while the skill name below is
        // this passive's own card, so both kinds of bonus hit carry the same name.
        hit->damage = engine::BigInteger(row.value2);
        hit->skillName = cardData->cardname;
        victim.GetDamage(hit);
    }
    if (!visual) return;
    PassiveSteps::Play(secondSound ? skillSound2 : skillSound, 0);
    PassiveSteps::VisualAtBounds(visual, victim.heroAbillity.get());
}
