/*
 * Turns the saved chest and level-card slots into visible buttons with counts, and routes their
 * clicks to the card manager. InitMenu walks both slot lists and hands the buttons to the
 * CheckAndSetButton overloads, which both end in ShowCount. A level-card click goes through
 * OnLvCard, which checks the slot again; CheckCardOpen takes the same path without a click. The
 * counts are only read here, so a button keeps its old number until the next redraw.
 */
#include "game/shell/PointMenu.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/PanelBase.h"

namespace {

// The text on child `first` of the button (and, with `second`, on that child's child).
engine::Text* CountText(engine::GameObject* button, int first, int second = -1) {
    // With (1, 0) the walk goes to child 1 and then to that child's child 0; the default second
    // index of -1 ends it after one step. A missing child gives null, which ShowCount reports.
    engine::Transform* t = &button->transform();
    for (int index : {first, second}) {
        if (index < 0) break;
        if (index >= t->childCount()) return nullptr;
        t = t->GetChild(index);
    }
    return t->gameObject()->GetComponent<engine::Text>();
}

void ShowCount(engine::GameObject* button, engine::Text* text, int count) {
    // Visibility is set before the label is looked at, so a button without a label still appears
    // and hides correctly.
    button->SetActive(count > 0);
    if (text) {
        text->text = std::to_string(count);
    } else {
        engine::Debug::LogError("Point menu button '" + button->name + "' has no count text; its count is not shown.");
    }
}

}  // namespace

void PointMenu::InitMenu() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The point menu is redrawn without a save manager; it stays as it was.");
        return;
    }
    if (panelCharacter && panelCharacter->gameObject()->activeInHierarchy()) {
        // TODO(PanelCharacter): panelCharacter->InitItemSlots();
    }
    const auto& equipped = save->equippedInfo;
    // Bounded by both lists: a button with no saved slot behind it is left as it was.
    for (size_t i = 0; i < chestBtn.size() && i < equipped.chestReward.size(); ++i) {
        if (chestBtn[i]) CheckAndSetButton(chestBtn[i].get(), equipped.chestReward[i].rewardCount);
    }
    int heroPicks = 0;
    for (size_t i = 0; i < equipped.lvReward.size(); ++i) {
        const int count = equipped.lvReward[i].rewardCount;
        if (i < lvCardBtn.size() && lvCardBtn[i]) CheckAndSetButton(lvCardBtn[i].get(), static_cast<int>(i), count);
        // Counted apart from the button check, so a slot without a button still adds to the dot.
        // With 4 picks in slot 1, 2 in slot 6 and 1 in slot 9, the dot shows 3.
        if (i >= kFirstHeroSlot && i < kLvCardSlots) heroPicks += count;
    }
    if (heroRedDot) ShowCount(heroRedDot.get(), CountText(heroRedDot.get(), 0), heroPicks);
}

bool PointMenu::IsLvCardSlot(int idx, const char* what) {
    const SaveManager* save = SaveManager::instance.get();
    // The saved list sets the limit when there is a save; without one, 0 to 9 are accepted.
    const int slots = save ? static_cast<int>(save->equippedInfo.lvReward.size()) : kLvCardSlots;
    if (idx >= 0 && idx < slots) return true;
    engine::Debug::LogError(std::string(what) + ": level-card slot " + std::to_string(idx) + " does not exist (0 to " +
                            std::to_string(slots - 1) + "); it is refused.");
    return false;
}

void PointMenu::CheckAndSetButton(engine::GameObject* button, int count) {
    if (!button) return;
    ShowCount(button, CountText(button, 1), count);
}

void PointMenu::CheckAndSetButton(engine::GameObject* button, int idx, int count) {
    if (!button) return;
    if (!IsLvCardSlot(idx, ("The button '" + button->name + "'").c_str())) return;
    ShowCount(button, CountText(button, 1, 0), count);
    if (auto* click = button->GetComponent<engine::Button>()) {
        // Each redraw comes through here, so the earlier listener has to go first; otherwise two
        // redraws would make one click open the slot twice.
        click->onClick.RemoveAllListeners();
        engine::Ref<PointMenu> self(this);
        click->onClick.AddListener([self, idx] {
            if (self) self->OnLvCard(idx);
        });
    }
}

void PointMenu::OnLvCard(int idx) {
    if (!IsLvCardSlot(idx, "A level-card offer")) return;
    if (!CardManager::instance) {
        engine::Debug::LogError("Level-card offers need the card manager; slot " + std::to_string(idx) +
                                " does not open.");
        return;
    }
    CardManager::instance->OpenLevelSelect(idx, false);
}

void PointMenu::CheckCardOpen() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    const auto& offers = save->equippedInfo.lvReward;
    // The heroes' picks come first, then the general ones. A slot whose open shows no
    // offer (none of its cards can be offered) lets the next pending one open instead.
    for (int step = 0; step < kLvCardSlots; ++step) {
        // Wraps around the ten slots: steps 0 to 4 give slots 5 to 9, and steps 5 to 9 give slots
        // 0 to 4.
        const int slot = (kFirstHeroSlot + step) % kLvCardSlots;
        if (slot >= static_cast<int>(offers.size()) || offers[static_cast<size_t>(slot)].rewardCount <= 0) continue;
        OnLvCard(slot);
        const CardManager* cards = CardManager::instance.get();
        // Without a card manager no later slot could open either, so the search ends; it also ends
        // once a panel is up, which keeps it to one offer per call.
        if (!cards || cards->IsSelectPanelShown()) return;
        engine::Debug::Log("Level-card slot " + std::to_string(slot) +
                           " shows no offer; the next pending level card is tried.");
    }
}

void PointMenu::OnChest(int slot) {
    if (!CardManager::instance) {
        engine::Debug::LogError("Chest offers need the card manager; chest slot " + std::to_string(slot) +
                                " does not open.");
        return;
    }
    CardManager::instance->OpenRewardSelect(slot);
}

void PointMenu::OnChest1() { OnChest(0); }
void PointMenu::OnChest2() { OnChest(1); }
void PointMenu::OnChest3() { OnChest(2); }
void PointMenu::OnChest4() { OnChest(3); }
void PointMenu::OnChest5() { OnChest(4); }
