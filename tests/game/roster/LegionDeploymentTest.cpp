/*
 * Deploys squads from save records in a full lobby scene and checks where they stand, how many
 * bodies they have and what the roster reports about them. Tests write grades and cells into
 * heroSaveDataDB, let the LegionManager build squads from them or ask it for one directly, and
 * read the outcome back from curRocateHeroPlayer. SetUp blanks the records first, so a deployment
 * from them places just the units a test has given a grade above 0. A world step follows a
 * deployment before its squads are read. Board, save and roster are shared managers, so a change
 * made through one helper shows in the others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/combat/BuffManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/DetectInfo.h"
#include "game/run/GridIndexer.h"
#include "game/run/TargetFinder.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

// The lobby with its board and roster, a new player's records to set up, and the army
// deployed again from them.
class LegionDeploymentTest : public LobbyTest {
protected:
    // These three point at the managers' shared instances and own nothing. They are null until
    // SetUp has run.
    LegionManager* legion = nullptr;
    SaveManager* save = nullptr;
    GridIndexer* grid = nullptr;

    // The base SetUp has to run first, because the manager instances are read right after it. A
    // failed assertion here keeps the test body from running, so the tests use the three pointers
    // without checking them again.
    void SetUp() override {
        LobbyTest::SetUp();
        legion = LegionManager::instance.get();
        save = SaveManager::instance.get();
        grid = GridIndexer::instance.get();
        ASSERT_TRUE(legion && save && grid);
        ASSERT_GE(grid->gridListPlayer.size(), 60u);
        // Grade 0 keeps a unit off the board and cell 0 stands for no cell of its own. The
        // permanent level lv is left as it was; Saved() sets it where a test needs the record.
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            r.enhanceGrade = 0;
            r.isGenerated = false;
            r.rocateIdx = 0;
        }
    }

    // Returns a reference into the live save list, so writing through it changes what the next
    // deployment reads. An unknown key fails the test and still hands back the first record, to
    // give the caller something valid to refer to; that needs a list that is not empty.
    HeroSaveStruct& Record(const std::string& key) {
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            if (r.unitStringKey == key) return r;
        }
        ADD_FAILURE() << "no record " << key;
        return save->heroSaveDataDB.front();
    }
    // Writes the whole deployment state of one record. The grade decides whether the unit is
    // deployed and how many bodies it gets, and the cell is a wish that the deployment may
    // replace.
    void Saved(const std::string& key, int grade, int cell, bool generated = false) {
        HeroSaveStruct& r = Record(key);
        r.enhanceGrade = grade;
        r.rocateIdx = cell;
        r.isGenerated = generated;
        r.lv = 1;
    }
    void Deploy() {
        legion->GenerateCharactorHeroData();
        world.Step();
    }

    // A squad's state copied out as plain values, so a snapshot can still be compared after a
    // second deployment has replaced the squads. The defaults, an empty key and cell -1, mean that
    // no squad was found.
    struct Placed {
        std::string key;
        int cell = -1;
        bool castle = false;
        int bodies = 0;
    };
    // Lists the player's squads in the order of the roster's map. Entries whose object is gone, or
    // that have no UnitSet or no centre cell, are left out, so the size counts squads that really
    // stand somewhere. The bodies are the direct children of the squad's root.
    std::vector<Placed> Squads() const {
        std::vector<Placed> out;
        for (const auto& [n, root] : legion->curRocateHeroPlayer) {
            const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
            if (!set || !set->centerGrid) continue;
            out.push_back({set->cur.unitKey, set->centerGrid->idx, set->centerGrid->isCastle,
                           root->transform().childCount()});
        }
        return out;
    }
    // Gives the first squad of the key, or a default Placed when there is none. Expecting an empty
    // key therefore checks that a unit was not deployed.
    Placed Squad(const std::string& key) const {
        for (const Placed& p : Squads()) {
            if (p.key == key) return p;
        }
        return {};
    }
    void ExpectOneSquadPerCell() const {
        std::set<int> cells;
        // Inserting a cell that is already in the set reports false, which marks the second squad
        // on that cell.
        for (const Placed& p : Squads()) EXPECT_TRUE(cells.insert(p.cell).second) << p.key << " shares cell " << p.cell;
    }
};

// Each record asks for its cell in a different way: one is free, one is taken, two name nothing,
// one is a castle cell and two lie outside the lists. Whatever was asked for, the squad must end
// on a cell of its own.
TEST_F(LegionDeploymentTest, SavedCellsTakenCellsAndCellsThatNameNoCell) {
    Saved("NormalHuman1", 1, 7, true);
    Saved("UnitSword0", 1, 7);       // the hero's cell: taken when the sword comes
    Saved("UnitSword1", 1, 0);       // no cell of its own
    Saved("UnitSword2", 1, -1);      // as after a new-run reset
    Saved("UnitShield0", 1, 10003);  // dropped on a castle cell
    Saved("UnitShield1", 1, 99999);  // names no cell
    Saved("UnitShield2", 1, 5000);   // past the board
    Deploy();

    EXPECT_EQ(7, Squad("NormalHuman1").cell);
    const GridSlot* firstSword = grid->swordGridListSlot.front().get();
    // UnitSword0 is the first sword to lose its wish, so it gets the front slot of the sword list.
    // UnitSword1 and UnitSword2 then have to take other cells.
    EXPECT_EQ(firstSword->idx, Squad("UnitSword0").cell) << "the first free sword cell";
    for (const char* key : {"UnitSword0", "UnitSword1", "UnitSword2", "UnitShield1", "UnitShield2"}) {
        const Placed p = Squad(key);
        EXPECT_FALSE(p.castle) << key;
        // A missing squad would report cell -1 and fail here, so this also checks that all five
        // were deployed.
        EXPECT_GE(p.cell, 0) << key;
        EXPECT_LT(p.cell, static_cast<int>(grid->gridListPlayer.size())) << key;
    }
    EXPECT_EQ(10003, Squad("UnitShield0").cell) << "a saved castle cell that is free holds the squad again";
    EXPECT_TRUE(Squad("UnitShield0").castle);
    ExpectOneSquadPerCell();
    EXPECT_TRUE(world.log().Contains("Cell 7 of 'UnitSword0' is taken"));
    // The two bad numbers are looked up in different lists: 99999 is reported as a castle cell,
    // while 5000 is reported as a board cell.
    EXPECT_TRUE(world.log().Contains("Cell 99999 of 'UnitShield1' names no castle cell"));
    EXPECT_TRUE(world.log().Contains("Cell 5000 of 'UnitShield2' names no board cell"));
    // The records follow the deployment, and the same records deploy the same board again.
    EXPECT_EQ(Squad("UnitSword0").cell, Record("UnitSword0").rocateIdx);
    const std::vector<Placed> first = Squads();
    Deploy();
    const std::vector<Placed> again = Squads();
    // The loop indexes both lists by the same position, so unequal sizes have to end the test
    // here. Comparing by position also requires the squads to come back in the same order.
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].key, again[i].key);
        EXPECT_EQ(first[i].cell, again[i].cell) << first[i].key;
    }

    // A taken castle cell sends the squad to the board as well.
    engine::GameObject* onCastle = legion->GenerateUnit("UnitShield3", 1, 1, 10003, false, false);
    // Cell 10003 is still held by UnitShield0, so the request has to fall back instead of
    // returning null.
    ASSERT_NE(nullptr, onCastle);
    EXPECT_FALSE(onCastle->GetComponent<UnitSet>()->centerGrid->isCastle);
}

// For archers and mages the unit type outweighs the saved cell: UnitArcher0 asks for board cell 3
// and still stands on castle cell 10000. An item summon of the same type goes to the board
// instead.
TEST_F(LegionDeploymentTest, CastleTypeUnitsStandOnTheCastleAndSummonsOnTheBoard) {
    Saved("UnitArcher0", 2, 3);
    Saved("UnitMage0", 1, 0);
    Saved("UnitSword0", 0, 0);  // grade 0: not deployed
    Deploy();
    EXPECT_EQ(10000, Squad("UnitArcher0").cell);
    // The body count follows the grade: grade 2 gives two bodies.
    EXPECT_EQ(2, Squad("UnitArcher0").bodies);
    EXPECT_EQ(10004, Squad("UnitMage0").cell);
    EXPECT_EQ("", Squad("UnitSword0").key);

    // Here -1 asks for no particular cell and the last argument marks an item summon. The deployed
    // archer stands on the castle, so the front archer slot of the board is still free.
    engine::GameObject* summon = legion->GenerateUnit("UnitArcher1", 1, 1, -1, false, true);
    ASSERT_NE(nullptr, summon);
    EXPECT_EQ(grid->archerGridListSlot.front().get(), summon->GetComponent<UnitSet>()->centerGrid.get());
    EXPECT_EQ(legion->playerHeros.get(), summon->transform().parent());
    for (engine::Transform* body : summon->transform().children()) {
        EXPECT_TRUE(body->GetComponent<HeroAbillity>()->isItemSummon);
        EXPECT_TRUE(body->GetComponent<HeroStateControl>()->isInit);
        EXPECT_EQ(nullptr, body->GetComponent<BuffManager>()) << "in the menu a summon waits for the battle";
    }
    // During a battle a summon starts at once.
    ZrGameManager::instance->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    engine::GameObject* inBattle = legion->GenerateUnit("UnitSword3", 1, 1, -1, false, false);
    ASSERT_NE(nullptr, inBattle);
    // The BuffManager shows that a body has started. In the menu it was missing although isInit
    // was already true; with the game state on play it is there as soon as GenerateUnit returns.
    EXPECT_NE(nullptr, inBattle->transform().GetChild(0)->GetComponent<BuffManager>());
    ZrGameManager::instance->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;

    // Castle-hero entries run on with every placement; past the list nothing is placed.
    const int before = legion->curCastleHeroCount;
    engine::GameObject* castleHero = legion->GenerateUnit("Paladin", 1, 1, 1000, true, false);
    ASSERT_NE(nullptr, castleHero);
    // The castle hero takes the slot at the count from before the call, and the call then raises
    // the count by one. The request at 1050 runs past the slot list, so it returns null and logs.
    EXPECT_EQ(grid->castleRocateGridListHero[static_cast<size_t>(before)].get(),
              castleHero->GetComponent<UnitSet>()->centerGrid.get());
    EXPECT_EQ(before + 1, legion->curCastleHeroCount);
    EXPECT_EQ(nullptr, legion->GenerateUnit("Priest", 1, 1, 1000 + 50, true, false));
    EXPECT_TRUE(world.log().Contains("past the castle's hero cells"));
}

// Deploying a single unit again has to replace its squad. The grade goes from 1 to 3 between the
// two calls, so one squad of three bodies proves that the old one is gone and the new grade was
// read.
TEST_F(LegionDeploymentTest, RedeployingOneUnitLeavesOneSquadAndRemovingFreesItsCell) {
    Saved("UnitSword0", 0, 0);
    EXPECT_EQ(nullptr, legion->GenerateCharactorHeroDataOnlyUnit("UnitSword0")) << "grade 0";
    EXPECT_EQ(nullptr, legion->GenerateCharactorHeroDataOnlyUnit("NoSuchUnit"));
    Record("UnitSword0").enhanceGrade = 1;
    ASSERT_NE(nullptr, legion->GenerateCharactorHeroDataOnlyUnit("UnitSword0"));
    Record("UnitSword0").enhanceGrade = 3;
    engine::GameObject* again = legion->GenerateCharactorHeroDataOnlyUnit("UnitSword0");
    ASSERT_NE(nullptr, again);
    world.Step();
    ASSERT_EQ(1u, Squads().size());
    EXPECT_EQ(3, Squads()[0].bodies);

    // Number and cell are taken from the squad while it still stands, since the checks below need
    // both after its removal.
    const int number = again->GetComponent<UnitSet>()->unitIdx;
    GridSlot* cell = again->GetComponent<UnitSet>()->centerGrid.get();
    // The flag is cleared by hand, so finding it true afterwards proves that the removal set it.
    cell->canRocate = false;
    EXPECT_EQ(cell->idx, legion->RemoveCurRocateHero(number));
    EXPECT_TRUE(cell->canRocate);
    EXPECT_EQ(nullptr, cell->rocateUnit.get());
    // Removing a number that is no longer placed answers -1 instead of a cell.
    EXPECT_EQ(-1, legion->RemoveCurRocateHero(number));
    EXPECT_FALSE(legion->IsHeroRocated(number));
}

// The argument is the number of living bodies still accepted as empty. With two alive, 0 and 1
// both answer false; with one alive, 1 answers true and 0 false; with none alive, 0 answers true.
TEST_F(LegionDeploymentTest, EnemyEmptinessCountsOnlyLivingBodies) {
    EXPECT_TRUE(legion->CheckEnemyEmpty(0));
    engine::GameObject* templ = legion->unitDB["EnemyGoblin"].get();
    Unit cur;
    cur.unitKey = "EnemyGoblin";
    // Building straight from the template's HeroInfo skips GenerateUnit, yet the squad must still
    // register itself among the enemies under its own number.
    engine::GameObject* squad =
        templ->GetComponent<HeroInfo>()->GenerateUnits(cur, templ, false, engine::Vector3(60, 0, 5), nullptr);
    ASSERT_EQ(2, squad->transform().childCount());
    EXPECT_TRUE(legion->curRocateHeroEnemy.contains(squad->GetComponent<UnitSet>()->unitIdx));
    EXPECT_FALSE(legion->CheckEnemyEmpty(0));
    EXPECT_FALSE(legion->CheckEnemyEmpty(1));
    // The body stays in the scene as a child of the squad, so the answer changes through the dying
    // flag alone.
    squad->transform().GetChild(0)->GetComponent<HeroStateControl>()->isDying = true;
    EXPECT_TRUE(legion->CheckEnemyEmpty(1));
    EXPECT_FALSE(legion->CheckEnemyEmpty(0));
    squad->transform().GetChild(1)->GetComponent<HeroStateControl>()->isDying = true;
    EXPECT_TRUE(legion->CheckEnemyEmpty(0));
}

// Squad and searcher are 10 apart on the x axis, so a range of 30 reaches the squad and a range of
// 5 does not. The result counts bodies, which is why one squad gives two hits.
TEST_F(LegionDeploymentTest, TheLobbysTargetFinderFindsAnEnemySquadOnTheBoard) {
    ASSERT_TRUE(TargetFinder::instance);
    engine::GameObject* templ = legion->unitDB["EnemyGoblin"].get();
    Unit cur;
    cur.unitKey = "EnemyGoblin";
    engine::GameObject* squad =
        templ->GetComponent<HeroInfo>()->GenerateUnits(cur, templ, false, engine::Vector3(40, 0, 5), nullptr);
    ASSERT_EQ(2, squad->transform().childCount());
    engine::GameObject* searcher = engine::GameObject::Create("Searcher");
    searcher->transform().SetPosition(engine::Vector3(30, 0, 5));
    const DetectInfo near(30.0f, false, false, false, true, false, FINDFIRST::NONE);
    EXPECT_EQ(2u, TargetFinder::instance->DetectRange(near, searcher, true).size());
    const DetectInfo short_(5.0f, false, false, false, true, false, FINDFIRST::NONE);
    EXPECT_TRUE(TargetFinder::instance->DetectRange(short_, searcher, true).empty());
}

TEST_F(LegionDeploymentTest, TheCounterShowsPlacedSquadsAndSlots) {
    Saved("UnitSword0", 1, 0);
    Saved("UnitSword1", 1, 0);
    Saved("UnitShield0", 1, 0);
    Deploy();
    // Both limits are set after the deployment, so the text has to be refreshed by hand before it
    // is read. AddSlotCount below refreshes it by itself.
    save->userDataPlayer.unitCount = 5;
    legion->maxUnitCount = 8;
    legion->UpdateRocateUnitText();
    ASSERT_TRUE(legion->playerRocateText);
    const std::string term = engine::Localization::Get("CurRocate");
    EXPECT_EQ(term + " 3 / 5", legion->playerRocateText->text);
    // Three squads against five slots leave room; with the slot count lowered to 3 further down,
    // the same three squads fill it.
    EXPECT_TRUE(legion->CanRocate());
    save->userDataPlayer.unitCount = 7;
    legion->AddSlotCount();
    EXPECT_EQ(8, save->userDataPlayer.unitCount);
    EXPECT_EQ(term + " 3 / 8 (Max)", legion->playerRocateText->text);
    legion->AddSlotCount();
    EXPECT_EQ(8, save->userDataPlayer.unitCount) << "at the maximum nothing happens";
    save->userDataPlayer.unitCount = 3;
    EXPECT_FALSE(legion->CanRocate());
}

TEST_F(LegionDeploymentTest, LookupsThatFindNothingAnswerNoneAndLog) {
    EXPECT_EQ(nullptr, legion->GenerateUnit("NoSuchUnit", 1, 1, -1, false, false));
    EXPECT_TRUE(world.log().Contains("No unit template 'NoSuchUnit'"));
    EXPECT_EQ(0, CharactorManager::instance->GetGrade(12345));
    EXPECT_TRUE(world.log().Contains("no hero under number 12345"));
    // Both ends of the index range are checked, because a grade past the list and a negative one
    // must give null instead of reading outside it.
    EXPECT_EQ(nullptr, legion->GetGradeFrameSprite(99));
    EXPECT_EQ(nullptr, legion->GetGradeFrameSprite(-1));
    EXPECT_NE(nullptr, legion->GetGradeFrameSprite(0));
}

// Walks the whole template table, so a new unit is covered without a change here. Grade 0 must
// build a body too, although a saved record of grade 0 is not deployed. The upper bound is the
// number of places the template's position object offers.
TEST_F(LegionDeploymentTest, EveryKeyASpawnOrDeploymentCanNameBuildsABody) {
    for (const auto& [key, templ] : legion->unitDB) {
        ASSERT_TRUE(templ) << key;
        auto* info = templ->GetComponent<HeroInfo>();
        auto* ability = templ->GetComponent<HeroAbillity>();
        ASSERT_TRUE(info && ability) << key;
        const bool player = ability->unitSlotType == "HERO" || ability->unitSlotType == "UNIT";
        EXPECT_EQ(player, templ->GetComponent<HeroStateControl>()->isPlayer) << key;
        for (int grade : {0, 1, 3}) {
            Unit cur;
            cur.unitKey = key;
            cur.grade = grade;
            engine::GameObject* squad = info->GenerateUnits(cur, templ.get(), player, engine::Vector3(200, 0, 50), nullptr);
            EXPECT_GE(squad->transform().childCount(), 1) << key << " grade " << grade;
            EXPECT_LE(squad->transform().childCount(), info->unitPosTemplate->transform().childCount()) << key;
            // Each squad is destroyed before the next is built, so squads do not pile up over all
            // keys and grades.
            engine::Destroy(squad);
        }
    }
    EXPECT_FALSE(world.log().Contains("has no place for body"));
}

}  // namespace

namespace {

// The number-keyed older model, which no flow of the game uses: a smoke test.
TEST_F(LegionDeploymentTest, NumberKeyedCopiesLevelGradeAndGo) {
    const int before = save->userDataPlayer.curHeroNum;
    const int number = legion->AddUnit("UnitSword0");
    EXPECT_EQ(before, number);
    EXPECT_EQ(number + 1, legion->AddUnit("UnitSword0")) << "a second copy of a key is numbered, then dropped";
    EXPECT_EQ(1u, legion->totalUnitDic["UnitSword0"].size());
    // The next line dereferences the entry, so a missing one must end the test here.
    ASSERT_TRUE(legion->unitDBKeyHeroInfo.contains(number));
    EXPECT_FALSE(legion->unitDBKeyHeroInfo[number]->activeSelf());
    EXPECT_EQ(200, legion->LevelUpHero(number));
    EXPECT_EQ(300, legion->GetLevelUpCost(number));
    EXPECT_EQ(5, legion->GetSellCost(number));
    // Points are added one call at a time: the first is just counted, and the second completes the
    // step and brings the copy to grade 2.
    EXPECT_EQ(LegionManager::GradePointResult::Add, legion->AddGradePoint(number, 0));
    EXPECT_EQ(LegionManager::GradePointResult::Upgrade, legion->AddGradePoint(number, 1));
    EXPECT_EQ(2, CharactorManager::instance->GetGrade(number));
    EXPECT_EQ(500, legion->GetGradeUpCost(number));  // (2 - 0) x (Normal + 1) x 250
    EXPECT_EQ(-1, legion->GetArenaKey("UnitSword0"));
    legion->heroRandomList = {{"UnitSword0"}};
    // One list with one key that has one copy leaves the draw no choice, so its result can be
    // checked exactly. Index 3 has no list and answers -1.
    EXPECT_EQ(number, legion->GetRandomHeroBuy(0)) << "the key's one copy";
    EXPECT_EQ(-1, legion->GetRandomHeroBuy(3));
    legion->RemoveHero(number);
    EXPECT_FALSE(legion->unitDBKeyHeroInfo.contains(number));
    EXPECT_TRUE(legion->totalUnitDic["UnitSword0"].empty());
    EXPECT_EQ(0, legion->GetLevelUpCost(number));
}

}  // namespace

namespace {

// A bought unit-type step places the unit it unlocks (or grades up) on the board at once.
TEST_F(LegionDeploymentTest, ABoughtUnitStepPlacesItsUnit) {
    ASSERT_TRUE(UpgradeManager::instance);
    UpgradeManager::instance->Upgrade(UNIYTYPE::SWORD);
    world.Step();
    std::vector<Placed> placed = Squads();
    // SetUp left no unit graded, so this one squad can come only from the upgrade. The assertion
    // also guards the reads of placed[0].
    ASSERT_EQ(1u, placed.size());
    EXPECT_EQ("UnitSword0", placed[0].key);
    EXPECT_EQ(grid->swordGridListSlot.front()->idx, placed[0].cell);
    EXPECT_EQ(1, placed[0].bodies);

    // The next step grades the same unit up: its squad is built again, now of two bodies.
    UpgradeManager::instance->Upgrade(UNIYTYPE::SWORD);
    world.Step();
    placed = Squads();
    ASSERT_EQ(1u, placed.size());
    EXPECT_EQ("UnitSword0", placed[0].key);
    EXPECT_EQ(2, placed[0].bodies);
}

}  // namespace

namespace {

// The searches differ in what they count: one body per squad or all bodies, with or without item
// summons, dying ones included or not. Three squads of grade 3 give nine bodies, and leaving out
// the summoned squad gives six.
TEST_F(LegionDeploymentTest, BodyFindersAndRosterQuestions) {
    // Three squads of the same unit, one of them item-summoned, and a hero.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(nullptr, legion->GenerateUnit("UnitSword0", 3, 1, -1, false, i == 2));
    }
    ASSERT_NE(nullptr, legion->GenerateUnit("Paladin", 1, 1, -1, false, false));
    EXPECT_EQ(3u, legion->FindGroupByName("UnitSword0").size()) << "one body per squad";
    EXPECT_EQ(6u, legion->FindUnitByName("UnitSword0", false).size());
    EXPECT_EQ(9u, legion->FindUnitByName("UnitSword0", true).size());
    // The list is fetched before a body is marked as dying, since a later search by name would no
    // longer return it.
    std::vector<HeroAbillity*> swords = legion->FindUnitByName("UnitSword0", true);
    swords[0]->GetComponent<HeroStateControl>()->isDying = true;
    EXPECT_EQ(8u, legion->FindUnitByName("UnitSword0", true).size()) << "dying bodies are not found";
    EXPECT_EQ(swords[0], legion->FindUnitByType(UNIYTYPE::SWORD)) << "the type search counts dying bodies";
    // The Paladin answers to the SHIELD type, so heroes are found by unit type as well. The next
    // search leaves out the dying sword and gives eight.
    EXPECT_EQ(1u, legion->FindHerosByType(UNIYTYPE::SHIELD).size());
    EXPECT_EQ(8u, legion->FindHeroAndUnitByType("SWORD").size());
    EXPECT_EQ(nullptr, legion->FindUnitByType(UNIYTYPE::MAGE));

    // A key without a record counts as still obtainable; for a known hero the isGenerated flag
    // decides.
    EXPECT_TRUE(legion->IsHeroGenable("NoSuchHero"));
    Saved("Paladin", 5, 0, true);
    EXPECT_FALSE(legion->IsHeroGenable("Paladin")) << "generated, whatever its grade";
    Saved("Priest", 0, 0, false);
    EXPECT_TRUE(legion->IsHeroGenable("Priest"));
    legion->SetGenable("Priest");
    EXPECT_TRUE(Record("Priest").isGenerated);
    EXPECT_EQ(1, Record("Priest").enhanceGrade);
    Saved("UnitSword1", 2, 0);
    const std::vector<std::string> graded = legion->FindGenerateUnitByUnitType("SWORD");
    // This reads the records, not the board: UnitSword0 has squads standing but a record of grade
    // 0, so UnitSword1 is the one answer.
    EXPECT_EQ(std::vector<std::string>{"UnitSword1"}, graded);
    EXPECT_EQ("NormalHuman1", legion->GetCurCharacter()->name);
}

}  // namespace
