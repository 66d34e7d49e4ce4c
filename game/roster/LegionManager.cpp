#include "game/roster/LegionManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/combat/HeroAbillity.h"
#include "engine/core/Debug.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"

void LegionManager::Awake() {
    if (!instance) instance = this;
    curUnitType.clear();
    curUnitType.set("ARCHER", "UnitArcher0");
    curUnitType.set("SWORD", "UnitSword0");
    curUnitType.set("SHIELD", "UnitShield0");
    curUnitType.set("MAGE", "UnitMage0");
}

HeroAbillity* LegionManager::FindUnitByType(UNIYTYPE type) const {
    // Units are placed on the grid and registered there by the battlefield; until it places
    // any, no unit stands on the player's grid.
    (void)type;
    return nullptr;
}

void LegionManager::Init() {
    if (bInit) return;
    bInit = true;
    unitDB.clear();
    for (auto& info : heroInfos) {
        if (!info) continue;
        unitDB.set(info->unitStringKey, engine::Ref<engine::GameObject>(info->gameObject()));
    }
}

HeroAbillity* LegionManager::InitUnitData(const std::string& key, const CharactorHeroData& data) {
    auto it = unitDB.find(key);
    if (it == unitDB.end() || !it->second) return nullptr;
    auto* ability = it->second->GetComponent<HeroAbillity>();
    if (!ability) return nullptr;
    ability->unitKeyString = data.key;
    ability->unitName = data.name;
    ability->unitSlotType = data.slottype;
    ability->heroTypeGrade = data.unitgradetype;
    ability->startGrade = data.startgrade;
    return ability;
}

void LegionManager::ReadCharactorHeroData(const std::vector<CharactorHeroData>& unitdata) {
    for (const CharactorHeroData& row : unitdata) InitUnitData(row.key, row);
}

void LegionManager::LoadCharactorHeroData() {
    auto& records = SaveManager::instance->heroSaveDataDB;
    records.clear();
    for (auto& [key, templ] : unitDB) {
        if (!templ) continue;
        auto* ability = templ->GetComponent<HeroAbillity>();
        auto* info = templ->GetComponent<HeroInfo>();
        if (!ability || !info) continue;
        if (ability->unitSlotType != "HERO" && ability->unitSlotType != "UNIT") continue;
        HeroSaveStruct record;
        record.lv = ability->heroTypeGrade == UnitGradeType::Normal ? 1 : 0;
        record.unitStringKey = info->unitStringKey;
        record.InitStats();
        records.push_back(std::move(record));
    }
    MakeRandomList();
}

void LegionManager::MakeRandomList() {
    randomList.clear();
    const std::vector<float> weights = GoogleDataManager::instance->GetGeneralValue<std::vector<float>>("RandomHeroPer");
    for (auto& [key, templ] : unitDB) {
        if (!templ) continue;
        auto* ability = templ->GetComponent<HeroAbillity>();
        if (!ability || ability->unitSlotType != "HERO") continue;
        const size_t grade = static_cast<size_t>(ability->heroTypeGrade);
        if (grade >= weights.size()) {
            engine::Debug::LogError("RandomHeroPer has no weight for grade " + std::to_string(grade) + "; " + key +
                                    " is left out of the hero draws.");
            continue;
        }
        for (int i = 0; weights[grade] > static_cast<float>(i); ++i) randomList.push_back(key);
    }
}

void LegionManager::SaveUnitPos(const std::string& key, int idx) {
    for (auto& record : SaveManager::instance->heroSaveDataDB) {
        if (record.unitStringKey == key) {
            record.rocateIdx = idx;
            return;
        }
    }
}

bool LegionManager::AddExpHero(const std::string& heroIdx, int addExp) {
    auto& records = SaveManager::instance->heroSaveDataDB;
    auto record = std::find_if(records.begin(), records.end(),
                               [&](const HeroSaveStruct& r) { return r.unitStringKey == heroIdx; });
    if (record == records.end()) return false;
    int level = record->enhanceGrade;
    if (level <= 0) return false;  // not unlocked in this run: the experience is dropped
    const auto* hub = GoogleDataManager::instance.get();
    const int maxLevel = hub->GetGeneralValue<int>("HeroEnhance");
    if (level >= maxLevel) return false;
    const std::vector<int> steps = hub->GetGeneralValue<std::vector<int>>("HeroEnhance");
    if (steps.size() < 2) {
        engine::Debug::LogError("HeroEnhance needs a base and a step; " + heroIdx + " gains no experience.");
        return false;
    }
    const int base = steps[0];
    const int step = steps[1];
    long long need = base + static_cast<long long>(level - 1) * step;
    long long total = static_cast<long long>(record->exp) + addExp;
    const bool gained = total >= need;
    const auto& heroList = SaveManager::instance->equippedInfo.heroList;
    auto& lvReward = SaveManager::instance->equippedInfo.lvReward;
    // A need of 0 or less would never be passed; stop rather than loop forever.
    while (need > 0 && total >= need) {
        auto pos = std::find(heroList.begin(), heroList.end(), heroIdx);
        if (pos != heroList.end()) {
            const size_t slot = 5 + static_cast<size_t>(pos - heroList.begin());
            if (slot < lvReward.size()) lvReward[slot].rewardCount += 1;
        }
        total -= need;
        need = base + static_cast<long long>(level) * step;
        ++level;
    }
    record->enhanceGrade = level;
    record->exp = static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
    return gained;
}

engine::BigInteger LegionManager::GetCurExp(int forceLv) const {
    const int level = forceLv > 0 ? forceLv : SaveManager::instance->userDataPlayer.userLv;
    if (!playerCardType || level < 0 || level >= playerCardType->Count()) {
        engine::Debug::LogError("The account-level table has no row " + std::to_string(level) + "; its need reads as 0.");
        return engine::BigInteger::Zero();
    }
    const std::string& text = playerCardType->dataArray[static_cast<size_t>(level)].exp;
    engine::BigInteger need;
    if (!engine::BigInteger::TryParse(text, need)) {
        engine::Debug::LogError("The experience of account level " + std::to_string(level) + " is not a number: \"" +
                                text + "\"; it reads as 0.");
        return engine::BigInteger::Zero();
    }
    return need;
}
