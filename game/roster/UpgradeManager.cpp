#include "game/roster/UpgradeManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/UpgradeSlot.h"
#include "game/run/ZrGameManager.h"

using engine::BigInteger;

namespace {

// The "LevelUpgoldValue" row: the float list gives the constant, linear and square terms,
// the int the price added per level step of every type, the float the final factor.
struct PriceConstants {
    float c0 = 0, c1 = 0, c2 = 0;
    int k = 0;
    float f = 0;
};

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
    return Utility::GetPow(BigInteger(n), 0.0f, 0.0f, c.c2, c.c1, c.c0) + BigInteger(Mul32(c.k, levelSum));
}

}  // namespace

std::array<int, UpgradeManager::kUnitTypeCount> UpgradeManager::ReadLevels() {
    std::array<int, kUnitTypeCount> levels;
    levels.fill(1);
    const SaveManager* save = SaveManager::instance.get();
    const std::vector<int>* list = save && save->unitUpgrade.upgradeList ? &*save->unitUpgrade.upgradeList : nullptr;
    const size_t have = list ? list->size() : 0;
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
    for (int lv : levels) steps += static_cast<uint32_t>(lv) - 1u;
    const int n = std::max(0, levels[Index(type)] - 1);
    const PriceConstants c = ReadPriceConstants();
    const BigInteger total = Total(c, n, steps);
    const BigInteger tens = Utility::MultiWithFloat(Utility::MultiWithFloat(total, 0.1f), 10.0f);
    return Utility::MultiWithFloat(tens, c.f);
}

BigInteger UpgradeManager::GetCost(UNIYTYPE type, int Lv) const {
    (void)type;
    uint32_t sum = 0;  // every type's level
    for (int lv : ReadLevels()) sum += static_cast<uint32_t>(lv);
    const PriceConstants c = ReadPriceConstants();
    return Utility::MultiWithFloat(Total(c, Lv, sum), c.f);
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
