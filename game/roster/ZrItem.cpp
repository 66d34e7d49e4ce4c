/*
 * Scales an item's five base stats by stars and level. Results go to stateBaseUpgrade and
 * stateBase is only read, so repeated calls never compound.
 */
#include "game/roster/ZrItem.h"

#include "engine/core/Debug.h"
#include "game/foundation/GoogleDataManager.h"

void ZrItem::SetItemLvStat() {
    float step = 0.0f;  // stat factor per star above the first
    float c = 0.0f;     // stat step per level above the first
    if (const GoogleDataManager* hub = GoogleDataManager::instance.get()) {
        step = hub->GetGeneralValue<float>("ItemUpgradeValue");
        c = static_cast<float>(hub->GetGeneralValue<int>("ItemLevelUpCost"));
    } else {
        engine::Debug::LogError("Item '" + itemKey + "' scaled without a table hub; its base stats count as they are.");
    }
    // With a step of 0.1, three stars give 1.2 and turn a base of 50 into 60; one star leaves the
    // base as it is.
    const float g = 1.0f + step * static_cast<float>(grade - 1);
    const float levels = static_cast<float>(lv - 1);
    UnitStateBase& up = stateBaseUpgrade;  // move speed and ranges are left as they are
    // Items of this slot type get neither the star factor nor a level bonus.
    if (itemSlotType == ItemSlotType::All) {
        up.STR = stateBase.STR;
        up.DEX = stateBase.DEX;
        up.CON = stateBase.CON;
        up.INT = stateBase.INT;
        up.WIS = stateBase.WIS;
    } else {
        up.STR = stateBase.STR * g;
        up.DEX = stateBase.DEX * g;
        up.CON = stateBase.CON * g;
        up.INT = stateBase.INT * g;
        up.WIS = stateBase.WIS * g;
        // The level bonus is added after the star factor and so isn't multiplied by it. With c = 2
        // at level 5, a weapon gains 8 STR, armor 80 CON, and a ring half of each: 4 STR and 40
        // CON.
        if (itemSlotType == ItemSlotType::Weapon) {
            up.STR += c * levels;
        } else if (itemSlotType == ItemSlotType::Armor) {
            up.CON += 10.0f * c * levels;
        } else if (itemSlotType == ItemSlotType::Ring) {
            up.STR += c * levels * 0.5f;
            up.CON += 10.0f * c * levels * 0.5f;
        }
    }
    damageMul = 0.0f;
    magicDamageMul = 0.0f;
    hpMul = 0.0f;
}
