/*
 * Loads the real table files and walks their rows, so most failures here point at data and not at
 * code. The texts, keys and limits the game knows are written out by hand, and a new event, shop
 * button or tutorial step has to be added here as well as to its table. Row loops open a trace
 * with the row's name, so that a failed check tells where it happened. Links into the card, item
 * and hero tables are checked only when those tables have rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"

// Checks of the shipped quest, mission, shop and tutorial rows against what the game code
// reads from them: the texts it compares, the slots it indexes and the rows it names.

namespace {

// The reset comes before the data path is read, so that settings left by an earlier test do not
// choose the folder. Every call loads the tables again into the one shared GameData and returns a
// reference to it.
const GameData& Shipped() {
    engine::Application::ResetForTests();
    GameData::LoadAll(engine::Application::dataPath() / "tables");
    return GameData::Get();
}

// What the quest line measures for a value quest, and the event texts the game reports.
const std::set<std::string> kQuestMeasures = {
    "Player Level",   "Stage Clear",      "State Upgrade",    "Use Chest",
    "Select Card",    "Select Mastery",   "Set Active Skill", "Set Passive Skill",
};
// Texts are compared exactly, with case and spaces, so "FinishBlow" and "Finish Blow" would be two
// different events.
const std::set<std::string> kQuestEvents = {
    "Wave Next",    "Boss Mode Ent", "Boss Mode Spawn", "Boss Mode Clear", "DungeonMode",
    "FinishBlow",   "Use Back Dash", "Get Skill",       "Upgrade Skill",   "Reset Card",
    "Reset Mastery", "Reset Stats",  "Merge All",       "Upgrade Item",    "Upgrade Hero Skill",
    "Unit level up", "LevelUp Hero", "Upgrade Hero",    "Mission Panel",
};
const std::set<std::string> kPreRewards = {"None", "Character", "Item", "Skill", "SkillPassive", "SkillActive"};
constexpr int kQuestPointers = 8;  // pointer objects of the quest view

TEST(ActivityTablesTest, QuestRowsUseTextsTheQuestLineKnows) {
    const Quest& quests = Shipped().quest;
    // Asserted, because an empty table would pass the loop unnoticed and the last check reads row
    // 0.
    ASSERT_GT(quests.Count(), 0);
    std::set<std::string> names;
    int repeatable = 0;
    for (int i = 0; i < quests.Count(); ++i) {
        const QuestData& q = quests.dataArray[i];
        SCOPED_TRACE("quest row " + std::to_string(i) + " '" + q.questname + "'");
        EXPECT_FALSE(q.questname.empty()) << "an empty name shows no quest and stalls the line";
        EXPECT_TRUE(names.insert(q.questname).second) << "loop mode finds a row by its name: names must differ";
        // Two kinds of quest: a "Value" quest measures a state of the player against value, while
        // any other waits for reports of its event. That is why value is checked only in this
        // branch.
        if (q.questtype == "Value") {
            EXPECT_TRUE(kQuestMeasures.count(q.questdesc)) << "no measure for '" << q.questdesc << "'";
            EXPECT_GE(q.value, 1);
            EXPECT_GE(q.count, 1) << "a count of 0 opens the claim before the value is measured";
        } else {
            EXPECT_TRUE(kQuestEvents.count(q.questdesc)) << "nothing reports '" << q.questdesc << "'";
            EXPECT_GE(q.count, 1);
        }
        EXPECT_TRUE(q.rewardgold > 0 || q.rewardruby > 0 || q.rewarddia > 0) << "a quest that pays nothing";
        EXPECT_TRUE(kPreRewards.count(q.prerewardtype)) << "unknown pre-reward '" << q.prerewardtype << "'";
        // The amount matters only when something is granted, so "None" rows may leave it at 0.
        if (q.prerewardtype != "None") {
            EXPECT_GE(q.prereward, 1);
        }
        // A row may have no arrows at all; those it has must be indices from 0 to 7.
        for (int a : q.arrowidx) {
            EXPECT_GE(a, 0);
            EXPECT_LT(a, kQuestPointers);
        }
        EXPECT_TRUE(q.repeat == 0 || q.repeat == 1);
        if (q.repeat == 1) {
            ++repeatable;
            EXPECT_NE(q.questtype, "Value") << "a measured goal is already met when drawn again";
        }
    }
    EXPECT_GT(repeatable, 0) << "loop mode draws among the repeatable rows";
    EXPECT_EQ(quests.dataArray[0].prerewardtype, "None") << "the first row's pre-reward is never granted";
}

TEST(ActivityTablesTest, QuestPreRewardsAndTheGoalsAfterThemFitTogether) {
    const GameData& d = Shipped();
    // Maps each pre-reward type to the goals it helps with. An "Item" given ahead of "Reset Stats"
    // would fail, for instance. Rows of type "None" are not listed and are skipped.
    const std::map<std::string, std::set<std::string>> needs = {
        {"SkillActive", {"Set Active Skill"}},
        {"SkillPassive", {"Set Passive Skill"}},
        {"Skill", {"Upgrade Skill", "Set Active Skill"}},
        {"Item", {"Upgrade Item", "Merge All"}},
        {"Character", {"Upgrade Hero", "LevelUp Hero"}},
    };
    for (const QuestData& q : d.quest.dataArray) {
        auto it = needs.find(q.prerewardtype);
        if (it == needs.end()) continue;
        SCOPED_TRACE(q.questname);
        EXPECT_TRUE(it->second.count(q.questdesc)) << "the pre-reward '" << q.prerewardtype
                                                   << "' does not serve the goal '" << q.questdesc << "'";
    }
    // The pre-rewards grant fixed cards, items and the selected hero: those rows must exist.
    if (d.card.Count() > 0) {
        const CardData* active = d.card.Find("PCE11");
        const CardData* passive = d.card.Find("PCE3");
        // Both are asserted before the lines below read through the pointers.
        ASSERT_NE(active, nullptr);
        ASSERT_NE(passive, nullptr);
        EXPECT_TRUE(active->isactive);
        EXPECT_FALSE(passive->isactive);
    }
    if (d.item.Count() > 0) {
        // Rows count from zero, so row 18 exists only when there are at least 19.
        EXPECT_GE(d.item.Count(), 19) << "\"ITEM17\" and \"ITEM18\" are item rows 17 and 18";
    }
    if (d.charactorHero.Count() > 0) {
        EXPECT_NE(d.charactorHero.Find("NormalHuman1"), nullptr) << "the default selected hero";
    }
}

TEST(ActivityTablesTest, MissionRowsFitTheSavedSlotsAndTheRewardsThePanelPays) {
    const Mission& missions = Shipped().mission;
    // Row n is raised as mission number n; the game raises up to EquipMerge (5).
    EXPECT_GE(missions.Count(), 6);
    // The row number is also the index of the saved slot, so one row too many would have no place
    // to keep its progress.
    EXPECT_LE(missions.Count(), SaveManager::kQuestSlots) << "more rows than saved mission slots";
    const std::set<std::string> rewards = {"Ruby", "Diamond", "Steel", "Chest2", "Chest3"};
    std::set<std::string> names;
    for (int i = 0; i < missions.Count(); ++i) {
        const MissionData& m = missions.dataArray[i];
        SCOPED_TRACE("mission row " + std::to_string(i) + " '" + m.name + "'");
        EXPECT_TRUE(names.insert(m.name).second) << "the panel keeps one slot per name";
        EXPECT_TRUE(rewards.count(m.rewardtype)) << "the panel pays nothing for '" << m.rewardtype << "'";
        EXPECT_GE(m.reward, 1);
        EXPECT_GE(m.value1, 1) << "a goal of 0 can be claimed for nothing, forever";
        EXPECT_GE(m.valuelevel, 0);
        EXPECT_GE(m.valuemax, m.value1) << "the cap would lower the very first goal";
    }
}

// Checks the steps from both sides: every row must be a step that is counted, and every counted
// step must lie on a chain that begins at a starter. A row may end its chain by leaving next
// empty.
TEST(ActivityTablesTest, TutorialChainsRunThroughCountedStepsAndEnd) {
    const ::tutorial& steps = Shipped().tutorial;
    // Steps the game starts or counts, and the steps it starts directly.
    const std::set<std::string> counted = {"tutorial1",  "tutorial2",  "tutorial3",  "tutorial6",
                                           "tutorial13", "tutorial16", "tutorial17", "tutorial18",
                                           "tutorial19", "tutorial20", "tutorial21"};
    const std::vector<std::string> starters = {"tutorial1", "tutorial13", "tutorial16"};
    for (const std::string& key : counted) {
        EXPECT_NE(steps.Find(key), nullptr) << key << " has no row";
    }
    for (const tutorialData& row : steps.dataArray) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(counted.count(row.name)) << "nothing counts this step: a chain reaching it stalls";
        EXPECT_GE(row.value1, 1);
        if (!row.next.empty()) {
            EXPECT_NE(steps.Find(row.next), nullptr) << "next '" << row.next << "' has no row";
        }
    }
    std::set<std::string> reached;
    for (const std::string& start : starters) {
        SCOPED_TRACE("chain from " + start);
        // Fresh for each chain, so two chains may share a step, while meeting a step twice in one
        // chain means a loop. The assertion in the walk also ends it; otherwise a loop would run
        // forever.
        std::set<std::string> seen;
        for (const tutorialData* row = steps.Find(start); row != nullptr;
             row = row->next.empty() ? nullptr : steps.Find(row->next)) {
            ASSERT_TRUE(seen.insert(row->name).second) << "the chain loops at " << row->name;
            reached.insert(row->name);
        }
    }
    // Equality works both ways. A missing starter row or a broken link ends the walk early and
    // shows up here as steps that were not reached.
    EXPECT_EQ(reached, counted) << "every counted step is reached from a step the game starts";
}

TEST(ActivityTablesTest, ShopRowsAreBuyableAndGrantKnownHeroes) {
    const GameData& d = Shipped();
    // Together with the three loops this makes 17 buttons: 5 named here, 5 chests, 4 heroes and 3
    // level passes.
    std::set<std::string> buyable = {"ShopSpeed", "ShopChest6", "ShopGem1", "ShopGem2", "ShopGem3"};
    for (int i = 1; i <= 5; ++i) buyable.insert("ShopChest" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) buyable.insert("ShopHero" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) buyable.insert("ShopLevelPass" + std::to_string(i));
    std::set<std::string> names, offered;
    for (const ShopData& s : d.shop.dataArray) {
        SCOPED_TRACE(s.name);
        // Only the name has to be unique. Two rows may share a desckey, since offered is a set and
        // takes it once.
        EXPECT_TRUE(names.insert(s.name).second) << "cards name their row: names must differ";
        EXPECT_TRUE(buyable.count(s.desckey)) << "the buy button of '" << s.desckey << "' does nothing";
        offered.insert(s.desckey);
        for (int v : {s.gem, s.ruby, s.steel, s.ticket, s.contact, s.masterypoint, s.statpoint, s.chest1, s.chest2,
                      s.chest3, s.chest4, s.chest5, s.cardpoint}) {
            EXPECT_GE(v, 0) << "a negative grant would charge the buyer";
        }
        // A row that grants no hero still needs the entry "None"; an empty list is not accepted in
        // its place.
        EXPECT_FALSE(s.itemlist.empty()) << "\"None\" stands for no hero";
        for (const std::string& hero : s.itemlist) {
            if (hero == "None" || d.charactorHero.Count() == 0) continue;
            const CharactorHeroData* row = d.charactorHero.Find(hero);
            // Asserted, because the next check reads the slot type through this pointer.
            ASSERT_NE(row, nullptr) << "no hero '" << hero << "'";
            EXPECT_EQ(row->slottype, "HERO") << "'" << hero << "' is not a hero";
        }
    }
    // The loop catches rows without a button; this comparison also catches a button without a row.
    EXPECT_EQ(offered, buyable) << "every one-time buy button and every pack has its row";
}

}  // namespace
