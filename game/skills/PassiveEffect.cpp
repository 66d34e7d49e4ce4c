/*
 * Prepares a passive from its card and decides whether it may start. The spawner has to set
 * `srcUnit` and `skillName` before either Init runs, because a missing unit destroys the object
 * and the name drives the card lookups. ReadyForGameStart later judges what that setup left
 * behind.
 */
#include "game/skills/PassiveEffect.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/foundation/Utility.h"
#include "game/skills/EffectFields.h"
#include "game/skills/UpgradeCards.h"

void PassiveEffect::Init() {
    if (!srcUnit) {
        engine::Destroy(gameObject());
        // Set on this path too, so that Start does not run Init again on an object that is on its
        // way out.
        isInit = true;
        return;
    }
    const CardManager* cards = CardManager::instance.get();
    cardData = cards ? cards->GetCardData(skillName) : nullptr;
    // Item passives come with their card; the others read the held one.
    if (cardInfo.cardLv <= 0 && cards) cardInfo = cards->GetCardInfo(skillName);
    if (!Utility::IsNullOrEmpty(skillName)) ReadUpgradeCards(UpgradeCards::kSkill);
    isInit = true;
}

void PassiveEffect::InitUnitType() {
    if (!srcUnit) {
        engine::Destroy(gameObject());
        return;
    }
    const CardManager* cards = CardManager::instance.get();
    cardData = cards ? cards->GetCardData(skillName) : nullptr;
    cardInfo = cards ? cards->GetCardInfo(skillName) : CardInfo{};
    if (Utility::IsNullOrEmpty(skillName)) return;
    ReadUpgradeCards(UpgradeCards::kStats);
    isInit = true;
}

void PassiveEffect::ReadUpgradeCards(const std::array<std::string_view, 3>& suffixes) {
    UpgradeCards::Read(skillName, suffixes, {&cardInfo1, &cardInfo2, &cardInfo3},
                       {&cardValue1, &cardValue2, &cardValue3}, {&cardPerValue1, &cardPerValue2, &cardPerValue3});
}

void PassiveEffect::ReadTemplate(const EffectFields& fields) {
    fields.Template("targetEffect", targetEffect);
    fields.Sound("skillSound", skillSound);
    fields.Sound("skillSound2", skillSound2);
}

bool PassiveEffect::ReadyForGameStart() const {
    engine::GameObject* go = gameObject();
    // An object given to Destroy can still be reached until it is really removed, so the pending
    // state is tested as well as the pointer.
    if (!go || go->IsDestroyPending() || !srcUnit) return false;
    if (cardData) return true;
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(skillName).second) {
        engine::Debug::LogError("The passive card " + skillName + " has no card row; its effect stays off.");
    }
    return false;
}

// Event handlers added through Listen are not removed here; only coroutines stop.
void PassiveEffect::OnEndGame() { StopAllCoroutines(); }
