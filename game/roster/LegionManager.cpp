#include "game/roster/LegionManager.h"

#include "game/combat/HeroAbillity.h"
#include "engine/core/Debug.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"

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
