/*
 * Follows a reward from keys to balances: key and count lists are summed into a RewardInfo record,
 * GetReward moves a record into the player's save data, and MakeCurrentRewardIcon draws it as a
 * row of slots. A second fixture adds a chapter table and chest tiers, so that the gold and chests
 * of a kill can be worked out from a stage number and a chest value. Balances live in the save
 * data shared through the fixture, so many checks copy or set them just before the call and
 * compare the difference.
 */
#include <gtest/gtest.h>

#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/shell/HudFixture.h"

using engine::BigInteger;

namespace {

// Adds nothing to HudFixture; it gives these tests a suite of their own, apart from the ones that
// need stage data.
class RewardManagerTest : public HudFixture {};

// A stage manager with one chapter whose gold curve is 300·k² + 2000·k + 100 (k the stage's
// place in a chapter of ten), and the chest tiers 0 / 10 / 25 / 50 / 100.
class KillRewardTest : public HudFixture {
protected:
    // StageManager is handed only the address of this table, so it has to live as long as the
    // fixture.
    SingleMode chapters;
    StageManager* stages = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        // Lower bounds of the five tiers. A chest value has to exceed a bound to win its tier: 10
        // is still tier 0 and 11 is tier 1.
        general.dataArray.push_back(Key("ChestCount", 0, {0, 10, 25, 50, 100}));
        SingleModeData row;
        // value2 is the factor of k² and value3 the factor of k. The constant 100 of the curve is
        // not set here.
        row.value2 = 300;
        row.value3 = 2000;
        chapters.dataArray = {row};
        stages = engine::GameObject::Create("stages")->AddComponent<StageManager>();
        stages->singleMode = &chapters;
        // Ten stages to a chapter make k the remainder by ten: stage 23 gives 3 and stage 30 gives
        // 0.
        stages->countPerRound = 10;
        stages->totalModeCount = 1000;
    }
};

}  // namespace

TEST_F(RewardManagerTest, RewardKeysNameTheirFields) {
    RewardManager::RewardInfo r;
    // Keys and counts pair up by position. The tail holds near misses: "gem" shows that the match
    // is case sensitive, while "LvCard11" and "Chest0" lie one step outside the numbered ranges
    // and must not write past either end of a list.
    rewards->AddRewardInfo({"Gem", "Ruby", "HeroExp", "Contact", "Steel", "Stats", "Mastery", "Mastery2", "CardPoint",
                            "Chest2", "LvCard7", "LvCard10", "AddMastery", "Gem", "Gold", "Exp", "gem", "LvCard11",
                            "Chest0"},
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100, 500, 600, 700, 800, 900}, r);
    EXPECT_EQ(r.gem, 101) << "a repeated key adds up";
    EXPECT_EQ(r.ruby, 2);
    EXPECT_EQ(r.heroExp, 3);
    EXPECT_EQ(r.contact, 4);
    EXPECT_EQ(r.steel, 5);
    EXPECT_EQ(r.scroll, 6);
    EXPECT_EQ(r.mastery, 7);
    EXPECT_EQ(r.mastery2, 8);
    EXPECT_EQ(r.cardpoint, 9);
    // Numbered keys count from one and the lists from zero, so "Chest2" fills index 1, "LvCard7"
    // index 6 and "LvCard10" the last one, 9.
    EXPECT_EQ(r.chest, (std::vector<int>{0, 10, 0, 0, 0}));
    EXPECT_EQ(r.lvCard, (std::vector<int>{0, 0, 0, 0, 0, 0, 11, 0, 0, 12}));
    EXPECT_EQ(r.addMastery, 13);
    EXPECT_EQ(r.gold, BigInteger(0)) << "\"Gold\", \"Exp\" and unknown keys add nothing";
    EXPECT_EQ(r.exp, BigInteger(0));

    RewardManager::RewardInfo shortCounts;
    rewards->AddRewardInfo({"Gem", "Ruby"}, {4}, shortCounts);
    EXPECT_EQ(shortCounts.gem, 4);
    EXPECT_EQ(shortCounts.ruby, 0) << "a key without a count adds nothing";
    EXPECT_TRUE(world.log().Contains("2 keys but 1 counts"));
}

// Gives the plain amounts different values, so that one landing in the wrong balance shows up. The
// names cross over between record and save: gem is paid into diamond, ruby into gem and steel into
// stone.
TEST_F(RewardManagerTest, AGrantMovesEveryFieldAndGivesHeroesTheirExperience) {
    save->heroSaveDataDB = {HeroSaveStruct{}, HeroSaveStruct{}};
    save->heroSaveDataDB[0].unitStringKey = "Knight";
    save->heroSaveDataDB[0].enhanceGrade = 1;
    save->heroSaveDataDB[1].unitStringKey = "Archer";
    save->heroSaveDataDB[1].enhanceGrade = 0;  // not unlocked: gains nothing
    // The list runs in the opposite order to the saved records. Knight is saved at 0 but listed at
    // 1, which shows that the level card slot follows the list.
    save->equippedInfo.heroList = {"Archer", "Knight"};
    user().gold = 100;
    user().curScroll = 1;
    auto& r = rewards->curRewardInfo;
    r.gold = 50;
    r.gem = 1;
    r.ruby = 2;
    r.heroExp = 90;
    r.scroll = 3;
    r.steel = 4;
    r.contact = 5;
    r.mastery = 6;
    r.mastery2 = 7;
    r.addMastery = 8;
    r.cardpoint = 9;
    r.chest[4] = 1;
    r.lvCard[9] = 2;
    // A copy and not a reference, because GetReward changes the same user data in place.
    const SaveManager::UserDataPlayer before = user();
    rewards->GetReward(false);

    EXPECT_EQ(user().gold, BigInteger(150));
    EXPECT_EQ(user().diamond, before.diamond + 1);
    EXPECT_EQ(user().gem, before.gem + 2);
    EXPECT_EQ(user().heroExp, before.heroExp + 90);
    EXPECT_EQ(user().remainScroll, before.remainScroll + 3);
    EXPECT_EQ(user().curScroll, 4);
    EXPECT_EQ(user().stone, before.stone + 4);
    EXPECT_EQ(user().contact, before.contact + 5);
    // addMastery is paid twice over: together with mastery into curMastery, 6 + 8 = 14, and once
    // more into its own sum.
    EXPECT_EQ(user().curMastery, 6 + 8);
    EXPECT_EQ(user().curMastery2, 7);
    EXPECT_EQ(user().addMastery, 8);
    EXPECT_EQ(user().curCardPoint.rewardCount, 9);
    EXPECT_EQ(save->equippedInfo.chestReward[4].rewardCount, 1);
    EXPECT_EQ(save->equippedInfo.lvReward[9].rewardCount, 2);
    EXPECT_EQ(save->heroSaveDataDB[0].enhanceGrade, 2) << "80 of 90 reach the first run level";
    // What is left after the level carries over: 90 - 80 = 10.
    EXPECT_EQ(save->heroSaveDataDB[0].exp, 10);
    EXPECT_EQ(save->equippedInfo.lvReward[6].rewardCount, 1) << "Knight is second in the hero list: slot 5 + 1";
    EXPECT_EQ(save->heroSaveDataDB[1].enhanceGrade, 0);
    EXPECT_EQ(save->heroSaveDataDB[1].exp, 0);
    // The granted record is emptied, so a second grant would not pay it again.
    EXPECT_EQ(rewards->curRewardInfo.gold, BigInteger(0));
    EXPECT_EQ(rewards->curRewardInfo.lvCard[9], 0);
    // The label already shows the new balance although no world step has run since the grant.
    EXPECT_EQ(bar->goldText->text, "150");
}

TEST_F(RewardManagerTest, AnOfflineGrantSkipsLevelCardsAndHeroes) {
    save->heroSaveDataDB = {HeroSaveStruct{}};
    save->heroSaveDataDB[0].unitStringKey = "Knight";
    save->heroSaveDataDB[0].enhanceGrade = 1;
    save->equippedInfo.heroList = {"Knight"};
    const int before = user().heroExp;
    // 500 is far more than the 80 that raises this grade in a normal grant, so an unchanged grade
    // means the step was skipped and not that experience ran short.
    rewards->curRewardInfoOffLine.heroExp = 500;
    rewards->curRewardInfoOffLine.lvCard[0] = 3;
    rewards->curRewardInfoOffLine.chest[0] = 2;
    rewards->curRewardInfo.ruby = 9;
    rewards->GetReward(true);
    EXPECT_EQ(user().heroExp, before + 500);
    EXPECT_EQ(save->heroSaveDataDB[0].enhanceGrade, 1);
    EXPECT_EQ(save->equippedInfo.lvReward[0].rewardCount, 0);
    EXPECT_EQ(save->equippedInfo.chestReward[0].rewardCount, 2);
    EXPECT_EQ(rewards->curRewardInfoOffLine.heroExp, 500) << "the offline record keeps its values";
    EXPECT_EQ(rewards->curRewardInfo.ruby, 0) << "the current record is cleared all the same";
}

TEST_F(RewardManagerTest, TheIconRowSplitsInterestAndBossGoldAndRevealsOneByOne) {
    auto& r = rewards->curRewardInfo;
    r.gold = 1500;
    r.curAddGold = 200;
    rewards->tempBossGold = 300;
    r.gem = 1234567;
    r.steel = 1234567;
    r.lvCard[6] = 1;
    rewards->MakeCurrentRewardIcon(&rewardRow->transform(), false);
    const auto keys = RewardKeys();
    // Asserted, because the lookups below index into these six slots.
    ASSERT_EQ(keys, (std::vector<std::string>{"Gold", "GoldAddInterest", "GoldBoss", "Gem", "Steel", "LvCard7"}));
    auto count = [&](int i) {
        return rewardRow->transform().GetChild(i)->GetChild(2)->gameObject()->GetComponent<engine::Text>()->text;
    };
    // Interest is part of the total and is taken out of it, 1500 - 200 = 1300. Boss gold gets its
    // own slot without lowering the first.
    EXPECT_EQ(count(0), "1300");
    EXPECT_EQ(count(1), "200");
    EXPECT_EQ(count(2), "300");
    EXPECT_EQ(count(3), "1234567") << "Gem shows every digit";
    // The short form cuts digits and does not round: 1.234567 million would round to 1.235M.
    EXPECT_EQ(count(4), "1.234M") << "Steel shows the short form";

    auto shown = [&] {
        int n = 0;
        for (engine::Transform* c : rewardRow->transform().children()) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0) << "slots are made hidden";
    // The extra 0.05 s keeps the checks clear of the moment a slot opens. The later runs bring the
    // clock to 1.55 s and 4.05 s.
    world.RunFor(1.05f);
    EXPECT_EQ(shown(), 1);
    world.RunFor(0.5f);
    EXPECT_EQ(shown(), 2);
    world.RunFor(2.5f);
    EXPECT_EQ(shown(), 6);

    // curAddGold is still 200 and tempBossGold still 300, so a gold total of zero is enough to
    // drop all three gold slots.
    r.gold = 0;
    rewards->MakeCurrentRewardIcon(&rewardRow->transform(), false);
    EXPECT_EQ(RewardKeys(), (std::vector<std::string>{"Gem", "Steel", "LvCard7"})) << "no gold, no boss gold slot";
}

TEST_F(KillRewardTest, StageGoldFollowsThePlaceInTheChapter) {
    EXPECT_EQ(rewards->GetSingleStateRewardGold(23, false), BigInteger(300 * 9 + 2000 * 3 + 100));
    // With k = 0 both k terms vanish and only the constant 100 is left.
    EXPECT_EQ(rewards->GetSingleStateRewardGold(30, true), BigInteger(100));
    stages->singleMode = nullptr;
    EXPECT_EQ(rewards->GetSingleStateRewardGold(23, false), BigInteger(0));
    EXPECT_TRUE(world.log().Contains("its gold is 0"));
}

// Stage 23 is worth 8800 gold: an ordinary kill 1 % of it, a big enemy or a random boss 4.9 %
// (the float 5 × 0.01 lies just below 0.05), a stage boss twice it, which it also keeps as
// the battle's boss gold.
TEST_F(KillRewardTest, AKillGrantsItsShareOfTheStageGoldAndTheUnitsDrops) {
    struct Case {
        EnemyType type;
        bool isBig;
        int forceCount;
        int gold;
    };
    // At 4.9 % the share is 8800 × 0.049 = 431.2, cut to 431, where a full 5 % would be 440.
    // forceCount multiplies the reward: 3 × 88 = 264.
    const Case cases[] = {{EnemyType::NORMAL, false, 1, 88},      {EnemyType::EPIC, false, 1, 88},
                          {EnemyType::NORMAL, true, 1, 431},      {EnemyType::RANDOMBOSS, false, 1, 431},
                          {EnemyType::STAGEBOSS, false, 1, 17600}, {EnemyType::NORMAL, false, 3, 264}};
    for (const Case& c : cases) {
        user().gold = 1000;
        // A marker that other kills must leave alone. A stage boss replaces it: adding would give
        // 17607 and not 17600.
        rewards->tempBossGold = 7;
        rewards->GetEnemyKillReward(23, 0, 0, 0, 0, 0, c.isBig, c.type, c.forceCount);
        EXPECT_EQ(user().gold, BigInteger(1000 + c.gold)) << engine::EnumToString(c.type) << " big " << c.isBig;
        EXPECT_EQ(rewards->tempBossGold, c.type == EnemyType::STAGEBOSS ? c.gold : 7);
    }

    const SaveManager::UserDataPlayer before = user();
    rewards->curRewardInfo.heroExp = 50;  // a kill clears what was pending
    // After the stage come ruby, gem, chest value, steel and contact, each with its own number
    // except the chest value, which is 0 here.
    rewards->GetEnemyKillReward(23, 2, 3, 0, 4, 5, false, EnemyType::NORMAL, 1);
    EXPECT_EQ(user().gem, before.gem + 2) << "isRuby is Ruby";
    EXPECT_EQ(user().diamond, before.diamond + 3) << "isDia is Gem";
    EXPECT_EQ(user().stone, before.stone + 4) << "isSkill is Steel";
    EXPECT_EQ(user().contact, before.contact + 5);
    EXPECT_EQ(user().heroExp, before.heroExp) << "a kill gives no hero experience";
    EXPECT_EQ(rewards->curRewardInfo.heroExp, 0);
}

// Bounds are exclusive: 100 stays in tier 3 and 101 reaches tier 4. Without isMyth the top tier is
// closed and 101 falls back to tier 3.
TEST_F(KillRewardTest, TheChestValuePicksOneTier) {
    struct Case {
        int chest;
        bool isMyth;
        int tier;  // -1: none
    };
    const Case cases[] = {{0, true, -1}, {1, true, 0},  {10, true, 0}, {11, true, 1}, {26, true, 2},
                          {51, true, 3}, {100, true, 3}, {101, true, 4}, {101, false, 3}};
    for (const Case& c : cases) {
        std::vector<int> list(5, 0);
        rewards->GetChestCount(c.chest, list, c.isMyth);
        std::vector<int> expected(5, 0);
        if (c.tier >= 0) expected[static_cast<size_t>(c.tier)] = 1;
        EXPECT_EQ(list, expected) << "chest " << c.chest << " myth " << c.isMyth;
    }
    std::vector<int> twice{0, 0, 1, 0, 0};
    rewards->GetChestCount(30, twice, true);
    EXPECT_EQ(twice, (std::vector<int>{0, 0, 1, 0, 0})) << "the entry is set, not added to";

    // Each kill adds its tier to the saved chest offers.
    const int held = save->equippedInfo.chestReward[2].rewardCount;
    // 30 lies between the bounds 25 and 50, so it is tier 2. GetChestCount only sets an entry to
    // 1; the total of two comes from granting twice.
    rewards->GetEnemyKillReward(23, 0, 0, 30, 0, 0, false, EnemyType::NORMAL, 1);
    rewards->GetEnemyKillReward(23, 0, 0, 30, 0, 0, false, EnemyType::NORMAL, 1);
    EXPECT_EQ(save->equippedInfo.chestReward[2].rewardCount, held + 2);
}

TEST_F(KillRewardTest, AKillAfterTheBattleEndedGrantsItsDropsAndLeavesTheWaitingResult) {
    auto* game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
    rewards->curRewardInfo.gold = 500;  // the lost stage's reward, waiting on its panel
    rewards->curRewardInfo.lvCard[0] = 1;
    // The result is already pending when StartCoroutine returns, with no world time run. From then
    // on a kill must not clear the current record as it does during a battle.
    game->StartCoroutine(game->CountDown(false, 10));
    ASSERT_TRUE(game->HasPendingResult());

    user().gold = 1000;
    const int ruby = user().gem;
    const int chests = save->equippedInfo.chestReward[2].rewardCount;
    rewards->GetEnemyKillReward(23, 2, 0, 30, 0, 0, false, EnemyType::NORMAL, 1);
    EXPECT_EQ(user().gold, BigInteger(1000 + 88));
    EXPECT_EQ(user().gem, ruby + 2);
    EXPECT_EQ(save->equippedInfo.chestReward[2].rewardCount, chests + 1);
    EXPECT_EQ(rewards->curRewardInfo.gold, BigInteger(500)) << "the waiting result is kept";
    EXPECT_EQ(rewards->curRewardInfo.lvCard[0], 1);
    // The drop was paid directly. Had it also entered the waiting record, the later grant would
    // pay the chest a second time.
    EXPECT_EQ(rewards->curRewardInfo.chest[2], 0);
}
