#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Text.h"
#include "game/combat/UNIYTYPE.h"

class ButtonBase;
class ButtonCost;
class UpgradeSlot;

// The unit-type upgrade screen: one upgrade level per unit type, bought with gold. Holds
// the prices and refreshes the screen's slots.
class UpgradeManager : public engine::Behaviour {
public:
    static inline engine::Ref<UpgradeManager> instance;  // the last one to wake

    // Set by the scene builder.
    std::vector<engine::Ref<UpgradeSlot>> upgradeBtnSlotList;            // the quick buttons
    std::vector<engine::Ref<UpgradeSlot>> upgradePanelBtnSlotList;       // the upgrade panel's slots
    std::vector<engine::Ref<UpgradeSlot>> upgradePanelBtnSlotListStats;  // the stat slots
    engine::Ref<engine::GameObject> simplePanel;
    engine::Ref<ButtonCost> statsResetBtn;  // the stat-point reset's price
    engine::Ref<engine::Text> scrollCount;  // the unspent stat points
    engine::Ref<ButtonBase> heroStatsCardBtn;
    engine::Ref<ButtonBase> weaponCardBtn;
    engine::Ref<ButtonBase> unitUpgradeCardBtn;

    static constexpr int kUnitTypeCount = 8;  // SWORD to MINER
    static constexpr int kMaxLevel = 15;      // a level this high shows "MAX" and is not raised by a slot

    // Gold price of the next single step of that type, cut to a multiple of 10.
    engine::BigInteger GetCost(UNIYTYPE type) const;
    // Gold price of a step from level `Lv` as the buy-all loop counts it: the sum of all
    // levels instead of their steps above 1, no cut to a multiple of 10. `type` is not read.
    engine::BigInteger GetCost(UNIYTYPE type, int Lv) const;

    // The type's upgrade level (two identical accessors).
    int GetUpgradeValue(UNIYTYPE type) const;
    int GetUpgradeValue2(UNIYTYPE type) const { return GetUpgradeValue(type); }

    // One level more for the type (none at 15 or more, nor for a type outside SWORD to
    // MINER), then one unit of that type more: the first unlocked "SelectUnit" unit below
    // the grade limit (1 for walls, so walls never grade up; 3 for the others) gains a run
    // level, else the first locked one is unlocked at run level 1. With neither left only
    // the level rises. Free: the slot's button pays before it asks for the step.
    void Upgrade(UNIYTYPE type);
    // Buys as many steps of the type as the gold allows, priced by the buy-all loop, in one
    // payment; no cap at 15 and no unit. Stops at a price of 0 or less (logged) and never
    // raises a level past the largest int. The screen is refreshed after the level rises.
    void UpgradeAll(UNIYTYPE type);
    // The type's level to 0 (below the start level 1); with isUpdate the HUD is refreshed.
    void Reset(UNIYTYPE type, bool isUpdate);

    void OpenSimplePanel();
    void CloseSimplePanel();
    // The unspent stat points into scrollCount, as plain digits.
    void UptadeScrollCount();
    // Pays the reset's price and makes every stat point unspent again; nothing when the
    // price cannot be paid.
    void ResetStats();
    // Each pays its button's price, adds one pending card to its level-card offer (hero
    // stats 3, weapon 4, unit upgrade 1) and opens that offer; nothing when the price
    // cannot be paid.
    void BuyHeroStateCard();
    void BuyWeaponCard();
    void BuyUnitUpgradeCard();

    // Outside battle, refreshes every slot of the three lists, in list order; during a
    // battle it does nothing.
    void UpdatePanel();
    // Refreshes the quick buttons only, in any game state.
    void UpdateSimplePanel();

    // The saved levels, one per type. Levels the save does not hold (nothing loaded yet,
    // a short list) are logged and read as the start level 1.
    static std::array<int, kUnitTypeCount> ReadLevels();

protected:
    void Awake() override { instance = this; }

private:
    void BuyLevelCard(const engine::Ref<ButtonBase>& button, size_t slot, const char* what);
};
