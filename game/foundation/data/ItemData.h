#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemSlotType.h"
#include "game/roster/WeaponType.h"

// One row of the item table.
struct ItemData {
    std::string key;
    std::string name;
    ItemGrade itemgrade = ItemGrade::Normal;
    int statscount = 0;
    int cardcount = 0;
    int maxcardcount = 0;
    std::vector<std::string> cardtypelist;
    ItemSlotType itemslottype = ItemSlotType::Weapon;
    WeaponType weapontype = WeaponType::Sword;
    std::string haveoption;
    float haveoptionvalue = 0.0f;
    std::string upgradetype;
    float upgradevalue = 0.0f;
    std::string uniqueopt;
    float uniquevalue = 0.0f;
    float str = 0.0f;
    float dex = 0.0f;
    float con = 0.0f;
    float inte = 0.0f;
    float wis = 0.0f;
    int upgradecoststart = 0;
    int upgradecostmax = 0;
    std::string model;
    int weight = 0;
};

#define ITEM_DATA_FIELDS(X)                                                                                        \
    X(key) X(name) X(itemgrade) X(statscount) X(cardcount) X(maxcardcount) X(cardtypelist) X(itemslottype)         \
    X(weapontype) X(haveoption) X(haveoptionvalue) X(upgradetype) X(upgradevalue) X(uniqueopt) X(uniquevalue)      \
    X(str) X(dex) X(con) X(inte) X(wis) X(upgradecoststart) X(upgradecostmax) X(model) X(weight)
ENGINE_JSON_RECORD(ItemData, ITEM_DATA_FIELDS)
