#include "game/cards/CardManager.h"

#include <utility>

void CardManager::NewRunCardLists() {
    // Rebinding to the manager's own lists leaves the lists of their earlier owners alone.
    for (auto [bound, own] : {std::pair{&cardListPlayer, &ownPlayer_}, std::pair{&cardListItem, &ownItem_},
                              std::pair{&cardListCharacter, &ownCharacter_},
                              std::pair{&cardListCharacterUpgrade, &ownCharacterUpgrade_},
                              std::pair{&cardListMastery, &ownMastery_}, std::pair{&cardListMastery2, &ownMastery2_},
                              std::pair{&cardListSkill, &ownSkill_}, std::pair{&cardListSelected, &ownSelected_}}) {
        own->clear();
        *bound = own;
    }
    cardTotal.clear();
}
