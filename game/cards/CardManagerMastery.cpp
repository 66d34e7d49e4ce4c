// Mastery levels and points, the mastery reset, and the card detail popup in its plain and
// mastery forms.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/cards/MasteryControl.h"
#include "game/cards/MasteryGroup.h"
#include "game/economy/ButtonCost.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackBtnManager.h"

namespace {

// The levels of one mastery list: a new record (even at level 0) typed by the card row's
// group, level 0 removes an old one, another level moves it to the end. False when the
// name has neither a record nor a row.
bool SetLevel(std::vector<CardInfo>& mastery, const CardManager& cards, const std::string& name, int lv) {
    const auto found = std::find_if(mastery.begin(), mastery.end(), [&](const CardInfo& c) { return c.cardName == name; });
    if (found == mastery.end()) {
        const CardData* row = cards.GetCardData(name);
        if (!row) {
            engine::Debug::LogError("The mastery card " + name + " has no card row; its level is not set.");
            return false;
        }
        mastery.push_back(CardInfo{name, row->cardgroup, lv, 0, 0});
    } else if (lv <= 0) {
        mastery.erase(found);
    } else {
        // The record is copied first because erase invalidates the iterator. A list of A at 1 and
        // B at 2 becomes B at 2, A at 3 when A is set to 3.
        CardInfo changed = *found;
        changed.cardLv = lv;
        mastery.erase(found);
        mastery.push_back(changed);
    }
    return true;
}

// Each held level costs one point: 10 granted with levels 4 and 3 held leaves 3. The result goes
// below zero when more is held than was granted. The sum runs in long long and is clamped only at
// the end, so many large levels cannot wrap an int.
int Remaining(int granted, const std::vector<CardInfo>& held) {
    long long left = granted;
    for (const CardInfo& card : held) left -= card.cardLv;
    return static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
}

}  // namespace

void CardManager::SetMasteryInfo(const std::string& name, int lv) { SetSavedLevel(false, name, lv); }

void CardManager::SetMastery2Info(const std::string& name, int lv) { SetSavedLevel(true, name, lv); }

// Both public setters end here and differ only in the list they change. A name that SetLevel
// refuses leaves the list as it was, and the run is not updated.
void CardManager::SetSavedLevel(bool second, const std::string& name, int lv) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("Mastery levels need the save manager; " + name + " keeps its level.");
        return;
    }
    auto& list = second ? save->equippedInfo.masteryCardList2 : save->equippedInfo.masteryCardList;
    // Both lists hand the first one over to the run.
    if (SetLevel(list, *this, name, lv)) UpdateMasteryListToPlayer();
}

// Worked out from the saved list on each call, so a level change counts only once SetMasteryInfo
// has stored it. Without the save manager the answer is 0, which keeps the plus button hidden.
int CardManager::RemainMasteryPoint() const {
    const SaveManager* save = SaveManager::instance.get();
    return save ? Remaining(save->userDataPlayer.curMastery, save->equippedInfo.masteryCardList) : 0;
}

int CardManager::RemainMastery2Point() const {
    const SaveManager* save = SaveManager::instance.get();
    return save ? Remaining(save->userDataPlayer.curMastery2, save->equippedInfo.masteryCardList2) : 0;
}

// Hands out a copy, so changing it does not change the save. An unknown name or a missing save
// manager gives a default CardInfo rather than an error.
CardInfo CardManager::GetMastery2Info(std::string_view name) const {
    if (const SaveManager* save = SaveManager::instance.get()) {
        for (const CardInfo& card : save->equippedInfo.masteryCardList2) {
            if (card.cardName == name) return card;
        }
    }
    return {};
}

// The pointer leads into the given list and is good only until that list changes. First means list
// order, and SetLevel moves a changed record to the end: with A and B held, raising A makes B the
// first.
const CardInfo* CardManager::FirstHeldMastery(const CardList& list, std::string_view cardType) {
    // A level-0 record (the minus pressed on a card never taken) is not a choice made.
    for (const CardInfo& card : list) {
        if (card.cardType == cardType && card.cardLv >= 1) return &card;
    }
    return nullptr;
}

// Only the first mastery list is emptied; masteryCardList2 keeps its levels.
void CardManager::ResetMastery() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The mastery reset needs the save manager; nothing is reset.");
        return;
    }
    // The price first: a reset the balance cannot pay changes nothing.
    if (!masteryResetBtn) {
        engine::Debug::LogError("The mastery reset has no priced button; nothing is reset.");
        return;
    }
    if (!masteryResetBtn->UseCost()) {
        engine::Debug::LogWarning("The mastery reset is not paid; the mastery levels stay.");
        return;
    }
    if (QuestManager* quests = QuestManager::instance.get()) quests->CheckQuest("Reset Mastery");
    save->equippedInfo.masteryCardList.clear();
    // Follows the clear so that the run receives the emptied list; the mastery control is told
    // last, when the save and the run already agree.
    UpdateMasteryListToPlayer();
    if (masteryControl) masteryControl->AfterClear();
}

void CardManager::OpenCardIcon(const CardInfo& card, bool canReset, bool canEquip, bool isSkill) {
    (void)canReset;
    (void)canEquip;
    (void)isSkill;
    if (!cardPanel) {
        engine::Debug::LogError("The card manager has no card popup; " + card.cardName + " is not shown.");
        return;
    }
    // A missing face is logged but does not stop the popup from opening, unlike a missing panel
    // above.
    if (CardSlot* face = cardInfo.get()) {
        face->SetCard(card.cardName, card.cardLv, card.cardLv, 0, 0);
        // The callback outlives this call, so it holds a Ref and tests it in case the face is gone
        // by the time it is pressed.
        engine::Ref<CardSlot> self(face);
        face->Init([self] { if (self) self->SelectCard(); }, false, false);
    } else {
        engine::Debug::LogError("The card popup has no card face; " + card.cardName + " shows no card.");
    }
    if (BackBtnManager::instance) BackBtnManager::instance->AddPanel(cardPanel.get());
    cardPanel->SetActive(true);
}

// Besides a plain close, this is the back action OpenMasteryPopup registers and the end of a raise
// that reaches the maximum.
void CardManager::CloseCardIcon() {
    if (resetBtn) resetBtn->SetActive(false);
    if (skillEquipBtn) skillEquipBtn->SetActive(false);
    if (cardPanel) cardPanel->SetActive(false);
}

void CardManager::OpenCardMasteryIcon(const CardInfo& card, MasteryGroup* group, int max, bool isMastery,
                                      bool isCanupgrade) {
    (void)isMastery;
    // One shared copy serves both buttons, so a level lowered by minus is the level plus starts
    // from. The caller's card is not changed.
    OpenMasteryPopup(std::make_shared<CardInfo>(card), group, max, isCanupgrade);
}

// Rebinds the buttons to another card without touching the shown face or opening the panel.
void CardManager::UpdateMasteryBtn(const CardInfo& card, MasteryGroup* group, int max, bool isCanupgrade) {
    BindMasteryBtns(std::make_shared<CardInfo>(card), group, max, isCanupgrade, false);
}

namespace {

// Button `index` of the mastery form (0 minus, 1 plus), or null.
engine::Button* MasteryButton(engine::GameObject* form, int index) {
    // The child count is tested first, so a form with fewer children than expected gives null
    // instead of a bad index.
    if (!form || form->transform().childCount() <= index) return nullptr;
    return form->transform().GetChild(index)->gameObject()->GetComponent<engine::Button>();
}

}  // namespace

void CardManager::OpenMasteryPopup(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max,
                                   bool isCanupgrade) {
    if (!cardPanel) {
        engine::Debug::LogError("The card manager has no card popup; " + card->cardName + " is not shown.");
        return;
    }
    if (masteryBg) masteryBg->SetActive(true);
    if (CardSlot* face = cardInfo.get()) {
        face->SetCard(card->cardName, card->cardLv, -1, 0, 0);
        engine::Ref<CardSlot> self(face);
        face->Init([self] { if (self) self->SelectCard(); }, false, false);
    }
    for (engine::GameObject* hidden : {resetBtn.get(), skillEquipBtn.get(), skillUpgradeBtn.get()}) {
        if (hidden) hidden->SetActive(false);
    }
    if (!masteryBtn) {
        engine::Debug::LogError("The card popup has no mastery buttons; " + card->cardName + " cannot be changed.");
    } else {
        masteryBtn->SetActive(true);
        engine::Button* minus = MasteryButton(masteryBtn.get(), 0);
        engine::Button* plus = MasteryButton(masteryBtn.get(), 1);
        // The same buttons serve each card. Without this, a second opening would stack listeners
        // and one press would change two cards, or one card twice.
        if (minus) minus->onClick.RemoveAllListeners();
        if (plus) plus->onClick.RemoveAllListeners();
        engine::Ref<CardManager> self(this);
        engine::Ref<MasteryGroup> at(group);
        if (minus) {
            // The true asks LowerMastery to go through BindMasteryBtns, which judges the plus
            // button again. At level 3 of 3 plus is hidden; the press brings the card to 2, and
            // plus can return if points remain.
            minus->onClick.AddListener([self, card, at, max, isCanupgrade] {
                if (self) self->LowerMastery(card, at.get(), max, isCanupgrade, true);
            });
        }
        ShowMasteryPlus(*card, max, isCanupgrade);
        if (plus) {
            plus->onClick.AddListener([self, card, at, max, isCanupgrade] {
                if (self) self->RaiseMastery(card, at.get(), max, isCanupgrade);
            });
        }
    }
    engine::Ref<CardManager> self(this);
    if (BackBtnManager::instance) {
        BackBtnManager::instance->AddPanel(cardPanel.get(), [self] {
            if (self) self->CloseCardIcon();
        });
    }
    cardPanel->SetActive(true);
}

// The button shows only if the caller allows it, a point is left and the card is below max. With
// 10 points granted and 10 levels held it is hidden, whatever the card's own level.
void CardManager::ShowMasteryPlus(const CardInfo& card, int max, bool isCanupgrade) {
    engine::Button* plus = MasteryButton(masteryBtn.get(), 1);
    if (!plus) return;
    plus->gameObject()->SetActive(isCanupgrade && RemainMasteryPoint() > 0 && card.cardLv < max);
}

void CardManager::BindMasteryBtns(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max,
                                  bool isCanupgrade, bool refreshOnLower) {
    engine::Button* minus = MasteryButton(masteryBtn.get(), 0);
    engine::Button* plus = MasteryButton(masteryBtn.get(), 1);
    // Tested before the old listeners go, so a form lacking one button keeps the other as it was.
    if (!minus || !plus) {
        engine::Debug::LogError("The card popup has no mastery buttons; " + card->cardName + " cannot be changed.");
        return;
    }
    minus->onClick.RemoveAllListeners();
    plus->onClick.RemoveAllListeners();
    engine::Ref<CardManager> self(this);
    engine::Ref<MasteryGroup> at(group);
    minus->onClick.AddListener([self, card, at, max, isCanupgrade, refreshOnLower] {
        if (self) self->LowerMastery(card, at.get(), max, isCanupgrade, refreshOnLower);
    });
    plus->onClick.AddListener([self, card, at, max, isCanupgrade] {
        if (self) self->RaiseMastery(card, at.get(), max, isCanupgrade);
    });
    ShowMasteryPlus(*card, max, isCanupgrade);
}

void CardManager::LowerMastery(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max, bool isCanupgrade,
                               bool refresh) {
    // Stops at 0; the shared copy is changed first because its level is what gets stored next.
    card->cardLv = std::max(card->cardLv - 1, 0);
    SetMasteryInfo(card->cardName, card->cardLv);
    // The panel is redrawn and the buttons rebound only after the level is stored, since the
    // remaining points are read from the saved list.
    if (group) group->InitSkillPanel();
    if (refresh) BindMasteryBtns(card, group, max, isCanupgrade, false);
}

// Only max is checked here. The point budget is handled by ShowMasteryPlus, which hides the button
// when nothing is left to spend.
void CardManager::RaiseMastery(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max,
                               bool isCanupgrade) {
    AudioManager::OnUpgradeComplete();
    card->cardLv += 1;
    // The last step ends the popup: with max 3, going from 2 to 3 stores 3 and closes, while going
    // from 1 to 2 falls through and reopens it.
    if (card->cardLv >= max) {
        card->cardLv = max;
        SetMasteryInfo(card->cardName, max);
        if (group) group->InitSkillPanel();
        CloseCardIcon();
        return;
    }
    SetMasteryInfo(card->cardName, card->cardLv);
    if (group) group->InitSkillPanel();
    // The false hides plus while the face is refreshed; the rebind below then applies the real
    // flag against the points left after this raise.
    OpenMasteryPopup(card, group, max, false);
    BindMasteryBtns(card, group, max, isCanupgrade, false);
}
