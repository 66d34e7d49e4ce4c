// The roster's number-keyed older model: copies of templates filed by number, with their
// levels, grade points and draws. Nothing in the game's flows makes such copies.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SystemRandom.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"
#include "game/shell/AudioManager.h"

// Copies a template and files it under a fresh number from the save's counter; -1 means no copy
// could be made. Only one copy per key is kept: if one exists, the new object is destroyed, though
// the counter has already moved on. The kept copy is inactive and serves as a record, not as a
// body on the board.
int LegionManager::AddUnit(const std::string& key) {
    auto it = unitDB.find(key);
    if (it == unitDB.end() || !it->second || !SaveManager::instance) {
        engine::Debug::LogWarning("No unit template '" + key + "' to copy.");
        return -1;
    }
    engine::GameObject* copy = engine::Instantiate(it->second.get());
    HeroInfo* info = copy ? copy->GetComponent<HeroInfo>() : nullptr;
    if (!info) {
        if (copy) engine::Destroy(copy);
        return -1;
    }
    // A reference, so the increment lands in the player's save data and numbers keep rising from
    // there.
    int& counter = SaveManager::instance->userDataPlayer.curHeroNum;
    const int number = counter++;
    info->heroKeyNum = number;
    info->heroEnhGrade = 1;
    info->unitStringKey = key;
    info->unitLv = 1;
    std::vector<engine::Ref<engine::GameObject>>& copies = totalUnitDic[key];
    if (!copies.empty()) {
        engine::Destroy(copy);
        return number;
    }
    copies.emplace_back(copy);
    if (auto* item = copy->GetComponent<HeroItem>()) item->Init();
    copy->SetActive(false);
    unitDBKeyHeroInfo[number] = copy;
    dicHeroTreeObject[number] = copy;
    if (heroParent) copy->transform().SetParent(heroParent.get());
    return number;
}

// Common lookup for the number-keyed methods. It warns and gives null for an unknown number, a
// vanished object or one without HeroInfo, and the cost methods then answer 0.
HeroInfo* LegionManager::NumberedCopy(int heroIdx) const {
    auto it = unitDBKeyHeroInfo.find(heroIdx);
    HeroInfo* info = it != unitDBKeyHeroInfo.end() && it->second ? it->second->GetComponent<HeroInfo>() : nullptr;
    if (!info) engine::Debug::LogWarning("No number-keyed copy " + std::to_string(heroIdx) + ".");
    return info;
}

// Takes the squad built from this copy off the board, matching by object and not by key. It
// returns right after the removal because the entry under the iterator is gone.
void LegionManager::RemovePlacedCopy(engine::GameObject* copy) {
    for (const auto& [number, root] : curRocateHeroPlayer) {
        const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
        if (set && set->prefeb.get() == copy) {
            RemoveCurRocateHero(number);
            return;
        }
    }
}

int LegionManager::GetLevelUpCost(int heroIdx) const {
    const HeroInfo* info = NumberedCopy(heroIdx);
    // Level 1 costs 200, level 5 costs 600.
    return info ? info->unitLv * 100 + 100 : 0;
}

int LegionManager::GetSellCost(int heroIdx) const {
    const HeroInfo* info = NumberedCopy(heroIdx);
    return info ? info->heroEnhGrade * 5 : 0;
}

int LegionManager::GetGradeUpCost(int heroIdx) const {
    const HeroInfo* info = NumberedCopy(heroIdx);
    if (!info) return 0;
    const HeroAbillity* ability = info->GetComponent<HeroAbillity>();
    const int grade = ability ? static_cast<int>(ability->heroTypeGrade) : 0;
    // The points still missing, times the type grade plus one, times 250: grade 3 with 1 point and
    // type grade 2 gives 2 * 3 * 250 = 1500.
    return (info->heroEnhGrade - info->Count) * (grade + 1) * 250;
}

int LegionManager::LevelUpHero(int heroIdx) {
    HeroInfo* info = NumberedCopy(heroIdx);
    if (!info) return 0;
    if (lvUpSound) AudioManager::PlaySound(lvUpSound, engine::Vector3::zero(), 0);
    // Taken before the level rises, so the player pays for the level being left: going from 1 to 2
    // costs 200, not 300.
    const int cost = GetLevelUpCost(heroIdx);
    if (SaveManager::instance) SaveManager::instance->UseGold(engine::BigInteger(cost), true);
    info->unitLv += 1;
    // The squad on the board was built with the old level, so it is removed instead of being
    // updated.
    RemovePlacedCopy(info->gameObject());
    if (QuestManager* quests = QuestManager::instance.get()) quests->CheckQuest("Unit level up");
    return cost;
}

// Adds points and raises the grade by at most one step per call, with the surplus kept. At grade 3
// with 2 points, adding 2 makes 4, which leaves 1 point at grade 4. An unknown number reports Add,
// the same as a call that did not reach the next grade.
LegionManager::GradePointResult LegionManager::AddGradePoint(int heroIdx, int count) {
    HeroInfo* info = NumberedCopy(heroIdx);
    if (!info) return GradePointResult::Add;
    info->Count += count;
    if (info->Count < info->heroEnhGrade) return GradePointResult::Add;
    info->Count -= info->heroEnhGrade;
    info->heroEnhGrade += 1;
    RemovePlacedCopy(info->gameObject());
    // Removing the squad may have changed the number of placed squads shown in the label.
    UpdateRocateUnitText();
    return GradePointResult::Upgrade;
}

// Removes a copy from the board and from all three maps before destroying it, so none of them
// keeps a dead entry. The key's list stays behind empty, which lets a later draw create a new
// copy.
void LegionManager::RemoveHero(int heroIdx) {
    auto it = unitDBKeyHeroInfo.find(heroIdx);
    engine::GameObject* copy = it != unitDBKeyHeroInfo.end() ? it->second.get() : nullptr;
    if (!copy) return;
    RemovePlacedCopy(copy);
    for (auto& [key, copies] : totalUnitDic) {
        std::erase_if(copies, [copy](const engine::Ref<engine::GameObject>& c) { return c.get() == copy; });
    }
    unitDBKeyHeroInfo.erase(heroIdx);
    dicHeroTreeObject.erase(heroIdx);
    engine::Destroy(copy);
}

int LegionManager::GetArenaKey(const std::string& key) const {
    for (const auto& [number, copy] : unitDBKeyHeroInfoArena) {
        const HeroInfo* info = copy ? copy->GetComponent<HeroInfo>() : nullptr;
        if (info && info->unitStringKey == key) return number;
    }
    return -1;
}

// Picks a key at random and returns the number of its copy, creating one if there is none yet.
// Drawing a key already owned gives the existing number, so the result alone does not show whether
// the copy is new.
int LegionManager::DrawFrom(const std::vector<std::string>& keys) {
    if (keys.empty()) return -1;
    engine::SystemRandom fresh;
    const std::string& key = keys[static_cast<size_t>(fresh.Next(static_cast<int>(keys.size())))];
    auto it = totalUnitDic.find(key);
    const size_t copies = it == totalUnitDic.end() ? 0 : it->second.size();
    if (copies == 0) return AddUnit(key);
    if (copies == 1 && it->second.front()) {
        if (const HeroInfo* info = it->second.front()->GetComponent<HeroInfo>()) return info->heroKeyNum;
    }
    return -1;
}

int LegionManager::GetRandomHeroBuy(int idx) {
    if (idx < 0 || idx >= static_cast<int>(heroRandomList.size())) return -1;
    return DrawFrom(heroRandomList[static_cast<size_t>(idx)]);
}

int LegionManager::GetRandomHeroType(int idx, int grade) {
    if (idx < 0 || idx >= static_cast<int>(heroRandomTypeList.size())) return -1;
    auto ofGrade = [&](int g) {
        std::vector<std::string> keys;
        for (const std::string& key : heroRandomTypeList[static_cast<size_t>(idx)]) {
            const HeroAbillity* templ = FindTemplate(key);
            if (templ && static_cast<int>(templ->heroTypeGrade) == g) keys.push_back(key);
        }
        return keys;
    };
    std::vector<std::string> keys = ofGrade(grade);
    // Falls back one grade only: a request for grade 3 tries 3, then 2, then gives -1. The max
    // keeps grade 0 from turning into -1.
    if (keys.empty()) keys = ofGrade(std::max(grade - 1, 0));
    return DrawFrom(keys);
}

// Returns a key instead of a number and creates no copy; an empty string means there is no list,
// or an empty one, for this level.
std::string LegionManager::GetRandomHeroIdxArena(int lv) const {
    if (lv < 0 || lv >= static_cast<int>(heroRandomGrade.size()) || heroRandomGrade[static_cast<size_t>(lv)].empty()) {
        return "";
    }
    engine::SystemRandom fresh;
    const auto& keys = heroRandomGrade[static_cast<size_t>(lv)];
    return keys[static_cast<size_t>(fresh.Next(static_cast<int>(keys.size())))];
}
