#pragma once

#include <string>
#include <vector>

#include "engine/core/Copyable.h"
#include "engine/ui/Sprite.h"
#include "game/cards/CardInfo.h"
#include "game/combat/UnitStateBase.h"

// The equipment layer of a unit: the worn items' attribute sum, their stats (handed to
// the unit's stats component) and the item cards their unique options grant.
class HeroItem : public engine::Copyable<HeroItem> {
public:
    // An item card: the unique option as a card, with the item's picture.
    struct ItemCardStruct {
        CardInfo cardInfo;
        const engine::Sprite* sprite = nullptr;
    };

    std::vector<std::string> curEquipedItemList;  // the saved record's item keys at the last calculation
    std::vector<ItemCardStruct> equipedItemCardInfo;
    UnitStateBase stateBase;

    // An empty layer: the five attributes 0, no item cards.
    void Init();
    // Recomputes the layer from the items the unit's saved record lists (player units
    // only) and hands it to the unit's stats component.
    void CalculateWeaponStat();
};
