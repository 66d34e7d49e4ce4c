#include "game/economy/PopupReset.h"

#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cards/CardManager.h"
#include "game/combat/UnitStatsType.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/PanelMeter.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

float Global(UnitStatsType stat) { return CardManager::instance ? CardManager::instance->GetGlobalVaule(stat) : 0.0f; }

}  // namespace

void PopupReset::Open() {
    // TODO(CardManager): CardManager::instance->CloseCardSelect();
    // TODO(PanelHeroInfo): panelHero->Close();
    if (panelMeter) panelMeter->ClosePanel();
    SetActive(closeBtn, false);
    SetActive(adButton, false);
    SetActive(loseDescPanel, false);
    SetActive(loseRewardPanel, false);
    SetActive(rewardPanel, false);
    gameObject()->SetActive(true);
    // TODO(PopupItem): popupItem->gameObject()->SetActive(false);
    if (equipBtn) {
        equipBtn->SetActive(true);
        if (auto* button = equipBtn->GetComponent<engine::Button>()) button->interactable = false;
    }
    StartCoroutine(CorLosePanel());
}

void PopupReset::ShowLives(int lit) {
    const int n = engine::Mathf::ToInt(Global(UnitStatsType::PlayerHPAdd)) + 3;
    if (n > static_cast<int>(playerHpList.size()) && !shortLivesLogged_) {
        shortLivesLogged_ = true;
        engine::Debug::LogWarning("The run-over popup has " + std::to_string(playerHpList.size()) + " life icons for " +
                                  std::to_string(n) + " lives; it shows what it has.");
    }
    for (size_t i = 0; i < playerHpList.size(); ++i) {
        engine::GameObject* icon = playerHpList[i].get();
        if (!icon) continue;
        const int at = static_cast<int>(i);
        icon->SetActive(at < n);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->color = at < lit ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
        }
    }
}

engine::Co PopupReset::CorLosePanel() {
    co_await engine::WaitForSeconds(1.0f);
    // The run's lives, the first still lit, then the last one going out.
    ShowLives(1);
    SetActive(playerHPSlotLose, true);
    co_await engine::WaitForSeconds(2.0f);
    ShowLives(0);
    co_await engine::WaitForSeconds(1.0f);
    SetActive(playerHPSlotLose, false);
    SetActive(loseDescPanel, true);
    co_await engine::WaitForSeconds(3.0f);
    // The run-over reward, shown and granted before the new run.
    RewardManager* reward = RewardManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (reward && save) {
        reward->ClearPoint();
        reward->SetResetReward(save->userDataPlayer.curStage);
        if (loseRewardPanel) reward->MakeCurrentRewardIcon(&loseRewardPanel->transform(), false);
        reward->GetReward(false);
    } else {
        engine::Debug::LogError("The run-over reward needs the reward and save managers; none is granted.");
    }
    SetActive(rewardPanel, true);
    SetActive(loseRewardPanel, true);
    co_await engine::WaitForSeconds(2.0f);
    SetActive(closeBtn, true);
    SetActive(adButton, false);
    ResetAndStartNew();
}

void PopupReset::ResetAndStartNew() {
    maxSelectItem = engine::Mathf::ToInt(Global(UnitStatsType::WeaponAdd2)) + 3;
    // TODO(LegionManager): the owned items sorted by rarity; none owned:
    // LegionManager::instance->ResetHero({}, false), popupItemSelect hidden; more than
    // maxSelectItem: InitItemSlots() and popupItemSelect shown; otherwise every owned key into
    // selectedItemList, LegionManager::instance->ResetHero(selectedItemList, false), popupItemSelect hidden.
    engine::Debug::Log("The new run is not built yet: the roster and the run stay as they are.");
}

void PopupReset::Close() { gameObject()->SetActive(false); }
