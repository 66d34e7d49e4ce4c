#include "game/skills/ActiveEffect.h"

#include "engine/core/Debug.h"
#include "game/cards/CardManager.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"

void ActiveEffect::OnEnable() {
    // A pooled copy used again starts again at its next frame; the first use starts in Start.
    if (usedBefore_) {
        // Nothing of the last use carries over: the spawner sets the skill and source anew.
        skillName.clear();
        srcUnit.Reset();
        cardData = nullptr;
        cardInfo = cardInfo1 = cardInfo2 = cardInfo3 = CardInfo();
        cardValue1 = cardValue2 = cardValue3 = 0.0f;
        cardPerValue1 = cardPerValue2 = cardPerValue3 = 0.0f;
        startPending_ = true;
    }
    usedBefore_ = true;
}

void ActiveEffect::Start() { RunStart(); }

void ActiveEffect::Update() {
    if (startPending_) RunStart();
}

void ActiveEffect::RunStart() {
    startPending_ = false;
    HeroAbillity* source = srcUnit.get();
    if (!source) {
        DestroySelf();
        return;
    }
    if (HeroStateControl* unit = source->heroStateControl.get(); unit && unit->isDying) {
        DestroySelf();
        return;
    }
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) return;
    if (Utility::IsNullOrEmpty(skillName)) return;

    const CardManager* cards = CardManager::instance.get();
    if (!cards) {
        engine::Debug::LogWarning("ActiveEffect " + skillName + ": no card manager; the upgrade cards count as missing");
        cardInfo1 = cardInfo2 = cardInfo3 = CardInfo();
        cardValue1 = cardValue2 = cardValue3 = -1.0f;
        cardPerValue1 = cardPerValue2 = cardPerValue3 = -1.0f;
    } else {
        const std::string name1 = skillName + "_1";
        const std::string name2 = skillName + "_2";
        const std::string name3 = skillName + "_3";
        cardInfo1 = cards->GetMasteryInfo(name1);
        cardInfo2 = cards->GetMasteryInfo(name2);
        cardInfo3 = cards->GetMasteryInfo(name3);
        cardValue1 = cards->GetCardInfoValue(name1);
        cardValue2 = cards->GetCardInfoValue(name2);
        cardValue3 = cards->GetCardInfoValue(name3);
        cardPerValue1 = cards->GetCardInfoPerValue(name1);
        cardPerValue2 = cards->GetCardInfoPerValue(name2);
        cardPerValue3 = cards->GetCardInfoPerValue(name3);
    }
    ActiveEffectAtStart();
}

void ActiveEffect::DestroySelf() { EffectSpawn::Remove(gameObject()); }
