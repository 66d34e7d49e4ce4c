#include "game/combat/HeroBuffAbillity.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"

HeroBuffAbillity::HeroBuffAbillity(const HeroBuffAbillity& other)
    : Copyable(other),
      stunEffectPosCustom(other.stunEffectPosCustom),
      stunEffectPos(other.stunEffectPos),
      moveSpeed(other.moveSpeed),
      thunderCount(other.thunderCount) {}

void HeroBuffAbillity::Awake() {
    stateControl = GetComponent<HeroStateControl>();
    heroAbillity = GetComponent<HeroAbillity>();
}

bool HeroBuffAbillity::ThunderCount() {
    ++thunderCount;
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const int strikeAfter = hub ? hub->GetGeneralValue<int>("Thunder") : 0;
    if (thunderCount > strikeAfter) {
        thunderCount = 0;
        return true;
    }
    return false;
}

void HeroBuffAbillity::ActiveStunEffect(bool active) {
    if (!active) {
        if (engine::GameObject* marker = stunObjectInstance.get()) {
            marker->SetActive(false);
            engine::Destroy(marker);
        }
        stunObjectInstance.Reset();
        return;
    }
    if (engine::GameObject* marker = stunObjectInstance.get()) engine::Destroy(marker);
    engine::GameObject* marker = engine::Instantiate(engine::Resources::Load("StunEffect"), &transform());
    stunObjectInstance = marker;
    if (!marker) return;
    marker->transform().SetLocalPosition(stunEffectPosCustom ? stunEffectPos : engine::Vector3(0, 1.5f, 0));
    marker->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    marker->SetActive(true);
}

void HeroBuffAbillity::ActiveFrozenEffect(bool active, float time) {
    if (engine::GameObject* marker = frozenObjectInstance.get()) engine::Destroy(marker);
    frozenObjectInstance.Reset();
    if (!active) return;
    engine::GameObject* marker = engine::Instantiate(engine::Resources::Load("FrozenEffect"));
    frozenObjectInstance = marker;
    if (!marker) return;
    if (!stateControl) stateControl = GetComponent<HeroStateControl>();
    float scale = 1.3f;
    if (const HeroStateControl* state = stateControl.get(); state && !state->isPlayer) {
        if (state->enemyType == EnemyType::STAGEBOSS) scale = 5.0f;
        else if (state->enemyType == EnemyType::EPIC) scale = 3.0f;
    }
    marker->transform().SetParent(&transform(), false);
    marker->transform().SetLocalScale(marker->transform().localScale() * scale);
    marker->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    marker->SetActive(true);
    engine::Destroy(marker, time);
}
