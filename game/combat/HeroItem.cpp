/*
 * Sums up what a player unit's worn items give it. CalculateWeaponStat starts from an empty layer,
 * reads the item keys from the unit's save record and works through them one by one: attributes go
 * into stateBase, options and uniques that name a stat into a stat layer, other uniques into item
 * cards. The two sums are then handed to the sibling HeroAbillity, while the cards stay here.
 */
#include "game/combat/HeroItem.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Mathf.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"

void HeroItem::Init() {
    stateBase.Init();
    equipedItemCardInfo.clear();
}

void HeroItem::CalculateWeaponStat() {
    // Must come first: stateBase is added to below, so a second calculation would otherwise count
    // the items twice. It also leaves an enemy unit with an empty layer.
    Init();
    const HeroStateControl* state = GetComponent<HeroStateControl>();
    if (!state || !state->isPlayer) return;

    HeroAbillity* unit = GetComponent<HeroAbillity>();
    const std::string key = unit ? unit->unitKeyString : std::string();
    curEquipedItemList.clear();
    if (const SaveManager* save = SaveManager::instance.get()) {
        HeroSaveStruct record = save->GetHeroSaveStruct(key);
        if (record.itemList) curEquipedItemList = std::move(*record.itemList);
    }
    UnitStatsCalulated::StatLayer d{};

    const ItemManager* items = ItemManager::instance.get();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!items && !curEquipedItemList.empty()) {
        engine::Debug::LogError("Unit '" + key + "' wears items but there is no item manager; they add nothing.");
    }
    for (const std::string& itemKey : curEquipedItemList) {
        if (!items) break;
        const ZrItem* stored = items->FindItem(itemKey);
        if (!stored) {
            engine::Debug::LogError("Unit '" + key + "' wears item '" + itemKey +
                                    "', which the item catalogue lacks; it adds nothing.");
            continue;
        }
        // A copy, so that SetItemLvStat works on it and leaves the catalogue's item as it is.
        ZrItem item = *stored;
        item.SetItemLvStat();
        UnitStateBase worn = item.stateBaseUpgrade;
        if (unit && unit->unitType == UNIYTYPE::SWORD) worn.STR *= 1.2f;
        if (unit && unit->unitType == UNIYTYPE::SHIELD) worn.CON *= 1.2f;
        stateBase = stateBase + worn;

        const float rarity = static_cast<float>(static_cast<int>(item.itemGrade));
        for (size_t i = 0; i < item.optList.size(); ++i) {
            auto stat = engine::EnumFromName<UnitStatsType>(item.optList[i]);
            if (!stat) continue;
            if (i >= item.optRandomList.size()) {
                engine::Debug::LogWarning("Item '" + itemKey + "' has no factor for its option " + std::to_string(i) +
                                          " (" + item.optList[i] + "); it adds nothing.");
                continue;
            }
            const StatsData* row = hub ? hub->GetStatsData(*stat) : nullptr;
            if (!row) continue;
            // With an initial value of 2, an upgrade value of 0.5, grade 3 and a factor of 1.2 the
            // option adds (2 + 0.5 * 3) * 1.2 = 4.2. Options naming the same stat add up.
            d[UnitStatsCalulated::Index(*stat)] +=
                (row->iteminitvalue + row->itemupgradevalue * rarity) * item.optRandomList[i];
        }
        if (item.uniqueType == "None") continue;
        if (auto stat = engine::EnumFromName<UnitStatsType>(item.uniqueType)) {
            if (const StatsData* row = hub ? hub->GetStatsData(*stat) : nullptr) {
                // A uniqueValue of 1 gives the initial value alone; 3 adds the upgrade value
                // twice.
                d[UnitStatsCalulated::Index(*stat)] += row->cardinitvalue + row->cardupgradevalue * (item.uniqueValue - 1.0f);
            }
        } else {
            ItemCardStruct card;
            card.cardInfo.cardName = item.uniqueType;
            card.cardInfo.cardType = "ItemCard";
            card.cardInfo.cardLv = engine::Mathf::ToInt(item.uniqueValue);
            // items is not null here, since the loop ends at once without a manager.
            card.sprite = items->GetItemImg(itemKey);
            equipedItemCardInfo.push_back(std::move(card));
        }
    }
    if (unit) {
        unit->stateBaseItems = stateBase;
        unit->itemStatsDictionary = d;
    }
}
