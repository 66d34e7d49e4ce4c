#include "game/roster/ItemManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "game/foundation/SaveManager.h"

bool ItemManager::SaveItemDB() {
    if (!dicItem || !SaveManager::instance) return false;
    try {
        std::vector<ItemSaveStruct> list;
        list.reserve(dicItem->size());
        for (const auto& [key, item] : *dicItem) {
            ItemSaveStruct s;
            s.itemKey = item.itemKey;
            s.itemSlotType = item.itemSlotType;
            s.lv = item.lv;
            s.grade = item.grade;
            s.star = 0;
            s.count = item.count;
            s.isEquiped = item.isEquiped;
            s.cardList = item.cardOpt;
            s.statsList = item.optList;
            s.statsRandomList = item.optRandomList;
            list.push_back(std::move(s));
        }
        // A saved item whose row has left the table is carried over as it was, so the
        // player's holding survives until the row comes back.
        for (const ItemSaveStruct& old : SaveManager::instance->itemSaveDB) {
            if (!dicItem->contains(old.itemKey)) list.push_back(old);
        }
        SaveManager::instance->itemSaveDB = std::move(list);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The item list could not be copied for saving: ") + e.what());
        return false;
    }
}

void ItemManager::LoadItemDB() {
    if (!dicItem || !SaveManager::instance) return;
    auto& saved = SaveManager::instance->itemSaveDB;
    if (saved.empty()) SaveItemDB();
    for (const ItemSaveStruct& s : SaveManager::instance->itemSaveDB) {
        auto it = dicItem->find(s.itemKey);
        if (it == dicItem->end()) {
            engine::Debug::LogWarning("Saved item '" + s.itemKey + "' is not in the item catalogue; kept aside.");
            continue;
        }
        ZrItem item = it->second;
        item.itemKey = s.itemKey;
        item.count = s.count;
        item.lv = s.lv;
        item.isEquiped = s.isEquiped;
        item.grade = s.grade;
        item.itemSlotType = s.itemSlotType;
        item.cardOpt = s.cardList;
        item.optList = s.statsList;
        item.optRandomList = s.statsRandomList;
        item.cardCount = item.itemData.cardcount;
        item.maxCardMax = item.itemData.maxcardcount;
        item.itemPrefab = item.itemData.model;
        item.upgradeCost = item.itemData.upgradecoststart;
        item.upgradeCostMax = item.itemData.upgradecostmax;
        it->second = std::move(item);
    }
}

ZrItem ItemManager::GetItem(const std::string& itemkey) const {
    if (!dicItem) throw std::out_of_range("The item catalogue is not built.");
    return dicItem->at(itemkey);
}

const ZrItem* ItemManager::FindItem(const std::string& itemkey) const {
    if (!dicItem) return nullptr;
    auto it = dicItem->find(itemkey);
    return it == dicItem->end() ? nullptr : &it->second;
}

const engine::Sprite* ItemManager::GetItemImg(const std::string& itemkey) const {
    const ZrItem* item = FindItem(itemkey);
    return item ? item->itemImg : emptyImg;
}
