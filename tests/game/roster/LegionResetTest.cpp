// The new-run reset: start values from the global cards, what a run clears and what it
// keeps, the kept items and the reset's save.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SaveStore.h"
#include "game/skills/PotionType.h"
#include "tests/game/roster/ResetFixture.h"

using engine::BigInteger;

namespace {

using LegionReset = ResetFixture;

// The cases run in one loop on one fixture, so each pass first fills the save with values that
// differ from the expected ones. A field the reset forgot would then keep its old value and fail,
// with the case named in the message.
TEST_F(LegionReset, StartValuesComeFromTheGlobalCardsTruncated) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> cards;
        bool isStart;
        int gold, ruby, lives;
        std::vector<int> packs;                 // level-card packs 0 to 2
        std::vector<std::pair<PotionType, int>> potions;  // every other count is 0
    };
    // Expected values are the base of 2000 gold, 250 rubies and 3 lives plus the card values with
    // the fraction dropped: 500.7 gives 2500 gold, 10.9 gives 260 rubies, and 2.5 castle cards
    // give 2 packs in slot 0. Pack slot 2 holds 1 in every case. Card names and potion types don't
    // match one to one: StartPotionEnhance fills PotionWing and StartPotionDevil fills
    // PotionDemon.
    const std::vector<Case> cases = {
        {"no global card", {}, false, 2000, 250, 3, {0, 0, 1}, {}},
        {"start gold, Ruby and lives", {{"StartGold", 500.7f}, {"StartRuby", 10.9f}, {"PlayerHPAdd", 2.0f}}, false,
         2500, 260, 5, {0, 0, 1}, {}},
        {"start packs", {{"StartCastleCardAdd", 2.5f}, {"StartUnitCardAdd", 1.0f}}, true, 2000, 250, 3, {2, 1, 1}, {}},
        {"start potions",
         {{"StartPotionImmune", 1}, {"StartPotionSkeleton", 2}, {"StartPotionMeteo", 3}, {"StartPotionEnhance", 4},
          {"StartPotionCastleHP", 5}, {"StartPotionDevil", 6.9f}},
         true, 2000, 250, 3, {0, 0, 1},
         {{PotionType::PotionImmune, 1}, {PotionType::PotionSkeleton, 2}, {PotionType::PotionMeteo, 3},
          {PotionType::PotionWing, 4}, {PotionType::PotionCastleHP, 5}, {PotionType::PotionDemon, 6}}},
    };
    for (const Case& c : cases) {
        // Replaces the cards of the previous case, so bonuses do not pile up from one pass to the
        // next. It has to come before the reset, which reads them.
        GlobalCards(c.cards);
        // The reset must overwrite and not add: with no card the result is 2000 gold, not 2007.
        user().gold = 7;
        user().gem = 1;
        user().userLv = user().castleLv = user().playerLv = 6;
        user().userExp = 55;
        user().playerHP = 0;
        user().curStage = user().maxStage = 12;
        user().curEventStage = 4;
        save->equippedInfo.potionCountList = std::vector<int>(37, 9);

        legion->ResetHero({}, c.isStart);

        EXPECT_EQ(user().gold, BigInteger(c.gold)) << c.what;
        EXPECT_EQ(user().gem, c.ruby) << c.what;
        EXPECT_EQ(user().playerHP, c.lives) << c.what;
        EXPECT_EQ((std::vector<int>{user().userLv, user().castleLv, user().playerLv}), (std::vector<int>{1, 1, 1}))
            << c.what;
        EXPECT_EQ(user().userExp, BigInteger(0)) << c.what;
        // Stage progress depends on the flag: with isStart the stages stay at 12 and the event
        // stage at 4, without it all three go to 0.
        const int stage = c.isStart ? 12 : 0;
        EXPECT_EQ(user().curStage, stage) << c.what;
        EXPECT_EQ(user().maxStage, stage) << c.what;
        EXPECT_EQ(user().curEventStage, c.isStart ? 4 : 0) << c.what;
        // Stops the test on a wrong size, because Pack indexes the list without a check of its
        // own.
        ASSERT_EQ(save->equippedInfo.lvReward.size(), 10u) << c.what;
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(Pack(i), i < 3 ? c.packs[i] : 0) << c.what << ", pack " << i;
        // Builds the full list of 37 from the few pairs of the case, so a 9 left in a slot no card
        // touches also fails.
        std::vector<int> potions(37, 0);
        for (const auto& [type, count] : c.potions) potions[static_cast<size_t>(type)] = count;
        EXPECT_EQ(save->equippedInfo.potionCountList, potions) << c.what;
    }
}

TEST_F(LegionReset, TheRunsProgressGoesAndThePermanentCollectionStays) {
    // Gives a record a value to lose or keep in each field checked below, so a cleared field can
    // be told from an untouched one.
    auto setRun = [](HeroSaveStruct& r, std::vector<std::string> worn) {
        r.lv = 3;
        r.count = 2;
        r.enhanceGrade = 4;
        r.exp = 50;
        r.rocateIdx = 5;
        r.isGenerated = true;
        r.changeType = "Skin2";
        r.extraGrade = 1;
        r.equipList = std::vector<int>{1, 2, 3};
        r.itemList = std::move(worn);
    };
    setRun(Stored("HeroN"), {"ITEM0"});
    setRun(Stored("Unit"), {"ITEM1"});
    // A record of another slot type, and one whose template has left the roster.
    for (const char* key : {"Enemy", "Ghost"}) {
        HeroSaveStruct other;
        setRun(other, {"ITEM3"});
        other.unitStringKey = key;
        save->heroSaveDataDB.push_back(other);
    }
    save->unitUpgrade.upgradeList = std::vector<int>{3, 4, 1, 2, 5, 1, 1, 1};
    // A reference, not a copy: the checks after the reset read the live save through it.
    auto& e = save->equippedInfo;
    e.chestReward[1].rewardCount = 2;
    e.artifactList = {ArtifactInfo{1, 2}};
    e.questList = std::vector<SaveManager::QuestInfo>(20, SaveManager::QuestInfo{7, 2});
    e.heroList = {"HeroN"};
    e.heroBuildCountList = {SaveManager::HeroBuildStruct{}};
    e.equipedActiveList = {"Fire"};
    e.equipedItemList = {"ITEM0"};
    e.skillCardList = {CardInfo{"Fire", "Skill", 1, 0, 1}};
    std::vector<CardInfo> picks = {CardInfo{"Pick", "PlayerCard", 1, 0, 1}};
    // The list is a named local so that its size can still be checked after the reset.
    cardManager->SetCurCardDataPlayer(picks);
    spawn->curAddBoss = "BossX";
    legion->curUnitType.set("ARCHER", "UnitArcher3");

    legion->ResetHero({}, false);

    // Record returns a copy, so it must be taken after the reset to show the new values.
    const HeroSaveStruct hero = Record("HeroN");
    // Level, count and extra grade stay at 3, 2 and 1, while enhance grade and exp drop to 0. The
    // cleared rocateIdx is -1, not 0.
    EXPECT_EQ((std::vector<int>{hero.lv, hero.count, hero.enhanceGrade, hero.exp, hero.rocateIdx, hero.extraGrade}),
              (std::vector<int>{3, 2, 0, 0, -1, 1}));
    EXPECT_FALSE(hero.isGenerated);
    EXPECT_EQ(hero.changeType, "Skin2");
    EXPECT_EQ(hero.equipList, (std::vector<int>{1, 2, 3})) << "the skill levels stay";
    EXPECT_EQ(hero.itemList, std::vector<std::string>{}) << "a hero wears nothing";
    const HeroSaveStruct unit = Record("Unit");
    EXPECT_EQ((std::vector<int>{unit.lv, unit.count, unit.enhanceGrade, unit.exp, unit.rocateIdx}),
              (std::vector<int>{3, 2, 0, 0, -1}));
    EXPECT_FALSE(unit.isGenerated);
    EXPECT_EQ(unit.itemList, std::vector<std::string>{"ITEM1"}) << "a unit keeps its item list";
    // Neither record is touched by the reset, so the grade, index and flag set above are still
    // there.
    for (const char* key : {"Enemy", "Ghost"}) {
        const HeroSaveStruct other = Record(key);
        EXPECT_EQ(other.enhanceGrade, 4) << key;
        EXPECT_EQ(other.rocateIdx, 5) << key;
        EXPECT_TRUE(other.isGenerated) << key;
    }
    EXPECT_EQ(save->unitUpgrade.upgradeList, std::vector<int>(8, 1));
    EXPECT_EQ(e.chestReward[1].rewardCount, 2) << "chest packs stay";
    ASSERT_EQ(e.artifactList.size(), 1u);
    EXPECT_EQ(e.artifactList[0].lv, 2) << "artifacts stay";
    // Missions are read by number: the new run has a new save's twenty empty slots.
    ASSERT_EQ(e.questList.size(), 20u);
    for (const auto& q : e.questList) EXPECT_EQ(std::make_pair(q.count, q.lv), std::make_pair(0, 0));
    EXPECT_TRUE(e.heroList.empty());
    EXPECT_TRUE(e.heroBuildCountList.empty());
    EXPECT_TRUE(e.equipedActiveList.empty());
    EXPECT_TRUE(e.equipedItemList.empty());
    EXPECT_TRUE(e.skillCardList.empty());
    EXPECT_TRUE(cardManager->cardListPlayer->empty());
    EXPECT_EQ(picks.size(), 1u) << "the list bound earlier is not the card manager's to empty";
    EXPECT_TRUE(cardManager->curCardDic.empty());
    EXPECT_EQ(spawn->curAddBoss, "");
    EXPECT_EQ(legion->curUnitType.at("ARCHER"), "UnitArcher0");
    EXPECT_EQ(legion->curUnitType.size(), 4u);
    // The fixture hides this panel in SetUp, so it can only be active here if something showed it
    // since.
    EXPECT_TRUE(chapterSelect->activeSelf()) << "the reset ends on the chapter select";
}

TEST_F(LegionReset, KeptItemsComeBackUnequippedAndEveryOtherItemIsNeverOwned) {
    Own("ITEM0", 3, 2, 4, true);
    Catalogue("ITEM0").optList = {"Marker"};
    Own("ITEM1", 5, 1, 1);
    // An item with a count of 0 but level 1 can still be kept.
    Own("ITEM2", 1, 1, 0);
    Stored("HeroN").itemList = std::vector<std::string>{"ITEM0"};

    // The list mixes in an empty key, a duplicate and an unknown key. Naming ITEM0 twice must
    // leave its count at 4, not double it.
    legion->ResetHero({"ITEM2", "", "ITEM0", "ITEM0", "ITEM99"}, false);

    const ZrItem& kept = Catalogue("ITEM0");
    EXPECT_EQ((std::vector<int>{kept.lv, kept.grade, kept.count}), (std::vector<int>{3, 2, 4}));
    EXPECT_FALSE(kept.isEquiped);
    EXPECT_EQ(kept.optList, std::vector<std::string>{"Marker"}) << "its options survive";
    EXPECT_EQ(Catalogue("ITEM2").lv, 1);
    EXPECT_EQ(Catalogue("ITEM1").lv, 0) << "not kept: never owned again";
    EXPECT_EQ(Catalogue("ITEM1").count, 0);
    // An unknown key is skipped with a line; nothing is filed under it or under "".
    EXPECT_EQ(items->dicItem->size(), 4u);
    // Asked with contains and not through Catalogue, whose operator[] would add a missing key in a
    // standard map.
    EXPECT_FALSE(items->dicItem->contains("ITEM99"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "ITEM99"));
}

TEST_F(LegionReset, TheResetIsSavedOnceTheSaveInFlightEnds) {
    engine::SaveStore& store = engine::SaveStore::Main();
    // The two flags are set by hand to stand for a save already running when the reset asks for
    // its own.
    save->isLoaded = true;
    save->isSaving = true;
    legion->ResetHero({}, false);
    EXPECT_FALSE(store.KeyExists("es_lvReward")) << "nothing is written while the other save runs";
    // Ending the running save is what lets the waiting one write, so the key appears only after
    // this call.
    save->EndSave();
    EXPECT_TRUE(store.KeyExists("es_lvReward"));
    // No global card is set here, so the stored lives are the base of 3. The fallback of 0 would
    // show a missing key.
    EXPECT_EQ(store.Load<int>("es_playerHP", 0), 3);
}

}  // namespace
