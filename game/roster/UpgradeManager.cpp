/*
 * Raises, prices and resets the unit-type levels held in the save, and sells card offers and the
 * stat-point reset through priced buttons. Levels are read through ReadLevels, which fills gaps
 * with 1, and written in place in the save's own list. There are two price paths: GetCost by type
 * for a single step, and LoopPrice for UpgradeAll and the two-argument GetCost. Upgrade takes no
 * gold itself, while UpgradeAll pays once for all its steps and refreshes the slots after the new
 * level is stored.
 */
#include "game/roster/UpgradeManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "game/economy/ButtonCost.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/run/DragManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"

using engine::BigInteger;

namespace {

// The "LevelUpgoldValue" row: the float list gives the constant, linear and square terms,
// the int the price added per level step of every type, the float the final factor.
struct PriceConstants {
    float c0 = 0, c1 = 0, c2 = 0;
    int k = 0;
    float f = 0;
};

// The manager instance must exist, as it is dereferenced unchecked. A list shorter than three
// values throws, which UpgradeAll catches and GetCost passes to its caller; values after the third
// are ignored.
PriceConstants ReadPriceConstants() {
    const GoogleDataManager& hub = *GoogleDataManager::instance;
    const auto terms = hub.GetGeneralValue<std::vector<float>>("LevelUpgoldValue");
    if (terms.size() < 3) {
        throw std::out_of_range("General 'LevelUpgoldValue' needs three float list values, has " +
                                std::to_string(terms.size()));
    }
    return {terms[0], terms[1], terms[2], hub.GetGeneralValue<int>("LevelUpgoldValue"),
            hub.GetGeneralValue<float>("LevelUpgoldValue")};
}

// Throws for a value outside 0 to 7, so the result can index the level array directly.
size_t Index(UNIYTYPE type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= UpgradeManager::kUnitTypeCount) {
        throw std::out_of_range("Not a unit type: " + std::to_string(i));
    }
    return static_cast<size_t>(i);
}

// 32-bit integer arithmetic that wraps as the platform's unchecked int does, instead of
// overflowing into undefined behaviour on absurd saved levels.
int Mul32(int a, uint32_t b) { return static_cast<int>(static_cast<uint32_t>(a) * b); }

// c2·n² + c1·n + c0 with each float term cut, plus k × (level sum).
BigInteger Total(const PriceConstants& c, int n, uint32_t levelSum) {
    // With c2 = 2, c1 = 10, c0 = 100 and n = 3 the curve gives 18 + 30 + 100 = 148; k = 5 and a
    // level sum of 4 add 20, for a total of 168.
    return Utility::GetPow(BigInteger(n), 0.0f, 0.0f, c.c2, c.c1, c.c0) + BigInteger(Mul32(c.k, levelSum));
}

// The buy-all loop's price of a step from level `Lv`: n is the level itself and the sum
// counts every type's whole level, with no cut to a multiple of 10.
BigInteger LoopPrice(const PriceConstants& c, uint32_t levelSum, int Lv) {
    return Utility::MultiWithFloat(Total(c, Lv, levelSum), c.f);
}

uint32_t LevelSum(const std::array<int, UpgradeManager::kUnitTypeCount>& levels) {
    uint32_t sum = 0;
    // Added as unsigned so that absurd saved levels wrap around in a defined way.
    for (int lv : levels) sum += static_cast<uint32_t>(lv);
    return sum;
}

// Whether `type` is one of the eight unit types; logged when not.
bool IsUnitType(UNIYTYPE type, const char* operation) {
    // Logs and returns false where Index would throw, so a public operation that checks here first
    // can call Index without an exception.
    const int i = static_cast<int>(type);
    if (i >= 0 && i < UpgradeManager::kUnitTypeCount) return true;
    engine::Debug::LogError(std::string(operation) + ": " + std::to_string(i) +
                            " is not a unit type (SWORD to MINER); nothing changes.");
    return false;
}

// The saved level of a type, in place; null (logged) when the save holds none for it.
int* StoredLevel(UNIYTYPE type, const char* operation) {
    // A non-null result also proves that the save manager exists. The pointer goes into the save's
    // vector, so it must be fetched again after anything that could replace or resize the list.
    SaveManager* save = SaveManager::instance.get();
    std::vector<int>* list = save && save->unitUpgrade.upgradeList ? &*save->unitUpgrade.upgradeList : nullptr;
    const auto i = static_cast<size_t>(type);
    if (!list || i >= list->size()) {
        engine::Debug::LogError(std::string(operation) + ": the save holds no upgrade level for " +
                                engine::EnumToString(type) + "; nothing changes.");
        return nullptr;
    }
    return &(*list)[i];
}

void RefreshHud() {
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
}

}  // namespace

std::array<int, UpgradeManager::kUnitTypeCount> UpgradeManager::ReadLevels() {
    std::array<int, kUnitTypeCount> levels;
    levels.fill(1);
    const SaveManager* save = SaveManager::instance.get();
    const std::vector<int>* list = save && save->unitUpgrade.upgradeList ? &*save->unitUpgrade.upgradeList : nullptr;
    const size_t have = list ? list->size() : 0;
    // Stops at the shorter of the two: a save with five entries leaves the last three types at 1,
    // and entries beyond the eighth are ignored.
    for (size_t i = 0; i < levels.size() && i < have; ++i) levels[i] = (*list)[i];
    if (have < levels.size()) {
        engine::Debug::LogWarning("Unit upgrade levels: the save holds " + std::to_string(have) + " of " +
                                  std::to_string(kUnitTypeCount) + "; the others read as level 1");
    }
    return levels;
}

BigInteger UpgradeManager::GetCost(UNIYTYPE type) const {
    const auto levels = ReadLevels();
    uint32_t steps = 0;  // every type's steps above level 1
    // A level of 0, as Reset leaves it, adds 4294967295, which in 32-bit wrapping is the same as
    // taking 1 away: levels 0 and 3 together count as 1 step.
    for (int lv : levels) steps += static_cast<uint32_t>(lv) - 1u;
    // Levels 0 and 1 both give n = 0, so a reset type has the same curve part as one at the start
    // level.
    const int n = std::max(0, levels[Index(type)] - 1);
    const PriceConstants c = ReadPriceConstants();
    const BigInteger total = Total(c, n, steps);
    // Multiplying by 0.1 drops the last digit and by 10 puts a zero back: 168 becomes 16, then
    // 160. The factor f comes after this, so the final price need not be a multiple of 10.
    const BigInteger tens = Utility::MultiWithFloat(Utility::MultiWithFloat(total, 0.1f), 10.0f);
    return Utility::MultiWithFloat(tens, c.f);
}

BigInteger UpgradeManager::GetCost(UNIYTYPE type, int Lv) const {
    (void)type;
    // With all eight types at level 1 and Lv = 1 this uses n = 1 and a sum of 8, where the
    // single-step price uses 0 for both.
    return LoopPrice(ReadPriceConstants(), LevelSum(ReadLevels()), Lv);
}

int UpgradeManager::GetUpgradeValue(UNIYTYPE type) const { return ReadLevels()[Index(type)]; }

void UpgradeManager::UpdatePanel() {
    if (!ZrGameManager::InMenu()) return;
    for (const auto* list : {&upgradeBtnSlotList, &upgradePanelBtnSlotList, &upgradePanelBtnSlotListStats}) {
        for (const auto& slot : *list) {
            if (slot) slot->UpdateSlot();
        }
    }
}

void UpgradeManager::UpdateSimplePanel() {
    for (auto& slot : upgradeBtnSlotList) {
        if (slot) slot->UpdateSlot();
    }
}

void UpgradeManager::Upgrade(UNIYTYPE type) {
    if (!IsUnitType(type, "Upgrade")) return;
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("Upgrade: no save manager; nothing changes.");
        return;
    }
    // Level 14 still passes and becomes 15; 15 and above are refused.
    if (ReadLevels()[Index(type)] > kMaxLevel - 1) return;
    // The level is raised before a unit is looked for, and it stays raised if no unit can be found
    // or added below.
    save->unitUpgrade.IncrementUpgradeValues(static_cast<int>(type));

    LegionManager* legion = LegionManager::instance.get();
    if (!legion) {
        engine::Debug::LogError("Upgrade: no roster; the " + engine::EnumToString(type) +
                                " level rose without a unit joining.");
        return;
    }
    const std::string typeName = engine::EnumToString(type);
    // An empty key means no unlocked unit of the type is below the limit, which leads to unlocking
    // a new one instead.
    std::string key = legion->FindCanUpgradeUnitByUnitType(typeName, type == UNIYTYPE::WALL ? 1 : 3);
    if (!key.empty()) {
        legion->GradeUpHero(key);
    } else {
        const std::vector<std::string> locked = legion->FindNotGenerateUnitByUnitType(typeName);
        if (locked.empty()) return;  // every unit of the type is out: the level alone rose
        key = legion->AddUnit(locked.front(), 1, 1, 1);
        if (key.empty()) return;  // no record or template (logged by the roster)
    }
    // Both branches meet here with the key of the changed unit, whether it was graded up or newly
    // added.
    engine::GameObject* unit = legion->GenerateCharactorHeroDataOnlyUnit(key);
    if (unit) {
        if (DragManager* drag = DragManager::Instance()) drag->SetFocus(unit->transform().position());
    }
}

void UpgradeManager::UpgradeAll(UNIYTYPE type) {
    if (!IsUnitType(type, "UpgradeAll")) return;
    int* stored = StoredLevel(type, "UpgradeAll");
    if (!stored) return;
    // Cannot be null here, because StoredLevel has just returned a level from it.
    SaveManager& save = *SaveManager::instance;
    PriceConstants c;
    // Prices are read before any gold or level changes, so bad price data ends the call with the
    // save untouched.
    try {
        c = ReadPriceConstants();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UpgradeAll: no prices (") + e.what() + "); nothing is bought.");
        return;
    }
    const int start = *stored;
    // Stays fixed for the whole loop, so from one step to the next the price changes only through
    // the level of this type.
    const uint32_t levelSum = LevelSum(ReadLevels());  // as it stood before the loop
    // A local copy to count down; the player's gold is touched only by the single payment after
    // the loop. With 300 gold and step prices of 100, 150 and 200, two steps are bought for 250,
    // and the 50 left ends the loop.
    BigInteger gold = save.userDataPlayer.gold;
    BigInteger total = BigInteger::Zero();
    int steps = 0;
    while (true) {
        // Added as long long, so the check itself cannot overflow an int.
        if (start + static_cast<long long>(steps) >= INT_MAX) {
            engine::Debug::LogWarning("UpgradeAll: " + engine::EnumToString(type) +
                                      " stops at the highest level an int holds.");
            break;
        }
        const int lv = start + steps;
        const BigInteger price = LoopPrice(c, levelSum, lv);
        if (price.Sign() <= 0) {
            // Bad price data: a free step would be bought forever.
            engine::Debug::LogError("UpgradeAll: the step from level " + std::to_string(lv) + " of " +
                                    engine::EnumToString(type) + " costs " + price.ToString() +
                                    "; the steps stop there.");
            break;
        }
        if (gold < price) break;
        gold -= price;
        total += price;
        ++steps;
    }
    // Also runs when no step was affordable; the total is then 0 and the same level is written
    // back.
    save.UseGold(total, true);
    // Looked up again rather than reusing the earlier pointer, since the payment runs other code
    // in between.
    if (int* level = StoredLevel(type, "UpgradeAll")) *level = start + steps;
    RefreshHud();
    // The payment refreshed the screen with the old level; show the new one.
    UpdatePanel();
}

void UpgradeManager::Reset(UNIYTYPE type, bool isUpdate) {
    if (!IsUnitType(type, "Reset")) return;
    int* level = StoredLevel(type, "Reset");
    if (!level) return;
    *level = 0;
    // Refreshes the HUD only; this method does not update the upgrade slots itself.
    if (isUpdate) RefreshHud();
}

void UpgradeManager::OpenSimplePanel() {
    if (simplePanel) simplePanel->SetActive(true);
}

void UpgradeManager::CloseSimplePanel() {
    if (simplePanel) simplePanel->SetActive(false);
}

void UpgradeManager::UptadeScrollCount() {
    if (scrollCount && SaveManager::instance) scrollCount->text = std::to_string(SaveManager::instance->userDataPlayer.remainScroll);
}

void UpgradeManager::ResetStats() {
    SaveManager* save = SaveManager::instance.get();
    if (!save || !statsResetBtn) {
        engine::Debug::LogError("The stat reset has no save manager or no price button; nothing is reset.");
        return;
    }
    // Checks and pays in one call, so it has to come before the points are given back.
    if (!statsResetBtn->UseCost()) return;  // logged by the price
    if (QuestManager* quests = QuestManager::instance.get()) quests->CheckQuest("Reset Stats");
    // Copies the full count over the unspent one; curScroll itself does not change.
    save->userDataPlayer.remainScroll = save->userDataPlayer.curScroll;
    save->UseScroll(0);
    RefreshHud();
    UptadeScrollCount();  // the panel shows the points it has just given back
}

// The shared path of the three card buttons. Everything needed to deliver the card is checked
// before UseCost, so no payment is taken for an offer slot that does not exist.
void UpgradeManager::BuyLevelCard(const engine::Ref<ButtonBase>& button, size_t slot, const char* what) {
    SaveManager* save = SaveManager::instance.get();
    ButtonCost* price = button ? button->GetComponent<ButtonCost>() : nullptr;
    if (!save || !price || slot >= save->equippedInfo.lvReward.size()) {
        engine::Debug::LogError(std::string(what) +
                                ": no save manager, price button or level-card offer slot " +
                                std::to_string(slot) + "; nothing is bought.");
        return;
    }
    if (!price->UseCost()) return;  // logged by the price
    // Counted before the menu is rebuilt and opened, so the menu finds the new card. Without a
    // menu the card simply stays pending in the save.
    save->equippedInfo.lvReward[slot].rewardCount += 1;
    if (PointMenu* menu = PointMenu::instance.get()) {
        menu->InitMenu();
        menu->OnLvCard(static_cast<int>(slot));
    }
}

void UpgradeManager::BuyHeroStateCard() { BuyLevelCard(heroStatsCardBtn, 3, "BuyHeroStateCard"); }
// Slot 4 needs at least five entries in lvReward; with fewer the purchase is refused and logged.
void UpgradeManager::BuyWeaponCard() { BuyLevelCard(weaponCardBtn, 4, "BuyWeaponCard"); }
// Slot 1 is the same offer that ResetHero fills from StartUnitCardAdd, so bought cards add to the
// ones given at the start.
void UpgradeManager::BuyUnitUpgradeCard() { BuyLevelCard(unitUpgradeCardBtn, 1, "BuyUnitUpgradeCard"); }
