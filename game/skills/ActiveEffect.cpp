#include "game/skills/ActiveEffect.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"
#include "game/skills/EffectFields.h"
#include "game/skills/UpgradeCards.h"

ActiveEffect::ActiveEffect() = default;
ActiveEffect::~ActiveEffect() = default;

ActiveEffect::ActiveEffect(const ActiveEffect& other) : engine::Behaviour(other) { *this = other; }

ActiveEffect& ActiveEffect::operator=(const ActiveEffect& other) {
    if (this == &other) return *this;
    skillName = other.skillName;
    srcUnit = other.srcUnit;
    cardData = other.cardData;
    cardInfo = other.cardInfo;
    targetEffect = other.targetEffect;
    cardInfo1 = other.cardInfo1;
    cardInfo2 = other.cardInfo2;
    cardInfo3 = other.cardInfo3;
    cardValue1 = other.cardValue1;
    cardValue2 = other.cardValue2;
    cardValue3 = other.cardValue3;
    cardPerValue1 = other.cardPerValue1;
    cardPerValue2 = other.cardPerValue2;
    cardPerValue3 = other.cardPerValue3;
    return *this;
}

void ActiveEffect::ReadTemplate(const EffectFields& fields) { fields.Template("targetEffect", targetEffect); }

void ActiveEffect::OnEnable() {
    // The first use keeps the copy as its template built it; every later one starts from
    // there again and starts anew, at the loop's next start point after the spawn.
    restore_(*this, snapshot_);
    if (usedBefore_) StartAgain();
    usedBefore_ = true;
}

void ActiveEffect::Start() {
    use_ = EffectPool::HandleOf(gameObject());
    if (!ActsWithoutSource()) {
        HeroAbillity* source = srcUnit.get();
        if (!source) {
            DestroySelf();
            return;
        }
        if (HeroStateControl* unit = source->heroStateControl.get(); unit && unit->isDying) {
            DestroySelf();
            return;
        }
    }
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) return;
    if (Utility::IsNullOrEmpty(skillName)) return;
    if (!cardData) {
        // No concrete effect acts on a missing row; the object stays for its timed removal.
        static std::set<std::string, std::less<>> logged;
        if (logged.insert(skillName).second) {
            engine::Debug::LogError("The skill " + skillName + " has no card row; its effect does nothing.");
        }
        return;
    }

    UpgradeCards::Read(skillName, UpgradeCards::kSkill, {&cardInfo1, &cardInfo2, &cardInfo3},
                       {&cardValue1, &cardValue2, &cardValue3}, {&cardPerValue1, &cardPerValue2, &cardPerValue3});
    ActiveEffectAtStart();
}

void ActiveEffect::DestroySelf() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    if (go->GetComponent<EffectPool::Copy>()) {
        // A pooled copy goes back only through this use's handle: a stale one does nothing.
        if (EffectPool* pool = EffectPool::instance.get()) pool->Return(use_);
        else engine::Destroy(go);
        return;
    }
    engine::Destroy(go);
}
