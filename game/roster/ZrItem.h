#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/cards/CardInfo.h"
#include "game/combat/UnitStateBase.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/foundation/data/ItemData.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemSlotType.h"
#include "game/roster/WeaponType.h"

// One catalogue item and the player's holding of it.
struct ZrItem {
    ItemData itemData;
    const engine::Sprite* itemImg = nullptr;
    std::string itemKey;  // "ITEM" followed by the table row number
    int lv = 0;           // 0 = never owned
    int grade = 0;        // stars
    ItemGrade itemGrade = ItemGrade::Normal;
    std::string name;
    bool isEquiped = false;
    int count = 0;
    int weight = 0;
    ItemSlotType itemSlotType = ItemSlotType::Weapon;
    WeaponType weaponType = WeaponType::Sword;
    UnitStateBase stateBase;         // the row's five base stats; move speed and ranges 0
    UnitStateBase stateBaseUpgrade;  // stateBase by level and stars (SetItemLvStat)
    UnitStatsCalulated stateCalulated;
    std::vector<CardInfo> cardOpt;
    std::vector<std::string> optList;
    std::vector<float> optRandomList;
    std::string haveOpt;
    float haveOptValue = 0.0f;
    std::string uniqueType;
    float uniqueValue = 0.0f;
    std::string upgradeType;
    float upgradeValue = 0.0f;
    int upgradeCost = 0;
    int upgradeCostMax = 0;
    int cardCount = 0;
    int maxCardMax = 0;
    std::string itemPrefab;
    float damageMul = 0.0f;
    float magicDamageMul = 0.0f;
    float hpMul = 0.0f;

    // stateBaseUpgrade from stateBase by level, stars and slot type (the General values
    // "ItemUpgradeValue" and "ItemLevelUpCost"); the three percent bonuses to 0.
    void SetItemLvStat();
};
