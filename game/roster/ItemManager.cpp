/*
 * Builds the item catalogue from the data table, overlays the player's saved items on it, and
 * serves drops, look-ups and the cards of equipped items from it. Keys tie it together: a change
 * takes a copy of the record by key, edits it and stores it back whole. InitItem has to run first,
 * since without a catalogue drops grant nothing and look-ups find nothing. Stored changes stay in
 * memory until SaveItemDB copies them into the save manager's list. In a record, itemGrade is the
 * rarity while grade is the number of stars.
 */
#include "game/roster/ItemManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"

namespace {

// A chance of p percent, p the account-wide card value of the stat truncated: true when a
// draw in [0, 100) is below it.
bool GlobalChance(UnitStatsType stat) {
    // A value of 12.9 becomes 12, so the draws 0 to 11 succeed. Without a card manager the chance
    // is 0 and the answer is false.
    const int percent = CardManager::instance ? engine::Mathf::ToInt(CardManager::instance->GetGlobalVaule(stat)) : 0;
    return engine::Random::Range(0, 100) < percent;
}

// Cards an item holds at its stars: min(grade + cardCount - 1, maxCardMax), never below 0.
int CardTarget(const ZrItem& item) { return std::max(0, std::min(item.grade + item.cardCount - 1, item.maxCardMax)); }

// Does not stop at the last rarity; the callers keep the result within Legendary.
ItemGrade NextGrade(ItemGrade g) { return static_cast<ItemGrade>(static_cast<int>(g) + 1); }

// Null when either the table hub or its option table is missing, so callers need a single check.
const ItemOpt* OptionTable() {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    return hub ? hub->itemOptData : nullptr;
}

}  // namespace

// ---- building and saving ------------------------------------------------------------------

void ItemManager::InitItem() {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub || !hub->itemData) {
        engine::Debug::LogError("The item catalogue cannot be built: there is no item table.");
        return;
    }
    // GetStartLevel reads the same entry as weights of start levels; here its values weigh
    // rarities.
    const std::vector<float> weights = hub->GetGeneralValue<std::vector<float>>("ItemUpgradeCount");
    itemGradeTable.clear();
    // Stops at Legendary, so Myth does not enter the table built here.
    for (int g = 0; g <= static_cast<int>(ItemGrade::Legendary); ++g) {
        const float w = g < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(g)] : 0.0f;
        // A weight becomes that many entries, rounded up: 2.3 gives three and 0.5 still gives one.
        // Zero and negative weights give none.
        for (int n = w > 0.0f ? engine::Mathf::CeilToInt(w) : 0; n > 0; --n) itemGradeTable.push_back(static_cast<ItemGrade>(g));
    }

    const std::vector<ItemData>& rows = hub->itemData->dataArray;
    if (itemImg.size() < rows.size()) {
        engine::Debug::LogWarning("The item picture list holds " + std::to_string(itemImg.size()) + " pictures for " +
                                  std::to_string(rows.size()) + " item rows; the rows past it have none.");
    }
    // Starts from an empty catalogue, which ends every pointer FindItem gave out before.
    dicItem.emplace();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ItemData& row = rows[i];
        ZrItem item;
        item.itemData = row;
        item.itemImg = i < itemImg.size() ? itemImg[i] : nullptr;
        // The key is the row's position, and saves refer to items by it. Inserting or reordering
        // rows would tie saved items to other rows; adding rows at the end keeps the old keys
        // valid.
        item.itemKey = "ITEM" + std::to_string(i);
        item.name = row.name;
        item.itemGrade = row.itemgrade;
        item.itemSlotType = row.itemslottype;
        item.weaponType = row.weapontype;
        item.stateBase.STR = row.str;
        item.stateBase.DEX = row.dex;
        item.stateBase.CON = row.con;
        item.stateBase.INT = row.inte;
        item.stateBase.WIS = row.wis;
        item.haveOpt = row.haveoption;
        item.haveOptValue = row.haveoptionvalue;
        item.uniqueType = row.uniqueopt;
        item.uniqueValue = row.uniquevalue;
        item.upgradeType = row.upgradetype;
        item.upgradeValue = row.upgradevalue;
        item.upgradeCost = row.upgradecoststart;
        item.upgradeCostMax = row.upgradecostmax;
        item.cardCount = row.cardcount;
        item.maxCardMax = row.maxcardcount;
        item.itemPrefab = row.model;
        ResetStats(item);
        item.SetItemLvStat();
        // Level 0 marks an item the player has not owned; the single-slot AddRandomItem picks by
        // it.
        item.lv = 0;
        item.count = 0;
        item.isEquiped = false;
        (*dicItem)[item.itemKey] = std::move(item);
    }
    // Comes last, because saved items are matched against the finished catalogue.
    LoadItemDB();
}

// Copies the catalogue into the save manager's list and writes no file itself. False means the
// list was left as it was.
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
        // Replaced once the new list is complete: the loop above still reads the old one, and an
        // exception on the way leaves it whole.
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
    // With no saved items yet, the fresh catalogue becomes the first saved list, and the loop then
    // runs over that.
    if (saved.empty()) SaveItemDB();
    for (const ItemSaveStruct& s : SaveManager::instance->itemSaveDB) {
        auto it = dicItem->find(s.itemKey);
        if (it == dicItem->end()) {
            engine::Debug::LogWarning("Saved item '" + s.itemKey + "' is not in the item catalogue; kept aside.");
            // The entry stays in the saved list, from where SaveItemDB carries it on.
            continue;
        }
        // Starts from the catalogue record, so whatever the save does not hold, such as name and
        // rarity, keeps its table value.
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
        item.itemImg = GetItemImg(s.itemKey);
        // Card limits, model and costs are taken from the table again, so a change of the table
        // also reaches items saved earlier.
        item.cardCount = item.itemData.cardcount;
        item.maxCardMax = item.itemData.maxcardcount;
        item.itemPrefab = item.itemData.model;
        item.upgradeCost = item.itemData.upgradecoststart;
        item.upgradeCostMax = item.itemData.upgradecostmax;
        // Tops up items saved with fewer options than the table now asks for; options already
        // drawn stay.
        FillStats(item);
        if (item.cardOpt.empty()) {
            if (CardManager::instance) {
                CardManager::instance->AddRandomCardItem(item);
            } else if (CardTarget(item) > 0) {
                // Reported just for items that should hold cards. With grade 0 and cardCount 1 the
                // target is 0, and an empty list is right.
                engine::Debug::LogError("Item '" + item.itemKey + "' gets no item cards: there is no card manager.");
            }
        }
        it->second = std::move(item);
    }
}

// Draws one of the seven option columns from the first row of the given weapon type, or from the
// table's first row when no row has that type. A draw of 2 gives opt3.
std::string ItemManager::GetRandomOpt(WeaponType type) const {
    const ItemOpt* table = OptionTable();
    if (!table || table->dataArray.empty()) {
        engine::Debug::LogError("The item option table is empty: an item gets no random option.");
        return "";
    }
    const int k = engine::Random::Range(0, 7);
    const ItemOptData* row = &table->dataArray.front();
    for (const ItemOptData& r : table->dataArray) {
        if (r.weapontype == type) {
            row = &r;
            break;
        }
    }
    const std::string* opts[] = {&row->opt1, &row->opt2, &row->opt3, &row->opt4, &row->opt5, &row->opt6, &row->opt7};
    return *opts[k];
}

// The slot type plays no part: each value in the list is equally likely for any slot, and an empty
// list gives 0.
float ItemManager::GetStatsRandomValue(ItemSlotType) const {
    if (randomStatsValue.empty()) return 0.0f;
    return randomStatsValue[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomStatsValue.size())))];
}

// Clearing both lists first makes FillStats draw everything anew; called alone, FillStats adds
// what is missing.
void ItemManager::ResetStats(ZrItem& zrItem) const {
    zrItem.optList = {};
    zrItem.optRandomList = {};
    FillStats(zrItem);
}

void ItemManager::FillStats(ZrItem& item) const {
    // A negative count in the table is taken as 0.
    const auto want = static_cast<size_t>(std::max(0, item.itemData.statscount));
    if (item.optList.size() < want) {
        const ItemOpt* table = OptionTable();
        // Checked before the loop, since GetRandomOpt would answer empty strings and fill the list
        // with them. The random values below do not need this table and are drawn either way.
        if (!table || table->dataArray.empty()) {
            engine::Debug::LogError("The item option table is empty: item '" + item.itemKey + "' draws no options.");
        } else {
            while (item.optList.size() < want) item.optList.push_back(GetRandomOpt(item.itemData.weapontype));
        }
    }
    while (item.optRandomList.size() < want) item.optRandomList.push_back(GetStatsRandomValue(item.itemSlotType));
}

// ---- drops --------------------------------------------------------------------------------

std::optional<ItemGrade> ItemManager::DrawRarity(bool forceGrade, ItemGrade grade) const {
    // A forced rarity can rise one step by the card bonus but is capped at Legendary. Asking for
    // Epic gives Epic or Legendary, and asking for Myth gives Legendary.
    if (forceGrade) {
        const ItemGrade g = GlobalChance(UnitStatsType::WeaponAdd1) ? NextGrade(grade) : grade;
        return std::min(g, ItemGrade::Legendary);
    }
    if (itemGradeTable.empty()) {
        engine::Debug::LogError("The item rarity table is empty: the drop grants nothing.");
        return std::nullopt;
    }
    // Repeated entries act as weights: with six Normal, three Rare and one Epic, Rare comes up in
    // 3 of 10 draws.
    return itemGradeTable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(itemGradeTable.size())))];
}

// Refills the shared rarity table for the selected stage mode. The new table stays in place
// afterwards, so later unforced draws for a single slot use it too.
bool ItemManager::RebuildGradeTableFromStage() {
    // Cleared before the mode is checked, so a failed rebuild leaves the table empty.
    itemGradeTable.clear();
    const StageManager* stages = StageManager::instance.get();
    const int mode = SaveManager::instance ? SaveManager::instance->userDataPlayer.curSelectMode : 0;
    if (!stages || !stages->singleMode || mode < 0 || mode >= stages->singleMode->Count()) {
        engine::Debug::LogError("Stage mode " + std::to_string(mode) +
                                " is not in the stage-mode table: the drop grants nothing.");
        return false;
    }
    const std::vector<int>& per = stages->singleMode->dataArray[static_cast<size_t>(mode)].itemperlist;
    if (per.size() < 4) {
        engine::Debug::LogError("Stage mode " + std::to_string(mode) + " lists " + std::to_string(per.size()) +
                                " item rarity counts of four; the missing ones count 0.");
    }
    for (int g = 0; g <= static_cast<int>(ItemGrade::Legendary) && g < static_cast<int>(per.size()); ++g) {
        for (int n = 0; n < per[static_cast<size_t>(g)]; ++n) {
            ItemGrade entry = static_cast<ItemGrade>(g);
            // The bonus is rolled once per entry, not once per drop, and lifts an entry by one
            // step at most. With a 10 percent bonus, each of 70 Normal entries has a 10 percent
            // chance of becoming Rare.
            if (entry != ItemGrade::Legendary && GlobalChance(UnitStatsType::WeaponAdd1)) entry = NextGrade(entry);
            itemGradeTable.push_back(entry);
        }
    }
    return true;
}

std::string ItemManager::DrawFromList(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade) {
    if (!dicItem) {
        engine::Debug::LogError("The item catalogue is not built: the drop grants nothing.");
        return "";
    }
    // A forced rarity does not need the table, so it neither rebuilds it nor depends on the stage
    // mode.
    if (!forceGrade && !RebuildGradeTableFromStage()) return "";
    const std::optional<ItemGrade> rarity = DrawRarity(forceGrade, grade);
    if (!rarity) return "";
    auto candidates = [&](bool neverOwned) {
        std::vector<const std::string*> keys;
        for (const auto& [key, item] : *dicItem) {
            // The weight just switches an item's drop on or off; all items that pass are equally
            // likely.
            if (item.itemData.weight <= 0 || item.itemGrade != *rarity) continue;
            if (std::find(itemTypes.begin(), itemTypes.end(), item.itemSlotType) == itemTypes.end()) continue;
            // Zero stars counts as not owned here, whereas the single-slot AddRandomItem looks at
            // the level.
            if (neverOwned && item.grade != 0) continue;
            keys.push_back(&key);
        }
        return keys;
    };
    std::vector<const std::string*> keys = candidates(true);
    // Owned items come into play when no new item of this rarity and these slots is left.
    if (keys.empty()) keys = candidates(false);
    if (keys.empty()) {
        engine::Debug::LogError("No item of rarity " + engine::EnumToString(*rarity) +
                                " and the asked slot types can drop: the drop grants nothing.");
        return "";
    }
    return *keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

// Draws a new item's level by weight. With weights {6, 3, 1} the total is 10; a pick of 7 passes
// the first weight, becomes 1, falls below 3 and gives level 2.
int ItemManager::GetStartLevel() const {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const std::vector<int> weights = hub ? hub->GetGeneralValue<std::vector<int>>("ItemUpgradeCount") : std::vector<int>{};
    int total = 0;
    // Negative weights count 0 here and are skipped below, so the total matches what the pick can
    // run through.
    for (int w : weights) total += std::max(0, w);
    if (total <= 0) {
        engine::Debug::LogError("No start level of a new item has a weight above 0: it starts at level 1.");
        return 1;
    }
    int pick = engine::Random::Range(0, total);
    int level = 1;
    for (size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] <= 0) continue;
        if (pick < weights[k]) {
            level = static_cast<int>(k) + 1;
            break;
        }
        pick -= weights[k];
    }
    // The card bonus can add one level on top, even past the last weighted one.
    if (GlobalChance(UnitStatsType::WeaponAdd0)) ++level;
    return level;
}

void ItemManager::FirstStar(ZrItem& item) {
    // Set before the cards are drawn, because the number of cards an item holds depends on its
    // stars: with cardCount 2 and room enough, no star means one card and one star means two.
    item.grade = 1;
    if (CardManager::instance) {
        CardManager::instance->AddRandomCardItem(item);
    } else {
        engine::Debug::LogError("Item '" + item.itemKey + "' gets no item cards: there is no card manager.");
    }
}

// Grants an item of one slot the player has not owned yet. It draws from the rarity table as it
// stands, without rebuilding it for the stage, and grants nothing once the slot has no new item of
// the drawn rarity.
std::string ItemManager::AddRandomItem(ItemSlotType itemType, bool forceGrade, ItemGrade grade) {
    if (!dicItem) {
        engine::Debug::LogError("The item catalogue is not built: the drop grants nothing.");
        return "";
    }
    const std::optional<ItemGrade> rarity = DrawRarity(forceGrade, grade);
    if (!rarity) return "";
    std::vector<const std::string*> keys;
    for (const auto& [key, item] : *dicItem) {
        if (item.itemData.weight > 0 && item.itemGrade == *rarity && item.itemSlotType == itemType && item.lv == 0) {
            keys.push_back(&key);
        }
    }
    if (keys.empty()) {
        engine::Debug::Log("No never-owned " + engine::EnumToString(itemType) + " of rarity " +
                           engine::EnumToString(*rarity) + " is left: the drop grants nothing.");
        return "";
    }
    const std::string key = *keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
    // A copy, so the catalogue does not change until SetItem stores it.
    ZrItem item = GetItem(key);
    item.lv = GetStartLevel();
    FirstStar(item);
    item.count += 1;
    SetItem(item);
    // TODO(AutoEquipPopup): AutoEquipPopup.InitPanel()
    return key;
}

// Grants an item from several slots. Unlike the single-slot form it may pick one already owned,
// which then gains a level and a count.
std::string ItemManager::AddRandomItem(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade,
                                       int forceLv) {
    const std::string key = DrawFromList(itemTypes, forceGrade, grade);
    if (key.empty()) return "";
    ZrItem item = GetItem(key);
    if (item.lv > 0) {
        item.lv += 1;
    } else {
        // forceLv is added to the drawn level, not used in its place: 5 with a drawn 2 starts the
        // item at 7.
        item.lv = forceLv + GetStartLevel();
    }
    // Items that already have a star keep their cards.
    if (item.grade == 0) FirstStar(item);
    item.count += 1;
    SetItem(item);
    // TODO(AutoEquipPopup): AutoEquipPopup.InitPanel()
    return key;
}

// Picks a key without granting the item. An unforced call still rebuilds the rarity table, and the
// last argument has no effect.
std::string ItemManager::GetRandomItem(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade,
                                       int) {
    return DrawFromList(itemTypes, forceGrade, grade);
}

// Takes the rarity exactly as asked, with no bonus roll, and counts owned and new items alike.
std::string ItemManager::GetRandomItemKey(ItemSlotType itemType, ItemGrade grade) const {
    std::vector<const std::string*> keys;
    if (dicItem) {
        for (const auto& [key, item] : *dicItem) {
            if (item.itemData.weight > 0 && item.itemGrade == grade && item.itemSlotType == itemType) keys.push_back(&key);
        }
    }
    if (keys.empty()) {
        engine::Debug::LogError("No " + engine::EnumToString(itemType) + " of rarity " + engine::EnumToString(grade) +
                                " can drop.");
        return "";
    }
    return *keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

// Grants a named item. A new one starts at level 1 with its first star, with no level draw, and an
// owned one keeps its level.
bool ItemManager::AddItem(const std::string& key, int count) {
    if (!FindItem(key)) {
        engine::Debug::LogWarning("Item '" + key + "' is not in the item catalogue; nothing is granted.");
        return false;
    }
    ZrItem item = GetItem(key);
    if (item.lv <= 0) item.lv = 1;
    if (item.grade == 0) FirstStar(item);
    item.count += count;
    SetItem(item);
    return true;
}

void ItemManager::AddRandomItemAll() {
    if (!dicItem) return;
    // Keys are gathered first, so the catalogue is not written to while it is being walked.
    std::vector<std::string> keys;
    for (const auto& [key, item] : *dicItem) {
        if (item.itemData.weight > 0) keys.push_back(key);
    }
    for (const std::string& key : keys) AddItem(key, 1);
}

// ---- reads --------------------------------------------------------------------------------

ZrItem ItemManager::GetItem(const std::string& itemkey) const {
    // The caller gets its own copy; changes to it count once they go through SetItem.
    if (const ZrItem* item = FindItem(itemkey)) return *item;
    engine::Debug::LogError("Item '" + itemkey + "' is not in the item catalogue; an empty item stands in.");
    return ZrItem{};
}

// Misses are silent, which leaves the message to the caller. The pointer leads into the catalogue
// itself, so it shows later SetItem changes and must not be kept across InitItem.
const ZrItem* ItemManager::FindItem(const std::string& itemkey) const {
    if (!dicItem) return nullptr;
    auto it = dicItem->find(itemkey);
    return it == dicItem->end() ? nullptr : &it->second;
}

void ItemManager::SetItem(const ZrItem& item) {
    if (!dicItem) {
        engine::Debug::LogError("Item '" + item.itemKey + "' cannot be stored: the item catalogue is not built.");
        return;
    }
    // The empty record that stands in for an unknown key is never stored: it would be saved
    // as an item without a key.
    if (item.itemKey.empty()) {
        engine::Debug::LogError("An item without a key is not stored in the item catalogue.");
        return;
    }
    (*dicItem)[item.itemKey] = item;
}

const engine::Sprite* ItemManager::GetItemImg(const std::string& itemkey) const {
    const ZrItem* item = FindItem(itemkey);
    // The empty picture is for unknown keys; a known item whose row has no picture gives null.
    return item ? item->itemImg : emptyImg;
}

std::string ItemManager::GetItemName(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    return item ? item->name : std::string();
}

int ItemManager::GetItemLv(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    // An unknown key counts as level 1, not 0.
    return item ? item->lv : 1;
}

int ItemManager::GetItemGrade(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    // This is the rarity, not the grade field, which GetItemStar returns. An unknown key counts as
    // Normal.
    return item ? static_cast<int>(item->itemGrade) : 0;
}

int ItemManager::GetItemStar(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    return item ? item->grade : 0;
}

const std::vector<CardInfo>* ItemManager::GetItemCard(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    // Points into the stored record, so SetItem on the same key changes what the caller sees.
    return item ? &item->cardOpt : nullptr;
}

bool ItemManager::IsEquiped(const std::string& itemIdx) const {
    const ZrItem* item = FindItem(itemIdx);
    return item && item->isEquiped;
}

namespace {

// Picks a list entry by rarity. A list that is too short gives an error and an empty value, which
// is null for pictures; the last argument just names the list in the message.
template <class T>
T ByGrade(const std::vector<T>& list, int grade, const char* what) {
    if (grade >= 0 && grade < static_cast<int>(list.size())) return list[static_cast<size_t>(grade)];
    engine::Debug::LogError(std::string("The item ") + what + " list has no entry for rarity " + std::to_string(grade) +
                            ".");
    return T{};
}

}  // namespace

const engine::Sprite* ItemManager::GetItemGradeImg(const std::string& itemIdx) const {
    return ByGrade(gradeImgList, GetItemGrade(itemIdx), "frame");
}

const engine::Sprite* ItemManager::GetItemGradeBackImg(const std::string& itemIdx) const {
    // An empty slot has its own background; without this line it would be shown as a Normal item.
    if (itemIdx.empty()) return defaultBgImg;
    return ByGrade(gradeBackImageList, GetItemGrade(itemIdx), "background");
}

engine::Color ItemManager::GetItemGradeColor(const std::string& itemIdx) const {
    return ByGrade(gradeColorList, GetItemGrade(itemIdx), "colour");
}

// ---- the account's equipped list ----------------------------------------------------------

std::optional<std::string> ItemManager::CurItemKey(ItemSlotType type) const {
    if (!SaveManager::instance) return std::nullopt;
    std::optional<std::string> found;
    for (const std::string& key : SaveManager::instance->equippedInfo.equipedItemList) {
        const ZrItem* item = FindItem(key);
        if (!item) {
            engine::Debug::LogWarning("Equipped item '" + key + "' is not in the item catalogue; skipped.");
            continue;
        }
        // The walk goes on after a match, so with two equipped items of one slot type the later
        // one in the list wins.
        if (item->itemSlotType == type) found = key;
    }
    return found;
}

std::string ItemManager::GetCurItemSlot(ItemSlotType type) const { return CurItemKey(type).value_or(""); }

int ItemManager::GetCurWeaponLv(ItemSlotType type) const {
    const std::optional<std::string> key = CurItemKey(type);
    // -1 tells an empty slot from a real level.
    return key ? GetItemLv(*key) : -1;
}

ZrItem ItemManager::GetCurWeapon(ItemSlotType type) const {
    const std::optional<std::string> key = CurItemKey(type);
    return key ? GetItem(*key) : ZrItem{};
}

const engine::Sprite* ItemManager::GetCurWeaponSprite(ItemSlotType type) const {
    const std::optional<std::string> key = CurItemKey(type);
    // An empty slot gives null here, not the empty picture GetItemImg uses.
    return key ? GetItemImg(*key) : nullptr;
}

engine::BigInteger ItemManager::GetCurWeaponUpgradeCost(ItemSlotType type) const {
    const std::optional<std::string> key = CurItemKey(type);
    // -1 stands for an empty slot; a cost of 0 can come from GetLevelUpCost when table values are
    // missing.
    return key ? GetLevelUpCost(*key) : engine::BigInteger(-1);
}

UnitStatsType ItemManager::GetCurWeaponUpgradeType(ItemSlotType type) const {
    const std::optional<std::string> key = CurItemKey(type);
    const ZrItem* item = key ? FindItem(*key) : nullptr;
    // Dummy255 is the answer for an empty slot as well as for an upgrade text not matched below.
    if (!item) return UnitStatsType::Dummy255;
    if (item->upgradeType == "DamageMul") return UnitStatsType::DamageMul;
    if (item->upgradeType == "MagicDamageMul") return UnitStatsType::MagicDamageMul;
    if (item->upgradeType == "HPMul") return UnitStatsType::HPMul;
    return UnitStatsType::Dummy255;
}

engine::BigInteger ItemManager::GetLevelUpCost(const std::string& key) const {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub) {
        engine::Debug::LogError("The level-up cost of item '" + key + "' needs the table hub; it counts 0.");
        return engine::BigInteger(0);
    }
    // One entry is read in two ways: as a single number for the cost per level, and as a list for
    // the base cost and the cost per rarity step.
    const float perLevel = hub->GetGeneralValue<float>("ItemLevelUpCost");
    const std::vector<int> steps = hub->GetGeneralValue<std::vector<int>>("ItemLevelUpCost");
    if (steps.size() < 2) {
        engine::Debug::LogError("\"ItemLevelUpCost\" lists " + std::to_string(steps.size()) +
                                " gold values of two: item level-ups cost 0.");
        return engine::BigInteger(0);
    }
    const ZrItem item = GetItem(key);
    const int rarity = static_cast<int>(item.itemGrade);
    // With 100 per level, steps {100, 200} and an Epic item (rarity 2) at level 3, this is 300 +
    // 400 + 100 = 800.
    return engine::BigInteger(engine::Mathf::ToInt(perLevel * static_cast<float>(item.lv))) +
           engine::BigInteger(rarity) * engine::BigInteger(steps[1]) + engine::BigInteger(steps[0]);
}

void ItemManager::UpdateCurItemCard() {
    using Mode = ZrGameManager::GAME_MODE;
    const Mode mode = ZrGameManager::instance ? ZrGameManager::instance->curGameMode : Mode::GAME_STATE_SINGLE;
    // In other modes the previous list stays and nothing is sent to the card manager. Without a
    // game manager the mode counts as single play.
    if (mode != Mode::GAME_STATE_SINGLE && mode != Mode::GAME_STATE_BOSS && mode != Mode::GAME_STATE_RAID) return;
    curItemCardList.clear();
    if (SaveManager::instance) {
        for (const std::string& key : SaveManager::instance->equippedInfo.equipedItemList) {
            const ZrItem* item = FindItem(key);
            if (!item) {
                engine::Debug::LogWarning("Equipped item '" + key + "' is not in the item catalogue; its cards are skipped.");
                continue;
            }
            // Takes the first cards up to what the stars allow, and no more than exist: with five
            // cards and a target of three, the last two stay out.
            const size_t n = std::min(static_cast<size_t>(CardTarget(*item)), item->cardOpt.size());
            curItemCardList.insert(curItemCardList.end(), item->cardOpt.begin(),
                                   item->cardOpt.begin() + static_cast<std::ptrdiff_t>(n));
            if (item->uniqueType != "None") {
                // The unique option travels as one more card, outside the star limit. Its value
                // loses its fraction, so 2.9 becomes 2.
                curItemCardList.push_back(
                    CardInfo{item->uniqueType, "GeneralStats", engine::Mathf::ToInt(item->uniqueValue), 0, 0});
            }
        }
    }
    if (CardManager::instance) {
        // Sent even when the list is empty, so that cards of items taken off do not linger in the
        // run.
        CardManager::instance->SetCurCardDataItem(curItemCardList);
    } else {
        engine::Debug::LogError("The run's item cards have no card manager to go to.");
    }
}
