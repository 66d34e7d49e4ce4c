#include "game/skills/PassiveEffect.h"

#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/foundation/Utility.h"

void PassiveEffect::Init() {
    if (!srcUnit) {
        engine::Destroy(gameObject());
        isInit = true;
        return;
    }
    const CardManager* cards = CardManager::instance.get();
    cardData = cards ? cards->GetCardData(skillName) : nullptr;
    // Item passives come with their card; the others read the held one.
    if (cardInfo.cardLv <= 0 && cards) cardInfo = cards->GetCardInfo(skillName);
    if (cards && !Utility::IsNullOrEmpty(skillName)) {
        const std::string names[3] = {skillName + "_1", skillName + "_2", skillName + "_3"};
        cardInfo1 = cards->GetMasteryInfo(names[0]);
        cardInfo2 = cards->GetMasteryInfo(names[1]);
        cardInfo3 = cards->GetMasteryInfo(names[2]);
        cardValue1 = cards->GetCardInfoValue(names[0]);
        cardValue2 = cards->GetCardInfoValue(names[1]);
        cardValue3 = cards->GetCardInfoValue(names[2]);
        cardPerValue1 = cards->GetCardInfoPerValue(names[0]);
        cardPerValue2 = cards->GetCardInfoPerValue(names[1]);
        cardPerValue3 = cards->GetCardInfoPerValue(names[2]);
    }
    isInit = true;
}

void PassiveEffect::OnEndGame() { StopAllCoroutines(); }
