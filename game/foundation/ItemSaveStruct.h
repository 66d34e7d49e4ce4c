#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/cards/CardInfo.h"
#include "game/roster/ItemSlotType.h"

// The saved holding of one catalogue item.
struct ItemSaveStruct {
    std::string itemKey;  // "ITEM" followed by the item table row number
    ItemSlotType itemSlotType = ItemSlotType::Weapon;
    int lv = 0;           // 0 = never owned
    int grade = 0;        // stars
    int star = 0;
    int count = 0;        // copies
    bool isEquiped = false;
    std::vector<CardInfo> cardList;
    std::vector<std::string> statsList;
    std::vector<float> statsRandomList;
};

#define ITEM_SAVE_STRUCT_FIELDS(X) \
    X(itemKey) X(itemSlotType) X(lv) X(grade) X(star) X(count) X(isEquiped) X(cardList) X(statsList) X(statsRandomList)
ENGINE_JSON_RECORD(ItemSaveStruct, ITEM_SAVE_STRUCT_FIELDS)
