/*
 * Compares a card's current level with the slot's maximum, asking the card manager each time
 * instead of caching the answer.
 */
#include "game/cards/MasterySlot.h"

#include "game/cards/CardManager.h"

bool MasterySlot::IsMax() const {
    const CardManager* cards = CardManager::instance.get();
    if (!cards) return false;
    if (masteryType == "Mastery") return cards->GetMasteryInfo(masteryName).cardLv >= maxCount;
    if (masteryType == "Mastery2") return cards->GetMastery2Info(masteryName).cardLv >= maxCount;
    return false;
}
