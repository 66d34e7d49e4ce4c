// Mastery levels and the plain card detail popup.
#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/BackBtnManager.h"

void CardManager::SetMasteryInfo(const std::string& name, int lv) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("Mastery levels need the save manager; " + name + " keeps its level.");
        return;
    }
    CardList& mastery = save->equippedInfo.masteryCardList;
    const auto found = std::find_if(mastery.begin(), mastery.end(), [&](const CardInfo& c) { return c.cardName == name; });
    if (found == mastery.end()) {
        const CardData* row = GetCardData(name);
        if (!row) {
            engine::Debug::LogError("The mastery card " + name + " has no card row; its level is not set.");
            return;
        }
        mastery.push_back(CardInfo{name, row->cardgroup, lv, 0, 0});
    } else if (lv <= 0) {
        mastery.erase(found);
    } else {
        CardInfo changed = *found;
        changed.cardLv = lv;
        mastery.erase(found);
        mastery.push_back(changed);
    }
    UpdateMasteryListToPlayer();
}

void CardManager::OpenCardIcon(const CardInfo& card, bool canReset, bool canEquip, bool isSkill) {
    (void)canReset;
    (void)canEquip;
    (void)isSkill;
    if (!cardPanel) {
        engine::Debug::LogError("The card manager has no card popup; " + card.cardName + " is not shown.");
        return;
    }
    if (CardSlot* face = cardInfo.get()) {
        face->SetCard(card.cardName, card.cardLv, card.cardLv, 0, 0);
        engine::Ref<CardSlot> self(face);
        face->Init([self] { if (self) self->SelectCard(); }, false, false);
    } else {
        engine::Debug::LogError("The card popup has no card face; " + card.cardName + " shows no card.");
    }
    if (BackBtnManager::instance) BackBtnManager::instance->AddPanel(cardPanel.get());
    cardPanel->SetActive(true);
}

void CardManager::CloseCardIcon() {
    if (resetBtn) resetBtn->SetActive(false);
    if (skillEquipBtn) skillEquipBtn->SetActive(false);
    if (cardPanel) cardPanel->SetActive(false);
}
