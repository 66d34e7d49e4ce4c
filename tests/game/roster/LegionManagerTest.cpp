/*
 * Checks the roster's rules for owning, levelling, merging and drawing heroes on small tables,
 * without a lobby. Tests change table rows first and then call StartRoster, which turns them into
 * templates, the draw list and a save record per hero and unit. After that they set a record
 * through Stored, call the roster and read the result through Record. The tests keep two levels
 * apart: lv is the permanent one, where 0 means not owned, and enhanceGrade is the run level,
 * where 0 means locked in this run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Random.h"
#include "game/combat/CharactorManager.h"
#include "tests/game/roster/RosterFixture.h"

namespace {

using Roster = RosterFixture;

// Reduces records to their keys, so one comparison covers both which records exist and their
// order.
std::vector<std::string> Keys(const std::vector<HeroSaveStruct>& records) {
    std::vector<std::string> keys;
    for (const HeroSaveStruct& r : records) keys.push_back(r.unitStringKey);
    return keys;
}

}  // namespace

TEST_F(Roster, TheStartGivesEveryHeroAndUnitAFreshRecordInTableOrder) {
    StartRoster();
    EXPECT_EQ(Keys(save->heroSaveDataDB), (std::vector<std::string>{"HeroN", "HeroR", "HeroE", "HeroL", "HeroM", "Unit"}))
        << "enemies get no record";
    for (const HeroSaveStruct& r : save->heroSaveDataDB) {
        // The Normal hero and the unit are owned from the start at level 1; the heroes of higher
        // grades begin unowned at 0.
        const bool normal = r.unitStringKey == "HeroN" || r.unitStringKey == "Unit";
        EXPECT_EQ(r.lv, normal ? 1 : 0) << r.unitStringKey;
        EXPECT_EQ(r.equipList, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(r.itemList, std::vector<std::string>{});
        EXPECT_EQ(r.enhanceGrade, 0);
        EXPECT_EQ(r.count, 0);
    }
    EXPECT_EQ(legion->heroRandomList.size(), 5u);
    EXPECT_EQ(legion->heroRandomTypeList.size(), 6u);
    EXPECT_EQ(legion->heroRandomGrade.size(), 4u);
}

TEST_F(Roster, TheDrawListHoldsAHeroOncePerWholeStepOfItsGradesWeight) {
    // The weights stand in grade order from Normal to Myth. A hero is added for each step 0, 1, 2
    // and so on that lies below its weight: 2.5 gives three entries, 1.0 and 0.1 give one, and 0
    // or a negative weight gives none.
    General("RandomHeroPer").value_float_list = {2.5f, 0.0f, 1.0f, -1.0f, 0.1f};
    StartRoster();
    EXPECT_EQ(legion->randomList, (std::vector<std::string>{"HeroN", "HeroN", "HeroN", "HeroE", "HeroM"}));
}

TEST_F(Roster, ALaterTemplateOfTheSameKeyReplacesTheEarlierInItsPlace) {
    Template("HeroN");
    engine::GameObject* other = Template("Unit");
    engine::GameObject* later = Template("HeroN");
    hub->ReadGoogleData();
    // Three templates share two keys. The later HeroN takes over the entry but keeps its first
    // position, which matters wherever the table is walked in order.
    ASSERT_EQ(legion->unitDB.size(), 2u);
    EXPECT_EQ(legion->unitDB.begin()->first, "HeroN");
    EXPECT_EQ(legion->unitDB.begin()->second.get(), later);
    EXPECT_EQ(legion->unitDB.at("Unit").get(), other);
}

TEST_F(Roster, WakingSetsTheUnitTypesAndClearsTheRunBuffs) {
    // Values from before the wake, which the wake replaces.
    auto* sleeping = engine::GameObject::Create("second");
    // On an inactive object the added component does not wake yet. That leaves time to fill in
    // values, and SetActive(true) then runs the wake over them.
    sleeping->SetActive(false);
    auto* second = sleeping->AddComponent<LegionManager>();
    second->buffList.fill(3.0f);
    second->randomPercent = {{1, 27}};
    second->curUnitType.set("MINER", "UnitMiner0");
    sleeping->SetActive(true);
    EXPECT_EQ(LegionManager::instance.get(), legion) << "the first roster keeps the shared instance";
    // The MINER entry set before the wake is gone: the map is rebuilt with its four types, not
    // added to.
    EXPECT_EQ(second->curUnitType.size(), 4u);
    EXPECT_EQ(second->curUnitType.at("SWORD"), "UnitSword0");
    EXPECT_EQ(second->curUnitType.at("MAGE"), "UnitMage0");
    EXPECT_TRUE(std::all_of(second->buffList.begin(), second->buffList.end(), [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(second->randomPercent.empty());
    // InitBuffOpt clears the same list without a wake, here on the roster that is already running.
    legion->buffList.fill(3.0f);
    legion->InitBuffOpt();
    EXPECT_TRUE(std::all_of(legion->buffList.begin(), legion->buffList.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(Roster, ARowWithEveryColumnSetIsAppliedWholeAndAgainWithoutGrowing) {
    // The number columns hold different values, so a column copied into the wrong field shows up
    // in the checks below.
    CharactorHeroData row = Row("HeroN", "HERO", UnitGradeType::Epic);
    row.desc = "DescHeroN";
    row.str = 1;
    row.dex = 2;
    row.con = 3;
    row.inte = 4;
    row.wis = 5;
    row.movespeed = 6;
    row.range = 7;
    row.detect = 8;
    row.weight = 9;
    row.tribe = {"Elf", "Orc"};
    row.have = "HP";
    row.skill = "Active_X";
    row.cardlist = {"Passive_X", "X_Stats_6"};
    row.uniqueopt = "SelectUnit";
    row.uniquevalue = 2.5f;
    row.cardslotstart = 2;
    row.rtype = RTYPE::R;
    row.atktype = ATKTYPE::M;
    row.uniytype = UNIYTYPE::MAGE;
    row.armor = ARMOR::H;
    row.startgrade = 3;
    row.grididx = 10002;
    row.startlv = 4;
    heroes.dataArray = {row};
    StartRoster();
    // The row itself is valid; the key without a template is what makes the call return null.
    EXPECT_EQ(legion->InitUnitData("Nobody", row), nullptr);
    // StartRoster has already applied this row once, so this is the second pass. Lists that were
    // appended to would now hold four cards instead of two.
    HeroAbillity* t = legion->InitUnitData("HeroN", row);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, legion->FindTemplate("HeroN"));
    EXPECT_EQ(t->heroTypeGrade, UnitGradeType::Epic);
    EXPECT_EQ(t->descTerm, "DescHeroN");
    const UnitStateBase& s = t->stateBaseCharactor;
    EXPECT_EQ((std::vector<float>{s.STR, s.DEX, s.CON, s.INT, s.WIS, s.moveSpeed, s.attackRange, s.detectRange}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t->weight, 9.0f);
    EXPECT_EQ(t->trube, row.tribe);
    EXPECT_EQ(t->haveOpt, "HP");
    // The text of the have column is also turned into a stat. An empty text leaves the optional
    // without a value, as the second row shows.
    EXPECT_EQ(t->haveOptStats, UnitStatsType::HP);
    EXPECT_EQ(t->skill, "Active_X");
    EXPECT_EQ(t->passiveList, row.cardlist);
    ASSERT_EQ(t->cardCharacterList.size(), 2u) << "rebuilt, not appended to";
    EXPECT_EQ(t->cardCharacterList[1].cardName, "X_Stats_6");
    EXPECT_EQ(t->cardCharacterList[1].cardType, "PlayerCard");
    EXPECT_EQ(t->cardCharacterList[1].cardLv, 1);
    EXPECT_EQ(t->cardCharacterList[1].count, 0);
    EXPECT_EQ(t->uniqueOpt, "SelectUnit");
    EXPECT_EQ(t->unitqueValue, 2.5f);
    EXPECT_EQ(t->unitSlotType, "HERO");
    EXPECT_EQ(t->cardSlotStart, 2);
    EXPECT_EQ(t->unitKeyString, "HeroN");
    EXPECT_EQ(t->unitName, "HeroN");
    // Range type R lets the unit hit air targets; type M, applied further down, takes that away
    // again.
    EXPECT_TRUE(t->canAirAttack);
    EXPECT_EQ(t->atkType, ATKTYPE::M);
    EXPECT_EQ(t->unitType, UNIYTYPE::MAGE);
    EXPECT_EQ(t->armorType, ARMOR::H);
    EXPECT_EQ(t->startGrade, 3);
    EXPECT_EQ(t->generateGridIdx, 10002);
    EXPECT_EQ(t->startLv, 4);

    row.rtype = RTYPE::M;
    row.have = "";
    // Applying a changed row updates the same template object, so the pointer from the earlier
    // call shows the new values.
    legion->InitUnitData("HeroN", row);
    EXPECT_FALSE(t->canAirAttack);
    EXPECT_FALSE(t->haveOptStats.has_value());
}

TEST_F(Roster, AddHeroOwnsOnTheFirstCopyAndKeepsTheRestAsSpares) {
    // Rows are changed before StartRoster, which copies them into the templates. Index 1 is HeroR,
    // as the rows follow the order of the records.
    heroes.dataArray[1].startgrade = 2;
    StartRoster();
    EXPECT_EQ(legion->AddHero("HeroR", 1, 0, 0), "HeroR");
    EXPECT_EQ(Record("HeroR").lv, 2) << "owned at the template's start grade";
    EXPECT_EQ(Record("HeroR").count, 0);
    legion->AddHero("HeroR", 1, 0, 0);
    EXPECT_EQ(Record("HeroR").count, 1);
    EXPECT_EQ(Record("HeroR").lv, 2);
    legion->AddHero("HeroE", 3, 0, 0);
    // Of three copies added at once, one makes the hero owned and the other two become spares.
    EXPECT_EQ(Record("HeroE").count, 2);
    EXPECT_EQ(Record("HeroE").lv, 1);

    const auto before = save->heroSaveDataDB;
    // The enemy is a known unit but has no record, so it is refused just like an unknown key and
    // no record is created for it.
    EXPECT_EQ(legion->AddHero("Enemy", 1, 0, 0), "");
    EXPECT_EQ(legion->AddHero("Nobody", 1, 0, 0), "");
    EXPECT_EQ(legion->AddUnit("Nobody", 1, 0, 1), "");
    EXPECT_EQ(Keys(save->heroSaveDataDB), Keys(before));
}

TEST_F(Roster, AddUnitUnlocksForTheRunAtTheGivenRunLevel) {
    StartRoster();
    struct Case {
        int gradeLv;
        int want;
    };
    // The run level of an unlock is the given one but at least 1, so 0 and 1 both give 1 while 3
    // gives 3.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        Stored("Unit").enhanceGrade = 0;
        // Leftover experience is planted so the check can see that the unlock clears it.
        Stored("Unit").exp = 7;
        EXPECT_EQ(legion->AddUnit("Unit", 1, 0, c.gradeLv), "Unit");
        EXPECT_EQ(Record("Unit").enhanceGrade, c.want) << "run level " << c.gradeLv;
        EXPECT_EQ(Record("Unit").exp, 0);
        EXPECT_EQ(Record("Unit").count, 0);
    }
    // Unlocked: only copies are added.
    legion->AddUnit("Unit", 2, 0, 5);
    // The last case left the unit at run level 3, so the 5 passed here is ignored and both copies
    // are kept as spares.
    EXPECT_EQ(Record("Unit").enhanceGrade, 3);
    EXPECT_EQ(Record("Unit").count, 2);
    EXPECT_EQ(Record("Unit").lv, 1);
}

// A run unlock of an owned hero keeps the permanent level that level-ups raised; only an
// unowned one takes its start grade.
TEST_F(Roster, AnUnlockInTheRunKeepsAnOwnedHerosPermanentLevel) {
    heroes.dataArray[0].startgrade = 1;
    heroes.dataArray[1].startgrade = 2;
    StartRoster();
    // Level 6 is well above the start grade of 1, so an unlock that reset the level would be
    // noticed.
    Stored("HeroN").lv = 6;
    legion->AddUnit("HeroN", 1, 0, 1);
    EXPECT_EQ(Record("HeroN").lv, 6);
    EXPECT_EQ(Record("HeroN").enhanceGrade, 1);
    legion->AddUnit("HeroR", 1, 0, 1);
    EXPECT_EQ(Record("HeroR").lv, 2) << "not owned before";
}

TEST_F(Roster, ShuffleListKeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> none;
    EXPECT_TRUE(LegionManager::ShuffleList(none).empty());
    std::vector<int> one{7};
    EXPECT_EQ(LegionManager::ShuffleList(one), std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    // The list is shuffled in place and the same list is returned, which the address comparison
    // checks.
    std::vector<int>& same = LegionManager::ShuffleList(many);
    EXPECT_EQ(&same, &many);
    // The shuffled order is random, so the list is sorted before comparing. That still reveals a
    // lost or doubled element.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Roster, ClearingASideDestroysItsSquadsAndForgetsThem) {
    auto* players = engine::GameObject::Create("PlayerHeros");
    auto* enemies = engine::GameObject::Create("EnemyHeros");
    // There is no lobby scene here, so the parents of both sides are made and assigned by hand.
    legion->playerHeros = &players->transform();
    legion->enemyHeros = &enemies->transform();
    // These references are kept beside the roster's map, so the test can still see that the
    // objects are gone after the map has been emptied.
    std::vector<engine::Ref<engine::GameObject>> squads;
    for (int i = 0; i < 3; ++i) {
        squads.emplace_back(engine::GameObject::Create("P" + std::to_string(i), &players->transform()));
        legion->curRocateHeroPlayer.set(i, squads.back());
    }
    engine::Ref<engine::GameObject> enemy(engine::GameObject::Create("E", &enemies->transform()));
    legion->curRocateHeroEnemy.set(0, enemy);

    legion->ClearPlayerLegionData();
    // The step comes before the checks, so that destroyed squads have left their parent and their
    // references read as empty.
    world.Step();
    EXPECT_TRUE(legion->curRocateHeroPlayer.empty());
    EXPECT_EQ(players->transform().childCount(), 0);
    for (const auto& squad : squads) EXPECT_FALSE(squad);
    EXPECT_TRUE(enemy) << "the other side stays";
    legion->ClearEnemyLegionData();
    world.Step();
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(legion->curRocateHeroEnemy.empty());
}

TEST_F(Roster, TheUnitTypeIconIsTheListEntryOfTheType) {
    const engine::Sprite* sword = engine::Sprite::Get("UnitType/SWORD");
    legion->unitTypeImageList = {sword};
    EXPECT_EQ(legion->GetUnitTypeImage(UNIYTYPE::SWORD), sword);
    // The list holds the sword's image alone, so a miner has no entry: the answer is null, and the
    // log names the type.
    EXPECT_EQ(legion->GetUnitTypeImage(UNIYTYPE::MINER), nullptr);
    EXPECT_TRUE(world.log().Contains("MINER"));
}

TEST_F(Roster, InABattleModeThePickedCardsGoToTheCardManager) {
    using Mode = ZrGameManager::GAME_MODE;
    for (Mode mode : {Mode::GAME_STATE_SINGLE, Mode::GAME_STATE_BOSS, Mode::GAME_STATE_RAID, Mode::GAME_STATE_ARENA}) {
        // The pointer is cleared in each round, so a list handed over for an earlier mode cannot
        // pass for this one.
        cardManager->cardListPlayer = nullptr;
        game->curGameMode = mode;
        legion->SetCurCharacterCardList();
        // Comparing addresses shows that the card manager gets the saved list itself and not a
        // copy. Arena is the one mode of the four that hands nothing over.
        const bool handed = cardManager->cardListPlayer == &save->equippedInfo.playerCardListPlayer;
        EXPECT_EQ(handed, mode != Mode::GAME_STATE_ARENA) << engine::EnumToString(mode);
    }
}

// With "HeroEnhance" 10 and [100, 50]: 100 experience for run level 2, 150 for 3, ...
TEST_F(Roster, ExperienceRaisesTheRunLevelForEveryNeedPassed) {
    // The need at run level n is 100 + 50 x (n - 1). A gain of 250 at level 1 pays 100 and then
    // 150 and ends on level 3 with nothing left; at level 9 the needs are 500 and 550.
    General("HeroEnhance").value_int = 10;
    General("HeroEnhance").value_int_list = {100, 50};
    StartRoster();
    // One row holds the starting record, the gain and the expected outcome. The inList field says
    // whether HeroN is in the chosen hero list, and packs is the expected growth of pack 5.
    struct Case {
        const char* what;
        int level, exp;
        bool inList;
        int gain;
        bool result;
        int wantLevel, wantExp, packs;
    };
    // The maximum of 10 is checked when a call begins, not after each level. From level 9 a gain
    // of 1060 passes two needs and ends on 11 with 10 left over, while a hero already on 10 gains
    // nothing and keeps no experience.
    const Case cases[] = {
        {"two levels at once", 1, 0, true, 250, true, 3, 0, 2},
        {"one short", 1, 0, true, 99, false, 1, 99, 0},
        {"the last one", 1, 99, true, 1, true, 2, 0, 1},
        {"past the maximum in one call", 9, 0, true, 500 + 550 + 10, true, 11, 10, 2},
        {"at the maximum", 10, 0, true, 10000, false, 10, 0, 0},
        {"not in the hero list", 1, 0, false, 250, true, 3, 0, 0},
        {"locked in this run", 0, 0, true, 250, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As the first of the list, HeroN feeds pack 5 once per level gained. Outside the list it
        // still levels, but no pack grows.
        save->equippedInfo.heroList = c.inList ? std::vector<std::string>{"HeroN"} : std::vector<std::string>{"HeroR"};
        Stored("HeroN").enhanceGrade = c.level;
        Stored("HeroN").exp = c.exp;
        // The packs keep what earlier cases added, so the growth is measured and not the total.
        const int before = Pack(5);
        EXPECT_EQ(legion->AddExpHero("HeroN", c.gain), c.result);
        EXPECT_EQ(Record("HeroN").enhanceGrade, c.wantLevel);
        EXPECT_EQ(Record("HeroN").exp, c.wantExp);
        EXPECT_EQ(Pack(5) - before, c.packs);
    }

    // A need of 0 is never passed: no level, nothing stored, and the table is blamed.
    General("HeroEnhance").value_int_list = {0, 0};
    Stored("HeroN").enhanceGrade = 1;
    Stored("HeroN").exp = 5;
    // The log is cleared so that the error found below can come only from this call. Subtracting a
    // need of 0 would leave the experience as it is, and a loop over passed needs would find no
    // end.
    world.log().Clear();
    EXPECT_FALSE(legion->AddExpHero("HeroN", 50));
    EXPECT_EQ(Record("HeroN").enhanceGrade, 1);
    EXPECT_EQ(Record("HeroN").exp, 5);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "HeroEnhance asks 0 experience"));
}

TEST_F(Roster, GradeUpAddsARunLevelAndTheHerosLevelCard) {
    StartRoster();
    save->equippedInfo.heroList = {"HeroR", "Unit"};
    const int before = Pack(6);
    EXPECT_TRUE(legion->GradeUpHero("Unit"));
    EXPECT_EQ(Record("Unit").enhanceGrade, 1);
    // The pack index is 5 plus the hero's place in the list: Unit stands at place 1 and feeds pack
    // 6. HeroN is not in the list and still gains its level.
    EXPECT_EQ(Pack(6) - before, 1) << "the second hero of the list feeds the seventh pack";
    EXPECT_TRUE(legion->GradeUpHero("HeroN"));
    EXPECT_EQ(Record("HeroN").enhanceGrade, 1);
    EXPECT_FALSE(legion->GradeUpHero("Nobody"));
}

// Only five heroes of the list have a level-card offer; a sixth levels without a card.
TEST_F(Roster, AHeroPastTheFifthPlaceOfTheHeroListLevelsWithoutALevelCard) {
    StartRoster();
    // The first five names just fill the places before HeroN, which then stands at place 5, the
    // first one without a card.
    save->equippedInfo.heroList = {"A", "B", "C", "D", "E", "HeroN"};
    Stored("HeroN").enhanceGrade = 1;
    std::vector<int> before;
    // All packs are recorded, because a wrong index could raise the count of any of them.
    for (size_t i = 0; i < save->equippedInfo.lvReward.size(); ++i) before.push_back(Pack(i));
    EXPECT_TRUE(legion->GradeUpHero("HeroN"));
    EXPECT_TRUE(legion->AddExpHero("HeroN", 100000));
    // The grade-up brings the hero from 1 to 2, so a value above 2 proves that the experience
    // raised it too.
    EXPECT_GT(Record("HeroN").enhanceGrade, 2);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Pack(i), before[i]) << "pack " << i;
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "no level-card offer"));
}

TEST_F(Roster, LevelUpHeroRaisesThePermanentLevelForFreeAndReportsIt) {
    StartRoster();
    // A known amount of gold makes the unchanged sum below proof that nothing was paid.
    user().gold = 5;
    CountQuest("Upgrade Hero");
    EXPECT_TRUE(legion->LevelUpHero("HeroR"));
    EXPECT_TRUE(legion->LevelUpHero("HeroR"));
    // HeroR began unowned at 0, so two calls bring it to 2. The unknown key fails and is not
    // reported to the quest.
    EXPECT_EQ(Record("HeroR").lv, 2);
    EXPECT_EQ(user().gold, engine::BigInteger(5));
    EXPECT_EQ(user().questClearCount, 2);
    EXPECT_FALSE(legion->LevelUpHero("Nobody"));
    EXPECT_EQ(user().questClearCount, 2);
}

TEST_F(Roster, TheSkinUpgradeCostGrowsWithTheRunLevel) {
    StartRoster();
    EXPECT_EQ(legion->GetSkinUpgradeCost("HeroN"), 100);
    Stored("HeroN").enhanceGrade = 3;
    // The cost starts at 100 and rises by 50 per run level, so level 3 costs 250.
    EXPECT_EQ(legion->GetSkinUpgradeCost("HeroN"), 100 + 3 * 50);
    EXPECT_EQ(legion->GetSkinUpgradeCount("HeroN", UnitGradeType::Epic), 3);
}

TEST_F(Roster, AMergeSpendsCopiesOnAHeroOfTheNextGrade) {
    StartRoster();
    CountQuest("Upgrade Hero");
    Stored("HeroL").count = 3;
    // The reward popup shows the new hero.
    engine::GameObject* popup = engine::GameObject::Create("PopupReward");
    // The popup starts hidden, so finding it active later shows that the merge opened it.
    popup->SetActive(false);
    rewards->popupReward = popup;
    rewards->popupRewardTrans = &engine::GameObject::Create("Row", &popup->transform())->transform();
    EXPECT_TRUE(legion->CanUpgradeHero("HeroL"));
    EXPECT_EQ(legion->MergeHero("HeroL"), "HeroM") << "the only Myth template";
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(rewards->popupRewardTrans->childCount(), 1);
    // The merge used two of the three copies. The one left is too few, so CanUpgradeHero turns
    // false.
    EXPECT_EQ(Record("HeroL").count, 1);
    // HeroM was unowned, so the merge makes it owned at its start grade instead of adding a spare
    // copy.
    EXPECT_EQ(Record("HeroM").lv, 1);
    EXPECT_FALSE(legion->CanUpgradeHero("HeroL"));
    EXPECT_EQ(user().questClearCount, 1);
}

// A merge that cannot be made spends nothing: too few copies, no template of the next
// grade, or no merge count for the grade.
TEST_F(Roster, AMergeThatCannotBeMadeIsRefusedWithNothingSpent) {
    heroes.dataArray.push_back(Row("HeroM2", "HERO", UnitGradeType::Myth));
    StartRoster();
    CountQuest("Upgrade Hero");
    // The counts are indexed by grade. HeroN needs 5 copies and has 4; HeroM needs just 1 and has
    // 9, so what stops it is the lack of a grade above Myth.
    General("HeroUpgradeCount").value_int_list = {5, 4, 3, 2, 1};
    struct Case {
        const char* key;
        int copies;
    };
    for (const Case& c : {Case{"HeroN", 4}, Case{"HeroM", 9}}) {
        Stored(c.key).count = c.copies;
        EXPECT_EQ(legion->MergeHero(c.key), "") << c.key;
        EXPECT_EQ(Record(c.key).count, c.copies) << c.key;
    }
    // With the fifth entry gone the list has no count for Myth, so HeroM2 is refused whatever
    // number of copies it has.
    General("HeroUpgradeCount").value_int_list = {5, 4, 3, 2};
    Stored("HeroM2").count = 9;
    EXPECT_FALSE(legion->CanUpgradeHero("HeroM2"));
    EXPECT_EQ(legion->MergeHero("HeroM2"), "");
    EXPECT_EQ(Record("HeroM2").count, 9);
    EXPECT_EQ(legion->MergeHero("Nobody"), "");
    // The four attempts are HeroN, HeroM, HeroM2 and the unknown key. A merge reports to the quest
    // before it is decided, unlike LevelUpHero, which leaves unknown keys unreported.
    EXPECT_EQ(user().questClearCount, 4) << "the attempt is reported each time";
    EXPECT_EQ(Record("HeroN").count, 4);
}

TEST_F(Roster, SkillLevelsStopAtTheirCaps) {
    heroes.dataArray[0].upgradelist = {"HolyMagicDmg", "Active_X"};
    StartRoster();
    CountQuest("Upgrade Hero Skill");
    // Twelve rounds go past both caps: the first slot stops at 3, the other two at 10. The quest
    // still counts 12 x 3 = 36 calls.
    for (int i = 0; i < 12; ++i) {
        for (int slot : {0, 1, 2}) legion->LevelUpCharSkill("HeroN", slot);
    }
    EXPECT_EQ(Record("HeroN").equipList, (std::vector<int>{3, 10, 10}));
    EXPECT_EQ(user().questClearCount, 36) << "reported at the cap too";
    EXPECT_EQ(legion->GetHeroUpgradeList("HeroN"), heroes.dataArray[0].upgradelist);
    EXPECT_TRUE(legion->GetHeroUpgradeList("Nobody").empty());

    legion->ResetCharSkill("HeroN");
    EXPECT_EQ(Record("HeroN").equipList, (std::vector<int>{0, 0, 0}));
}

TEST_F(Roster, ASkillSlotOutsideTheThreeChangesNothing) {
    StartRoster();
    // The three values lie just below the range, just past it and far past it.
    for (int slot : {-1, 3, 100}) legion->LevelUpCharSkill("HeroN", slot);
    EXPECT_EQ(Record("HeroN").equipList, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "skill slots 0 to 2"));
}

TEST_F(Roster, TheCollectionBonusCountsHeroesUnlockedInTheRunByRunLevelAndGrade) {
    heroes.dataArray[0].have = "HP";  // Normal
    heroes.dataArray[2].have = "HP";  // Epic
    heroes.dataArray[1].have = "Damage";
    StartRoster();
    StatRow(UnitStatsType::HP).haveinitvalue = 5.0f;
    StatRow(UnitStatsType::HP).haveupgradevalue = 0.5f;
    StatRow(UnitStatsType::Damage).haveinitvalue = 2.0f;
    Stored("HeroN").enhanceGrade = 3;
    Stored("HeroE").enhanceGrade = 3;
    // The bonus is the start value plus the upgrade value times run level times grade, with Normal
    // as 0 and Epic as 2. HeroN at run level 3 gets 5, and HeroE gets 5 + 0.5 x 3 x 2 = 8.
    EXPECT_FLOAT_EQ(legion->GetHaveValue("HeroN"), 5.0f);
    EXPECT_FLOAT_EQ(legion->GetHaveValue("HeroE"), 5.0f + 0.5f * 6);
    EXPECT_FLOAT_EQ(legion->GetHaveValue("HeroR"), 0.0f) << "not unlocked";
    EXPECT_FLOAT_EQ(legion->GetHaveValue("Nobody"), 0.0f);

    // A stale value is planted in a stat that no hero raises, so a 0 afterwards shows that the
    // list is rebuilt from nothing.
    legion->haveList[UnitStatsCalulated::Index(UnitStatsType::Block)] = 9.0f;
    legion->CalculateHaveOpt();
    // The bonuses of both unlocked heroes add up, 5 + 8. Damage stays 0 because HeroR, its one
    // source, is locked.
    EXPECT_FLOAT_EQ(legion->haveList[UnitStatsCalulated::Index(UnitStatsType::HP)], 13.0f);
    EXPECT_FLOAT_EQ(legion->haveList[UnitStatsCalulated::Index(UnitStatsType::Damage)], 0.0f);
    EXPECT_FLOAT_EQ(legion->haveList[UnitStatsCalulated::Index(UnitStatsType::Block)], 0.0f);
}

TEST_F(Roster, TheCollectionLineShowsTheBonusOrNothingWithoutAStat) {
    heroes.dataArray[0].have = "HP";
    heroes.dataArray[1].have = "Dummy255";
    StartRoster();
    StatRow(UnitStatsType::HP).haveinitvalue = 5.0f;
    StatRow(UnitStatsType::HP).ispercent = true;
    Stored("HeroN").enhanceGrade = 1;
    const std::string line = legion->GetHeroHaveDesc("HeroN");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // line's prefix.
    EXPECT_EQ(line.rfind("<color=white>", 0), 0u) << line;
    // The value has one decimal, and the percent sign follows because the stat's row is marked as
    // a percentage.
    EXPECT_NE(line.find("+<color=green>5.0</color>%</color>"), std::string::npos) << line;
    EXPECT_EQ(legion->GetHeroHaveDesc("HeroR"), "");
    EXPECT_EQ(legion->GetHeroHaveDesc("Unit"), "") << "a row whose bonus names no stat";
    EXPECT_EQ(legion->GetHeroHaveDesc("Nobody"), "");
}

TEST_F(Roster, RunBuffsAddUpAndRebuildTheLivePlayerUnits) {
    StartRoster();
    auto* units = engine::GameObject::Create("units")->AddComponent<CharactorManager>();
    engine::GameObject::Create("later")->AddComponent<CharactorManager>();
    ASSERT_EQ(CharactorManager::instance.get(), units) << "the first keeps the shared instance";
    HeroAbillity* unit = Unit("HeroN", true);
    // The second entry is an empty reference, which the rebuild has to skip.
    units->playerHeroList = {engine::Ref<HeroAbillity>(unit), engine::Ref<HeroAbillity>()};
    legion->AddBuffOpt(UnitStatsType::Block, 4.0f);
    legion->AddBuffOpt(UnitStatsType::Block, 1.5f);
    EXPECT_FLOAT_EQ(legion->buffList[UnitStatsCalulated::Index(UnitStatsType::Block)], 5.5f);
    // AddBuffOpt passes the new sum on to the unit by itself, so no update call is needed before
    // this check.
    EXPECT_FLOAT_EQ(unit->buffDictionary[UnitStatsCalulated::Index(UnitStatsType::Block)], 5.5f);
    EXPECT_FLOAT_EQ(unit->GetBlock(), 5.5f);

    // Writing to haveList directly informs no unit, so UpdateUnitStateAll has to be called before
    // the dodge value shows.
    legion->haveList[UnitStatsCalulated::Index(UnitStatsType::Dodge)] = 2.0f;
    legion->UpdateUnitStateAll();
    EXPECT_FLOAT_EQ(unit->GetDodge(), 2.0f);
}

TEST_F(Roster, AHeroDrawGrantsOneHeroWhateverTheCount) {
    StartRoster();
    // A grant owns an unowned hero at its start grade 1 or adds a spare copy to an owned one.
    auto granted = [&] {
        int sum = 0;
        for (const HeroSaveStruct& r : save->heroSaveDataDB) sum += r.lv + r.count;
        return sum;
    };
    const int before = granted();
    // A fixed seed makes the draw the same in each run.
    engine::Random::InitState(7);
    const std::string key = legion->GetRandomHero(5);
    ASSERT_NE(key, "");
    EXPECT_NE(std::find(legion->randomList.begin(), legion->randomList.end(), key), legion->randomList.end());
    // The sum grows by 1 although 5 was asked for. A count of 0 then grants nothing and returns an
    // empty key.
    EXPECT_EQ(granted(), before + 1);
    EXPECT_EQ(legion->GetRandomHero(0), "");
    EXPECT_EQ(granted(), before + 1);
}

TEST_F(Roster, AHeroDrawFromAnEmptyListGrantsNothing) {
    // With all weights at 0 no hero enters the draw list, so the draw has to stop before it picks
    // from it.
    General("RandomHeroPer").value_float_list = {0, 0, 0, 0, 0};
    StartRoster();
    const auto before = save->heroSaveDataDB;
    EXPECT_EQ(legion->GetRandomHero(1), "");
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(save->heroSaveDataDB[i].lv, before[i].lv);
    EXPECT_TRUE(world.log().Contains("empty"));
}

TEST_F(Roster, GradeSharesOfTheDrawWeightsAreZeroWithoutWeights) {
    EXPECT_EQ(legion->GetHeroRandomPercent(UnitGradeType::Normal), 0.0f) << "no weights yet";
    UNITData row;
    // The weights add up per grade: 48 for Normal and 27 for Rare make 75, so Normal has 48 / 75 =
    // 64 percent. Epic has no entry and answers 0.
    for (UnitGradeType g : {UnitGradeType::Normal, UnitGradeType::Rare, UnitGradeType::Myth}) {
        row.unitgradetype = g;
        legion->AddRandomUnitSeed("any", row);
    }
    EXPECT_EQ(legion->randomPercent.at(0), 48);
    EXPECT_EQ(legion->randomPercent.at(1), 27);
    EXPECT_EQ(legion->randomPercent.at(4), 0) << "a Myth row adds nothing";
    EXPECT_FLOAT_EQ(legion->GetHeroRandomPercent(UnitGradeType::Normal), 48.0f / 75.0f * 100.0f);
    EXPECT_FLOAT_EQ(legion->GetHeroRandomPercent(UnitGradeType::Epic), 0.0f) << "a grade without a weight";
    // An entry exists here but the total is 0, so the share must be answered without dividing by
    // it.
    legion->randomPercent = {{4, 0}};
    EXPECT_FLOAT_EQ(legion->GetHeroRandomPercent(UnitGradeType::Myth), 0.0f) << "weights summing to 0";
}

TEST_F(Roster, TheAccountExperienceIsReadForTheCurrentOrAGivenLevel) {
    user().userLv = 2;
    // An argument of 0 means the user's own level, here 2. A level that the table does not have
    // answers 0 and logs a failure.
    EXPECT_EQ(legion->GetCurExp(0), engine::BigInteger(200));
    EXPECT_EQ(legion->GetCurExp(3), engine::BigInteger(300));
    EXPECT_EQ(legion->GetCurExp(99), engine::BigInteger(0));
    EXPECT_GT(world.log().Failures(), 0);
}

TEST_F(Roster, SaveUnitPosStoresTheCellOfAnExistingRecordOnly) {
    StartRoster();
    legion->SaveUnitPos("Unit", 12);
    legion->SaveUnitPos("Nobody", 4);
    EXPECT_EQ(Record("Unit").rocateIdx, 12);
    // The unknown key must not add a record, so the count stays at the six made by StartRoster.
    EXPECT_EQ(save->heroSaveDataDB.size(), 6u);
}
