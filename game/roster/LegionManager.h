#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Sprite.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/TRIBE.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/HeroSaveStruct.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/PlayerCardTypeData.h"
#include "game/foundation/data/UNITData.h"
#include "game/roster/UnitGradeType.h"

namespace engine {
class AudioClip;
}

class GridSlot;
class HeroAbillity;
class UnitSet;
namespace engine {
class Text;
}

// The roster: hero, unit and enemy templates by key, the saved hero records and what
// the run makes of them (run levels, permanent levels, copies, merges, skill levels),
// the weighted hero draw, the collection bonus and the run buffs that every player
// unit's stats include.
class LegionManager : public engine::Behaviour {
public:
    static inline engine::Ref<LegionManager> instance;  // the first to wake keeps it

    const PlayerCardType* playerCardType = nullptr;  // the account-level table, set in the scene
    std::vector<engine::Color> unitTypeColorList;               // one colour per UnitGradeType
    std::vector<const engine::Sprite*> unitTribeSpriteList;     // 0 other tribes, 1 Elf, 2 Orc, 3 Undead
    std::vector<const engine::Sprite*> unitTypeImageList;       // one icon per UNIYTYPE
    std::vector<const engine::Sprite*> charactorGradeFrameSprites;  // one frame per UnitGradeType
    std::vector<engine::Ref<HeroInfo>> heroInfos;  // every unit template, set in the scene
    // Templates by unit key, in the order of heroInfos.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> unitDB;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> unitDBKeyHeroInfo;  // number-keyed copies
    // The squads on the battlefield by running number, per side.
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> curRocateHeroPlayer;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> curRocateHeroEnemy;
    int curRocateHeroCount = 0;
    // Unit-type name ("SWORD", "ARCHER", "SHIELD", "MAGE") to the unit key that stands for
    // that type in portraits and icons; set to the four defaults when the manager wakes.
    engine::OrderedMap<std::string, std::string> curUnitType;
    // The collection bonus and the run buffs, per stat; every player unit adds both to its
    // base stats at each rebuild. Updated in place, never replaced.
    UnitStatsCalulated::StatLayer haveList{};
    UnitStatsCalulated::StatLayer buffList{};
    // The older draw lists: all keys, by index, by type and by grade (made empty).
    std::vector<std::string> heroRandomListAll;
    std::vector<std::vector<std::string>> heroRandomList;
    std::vector<std::vector<std::string>> heroRandomTypeList;
    std::vector<std::vector<std::string>> heroRandomGrade;
    engine::Ref<engine::Transform> playerHeros;  // parent of the player's squads, set in the scene
    engine::Ref<engine::Transform> enemyHeros;   // parent of the enemy squads, set in the scene
    std::map<int, int> randomPercent;            // draw weight by grade (UnitGradeType value)
    int curCastleHeroCount = 0;
    const engine::AudioClip* lvUpSound = nullptr;
    // The number-keyed older model: copies of templates by number and by key. The game's
    // flows never make them.
    ENGINE_NESTED_ENUM(GradePointResult, Upgrade = 1, Add = 2)
    engine::Ref<engine::Transform> heroParent;  // parent of the number-keyed copies
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::GameObject>>> totalUnitDic;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> dicHeroTreeObject;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> unitDBKeyHeroInfoArena;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> dicHeroTreeObjectArena;
    // The battlefield side, set in the scene.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> charactorDB;
    engine::Ref<engine::Text> playerRocateText;  // the placed-unit counter
    int maxUnitCount = 8;                        // the most unit slots the player can own
    const engine::AudioClip* addSlotSound = nullptr;
    engine::Ref<engine::GameObject> renderTextPos;  // the portrait stage and its camera
    engine::Ref<engine::GameObject> cameraRender;
    std::vector<engine::Ref<engine::GameObject>> renderTextPosList;
    std::vector<engine::Ref<engine::GameObject>> cameraRenderList;
    engine::Ref<engine::GameObject> unitCameraList;
    // The weighted hero draw list: each hero key once per whole step of its grade's
    // weight ("RandomHeroPer"); not shuffled.
    std::vector<std::string> randomList;
    // The chapter select, shown when a new-run reset ends; set by the lobby builder.
    engine::Ref<engine::GameObject> stageSelectPanel;

    // Fills unitDB from heroInfos; runs once.
    void Init();
    // Makes the older draw lists, applies every row to its template and shuffles them.
    void ReadCharactorHeroData(const std::vector<CharactorHeroData>& unitdata);
    // Applies one row to the template of `key`; null when there is no such template.
    HeroAbillity* InitUnitData(const std::string& key, const CharactorHeroData& data);
    // What InitUnitData writes, on any unit's stats component.
    static void ApplyUnitData(HeroAbillity& unit, const CharactorHeroData& data);
    // Replaces the saved hero records with one new record per hero and unit template,
    // then rebuilds the hero draw list.
    void LoadCharactorHeroData();
    void MakeRandomList();
    // n random transpositions of a list of n; the same list.
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list);

    // Grants copies of a hero: the first makes an unowned hero owned at its template's
    // start grade, the others are spare copies. The record's key, or "" without one.
    std::string AddHero(const std::string& heroIdx, int count, int startLv, int gradeLv);
    // Unlocks a hero or unit for the run at run level gradeLv (at least 1), or adds spare
    // copies to an unlocked one. An owned record keeps its permanent level.
    std::string AddUnit(const std::string& heroIdx, int count, int startLv, int gradeLv);
    // The number-keyed copies of the shared roster.
    static engine::OrderedMap<int, engine::Ref<engine::GameObject>>& UnitDBKeyHero();
    // The icon of a unit type; null (logged) when the list has none for it.
    const engine::Sprite* GetUnitTypeImage(UNIYTYPE type) const;
    // Every run buff to 0.
    void InitBuffOpt();
    // Destroy every squad of a side, last child first, and forget its placements.
    void ClearEnemyLegionData();
    void ClearPlayerLegionData();
    void ClearCamara() {}
    // In a battle mode, hands the player's picked cards to the card manager.
    void SetCurCharacterCardList();

    // Stores the grid cell in the saved record of that unit; nothing when there is none.
    void SaveUnitPos(const std::string& key, int idx);

    // Gives a hero unlocked in this run experience and raises its run level for every
    // need passed; each level gained adds a pending level card to the hero's offer
    // slot when the hero is in the hero list. True when a level was gained.
    bool AddExpHero(const std::string& heroIdx, int addExp);
    // One run level (no maximum) and one level card; false without a record.
    bool GradeUpHero(const std::string& heroIdx);
    // One permanent level, free; false without a record.
    bool LevelUpHero(const std::string& heroIdx);
    // The grade of the record's template.
    UnitGradeType GetHeroGrade(const std::string& heroIdx) const;
    // Spare copies one merge of that grade uses ("HeroUpgradeCount"); 0, logged, when
    // the list has no entry for the grade.
    int GetSkinUpgradeCount(const std::string& heroIdx, UnitGradeType gradeType) const;
    int GetSkinUpgradeCost(const std::string& heroIdx) const;
    // The record exists and holds the copies one merge of its grade uses.
    bool CanUpgradeHero(const std::string& heroIdx) const;
    // Spends one merge's copies on a random hero of the next grade; the drawn record's
    // key, or "" (nothing spent) when the merge cannot be made.
    std::string MergeHero(const std::string& heroIdx);
    // What the three skill slots of a hero upgrade (its table row's upgradelist).
    std::vector<std::string> GetHeroUpgradeList(const std::string& stringKey) const;
    // One skill level up to its cap: 3 on the magic-damage slots, else 10.
    void LevelUpCharSkill(const std::string& stringKey, int idx);
    void ResetCharSkill(const std::string& stringKey);
    // One hero's collection bonus: 0 while it is not unlocked in the run.
    float GetHaveValue(const std::string& itemkey) const;
    void CalculateHaveOpt();
    // One line about one hero's collection bonus; "" when it names no stat.
    std::string GetHeroHaveDesc(const std::string& itemkey) const;
    // Adds a run buff and rebuilds the player units' stats.
    void AddBuffOpt(UnitStatsType type, float value);
    void UpdateUnitStateAll();
    // One weighted hero draw, whatever the count; the granted record's key or "".
    std::string GetRandomHero(int count);
    void AddRandomUnitSeed(const std::string& unitKey, const UNITData& unit);
    // The grade's share of all grade weights in percent; 0 when there is none.
    float GetHeroRandomPercent(UnitGradeType grade) const;
    void ClearAndUpdateCurRocateHero() {}

    // The account experience needed to leave level `forceLv` (the player's level when
    // 0 or less). A level the table lacks, or a need that is not a number, is logged
    // and reads as 0.
    engine::BigInteger GetCurExp(int forceLv) const;
    // Deployment. The whole saved army onto the board: heroes first, then units, castle-type
    // units on their castle cells.
    void GenerateCharactorHeroData();
    // One saved unit again; its squad root, or null when it is not deployable.
    engine::GameObject* GenerateCharactorHeroDataOnlyUnit(const std::string& unitKey);
    // One squad of the template `key` on cell gridIdx (-1: the first free cell of its type;
    // from 1000 a castle-hero entry; from 10000 a castle cell by number). A board cell that
    // is taken, or a number that names no cell, takes the first free cell instead. Null
    // when nothing is placed.
    engine::GameObject* GenerateUnit(const std::string& key, int grade, int lv, int gridIdx, bool isCastle,
                                     bool isItemSummon);
    // Gives a new squad its number and files it by side.
    void GenerateUnitSet(UnitSet* unitSet);
    // Removes the player squad of that number; its cell number, or -1.
    int RemoveCurRocateHero(int idx);
    void ClearRocateUnitSet();
    // Rebuilds the stats of the living player bodies of a type.
    void UpdateStateUnit(UNIYTYPE type);
    void RemoveUnitSet(UnitSet* unitSet) { (void)unitSet; }
    engine::GameObject* GenerateUnitRandomPos(const std::string& key, bool isArenaMode) {
        (void)key;
        (void)isArenaMode;
        return nullptr;
    }
    void ActiveGridSlotRender(bool flag, int slottype) {
        (void)flag;
        (void)slottype;
    }

    bool IsHeroGenable(const std::string& stringKey) const;
    void SetGenable(const std::string& stringKey);
    std::vector<std::string> FindGenerateUnitByUnitSlotType(const std::string& stringKey) const;
    std::vector<std::string> FindGenerateUnitByUnitType(const std::string& stringKey) const;
    // The template of the selected skin, else "NormalUndead1"'s.
    engine::GameObject* GetCurCharacter() const;
    static engine::OrderedMap<std::string, engine::Ref<engine::GameObject>>* GetCharactorDB();

    // The bodies of the placed player squads, in squad and child order.
    // The first "UNIT" body of that type (dying ones too), or null.
    HeroAbillity* FindUnitByType(UNIYTYPE type) const;
    std::vector<HeroAbillity*> FindHerosByType(UNIYTYPE type) const;
    std::vector<HeroAbillity*> FindHeroAndUnitByType(const std::string& type) const;
    std::vector<HeroAbillity*> FindUnitByName(const std::string& key, bool findItemSummon) const;
    std::vector<HeroAbillity*> FindUnitByNameString(const std::string& key) const;
    // At most one living body per squad.
    std::vector<HeroAbillity*> FindGroupByName(const std::string& key) const;
    // The sizes of FindUnitByName and FindGroupByName, without building the lists.
    int CountUnitByName(const std::string& key, bool findItemSummon) const;
    int CountGroupByName(const std::string& key) const;
    bool IsHeroRocated(int idx) const { return curRocateHeroPlayer.contains(idx); }
    // At most minCount living enemy bodies remain.
    bool CheckEnemyEmpty(int minCount) const;

    bool CanRocate() const;
    void AddSlotCount();
    void UpdateRocateUnitText();
    void UpdateUnitInfos(engine::GameObject* newGroup) {
        (void)newGroup;
        UpdateRocateUnitText();
    }
    // The portrait stage: a still copy of the template and the camera's pose.
    void UpdateHeroCamera(const std::string& key);
    void UpdateHeroCameraList(int idx, const std::vector<std::string>& keys);
    void SetCameraList(bool flag);
    // Null (logged) past the list.
    const engine::Sprite* GetGradeFrameSprite(int gradeType) const;
    const engine::Sprite* GetTribeSprite(TRIBE tribe) const;

    // Roster questions on the saved records, in save order, by unit-type name ("SWORD").
    // The key of the first unlocked record (0 < run level < limit) whose template is a
    // "UNIT"-slot "SelectUnit" unit of that type; "" when there is none.
    std::string FindCanUpgradeUnitByUnitType(const std::string& typeName, int limit) const;
    // The keys of the records not unlocked in this run (run level 0) whose template is a
    // "SelectUnit" unit of that type.
    std::vector<std::string> FindNotGenerateUnitByUnitType(const std::string& typeName) const;

    // The older model. A hidden copy of the template `key` numbered by the player's hero
    // counter, kept only while its key has none; the number either way (-1 without a template).
    int AddUnit(const std::string& key);
    // On the copy of that number (the answers are 0 and nothing changes without one):
    // one level for its cost in gold, the cost.
    int LevelUpHero(int heroIdx);
    int GetLevelUpCost(int heroIdx) const;
    int GetSellCost(int heroIdx) const;
    GradePointResult AddGradePoint(int heroIdx, int count);
    int GetGradeUpCost(int heroIdx) const;
    void RemoveHero(int heroIdx);
    int GetArenaKey(const std::string& key) const;
    // Draws on a fresh clock-seeded generator; the shared one is left alone. -1 when nothing fits.
    int GetRandomHeroBuy(int idx);
    int GetRandomHeroType(int idx, int grade);
    std::string GetRandomHeroIdxArena(int lv) const;

    // The new-run reset: heroes, units, unit-type levels, level-card packs, balances, lives,
    // run cards, missions, potions and tickets back to their start values; the listed items
    // kept (unequipped) and every other item never owned again; the army redeployed, the
    // whole state saved and the lobby refreshed. isStart (a chapter start) keeps the stage
    // progress; a run that ended zeroes it. An empty list keeps no item; empty keys and
    // keys the catalogue lacks are skipped (logged).
    void ResetHero(const std::vector<std::string>& itemKey, bool isStart);

    // The template's stats component of a key, or null.
    HeroAbillity* FindTemplate(const std::string& key) const;

protected:
    void Awake() override;

private:
    bool bInit = false;
    std::vector<std::string> resetMissingLogged_;  // scene parts the reset missed, each logged once

    // curUnitType holds the four default unit keys of the unit types.
    void SetDefaultUnitTypes();
    // Logs once that the reset finds no `what`.
    void MissingForReset(const std::string& what);

    // The saved record of a key, in place; null when there is none.
    static HeroSaveStruct* FindRecord(const std::string& key);
    // The copies one merge of a grade uses; none (logged) when the list lacks the grade.
    std::optional<int> MergeCopies(UnitGradeType grade) const;
    // The level-card offer slot of a hero in the hero list; -1 when it has none.
    static int LevelCardSlot(const std::string& heroIdx);
    // The cell a squad of that type stands on for a placement number; null when none.
    GridSlot* ChooseCell(const std::string& key, UNIYTYPE type, int gridIdx, bool isCastle);
    HeroInfo* NumberedCopy(int heroIdx) const;
    void RemovePlacedCopy(engine::GameObject* copy);
    int DrawFrom(const std::vector<std::string>& keys);
    static void ShowOnStage(const std::string& key, engine::GameObject* stage, engine::GameObject* camera);
    // f(body) for the bodies of the placed squads of one side.
    template <class F>
    void ForEachBody(const engine::OrderedMap<int, engine::Ref<engine::GameObject>>& placed, F&& f) const;
    static void ClearSide(engine::Transform* parent, engine::OrderedMap<int, engine::Ref<engine::GameObject>>& placed);
};

template <class T>
std::vector<T>& LegionManager::ShuffleList(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int a = engine::Random::Range(0, n);
        const int b = engine::Random::Range(0, n);
        std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
    }
    return list;
}
