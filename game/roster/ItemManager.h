#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/text/BigInteger.h"
#include "game/cards/CardInfo.h"
#include "game/combat/UnitStatsType.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemSlotType.h"
#include "game/roster/WeaponType.h"
#include "game/roster/ZrItem.h"

// The equipment catalogue and the player's items: one record per item-table row, keyed
// "ITEM" + row number, which is also the player's holding of that item.
class ItemManager : public engine::Behaviour {
public:
    using SpriteList = std::vector<const engine::Sprite*>;

    static inline engine::Ref<ItemManager> instance;  // the first to wake keeps it

    // Set by the scene builder.
    SpriteList itemTypeList;                 // icon per ItemSlotType
    SpriteList itemImg;                      // picture per item-table row
    SpriteList gradeImgList;                 // rarity frame per ItemGrade
    SpriteList gradeBackImageList;           // rarity background per ItemGrade
    std::vector<engine::Color> gradeColorList;  // rarity colour per ItemGrade, then hero reward grades
    const engine::Sprite* emptyImg = nullptr;      // shown for a key the catalogue lacks
    const engine::Sprite* defaultBgImg = nullptr;  // background of an empty key
    engine::Template gradeStar;                    // one star icon
    const engine::AudioClip* lvUpSound = nullptr;

    // Items of these slot types have levels.
    std::vector<ItemSlotType> upgradableItemList{ItemSlotType::Weapon, ItemSlotType::Weapon, ItemSlotType::Ring};
    // The rarity draw table: built by InitItem, rebuilt by the list-form drops.
    std::vector<ItemGrade> itemGradeTable;
    // Item key to catalogue item, in table order; none until the catalogue is built.
    std::optional<engine::OrderedMap<std::string, ZrItem>> dicItem;
    // The factors of the random options, drawn with equal chance.
    std::vector<float> randomStatsValue{0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.5f};
    // The run's item cards as last handed to the card manager, which keeps this list.
    std::vector<CardInfo> curItemCardList;

    // ---- building and saving ----
    // Rebuilds the rarity table and the catalogue from the tables (a record per item row,
    // with freshly drawn options), then lays the saved items over it.
    void InitItem();
    // Copies every catalogue item into the saved item list (saved items unknown to the
    // catalogue stay); false, and the saved list untouched, when there is no catalogue.
    bool SaveItemDB();
    // Applies the saved item list to the catalogue (a new save takes the fresh catalogue
    // first): options padded to the row's count, an empty card list drawn. A saved key
    // that is not in the catalogue is logged and kept in the saved list as it was.
    void LoadItemDB();
    // One random option (a stat name) for that kind; "" when the option table is empty.
    std::string GetRandomOpt(WeaponType type) const;
    // One factor from randomStatsValue (the slot type is not used).
    float GetStatsRandomValue(ItemSlotType type) const;
    // New option and factor lists for the record, as many as its row's `statscount`.
    void ResetStats(ZrItem& zrItem) const;

    // ---- drops ----
    // Grants one never-owned item of that slot type; "" (nothing changed) when none is left.
    std::string AddRandomItem(ItemSlotType itemType, bool forceGrade, ItemGrade grade);
    // Grants one item of those slot types, never-owned ones first; an owned one gains a
    // level and a copy. "" when the draw finds nothing.
    std::string AddRandomItem(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade,
                              int forceLv);
    // Draws as the list form of AddRandomItem and grants nothing.
    std::string GetRandomItem(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade,
                              int forceLv);
    // Any droppable item of that slot type and rarity, owned or not; grants nothing.
    std::string GetRandomItemKey(ItemSlotType itemType, ItemGrade grade) const;
    // Grants `count` copies of the item; false for a key the catalogue lacks.
    bool AddItem(const std::string& key, int count);
    // One copy of every droppable item.
    void AddRandomItemAll();

    // ---- reads ----
    // A copy of the catalogue item; an empty record (logged) for a key the catalogue lacks.
    ZrItem GetItem(const std::string& itemkey) const;
    // The catalogue item itself, or null when the catalogue lacks the key.
    const ZrItem* FindItem(const std::string& itemkey) const;
    // Writes the record under its own key; a record without a key is logged and not stored.
    void SetItem(const ZrItem& item);
    // The item's picture; emptyImg for an empty key or one the catalogue lacks.
    const engine::Sprite* GetItemImg(const std::string& itemkey) const;
    // Each answers the default after it for an empty key or one the catalogue lacks.
    std::string GetItemName(const std::string& itemIdx) const;  // ""
    int GetItemLv(const std::string& itemIdx) const;            // 1
    int GetItemGrade(const std::string& itemIdx) const;         // 0 (rarity)
    int GetItemStar(const std::string& itemIdx) const;          // 0
    const std::vector<CardInfo>* GetItemCard(const std::string& itemIdx) const;  // null
    bool IsEquiped(const std::string& itemIdx) const;           // false
    // The rarity frame, background (defaultBgImg for an empty key) and colour; none
    // (logged) when the scene's list is too short.
    const engine::Sprite* GetItemGradeImg(const std::string& itemIdx) const;
    const engine::Sprite* GetItemGradeBackImg(const std::string& itemIdx) const;
    engine::Color GetItemGradeColor(const std::string& itemIdx) const;

    // ---- the account's equipped list, by slot type (the last listed key of a slot wins) ----
    std::string GetCurItemSlot(ItemSlotType type) const;                // "" when none
    int GetCurWeaponLv(ItemSlotType type) const;                        // -1 when none
    ZrItem GetCurWeapon(ItemSlotType type) const;                       // an empty record when none
    const engine::Sprite* GetCurWeaponSprite(ItemSlotType type) const;  // none when none
    engine::BigInteger GetCurWeaponUpgradeCost(ItemSlotType type) const;  // -1 when none
    // DamageMul, MagicDamageMul or HPMul by the item's upgrade type; Dummy255 otherwise.
    UnitStatsType GetCurWeaponUpgradeType(ItemSlotType type) const;

    // Gold for the item's next level: ⌊F × lv⌋ + rarity × L[1] + L[0] ("ItemLevelUpCost").
    engine::BigInteger GetLevelUpCost(const std::string& key) const;
    // In the single, boss and raid modes: hands the cards of the account's equipped items
    // (and each one's unique option) to the card manager as the run's item cards.
    void UpdateCurItemCard();

protected:
    void Awake() override {
        if (!instance || !instance->gameObject()) instance = this;
    }

private:
    // The rarity of a drop: forced (one step up on the WeaponAdd1 chance, at most
    // Legendary) or a pick from itemGradeTable; none when the table is empty.
    std::optional<ItemGrade> DrawRarity(bool forceGrade, ItemGrade grade) const;
    // itemGradeTable from the current stage mode's `itemperlist`; false (the table left
    // empty) when the stage-mode table has no row for the player's mode.
    bool RebuildGradeTableFromStage();
    // The list-form draw: a key, or "" when there is no candidate.
    std::string DrawFromList(const std::vector<ItemSlotType>& itemTypes, bool forceGrade, ItemGrade grade);
    // The start level of a new item (the "ItemUpgradeCount" int list as level weights).
    int GetStartLevel() const;
    // Pads the option list to `statscount` with drawn options and the factor list likewise.
    void FillStats(ZrItem& item) const;
    // Gives a never-owned record its first star and its item cards.
    static void FirstStar(ZrItem& item);
    // The slot type to key map of the account's equipped list; unknown keys are logged.
    std::optional<std::string> CurItemKey(ItemSlotType type) const;
};
