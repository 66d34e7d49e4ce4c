/*
 * Keeps the roster of hero and unit templates beside the player's saved records and runs what
 * grows from them: grants, run levels, merges, skill levels, collection bonuses and random draws.
 * unitDB finds a template by key, and SaveManager's heroSaveDataDB holds the player's state under
 * the same key. The order of loading matters: Init fills unitDB, ReadCharactorHeroData writes
 * table rows onto the templates, and LoadCharactorHeroData then builds the records from them. A
 * record has two separate levels: lv is permanent and enhanceGrade belongs to the run, and 0 in
 * either means not owned or not unlocked.
 */
#include "game/roster/LegionManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/economy/QuestManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"

namespace {

// The five skill-slot entries whose levels stop at 3.
bool IsMagicDamageSlot(const std::string& entry) {
    return entry == "HolyMagicDmg" || entry == "DarkMagicDmg" || entry == "EleMagicDmg" || entry == "DeathMagicDmg" ||
           entry == "JungleMagicDmg";
}

// Quest progress is optional: without a QuestManager the report is dropped and the upgrade that
// called it carries on.
void ReportQuest(const std::string& questDesc) {
    if (QuestManager* quests = QuestManager::instance.get()) quests->CheckQuest(questDesc);
}

// A template the unit-type upgrades hand out: a "SelectUnit" unit of that type name.
bool IsSelectUnitOfType(const HeroAbillity* templ, const std::string& typeName) {
    // The null test comes first, so callers can pass a FindTemplate result straight in. The type
    // is compared by its enum name, exactly and with case.
    return templ && templ->uniqueOpt == "SelectUnit" && engine::EnumToString(templ->unitType) == typeName;
}

}  // namespace

// The first instance to wake stays the shared one, but the resets below run on whichever object
// wakes, so each starts with default unit types, no draw weights and zero buffs.
void LegionManager::Awake() {
    if (!instance) instance = this;
    SetDefaultUnitTypes();
    randomPercent.clear();
    InitBuffOpt();
}

void LegionManager::SetDefaultUnitTypes() {
    curUnitType.clear();
    curUnitType.set("ARCHER", "UnitArcher0");
    curUnitType.set("SWORD", "UnitSword0");
    curUnitType.set("SHIELD", "UnitShield0");
    curUnitType.set("MAGE", "UnitMage0");
}

// Returns the first match in saved-record order, not the weakest or strongest unit. The limit is
// exclusive: with 5, run levels 1 to 4 qualify, while 0 (still locked) and 5 are passed over. An
// empty string means there is no such unit.
std::string LegionManager::FindCanUpgradeUnitByUnitType(const std::string& typeName, int limit) const {
    if (!SaveManager::instance) return "";
    for (const HeroSaveStruct& r : SaveManager::instance->heroSaveDataDB) {
        if (r.enhanceGrade <= 0 || r.enhanceGrade >= limit) continue;
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        if (IsSelectUnitOfType(templ, typeName) && templ->unitSlotType == "UNIT") return r.unitStringKey;
    }
    return "";
}

// The counterpart of FindCanUpgradeUnitByUnitType: it collects units of the type whose run level
// is exactly 0, which are the ones AddUnit can still unlock. It returns them all, so the caller
// makes the choice.
std::vector<std::string> LegionManager::FindNotGenerateUnitByUnitType(const std::string& typeName) const {
    std::vector<std::string> keys;
    if (!SaveManager::instance) return keys;
    for (const HeroSaveStruct& r : SaveManager::instance->heroSaveDataDB) {
        if (r.enhanceGrade == 0 && IsSelectUnitOfType(FindTemplate(r.unitStringKey), typeName)) {
            keys.push_back(r.unitStringKey);
        }
    }
    return keys;
}

// Null covers three cases alike: an unknown key, an entry whose object is gone, and an object
// without the HeroAbillity component. The result is the shared template itself, so writing through
// it changes what later lookups read.
HeroAbillity* LegionManager::FindTemplate(const std::string& key) const {
    auto it = unitDB.find(key);
    if (it == unitDB.end() || !it->second) return nullptr;
    return it->second->GetComponent<HeroAbillity>();
}

// The pointer leads into the saved vector, so edits through it are edits to the save data. It must
// not be held across anything that adds or removes records, such as LoadCharactorHeroData, which
// clears and refills the list.
HeroSaveStruct* LegionManager::FindRecord(const std::string& key) {
    if (!SaveManager::instance) return nullptr;
    auto& records = SaveManager::instance->heroSaveDataDB;
    auto record = std::find_if(records.begin(), records.end(),
                               [&](const HeroSaveStruct& r) { return r.unitStringKey == key; });
    return record == records.end() ? nullptr : &*record;
}

// Runs once: bInit makes later calls return at once, so templates added to heroInfos afterwards do
// not reach unitDB. Empty entries are skipped, and the key comes from the HeroInfo component
// rather than the object's name.
void LegionManager::Init() {
    if (bInit) return;
    bInit = true;
    unitDB.clear();
    unitDBKeyHeroInfo.clear();
    curRocateHeroPlayer.clear();
    curRocateHeroEnemy.clear();
    for (auto& info : heroInfos) {
        if (!info) continue;
        unitDB.set(info->unitStringKey, engine::Ref<engine::GameObject>(info->gameObject()));
    }
}

// Copies one table row onto a template, overwriting what the scene set for these fields.
// LoadCharactorHeroData, MakeRandomList and MergeHero later read the grade and slot type written
// here.
void LegionManager::ApplyUnitData(HeroAbillity& unit, const CharactorHeroData& data) {
    unit.heroTypeGrade = data.unitgradetype;
    unit.descTerm = data.desc;
    unit.stateBaseCharactor.STR = data.str;
    unit.stateBaseCharactor.DEX = data.dex;
    unit.stateBaseCharactor.CON = data.con;
    unit.stateBaseCharactor.INT = data.inte;
    unit.stateBaseCharactor.WIS = data.wis;
    unit.stateBaseCharactor.moveSpeed = data.movespeed;
    unit.stateBaseCharactor.attackRange = data.range;
    unit.stateBaseCharactor.detectRange = data.detect;
    unit.weight = static_cast<float>(data.weight);
    unit.trube = data.tribe;
    unit.SetHaveOpt(data.have);
    unit.skill = data.skill;
    unit.passiveList = data.cardlist;
    // Cleared before refilling, so applying the same row twice does not double the cards.
    unit.cardCharacterList.clear();
    for (const std::string& card : data.cardlist) unit.cardCharacterList.push_back(CardInfo{card, "PlayerCard", 1, 0, 0});
    unit.uniqueOpt = data.uniqueopt;
    unit.unitqueValue = data.uniquevalue;
    unit.unitSlotType = data.slottype;
    unit.cardSlotStart = data.cardslotstart;
    unit.unitKeyString = data.key;
    unit.unitName = data.name;
    unit.rType = data.rtype;
    // Derived from the range type instead of having its own column: only RTYPE::R can hit air
    // targets.
    unit.canAirAttack = data.rtype == RTYPE::R;
    unit.atkType = data.atktype;
    unit.unitType = data.uniytype;
    unit.armorType = data.armor;
    unit.startGrade = data.startgrade;
    unit.generateGridIdx = data.grididx;
    unit.startLv = data.startlv;
}

// A row whose key has no template is passed over without a log; the null result is the only sign
// of it.
HeroAbillity* LegionManager::InitUnitData(const std::string& key, const CharactorHeroData& data) {
    HeroAbillity* ability = FindTemplate(key);
    if (ability) ApplyUnitData(*ability, data);
    return ability;
}

// Needs unitDB to be filled by Init first, or no row finds a template to write to.
void LegionManager::ReadCharactorHeroData(const std::vector<CharactorHeroData>& unitdata) {
    heroRandomListAll.clear();
    heroRandomList.assign(5, {});
    heroRandomTypeList.assign(6, {});
    heroRandomGrade.assign(4, {});
    for (const CharactorHeroData& row : unitdata) InitUnitData(row.key, row);
    for (auto& list : heroRandomList) ShuffleList(list);
    ShuffleList(heroRandomListAll);
}

// Rebuilds the saved records from the templates, discarding the ones present before, and so needs
// SaveManager to exist and the table rows to be applied already.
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
        // Heroes of the Normal grade start out owned at level 1. The others start at 0, which
        // AddHero reads as not owned yet.
        record.lv = ability->heroTypeGrade == UnitGradeType::Normal ? 1 : 0;
        record.unitStringKey = info->unitStringKey;
        record.InitStats();
        records.push_back(std::move(record));
    }
    // Comes last because the draw list depends on the same templates; unlike the records, it takes
    // in HERO entries only, so units are never drawn from it.
    MakeRandomList();
}

// Turns the weights into repeated keys, so that an even pick from randomList becomes a weighted
// draw. The weight applies per hero and not per grade: a grade with more heroes takes up more of
// the list.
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
        // Adds the key once for each whole step below the weight, which rounds fractions up: 3
        // gives three entries, 2.5 also gives three (i = 0, 1, 2), and 0 or less gives none.
        for (int i = 0; weights[grade] > static_cast<float>(i); ++i) randomList.push_back(key);
    }
}

// Grants copies to a hero, who must have both a record and a template. For a hero not yet owned, a
// count of 3 sets the level to the template's start grade and leaves 2 spare copies; for an owned
// one all 3 become spares, which MergeHero spends. The level arguments are ignored.
std::string LegionManager::AddHero(const std::string& heroIdx, int count, int /*startLv*/, int /*gradeLv*/) {
    HeroSaveStruct* r = FindRecord(heroIdx);
    const HeroAbillity* templ = FindTemplate(heroIdx);
    if (!r || !templ) {
        engine::Debug::LogWarning("No hero record or template for '" + heroIdx + "': nothing is granted.");
        return "";
    }
    if (r->lv <= 0) {
        r->count = count - 1;  // the first copy becomes the hero
        r->lv = templ->startGrade;
        r->exp = 0;
        r->InitStats();
    } else {
        r->count += count;
    }
    return r->unitStringKey;
}

// Unlocks a unit for the run, going by enhanceGrade where AddHero goes by lv. Once the unit is
// unlocked, further calls only add copies and gradeLv has no effect.
std::string LegionManager::AddUnit(const std::string& heroIdx, int count, int /*startLv*/, int gradeLv) {
    HeroSaveStruct* r = FindRecord(heroIdx);
    const HeroAbillity* templ = FindTemplate(heroIdx);
    if (!r || !templ) {
        engine::Debug::LogWarning("No hero record or template for '" + heroIdx + "': nothing is unlocked.");
        return "";
    }
    if (r->enhanceGrade < 1) {
        r->count = count - 1;
        // The run level starts at 1 at the least: a gradeLv of 0 or 1 gives 1, and 3 gives 3.
        r->enhanceGrade = gradeLv > 1 ? gradeLv : 1;
        // The permanent level is kept across runs: only a record that is not owned takes
        // the start grade.
        if (r->lv <= 0) r->lv = templ->startGrade;
        r->exp = 0;
        r->InitStats();
    } else {
        r->count += count;
    }
    return r->unitStringKey;
}

engine::OrderedMap<int, engine::Ref<engine::GameObject>>& LegionManager::UnitDBKeyHero() {
    static engine::OrderedMap<int, engine::Ref<engine::GameObject>> none;
    if (!instance) {
        none.clear();
        return none;
    }
    return instance->unitDBKeyHeroInfo;
}

const engine::Sprite* LegionManager::GetUnitTypeImage(UNIYTYPE type) const {
    // The cast to an unsigned type turns a negative value into a huge index, so the one test below
    // covers both ends of the range.
    const auto i = static_cast<size_t>(type);
    if (i >= unitTypeImageList.size()) {
        engine::Debug::LogError("The roster has no icon for unit type " + engine::EnumToString(type) + ".");
        return nullptr;
    }
    return unitTypeImageList[i];
}

void LegionManager::InitBuffOpt() { buffList.fill(0.0f); }

// Empties one side of the field: the placed objects and the map that refers to them. The map is
// cleared even without a parent, so no entry outlives its object.
void LegionManager::ClearSide(engine::Transform* parent,
                              engine::OrderedMap<int, engine::Ref<engine::GameObject>>& placed) {
    if (parent) {
        // Walks from the last child to the first, so the indexes still to be visited stay right
        // even if a child leaves the parent at once.
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
    }
    placed.clear();
}

void LegionManager::ClearEnemyLegionData() { ClearSide(enemyHeros.get(), curRocateHeroEnemy); }

void LegionManager::ClearPlayerLegionData() { ClearSide(playerHeros.get(), curRocateHeroPlayer); }

// Hands the saved player card list to the card manager, in the single, boss and raid modes only.
// In other modes, or while a manager is missing, the card manager's data stays as it was.
void LegionManager::SetCurCharacterCardList() {
    using Mode = ZrGameManager::GAME_MODE;
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game) return;
    const Mode mode = game->curGameMode;
    if (mode != Mode::GAME_STATE_SINGLE && mode != Mode::GAME_STATE_BOSS && mode != Mode::GAME_STATE_RAID) return;
    if (!CardManager::instance || !SaveManager::instance) return;
    CardManager::instance->SetCurCardDataPlayer(SaveManager::instance->equippedInfo.playerCardListPlayer);
}

void LegionManager::SaveUnitPos(const std::string& key, int idx) {
    if (HeroSaveStruct* record = FindRecord(key)) record->rocateIdx = idx;
}

// Finds the level-card offer that belongs to a hero by place in the equipped list. Hero offers
// begin at index 5 of lvReward, so the third hero (position 2) uses slot 7. The result is -1 for a
// hero not equipped or one beyond the end of the offers, and callers then level up without adding
// a card.
int LegionManager::LevelCardSlot(const std::string& heroIdx) {
    const auto& heroList = SaveManager::instance->equippedInfo.heroList;
    auto pos = std::find(heroList.begin(), heroList.end(), heroIdx);
    if (pos == heroList.end()) return -1;
    const size_t slot = 5 + static_cast<size_t>(pos - heroList.begin());
    if (slot >= SaveManager::instance->equippedInfo.lvReward.size()) {
        engine::Debug::LogWarning("Hero '" + heroIdx + "' stands at place " +
                                  std::to_string(pos - heroList.begin()) +
                                  " of the hero list, which has no level-card offer: its levels add no card.");
        return -1;
    }
    return static_cast<int>(slot);
}

// Adds run experience and converts it into as many run levels as it pays for; true means at least
// one was gained. At the maximum level the experience is dropped, not stored.
bool LegionManager::AddExpHero(const std::string& heroIdx, int addExp) {
    HeroSaveStruct* record = FindRecord(heroIdx);
    if (!record) return false;
    int level = record->enhanceGrade;
    if (level <= 0) return false;  // not unlocked in this run: the experience is dropped
    const auto* hub = GoogleDataManager::instance.get();
    // The name HeroEnhance is read twice with different types: the int is the maximum run level,
    // the int list holds the base need and the step per level.
    const int maxLevel = hub->GetGeneralValue<int>("HeroEnhance");
    if (level >= maxLevel) return false;
    const std::vector<int> steps = hub->GetGeneralValue<std::vector<int>>("HeroEnhance");
    if (steps.size() < 2) {
        engine::Debug::LogError("HeroEnhance needs a base and a step; " + heroIdx + " gains no experience.");
        return false;
    }
    const int base = steps[0];
    const int step = steps[1];
    // Going from level n to n + 1 costs base + (n - 1) × step. With base 10, step 5, level 1 and a
    // total of 29, the loop takes 10, then 15, and stops at level 3 with 4 left over, since the
    // next need is 20.
    long long need = base + static_cast<long long>(level - 1) * step;
    if (need <= 0) {
        // A need of 0 or less would never be passed: no level is gained and nothing stored.
        engine::Debug::LogError("HeroEnhance asks " + std::to_string(need) + " experience for run level " +
                                std::to_string(level + 1) + "; " + heroIdx + " gains no experience.");
        return false;
    }
    long long total = static_cast<long long>(record->exp) + addExp;
    const bool gained = total >= need;
    auto& lvReward = SaveManager::instance->equippedInfo.lvReward;
    // Looked up once, before the loop, and only when a level is certain, so the warning in
    // LevelCardSlot appears at most once per call.
    const int slot = gained ? LevelCardSlot(heroIdx) : -1;
    // A later need of 0 or less (a negative step) would never be passed; stop there.
    while (need > 0 && total >= need) {
        if (slot >= 0) lvReward[static_cast<size_t>(slot)].rewardCount += 1;
        total -= need;
        // Uses the level before its increment: the need of the next level is base + (level + 1 -
        // 1) × step. Swapping this line with the increment would skip a step.
        need = base + static_cast<long long>(level) * step;
        ++level;
    }
    record->enhanceGrade = level;
    // The sum is kept in 64 bits while adding; what remains is clamped to fit the saved int
    // instead of wrapping round.
    record->exp = static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
    return gained;
}

// Gives one run level outright, with the same level card as AddExpHero but without touching the
// stored experience.
bool LegionManager::GradeUpHero(const std::string& heroIdx) {
    HeroSaveStruct* record = FindRecord(heroIdx);
    if (!record) return false;
    record->enhanceGrade += 1;
    const int slot = LevelCardSlot(heroIdx);
    if (slot >= 0) SaveManager::instance->equippedInfo.lvReward[static_cast<size_t>(slot)].rewardCount += 1;
    return true;
}

// Raises the permanent level lv, not the run level. The collection bonuses are recalculated even
// when there is no record, but quests, cards and sound follow only a real level-up.
bool LegionManager::LevelUpHero(const std::string& heroIdx) {
    HeroSaveStruct* record = FindRecord(heroIdx);
    if (!record) {
        CalculateHaveOpt();
        return false;
    }
    ReportQuest("LevelUp Hero");
    ReportQuest("Upgrade Hero");
    record->lv += 1;
    SetCurCharacterCardList();
    CalculateHaveOpt();
    AudioManager::OnBuildComplete();
    return true;
}

UnitGradeType LegionManager::GetHeroGrade(const std::string& heroIdx) const {
    const HeroSaveStruct* record = FindRecord(heroIdx);
    const HeroAbillity* templ = record ? FindTemplate(record->unitStringKey) : nullptr;
    if (!templ) {
        engine::Debug::LogWarning("No hero record or template for '" + heroIdx + "': its grade reads as Normal.");
        return UnitGradeType::Normal;
    }
    return templ->heroTypeGrade;
}

// Tells a missing entry apart from a count of 0. A 0 would let any hero merge for free, so the
// merge checks use this optional directly, while GetSkinUpgradeCount flattens it to 0 for its
// callers.
std::optional<int> LegionManager::MergeCopies(UnitGradeType grade) const {
    const std::vector<int> counts = GoogleDataManager::instance->GetGeneralValue<std::vector<int>>("HeroUpgradeCount");
    const auto g = static_cast<size_t>(grade);
    if (g >= counts.size()) {
        engine::Debug::LogError("HeroUpgradeCount has no entry for grade " + engine::EnumToString(grade) +
                                ": heroes of that grade cannot be merged.");
        return std::nullopt;
    }
    return counts[g];
}

int LegionManager::GetSkinUpgradeCount(const std::string& /*heroIdx*/, UnitGradeType gradeType) const {
    return MergeCopies(gradeType).value_or(0);
}

// The int under HeroUpgradeCost is the starting price and the float under the same name is the
// rise per run level. With 100 and 25, a hero at run level 3 costs 100 + 3 × 25 = 175; one without
// a record costs 100.
int LegionManager::GetSkinUpgradeCost(const std::string& heroIdx) const {
    const auto* hub = GoogleDataManager::instance.get();
    const HeroSaveStruct* record = FindRecord(heroIdx);
    const int enhance = record ? record->enhanceGrade : 0;
    return hub->GetGeneralValue<int>("HeroUpgradeCost") +
           enhance * engine::Mathf::ToInt(hub->GetGeneralValue<float>("HeroUpgradeCost"));
}

// Checks the copies only. MergeHero also needs a hero of the next grade to exist, so true here
// does not promise that a merge succeeds.
bool LegionManager::CanUpgradeHero(const std::string& heroIdx) const {
    const HeroSaveStruct* record = FindRecord(heroIdx);
    if (!record) return false;
    const std::optional<int> copies = MergeCopies(GetHeroGrade(heroIdx));
    return copies && record->count >= *copies;
}

// Trades spare copies of one hero for a random hero one grade higher. The source hero keeps its
// level and record; with 7 spares and a price of 5, it is left with 2.
std::string LegionManager::MergeHero(const std::string& heroIdx) {
    ReportQuest("Upgrade Hero");
    HeroSaveStruct* record = FindRecord(heroIdx);
    if (!record) return "";
    const UnitGradeType grade = GetHeroGrade(heroIdx);
    const std::optional<int> copies = MergeCopies(grade);
    if (!copies) return "";
    if (record->count < *copies) {
        engine::Debug::LogWarning("Hero '" + heroIdx + "' has " + std::to_string(record->count) +
                                  " spare copies, a merge uses " + std::to_string(*copies) + ": not merged.");
        return "";
    }
    std::vector<std::string> candidates;
    const int next = static_cast<int>(grade) + 1;
    for (const auto& [key, templ] : unitDB) {
        const HeroAbillity* ability = templ ? templ->GetComponent<HeroAbillity>() : nullptr;
        if (ability && static_cast<int>(ability->heroTypeGrade) == next) candidates.push_back(key);
    }
    if (candidates.empty()) {
        engine::Debug::LogWarning("No hero has the grade above that of '" + heroIdx + "': not merged.");
        return "";
    }
    // Spent only after every refusal above has been passed, so a merge that is turned down costs
    // nothing.
    record->count -= *copies;
    const std::string& picked = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const std::string granted = AddHero(picked, 1, 0, 0);
    if (RewardManager::instance) RewardManager::instance->PopupRewardPanel({Rewards{"Character", picked, 1, ""}});
    return granted;
}

// Searches the table row by row and returns a copy of the first match's list; a missing table and
// an unknown key both give an empty list.
std::vector<std::string> LegionManager::GetHeroUpgradeList(const std::string& stringKey) const {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub || !hub->charactorHero) return {};
    for (const CharactorHeroData& row : hub->charactorHero->dataArray) {
        if (row.key == stringKey) return row.upgradelist;
    }
    return {};
}

void LegionManager::LevelUpCharSkill(const std::string& stringKey, int idx) {
    ReportQuest("Upgrade Hero Skill");
    if (idx < 0 || idx > 2) {
        engine::Debug::LogWarning("A hero has skill slots 0 to 2, not " + std::to_string(idx) + ": '" + stringKey +
                                  "' is not upgraded.");
        return;
    }
    HeroSaveStruct* record = FindRecord(stringKey);
    if (!record) return;
    // Must stay ahead of the write below, which dereferences the optional equipList without
    // testing it.
    record->InitStats();
    const std::vector<std::string> upgrades = GetHeroUpgradeList(stringKey);
    const auto slot = static_cast<size_t>(idx);
    // The cap depends on which upgrade sits in the slot: 3 for the five magic damage entries, 10
    // for anything else, including a slot the table does not list.
    const int cap = slot < upgrades.size() && IsMagicDamageSlot(upgrades[slot]) ? 3 : 10;
    int& level = (*record->equipList)[slot];
    if (level >= cap) return;
    level += 1;
}

void LegionManager::ResetCharSkill(const std::string& stringKey) {
    // Three zeros, one for each slot that LevelUpCharSkill accepts.
    if (HeroSaveStruct* record = FindRecord(stringKey)) record->equipList = std::vector<int>{0, 0, 0};
}

// The collection bonus of one hero, which is zero until the hero is unlocked in the run. It grows
// with run level and grade: a start of 2 and a rise of 0.5, at run level 3 and grade value 2, give
// 2 + 0.5 × 3 × 2 = 5.
float LegionManager::GetHaveValue(const std::string& itemkey) const {
    const HeroSaveStruct* record = FindRecord(itemkey);
    const int enhance = record ? record->enhanceGrade : 0;
    const HeroAbillity* templ = FindTemplate(itemkey);
    if (!templ) return 0.0f;
    const UnitStatsType stat = templ->haveOptStats.value_or(static_cast<UnitStatsType>(0));
    if (enhance <= 0) return 0.0f;
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const StatsData* row = hub ? hub->GetStatsData(stat) : nullptr;
    if (!row) {
        engine::Debug::LogError("The stats table has no row for " + engine::EnumToString(stat) + ": '" + itemkey +
                                "' adds no collection bonus.");
        return 0.0f;
    }
    const float g = static_cast<float>(static_cast<int>(templ->heroTypeGrade));
    return row->haveinitvalue + row->haveupgradevalue * static_cast<float>(enhance) * g;
}

// Rebuilds the totals from zero, so repeated calls do not pile up. Heroes whose bonuses share a
// stat add together, and templates without a bonus text or stat are left out. It reads run levels
// as they stand, so a later change shows only after another call.
void LegionManager::CalculateHaveOpt() {
    haveList.fill(0.0f);
    for (const auto& [key, templ] : unitDB) {
        const HeroAbillity* ability = templ ? templ->GetComponent<HeroAbillity>() : nullptr;
        if (!ability || ability->haveOpt.empty() || !ability->haveOptStats) continue;
        haveList[UnitStatsCalulated::Index(*ability->haveOptStats)] += GetHaveValue(ability->unitKeyString);
    }
}

std::string LegionManager::GetHeroHaveDesc(const std::string& itemkey) const {
    const HeroAbillity* templ = FindTemplate(itemkey);
    // A template whose bonus names no stat has no line to show.
    if (!templ || !templ->haveOptStats || *templ->haveOptStats == UnitStatsType::Dummy255) return "";
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const StatsData* row = hub ? hub->GetStatsData(*templ->haveOptStats) : nullptr;
    std::string line;
    Utility::AppendAbilityString(line, templ->haveOpt, GetHaveValue(itemkey), row && row->ispercent ? "%" : "",
                                 "<color=white>");
    return line;
}

// Buffs to the same stat add up, so a negative value takes one back. The player's units are
// refreshed straight away, whereas InitBuffOpt zeroes the list without refreshing them.
void LegionManager::AddBuffOpt(UnitStatsType type, float value) {
    buffList[UnitStatsCalulated::Index(type)] += value;
    UpdateUnitStateAll();
}

void LegionManager::UpdateUnitStateAll() {
    CharactorManager* units = CharactorManager::instance.get();
    if (!units) return;
    for (const auto& unit : units->playerHeroList) {
        if (unit) unit->UpdateStats();
    }
}

// An even pick from randomList, whose repeated keys carry the weights: a hero with 3 of 10 entries
// has a 30% chance. The pick goes through AddHero, so drawing an owned hero yields a spare copy.
std::string LegionManager::GetRandomHero(int count) {
    if (count <= 0) return "";
    if (randomList.empty()) {
        engine::Debug::LogError("The hero draw list is empty: no hero is drawn.");
        return "";
    }
    const std::string key = randomList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomList.size())))];
    return AddHero(key, 1, 0, 0);
}

// Adds one unit's share to its grade's weight, falling with the square of the distance to grade
// value 4: values 1, 2 and 3 add 27, 12 and 3, and 4 adds nothing.
void LegionManager::AddRandomUnitSeed(const std::string& /*unitKey*/, const UNITData& unit) {
    const int g = static_cast<int>(unit.unitgradetype);
    randomPercent[g] += 3 * (4 - g) * (4 - g);
}

// Turns the gathered weights into a percentage of their sum: with 27, 12 and 3 the sum is 42, and
// the grade holding 12 reads about 28.6. A zero sum is answered with 0 before the division.
float LegionManager::GetHeroRandomPercent(UnitGradeType grade) const {
    long long sum = 0;
    for (const auto& [g, weight] : randomPercent) sum += weight;
    auto it = randomPercent.find(static_cast<int>(grade));
    if (sum == 0 || it == randomPercent.end()) return 0.0f;
    return static_cast<float>(it->second) / static_cast<float>(sum) * 100.0f;
}

// The level is used directly as the row index. A forceLv of 0 or less means the account's own
// level. The need is stored as text so that it can exceed the built-in integers; a missing row or
// unreadable text is logged and gives 0, which callers cannot tell from a real need of 0.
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
