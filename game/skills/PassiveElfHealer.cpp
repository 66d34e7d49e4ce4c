#include "game/skills/PassiveElfHealer.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/ZrGameManager.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kFirstWait = 5.0f;
constexpr float kNoTargetWait = 1.0f;

bool Playing() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

}  // namespace

void PassiveElfHealer::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveElfHealer::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const std::string& key = cardData->valuetype;
    while (true) {
        HeroAbillity* src = srcUnit.get();
        HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
        if (!Playing() || !state) co_return;
        if (!state->target) {
            co_await engine::WaitForSeconds(kNoTargetWait);
            continue;
        }
        if (state->isDying) co_return;
        LegionManager* legion = LegionManager::instance.get();
        const bool known = legion && legion->unitDB.contains(key);
        if (!known && !warned_) {
            warned_ = true;
            engine::Debug::LogWarning("The summon passive " + skillName + " names no unit '" + key +
                                      "'; it summons nothing this battle.");
        }
        if (known && cardData->value1 + cardValue1 > static_cast<float>(legion->FindUnitByName(key, false).size())) {
            Acted();
            PassiveSteps::Sound(*this);
            legion->GenerateUnit(key, 1, 1, -1, false, false);
        }
        // Every pass waits, under the cap or not and with or without a unit to summon.
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
