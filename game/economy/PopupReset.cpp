/*
 * Runs the end of a lost run: it plays out the loss of the last life, shows and grants the reward,
 * then starts a new run with the items the player keeps. Open starts the timed coroutine, which
 * ends in ResetAndStartNew. If the listed items fit the allowance the new run starts at once;
 * otherwise the player moves items between two lists, each tap changing selectedItemList and
 * rebuilding both, until the confirm button calls ResetBtn. selectedItemList is the one record of
 * the choice; the slots are only drawn from it.
 */
#include "game/economy/PopupReset.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/text/Localization.h"
#include "game/cards/CardManager.h"
#include "game/combat/UnitStatsType.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/PanelMeter.h"
#include "game/run/StageManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Without a card manager the bonus is 0, so the callers fall back to their base of 3.
float Global(UnitStatsType stat) { return CardManager::instance ? CardManager::instance->GetGlobalVaule(stat) : 0.0f; }

// The catalogue's owned items (level 1 or more), rarest last; catalogue order within a
// rarity, so a seeded run replays.
std::vector<const ZrItem*> OwnedByRarity() {
    std::vector<const ZrItem*> owned;
    ItemManager* items = ItemManager::instance.get();
    if (!items || !items->dicItem) return owned;
    for (const auto& [key, item] : *items->dicItem) {
        // The pointers lead into the catalogue itself, so they are valid only while its entries
        // stay in place; callers use them at once and keep only keys.
        if (item.lv >= 1) owned.push_back(&item);
    }
    // The stable sort keeps equal grades in catalogue order: grades 2, 1, 2 become 1, 2, 2 with
    // the two 2s in their old order.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const ZrItem* a, const ZrItem* b) { return a->itemGrade < b->itemGrade; });
    return owned;
}

void DestroyChildren(const engine::Ref<engine::GameObject>& root) {
    if (!root) return;
    engine::Transform& parent = root->transform();
    // Counts down so that the indices still to come stay right even if a child leaves the parent
    // as it is destroyed.
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(parent.GetChild(i)->gameObject());
}

// An empty list is valid and starts a run with no kept item.
void StartNewRun(const std::vector<std::string>& keys) {
    if (LegionManager::instance) {
        LegionManager::instance->ResetHero(keys, false);
    } else {
        engine::Debug::LogError("The new run needs the roster; nothing is reset.");
    }
}

// Fills one keep-item slot: the frame tinted by rarity with the picture inside it, the
// name, the level, the marker hidden; a tap runs `onTap`.
void FillSlot(engine::GameObject* slot, engine::Transform* root, const std::string& key, std::function<void()> onTap) {
    if (!slot) return;
    ItemManager* items = ItemManager::instance.get();
    slot->name = key;  // a slot goes by its item key
    engine::Transform& t = slot->transform();
    // Slot parts are found by position: 0 frame, 1 name, 2 level, 3 marker. A template with fewer
    // children gives null, and that part is skipped; reordering the template's children would fill
    // the wrong parts.
    auto child = [&](int i) { return i < t.childCount() ? t.GetChild(i)->gameObject() : nullptr; };
    if (engine::GameObject* frame = child(0)) {
        if (auto* tint = frame->GetComponent<engine::Image>(); tint && items) tint->color = items->GetItemGradeColor(key);
        engine::Transform& inside = frame->transform();
        if (inside.childCount() > 0 && items) {
            if (auto* picture = inside.GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
                picture->sprite = items->GetItemImg(key);
            }
        }
    }
    if (engine::GameObject* name = child(1)) {
        if (auto* text = name->GetComponent<engine::Text>()) Utility::SetLocalizeTerm(key, text);
    }
    if (engine::GameObject* level = child(2)) {
        if (auto* text = level->GetComponent<engine::Text>()) {
            text->text = engine::Localization::Get("EquipQuality") + std::to_string(items ? items->GetItemLv(key) : 1);
        }
    }
    if (engine::GameObject* marker = child(3)) marker->SetActive(false);
    if (root) t.SetParent(root, false);
    t.SetLocalScale(engine::Vector3::one());
    // Every owned item is listed, whatever its stars, so a choice can always be finished.
    slot->SetActive(true);
    if (auto* button = slot->GetComponent<engine::Button>()) {
        // Old listeners go first, so filling a slot again does not make one tap act twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(onTap));
    }
}

}  // namespace

// Resets the panels to their starting state before the sequence starts, since an earlier showing
// may have left them open.
void PopupReset::Open() {
    if (CardManager::instance) CardManager::instance->CloseCardSelect();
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
        // Locked until UpdateSelectItem gives it a listener and decides whether the choice is
        // complete.
        if (auto* button = equipBtn->GetComponent<engine::Button>()) button->interactable = false;
    }
    StartCoroutine(CorLosePanel());
}

// Shows one icon per life and lights the first `lit` of them; the rest are grey.
void PopupReset::ShowLives(int lit) {
    // Three lives plus the bonus: with PlayerHPAdd 2 there are 5. If only 4 icons exist, all 4 are
    // shown and the shortage is logged once.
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

// The fixed waits add up to 1 + 2 + 1 + 3 + 2 = 9 seconds before the new run or the item choice.
engine::Co PopupReset::CorLosePanel() {
    co_await engine::WaitForSeconds(1.0f);
    // The run's lives, the first still lit, then the last one going out.
    ShowLives(1);
    SetActive(playerHPSlotLose, true);
    co_await engine::WaitForSeconds(2.0f);
    // With 0 lit the first icon turns grey too, which shows the last life going out.
    ShowLives(0);
    co_await engine::WaitForSeconds(1.0f);
    SetActive(playerHPSlotLose, false);
    SetActive(loseDescPanel, true);
    co_await engine::WaitForSeconds(3.0f);
    // The run-over reward, shown and granted before the new run.
    RewardManager* reward = RewardManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (reward && save) {
        // The reward is set for the stage just lost, and must be granted before ResetAndStartNew
        // at the end of this sequence begins the new run. If a manager is missing, the sequence
        // still goes on, so the player is not stuck here.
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

void PopupReset::ComputeAllowance() {
    // Three items plus the bonus, never below zero: WeaponAdd2 of 1 allows 4, and -5 allows 0.
    maxSelectItem = std::max(0, engine::Mathf::ToInt(Global(UnitStatsType::WeaponAdd2)) + 3);
}

void PopupReset::ResetAndStartNew() {
    ComputeAllowance();
    const std::vector<const ZrItem*> owned = OwnedByRarity();
    // With nothing owned there is nothing to choose, so the run starts with an empty list.
    if (owned.empty()) {
        StartNewRun({});
        SetActive(popupItemSelect, false);
        return;
    }
    // Must come before the comparison: it empties the selection and fills itemDic, so the count
    // below covers each listed item.
    InitItemSlots();
    // With an allowance of 3, five listed items open the choice and three are all kept without
    // asking. Without a slot template nothing is listed, so the run starts with everything owned
    // instead of waiting for a choice nobody could make.
    if (static_cast<int>(itemDic.size()) > maxSelectItem) {
        SetActive(popupItemSelect, true);
        return;
    }
    for (const ZrItem* item : owned) selectedItemList.push_back(item->itemKey);
    StartNewRun(selectedItemList);
    SetActive(popupItemSelect, false);
}

void PopupReset::InitItemSlots() {
    ComputeAllowance();
    if (textMain) {
        textMain->text = engine::Localization::GetFormat(
            "ItemDesc0", "<color=green>" + std::to_string(maxSelectItem) + "</color>");
    }
    // Cleared before both lists are drawn, so keys from an earlier run-over do not count towards
    // this choice.
    selectedItemList.clear();
    // TODO(PopupItem): popupItem->gameObject()->SetActive(false);
    UpdateItemSlot();
    UpdateSelectItem();
}

// Rebuilds the list of items still to choose from. Chosen keys are left out, so an item appears in
// one of the two lists at a time and cannot be picked twice.
void PopupReset::UpdateItemSlot() {
    DestroyChildren(popupItemRoot);
    itemDic = {};
    if (!popupItemSlot.valid()) {
        if (!missingSlotLogged_) {
            missingSlotLogged_ = true;
            engine::Debug::LogWarning("The keep-item popup has no item slot template; it lists no item.");
        }
        return;
    }
    for (const ZrItem* item : OwnedByRarity()) {
        const std::string& key = item->itemKey;
        if (std::find(selectedItemList.begin(), selectedItemList.end(), key) != selectedItemList.end()) continue;
        engine::GameObject* slot = engine::Instantiate(popupItemSlot, popupItemRoot ? &popupItemRoot->transform() : nullptr);
        if (!slot) continue;
        UpdateItemSlot(slot, key);
        itemDic.set(key, engine::Ref<engine::GameObject>(slot));
    }
}

void PopupReset::UpdateItemSlot(engine::GameObject* slot, const std::string& key) {
    // The listener holds a Ref and tests it, so a tap after the popup is gone does nothing.
    engine::Ref<PopupReset> self(this);
    FillSlot(slot, popupItemRoot ? &popupItemRoot->transform() : nullptr, key, [self, key] {
        if (self) self->SelectItem(key);
    });
}

// Redraws the chosen items, the counter and the confirm button. The text and button come before
// the template check, so they are right even when no slot can be drawn.
void PopupReset::UpdateSelectItem() {
    DestroyChildren(popupItemRootSelected);
    ComputeAllowance();
    const int chosen = static_cast<int>(selectedItemList.size());
    if (selectText) {
        selectText->text = engine::Localization::GetFormat(
            "ItemDesc3", "( " + std::to_string(chosen) + " / " + std::to_string(maxSelectItem) + " )");
    }
    if (equipBtn) {
        equipBtn->SetActive(true);
        if (auto* button = equipBtn->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            // Opens only when the allowance is used up: with 3 allowed, 2 chosen keep it locked.
            // The choice is offered only when more items are listed than allowed, so the count can
            // always be reached.
            button->interactable = chosen >= maxSelectItem;
            if (button->interactable) {
                engine::Ref<PopupReset> self(this);
                // The selection is read at the tap, not when the listener is added.
                button->onClick.AddListener([self] {
                    if (self) self->ResetBtn(self->selectedItemList);
                });
            }
        }
    }
    if (!popupItemSlot.valid()) return;
    for (const std::string& key : selectedItemList) {
        engine::GameObject* slot =
            engine::Instantiate(popupItemSlot, popupItemRootSelected ? &popupItemRootSelected->transform() : nullptr);
        UpdateSelectedItemSlot(slot, key);
    }
}

void PopupReset::UpdateSelectedItemSlot(engine::GameObject* slot, const std::string& key) {
    engine::Ref<PopupReset> self(this);
    FillSlot(slot, popupItemRootSelected ? &popupItemRootSelected->transform() : nullptr, key, [self, key] {
        if (self) self->UnselectItem(key);
    });
}

void PopupReset::SelectItem(const std::string& key) {
    if (key.empty()) return;
    _stringKey = key;
    ComputeAllowance();
    // A full selection ignores further taps; an item must be taken out first.
    if (static_cast<int>(selectedItemList.size()) >= maxSelectItem) {
        // TODO(PopupItem): popupItem->InfoPanelUpdateInfoOnly(key), the item's information only.
        return;
    }
    // Added before the redraw, because UpdateItemSlot leaves out the keys found in this list.
    selectedItemList.push_back(key);
    // TODO(PopupItem): popupItem->InfoPanelUpdateInfoOnly(key);
    UpdateItemSlot();
    UpdateSelectItem();
}

void PopupReset::UnselectItem(const std::string& key) {
    if (key.empty()) return;
    _stringKey = key;
    auto at = std::find(selectedItemList.begin(), selectedItemList.end(), key);
    // A key that is not selected changes nothing, but both lists are still redrawn.
    if (at != selectedItemList.end()) {
        selectedItemList.erase(at);
        // TODO(PopupItem): popupItem->InfoPanelUpdateInfoOnly(key);
    }
    UpdateItemSlot();
    UpdateSelectItem();
}

// Confirms the choice and starts the run. The keys come by value, so this call has its own copy of
// the selection. Unlike the automatic start in ResetAndStartNew, which leaves the popup open with
// its close button, this path also hides the popup.
void PopupReset::ResetBtn(std::vector<std::string> keys) {
    if (CardManager::instance) CardManager::instance->CloseCardSelect();
    // TODO(PanelHeroInfo): if (PanelHeroInfo::instance) PanelHeroInfo::instance->Close();
    if (PanelMeter::instance) PanelMeter::instance->ClosePanel();
    SetActive(popupItemSelect, false);
    StartNewRun(keys);
    if (StageManager::instance) StageManager::instance->SetCurrentBackground(true);
    gameObject()->SetActive(false);
}

void PopupReset::GetTwoReward() {
    // TODO(AdManager): AdManager::instance->OnClickReward(AdType::AdTypeRewardDouble, curSteel);
    Close();
}

void PopupReset::Close() { gameObject()->SetActive(false); }
