// Cross checks of the shipped roster, stat, effect and stage tables: the keys the game looks up
// by name exist, and the rows that refer to other rows find them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/io/Application.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/data/AnimStructData.h"
#include "game/foundation/data/BossModeData.h"
#include "game/foundation/data/CASTLEData.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/EffectData.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/foundation/data/SingleStageRewardData.h"
#include "game/foundation/data/StatsData.h"

namespace {

namespace fs = std::filesystem;

// The worksheet name is also the file name: Shipped<Stats>("Stats") reads tables/Stats.json below
// the data path. Table needs a static Load that takes a path. The result is returned by value, so
// each test owns its tables and shares none with the others.
template <class Table>
Table Shipped(const char* worksheet) {
    engine::Application::ResetForTests();
    return Table::Load(engine::Application::dataPath() / "tables" / (std::string(worksheet) + ".json"));
}

// The weapon classes whose names key the attack lists of the animation registry.
const std::set<std::string> kWeaponClasses = {
    "Sword", "Staff", "Bow", "Dagger", "Axe", "MagicSword", "Zombie", "ZombieRange", "Goblin", "GoblinRange",
    "Mummy", "MummyRange", "Craw", "CrawRange", "BossZombie", "BossTroll", "BossWolf", "BossHarphy",
    "BossGriffin", "BossGolem", "BossGoblin", "BossCycle", "BossSlayer", "BossBigorc"};

}  // namespace

TEST(ShippedCombatDataTest, StatsHaveOneRowPerStatInValueOrder) {
    const Stats stats = Shipped<Stats>("Stats");
    // The count must match before the rows are compared by position. Together with the loop, this
    // lets a stat's enum value serve as its row index.
    ASSERT_EQ(stats.Count(), kUnitStatsTypeCount);
    for (int i = 0; i < stats.Count(); ++i) {
        const StatsData& row = stats.dataArray[static_cast<size_t>(i)];
        EXPECT_EQ(static_cast<int>(row.unitstatstype), i) << "row " << i;
        // maxvalue matters only for a row marked ismax, where a cap of 0 would leave the stat no
        // room. Other rows may hold any number there.
        if (row.ismax) {
            EXPECT_GT(row.maxvalue, 0.0f) << engine::EnumToString(row.unitstatstype);
        }
    }
}

TEST(ShippedCombatDataTest, TheRosterHasTheKeysTheGameNamesAndSoundGrades) {
    const CharactorHero heroes = Shipped<CharactorHero>("CharactorHero");
    struct Fixed {
        const char* key;
        const char* slot;
    };
    // Slot names are compared with their exact case: "HERO" and "UNIT" are in capitals, "Enemy" is
    // not. The same spellings are used in the conditions further down.
    const std::vector<Fixed> fixed = {
        {"NormalHuman1", "HERO"},    {"NormalUndead1", "HERO"},    {"ElfArcherHero", "HERO"},
        {"ElfDemonHunter", "HERO"},  {"ElfHealer", "HERO"},        {"ElfThunderTanker", "HERO"},
        {"HumanFireMage", "HERO"},   {"Hunter", "HERO"},           {"UndeadLichKing", "HERO"},
        {"UndeadMageHero", "HERO"},  {"UndeadSilvanas", "HERO"},   {"Paladin", "HERO"},
        {"Priest", "HERO"},          {"Rogue", "HERO"},            {"SkeletonWarrior", "HERO"},
        {"OrcKing", "HERO"},         {"OrcThrow", "HERO"},         {"OrcWarlock", "HERO"},
        {"UnitSword0", "UNIT"},      {"UnitArcher0", "UNIT"},      {"UnitShield0", "UNIT"},
        {"UnitMage0", "UNIT"},       {"UnitDragon", "UNIT"},       {"UnitLichDragon", "UNIT"},
        {"SummonArcher", "UNIT"},    {"SummonSkeletonSword", "UNIT"}, {"SummonWolf", "UNIT"},
        {"SummonDiarWolf", "UNIT"},  {"UnitWolf", "UNIT"},         {"SummonDemon", "UNIT"},
        {"TotemHeal", "UNIT"},       {"TotemSpeed", "UNIT"},       {"TotemTime", "UNIT"},
        {"BossHydra", "Enemy"},      {"BossSpider", "Enemy"},      {"BossMutal", "Enemy"},
        {"BossBug", "Enemy"},        {"BossDragon", "Enemy"},
    };
    // This loop must run before the uniqueopt checks. They dereference Find without a test of
    // their own, which works because all six of their keys are in the fixed list and a missing one
    // has already ended the test here.
    for (const Fixed& f : fixed) {
        const CharactorHeroData* row = heroes.Find(f.key);
        ASSERT_NE(row, nullptr) << f.key;
        EXPECT_EQ(row->slottype, f.slot) << f.key;
    }
    // The four base units are picked from the roster; the dragons are regenerated on the field.
    for (const char* key : {"UnitSword0", "UnitArcher0", "UnitShield0", "UnitMage0"})
        EXPECT_EQ(heroes.Find(key)->uniqueopt, "SelectUnit") << key;
    for (const char* key : {"UnitDragon", "UnitLichDragon"}) EXPECT_EQ(heroes.Find(key)->uniqueopt, "GenUnit") << key;

    std::set<std::string> keys;
    std::map<int, std::set<std::string>> castleCells;
    for (const CharactorHeroData& row : heroes.dataArray) {
        // insert reports false in second when the key is already in the set, so the second row of
        // a key fails and is named.
        EXPECT_TRUE(keys.insert(row.key).second) << "two rows of " << row.key;
        const bool roster = row.slottype == "HERO" || row.slottype == "UNIT";
        EXPECT_TRUE(roster || row.slottype == "Enemy") << row.key << " has slot type " << row.slottype;
        // A grant makes the permanent level the start grade: 0 would leave a granted hero unowned.
        if (roster) {
            EXPECT_GE(row.startgrade, 1) << row.key;
        }
        // A merge draws among every template of the next grade: only heroes may be above Normal.
        if (row.slottype != "HERO") {
            EXPECT_EQ(row.unitgradetype, UnitGradeType::Normal) << row.key;
        }
        if (row.slottype == "HERO") {
            EXPECT_EQ(row.name, row.key) << "hero cards name the hero by its key";
        }
        // The two lists belong together by index: entry i of cardvaluelist is the value for entry
        // i of cardlist.
        EXPECT_EQ(row.cardlist.size(), row.cardvaluelist.size()) << row.key;
        EXPECT_GT(row.con, 0.0f) << row.key;
        // Archers and mages of the roster stand on castle cells, one cell each.
        if (row.uniqueopt == "SelectUnit" && (row.uniytype == UNIYTYPE::ARCHER || row.uniytype == UNIYTYPE::MAGE)) {
            EXPECT_GE(row.grididx, 0) << row.key;
            // The cell's set is created empty on first use. The first unit on cell 5 makes its
            // size 1 and passes; another unit with grididx 5 makes it 2, and the message names the
            // shared cell.
            castleCells[row.grididx].insert(row.key);
            EXPECT_EQ(castleCells[row.grididx].size(), 1u) << "castle cell " << row.grididx << " is shared";
        }
    }
    const CASTLE castles = Shipped<CASTLE>("CASTLE");
    bool humanCastle = false;
    for (const CASTLEData& c : castles.dataArray) humanCastle = humanCastle || c.key == "CastleHuman";
    EXPECT_TRUE(humanCastle);
}

TEST(ShippedCombatDataTest, AttackAnimationsNameEffectsAndWeaponClassesThatExist) {
    const Effect effects = Shipped<Effect>("Effect");
    const AnimStruct anims = Shipped<AnimStruct>("AnimStruct");
    for (const char* name : {"ElfArcherNormal", "HumanFireMage", "PassiveRogue4", "ThunderCount", "Thunder", "Holy",
                             "Shadow", "Tornaldo"})
        EXPECT_NE(effects.Find(name), nullptr) << name;
    // An effect's offset must have exactly three numbers, and its effect string must not be empty.
    // Both are checked for all rows, not only for the effects named above.
    for (const EffectData& e : effects.dataArray) {
        EXPECT_EQ(e.offeset.size(), 3u) << e.name;
        EXPECT_FALSE(e.effectstring.empty()) << e.name;
    }
    std::set<std::string> classesWithAttacks;
    for (const AnimStructData& a : anims.dataArray) {
        // Each of these eight columns may be empty, which means that the attack names no effect
        // for that purpose. Only a filled column has to lead to an Effect row. The list holds
        // pointers, so no strings are copied.
        for (const std::string* column : {&a.shootobject, &a.hiteffect, &a.aoeeffect, &a.buffeffect, &a.slasheffect,
                                          &a.killeffect, &a.bodyeffect, &a.weaponeffect}) {
            if (!column->empty()) {
                EXPECT_NE(effects.Find(*column), nullptr) << a.name << " names " << *column;
            }
        }
        EXPECT_TRUE(kWeaponClasses.count(a.classattacktype)) << a.name << ": " << a.classattacktype;
        EXPECT_TRUE(a.animtype == "Normal" || a.animtype == "Finish" || a.animtype == "Skill") << a.name;
        // Only Normal records count as a basic attack. A class that had just Skill or Finish
        // records would stay out of this set and fail the comparison below.
        if (a.animtype == "Normal") classesWithAttacks.insert(a.classattacktype);
    }
    // Comparing whole sets works in both directions: a listed class without a Normal record fails,
    // and so does a class in the table that the list does not know. A new weapon class therefore
    // has to be added to kWeaponClasses too.
    EXPECT_EQ(classesWithAttacks, kWeaponClasses) << "every weapon class needs a basic attack";
    // A hero's active skill card names its attack record and its skill effect alike.
    const CharactorHero heroes = Shipped<CharactorHero>("CharactorHero");
    // One skill key must be found in two tables, so renaming a skill means changing the hero row,
    // the AnimStruct row and the Effect row together. A hero with an empty skill is skipped.
    for (const CharactorHeroData& row : heroes.dataArray) {
        if (row.slottype != "HERO" || row.skill.empty()) continue;
        EXPECT_NE(anims.Find(row.skill), nullptr) << row.key << " skill " << row.skill;
        EXPECT_NE(effects.Find(row.skill), nullptr) << row.key << " skill " << row.skill;
    }
}

TEST(ShippedCombatDataTest, StagesBringKnownEnemiesAndGrowStronger) {
    const CharactorHero heroes = Shipped<CharactorHero>("CharactorHero");
    const SingleStageReward stages = Shipped<SingleStageReward>("SingleStageReward");
    const SingleMode chapters = Shipped<SingleMode>("SingleMode");
    ASSERT_GE(stages.Count(), 10);
    ASSERT_GE(chapters.Count(), 3);
    // A key without a row gives false just like a row of another slot type, so callers need no
    // null check of their own.
    auto isEnemy = [&](const std::string& key) {
        const CharactorHeroData* row = heroes.Find(key);
        return row != nullptr && row->slottype == "Enemy";
    };
    // The empty string is a permitted entry and marks a stage without an event. That differs from
    // an empty list, which the check in the loop below rejects because the first entry is read.
    const std::set<std::string> events = {"", "EventGold", "EventRuby", "EventEquip", "EventRandom"};
    const std::set<std::string> eventBosses = {"BossHydra", "BossSpider", "BossMutal", "BossBug", "BossDragon"};
    const std::set<std::string> stageRewards = {"Ruby", "Gem"};
    double lastLevel = 0;
    for (const SingleStageRewardData& s : stages.dataArray) {
        SCOPED_TRACE(s.stagekey);
        EXPECT_FALSE(s.normalunitlist.empty());
        EXPECT_FALSE(s.epicunitlist.empty());
        for (const auto* list : {&s.normalunitlist, &s.epicunitlist})
            for (const std::string& key : *list) EXPECT_TRUE(isEnemy(key)) << key;
        if (!s.bossunit.empty()) {
            EXPECT_TRUE(isEnemy(s.bossunit)) << s.bossunit;
        }
        ASSERT_FALSE(s.eventstage.empty()) << "the stage strip reads the first event entry";
        for (const std::string& e : s.eventstage) EXPECT_TRUE(events.count(e)) << e;
        // Both conditions are needed: the boss must be one of the five event bosses, and it must
        // have an Enemy row in the roster.
        for (const std::string& b : s.eventboss) EXPECT_TRUE(eventBosses.count(b) && isEnemy(b)) << b;
        ASSERT_EQ(s.clearrewardlist.size(), s.clearrewardcount.size());
        for (const std::string& r : s.clearrewardlist) EXPECT_TRUE(stageRewards.count(r)) << r;
        // The factor may stay the same from one stage to the next but must not fall, so the order
        // of the rows matters. It also makes the last row hold the highest factor, which the
        // chapter check below relies on.
        EXPECT_GE(s.unitlevelfactor, lastLevel);
        lastLevel = s.unitlevelfactor;
    }
    // The chapter part of the enemy level: the cubic of the stage level times the chapter factor.
    auto level = [](const SingleModeData& c, double L) {
        const auto& g = c.gradefactor2;
        return (g[0] * L * L * L + g[1] * L * L + g[2] * L + g[3]) * c.gradefactor1;
    };
    // Starting at -1 lets a first chapter whose opening level is 0 pass the strict comparison.
    double lastChapterStart = -1;
    for (const SingleModeData& c : chapters.dataArray) {
        SCOPED_TRACE(c.stagekey);
        // The list sizes are asserted because level reads entries 0 to 3 of gradefactor2 and the
        // sum below reads the first four of itemperlist. A shorter list would be read past its
        // end.
        ASSERT_EQ(c.gradefactor2.size(), 4u);
        ASSERT_GE(c.itemperlist.size(), 4u);
        int weights = 0;
        // Only the sum has to be positive, so single rarities may have weight 0. With {0, 0, 0, 5}
        // the draw still has something to pick, with four zeros it has nothing.
        for (int i = 0; i < 4; ++i) weights += c.itemperlist[static_cast<size_t>(i)];
        EXPECT_GT(weights, 0) << "an item drop needs a rarity to draw";
        EXPECT_GE(c.value1, 1.0) << "at least one spawn cell";
        EXPECT_LT(level(c, 1), level(c, stages.dataArray.back().unitlevelfactor));
        // Only the opening levels of neighbouring chapters are compared. A chapter may start below
        // the level at which the one before it ended.
        EXPECT_GT(level(c, 1), lastChapterStart);
        lastChapterStart = level(c, 1);
    }
}

TEST(ShippedCombatDataTest, BossAndRaidRowsListEveryRewardTheirFormulasRead) {
    const BossMode modes = Shipped<BossMode>("BossMode");
    ASSERT_GE(modes.Count(), 2) << "row 0 is the boss mode, row 1 the raid";
    for (const BossModeData& m : modes.dataArray) {
        // Each of the six rewards must appear exactly once: 0 means that it is missing, 2 that it
        // is listed twice. Further rewards are allowed, since the list is not compared as a whole.
        for (const char* key : {"Ruby", "HeroExp", "Gem", "Gold", "Exp", "Chest"}) {
            int found = 0;
            for (const std::string& k : m.clearrewardlist) found += k == key;
            EXPECT_EQ(found, 1) << key;
        }
        // Three lists run in parallel by index, so a reward added to clearrewardlist needs an
        // entry at the same place in both count lists.
        EXPECT_EQ(m.clearrewardlist.size(), m.clearrewardlistcount.size());
        EXPECT_EQ(m.clearrewardlist.size(), m.clearrewardlistpercount.size());
        EXPECT_GT(m.perroundlvupcount, 0);
        EXPECT_GT(m.maxunitcountstart, 0);
    }
}
