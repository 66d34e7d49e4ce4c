// The reward formulas: stage, boss, raid, chapter-clear, run-over and offline results on
// small tables of the test's own, and the straight grant of a key list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/foundation/data/SingleStageRewardData.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "tests/game/shell/HudFixture.h"

using engine::BigInteger;

namespace {

// Chapters of ten stages. Every chapter row: stage gold 3k² + 20k + 100 (k the stage within
// its chapter), stage Ruby stage/5 + 2, stage Gem 10·(stage/5) + 3 times the row's Gem count
// (2); chapter-clear Gem 3 and gem2 × 10 stages = 100.
class RewardFormulasTest : public HudFixture {
protected:
    SingleMode chapters;
    SingleStageReward stageRows;
    BossMode boss;
    StageManager* stages = nullptr;
    SpawnManager* spawn = nullptr;

    // Extends the fixture's Key row with the float fields, so one general row can carry a rate and
    // an integer limit together, as AddGoldPerStage does.
    static GeneralData Floats(std::string name, float f, std::vector<float> floats = {}, int i = 0,
                              std::vector<int> ints = {}) {
        GeneralData row = Key(std::move(name), i, std::move(ints));
        row.value_float = f;
        row.value_float_list = std::move(floats);
        return row;
    }

    // The three lists are matched by position, so both count lists must follow the key order given
    // here: Ruby, HeroExp, Gem, Gold, Exp, Chest.
    static BossModeData BossRow(std::vector<float> count, std::vector<float> percount, int perLevel) {
        BossModeData row;
        row.clearrewardlist = {"Ruby", "HeroExp", "Gem", "Gold", "Exp", "Chest"};
        row.clearrewardlistcount = std::move(count);
        row.clearrewardlistpercount = std::move(percount);
        row.perroundlvupcount = perLevel;
        return row;
    }

    void SetUp() override {
        HudFixture::SetUp();
        // The base experience is 100 and the factor starts at 1.0, losing 0.25 for each stage
        // behind the furthest.
        general.dataArray.push_back(Floats("ExpFactor", 0, {1.0f, 0.25f}, 0, {100}));
        // One percent interest on the gold held, with 500 as its limit before cards raise it.
        general.dataArray.push_back(Floats("AddGoldPerStage", 0.01f, {}, 500));
        // Lower bounds of the five chest tiers: a chest value of 45 passes 40 but not 50 and so
        // lands in the fourth.
        general.dataArray.push_back(Key("ChestCount", 0, {10, 20, 30, 40, 50}));
        general.dataArray.push_back(Floats("OfflineRewardFactor", 0.001f));
        general.dataArray.push_back(Floats("OfflineRewardMax", 2.0f));
        general.dataArray.push_back(Floats("OfflineRewardLog", 0, {1.0f, 1.0f, 1.0f}));
        // Forty rows cover the highest chapter index used below, 31. The fractions 3.7 and 3.9
        // would become 4 if rounded, so the expected results also show that they are cut.
        for (int i = 0; i < 40; ++i) {
            SingleModeData row;
            row.value2 = 3.7;  // cut to 3
            row.value3 = 20;
            row.ruby2 = 1;
            row.ruby3 = 2;
            row.gem2 = 10;
            row.gem3 = 3.9;  // cut to 3
            chapters.dataArray.push_back(row);
        }
        for (int i = 0; i < 10; ++i) {
            SingleStageRewardData row;
            row.clearrewardlist = {"Ruby", "Gem"};
            row.clearrewardcount = {1, 2};
            stageRows.dataArray.push_back(row);
        }
        // Row 0 serves the boss mode and row 1 the raid. A value is its count plus level times its
        // per-level count, so boss HeroExp at level 4 is 50 + 4 × 10 = 90. The fractions in the
        // Ruby entries check that both parts are cut before they are combined.
        boss.dataArray = {BossRow({10.9f, 50, 1, 2, 1.5f, 5}, {2.7f, 10, 0, 1, 0.5f, 10}, 3),
                          BossRow({20, 100, 5, 4, 10, 15}, {1, 20, 1, 2, 1, 10}, 2)};
        rewards->bossStageData = &boss;
        stages = engine::GameObject::Create("stages")->AddComponent<StageManager>();
        stages->countPerRound = 10;
        stages->totalModeCount = 10;
        stages->singleMode = &chapters;
        spawn = engine::GameObject::Create("spawn")->AddComponent<SpawnManager>();
        spawn->singleStage = &stageRows;
        world.Step();
    }

    // Restates the gold curve independently of the manager. It takes the stage within the chapter,
    // so callers reduce a stage number modulo 10 first: stage 12 is Gold(2) = 12 + 40 + 100 = 152.
    static int Gold(int k) { return 3 * k * k + 20 * k + 100; }
    // A reference to the live record, so its values change with the next reward call; checks must
    // come before that call.
    const RewardManager::RewardInfo& r() const { return rewards->curRewardInfo; }
};

TEST_F(RewardFormulasTest, StageAmountsFollowTheChapterCurvesAndTheFrontier) {
    user().maxStage = 9;
    // Stage 23 is stage 3 of its chapter: 27 + 60 + 100 = 187. Stage 30 starts a new chapter and
    // falls back to the constant 100.
    EXPECT_EQ(rewards->GetSingleStateRewardGold(23, false), BigInteger(187));
    EXPECT_EQ(rewards->GetSingleStateRewardGold(30, true), BigInteger(100));
    EXPECT_EQ(rewards->GetSingleStateRewardRuby(9, false), 3);
    EXPECT_EQ(rewards->GetSingleStateRewardRuby(-1, true), 0) << "no Ruby below stage 0";
    EXPECT_EQ(rewards->GetSingleStateRewardGem(9), 26) << "(10·1 + 3) × the row's Gem count 2";
    EXPECT_EQ(rewards->GetSingleStateRewardGem(8), 0) << "Gem only at or beyond the furthest stage";
    EXPECT_EQ(rewards->GetSingleStateRewardSteel(9), 1);
    EXPECT_EQ(rewards->GetSingleStateRewardSteel(8), 0);
    EXPECT_EQ(rewards->GetSingleStateRewardContact(10), 1);
    EXPECT_EQ(rewards->GetSingleStateRewardContact(3), 0);
    EXPECT_FLOAT_EQ(rewards->GetStageRewardFactor(17), 1.0f);

    // Row 9 serves stages 9 and 19 alike. Stage 19 lies beyond the furthest stage 9, so its Gem is
    // not withheld for being behind; the zero comes from the row.
    stageRows.dataArray[9].clearrewardlist = {"Steel"};
    EXPECT_EQ(rewards->GetSingleStateRewardRuby(9, false), 0) << "a stage row without Ruby";
    EXPECT_EQ(rewards->GetSingleStateRewardGem(19), 0) << "row 19 mod 10 has no Gem either";
    // A reward that a stage row does not list is a normal case: it gives zero without logging a
    // failure.
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(RewardFormulasTest, StageExperienceFallsForStagesBehindTheFurthest) {
    user().maxStage = 10;
    struct Case {
        int stage;
        bool isFull;
        int userLv;
        int want;
    };
    const std::vector<Case> cases = {
        {10, false, 0, 100},  // the furthest stage itself
        {12, false, 0, 100},  // ahead of it
        {8, false, 0, 50},    // two behind: 1.0 − 0.25 × 2
        {6, false, 0, 0},     // four behind
        {1, false, 0, 0},     // far behind: never negative
        {1, true, 0, 100},    // full: the base whatever the distance
        {10, false, 10, 0},   // at the highest account level
    };
    // Stage 1 is nine behind, which gives 1.0 − 2.25 = −1.25 and must be cut to 0. The full flag
    // skips that distance, which is why the same stage then gives 100.
    for (const Case& c : cases) {
        user().userLv = c.userLv;
        EXPECT_EQ(rewards->GetStageRewardFactorExp(c.stage, c.isFull), BigInteger(c.want))
            << "stage " << c.stage << (c.isFull ? " full" : "") << " at level " << c.userLv;
    }
}

TEST_F(RewardFormulasTest, AWonStageGivesItsGoldRubyExperienceAndEveryThirdStageALevelCard) {
    // wantGold is the whole payment, while curStageGold is checked against the plain curve. The
    // two differ for an event boss, which triples the payment but leaves the recorded stage gold
    // as it was.
    struct Case {
        const char* what;
        int stage, maxStage, skipBefore;
        const char* eventBoss;
        int wantSkip, wantGold, wantHeroExp, wantLvCard;
    };
    // A win at the frontier raises skipStage by one but not past 3; a win behind it leaves the
    // value alone. Stage 9 is divisible by three and gives a level card, stages 10 and 4 are not.
    const std::vector<Case> cases = {
        {"at the frontier, skip already 3", 9, 9, 3, "", 3, Gold(9), 80, 1},
        {"at the frontier, skip rises", 9, 9, 1, "", 2, Gold(9), 80, 1},
        {"behind the frontier", 10, 12, 1, "", 1, Gold(0), 80, 0},
        {"with an event boss", 4, 4, 0, "OrcBoss", 1, 3 * Gold(4), 160, 0},
    };
    // With no gold held, interest is zero and the expected gold can be the stage amount alone.
    user().gold = 0;
    for (const Case& c : cases) {
        user().curStage = c.stage;
        user().maxStage = c.maxStage;
        user().skipStage = c.skipBefore;
        spawn->curAddBoss = c.eventBoss;
        rewards->SetSingleStageReward(c.stage, true);
        EXPECT_EQ(user().skipStage, c.wantSkip) << c.what;
        EXPECT_EQ(r().gold, BigInteger(c.wantGold)) << c.what;
        EXPECT_EQ(r().curStageGold, Gold(c.stage % 10)) << c.what;
        EXPECT_EQ(r().ruby, c.stage / 5 + 2) << c.what;
        EXPECT_EQ(r().heroExp, c.wantHeroExp) << c.what;
        EXPECT_EQ(r().lvCard[0], c.wantLvCard) << c.what;
        EXPECT_EQ(r().curAddGold, 0) << "no gold held, no interest: " << c.what;
    }
    // The last case leaves an event boss set, which would change the rewards checked below.
    spawn->curAddBoss.clear();
    user().maxStage = 9;
    user().curStage = 9;
    rewards->SetSingleStageReward(9, true);
    EXPECT_EQ(r().exp, BigInteger(100));
    // 25.4 × 2 = 50.8 is cut to 50 percent, so 100 becomes 150. The second call gives 150 and not
    // 250, which shows that the record is set anew and not added to.
    OwnGlobalCard("CastleExpCard", "CastleExp0", 25.4f, 2);  // 50.8 → 50 percent more
    rewards->SetSingleStageReward(9, true);
    EXPECT_EQ(r().exp, BigInteger(150));
}

TEST_F(RewardFormulasTest, ALostStageGivesFourTimesTheGoldFiveTimesTheRubyPlusInterestAndBonuses) {
    user().curStage = 5;
    user().maxStage = 5;
    user().skipStage = 2;
    user().gold = 20000;
    OwnGlobalCard("GoldRound", "GoldPerRound", 7, 1);
    OwnGlobalCard("RubyRound", "RubyPerRound", 2, 1);
    OwnGlobalCard("HeroExpAll", "AllHeroExpAdd", 50, 1);
    rewards->SetSingleStageReward(5, false);
    EXPECT_EQ(user().skipStage, 0);
    // 4 × 275 + 200 + 7 = 1307. The card's 7 is added after the factor of four, and curAddGold
    // holds the interest without it. Ruby works the same way: 5 × 3 from the stage, then 2 from
    // its card.
    EXPECT_EQ(r().gold, BigInteger(4 * Gold(5) + 200 + 7)) << "interest 1 % of 20,000";
    EXPECT_EQ(r().curAddGold, 200);
    EXPECT_EQ(r().ruby, 5 * 3 + 2);
    EXPECT_EQ(r().heroExp, 120) << "80 × (50 + 100) / 100";
    EXPECT_EQ(r().lvCard[0], 1) << "a lost stage always gives the first level card";
    EXPECT_EQ(r().exp, BigInteger(0));

    // The interest is capped: at 500, raised by GoldIncMax.
    user().gold = 1000000;
    rewards->SetSingleStageReward(5, false);
    EXPECT_EQ(r().curAddGold, 500);
    OwnGlobalCard("GoldCap", "GoldIncMax", 100, 1);
    rewards->SetSingleStageReward(5, false);
    EXPECT_EQ(r().curAddGold, 600);
    // One percent of this balance is 10^22, more than a 64-bit integer can hold. The limit must
    // therefore be applied while the amount is still a BigInteger; converting first would lose the
    // value.
    user().gold = BigInteger::Parse("1000000000000000000000000");
    rewards->SetSingleStageReward(5, false);
    EXPECT_EQ(r().curAddGold, 600) << "capped before it is converted";
}

TEST_F(RewardFormulasTest, ChapterClearSteelAndGemByTheChapterAgainstTheClearedCount) {
    user().clearStageMode = 30;
    struct Case {
        int modeIdx;
        int want;
    };
    // The figures fit a limit of 80 at the cleared count, moving by 10 per chapter: chapter 28 is
    // two behind and gets 60. Chapter 25 would come to 30 but stops at the floor of 40. From
    // chapter 30 on, a further 20 is added, giving 80 + 20 and 90 + 20.
    for (const Case& c : std::vector<Case>{{5, 40}, {25, 40}, {28, 60}, {30, 100}, {31, 110}}) {
        EXPECT_EQ(rewards->GetStageClearReward(c.modeIdx), c.want) << "chapter " << c.modeIdx;
    }

    // The gem field holds the Ruby balance, and Gem itself is kept in diamond. The 10 is added to
    // each Steel amount below, as in 40 + 10 = 50 for chapter 23 and 100 + 10 = 110 for chapter
    // 30.
    user().gem = 200;  // 5 % of the Ruby balance: 10
    struct Clear {
        int modeIdx;
        int wantGem, wantSteel;
    };
    for (const Clear& c : std::vector<Clear>{{23, 0, 50}, {24, 0, 50}, {29, 0, 80}, {30, 3, 110}}) {
        // A leftover value is planted so that the zero expected for chapters behind the cleared
        // count must have been written, not merely left untouched.
        rewards->curRewardInfo.gem = 99;
        rewards->SetStageClearReward(c.modeIdx);
        EXPECT_EQ(r().gem, c.wantGem) << "chapter " << c.modeIdx;
        EXPECT_EQ(r().steel, c.wantSteel) << "chapter " << c.modeIdx;
    }
}

TEST_F(RewardFormulasTest, RunOverSteelByTheStagesReachedInTheChapter) {
    user().clearStageMode = 0;
    user().curSelectStage = 1;  // the run's chapter: its Steel is 90 + 20
    user().gem = 200;
    struct Case {
        int stage;
        int want;
    };
    // Chapter 1 starts at stage 10, so stage 15 is five of ten stages: 110 × 5 / 10 = 55. Stage 10
    // itself has nothing behind it and gives 0. Stage 21 is eleven stages in: 121, and past the
    // chapter's end 20 more.
    for (const Case& c : std::vector<Case>{{15, 55}, {20, 110}, {21, 121 + 20}, {10, 0}}) {
        rewards->SetResetReward(c.stage);
        EXPECT_EQ(r().steel, c.want) << "stage " << c.stage;
    }
    // A stage before the run's chapter gives no Steel rather than taking some.
    const int stone = user().stone;
    // Stage 4 is six before the chapter's start, so the plain formula would give −66. Granting the
    // record afterwards checks that the Steel balance, held in stone, does not move.
    rewards->SetResetReward(4);
    EXPECT_EQ(r().steel, 0);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "before its chapter"));
    rewards->GetReward(false);
    EXPECT_EQ(user().stone, stone);
}

TEST_F(RewardFormulasTest, BossAndRaidResultsFromTheirRowsWithTheExperienceCapped) {
    EXPECT_EQ(rewards->GetBossModeRewardRuby(4), 18) << "trunc(10.9) + 4 × trunc(2.7)";
    EXPECT_EQ(rewards->GetBossModeRewardHeroExp(4), 90);
    EXPECT_EQ(rewards->GetBossModeRewardGem(4), 1);
    EXPECT_EQ(rewards->GetBossModeRewardGold(4), 6);
    EXPECT_EQ(rewards->GetBossModeRewardChest(4), 45);
    EXPECT_FLOAT_EQ(rewards->GetBossModeRewardExp(4), 3.5f);
    // Uncapped, level 1000 would give 1.5 + 500 = 501.5 here and 10 + 1000 = 1010 for the raid, so
    // the limits of 6 and 18 are what is being tested.
    EXPECT_FLOAT_EQ(rewards->GetBossModeRewardExp(1000), 6.0f);
    EXPECT_EQ(rewards->GetRaidModeRewardRuby(5), 25);
    EXPECT_EQ(rewards->GetRaidModeRewardHeroExp(5), 200);
    EXPECT_EQ(rewards->GetRaidModeRewardGem(5), 10);
    EXPECT_EQ(rewards->GetRaidModeRewardGold(5), 14);
    EXPECT_EQ(rewards->GetRaidModeRewardChest(5), 65);
    EXPECT_FLOAT_EQ(rewards->GetRaidModeRewardExp(5), 15.0f);
    EXPECT_FLOAT_EQ(rewards->GetRaidModeRewardExp(1000), 18.0f);

    // The arguments are the level, whether it was won and whether it was a raid. The row's gold
    // value is a multiplier on a stage's gold, not an amount: 6 × 152 = 912.
    rewards->SetBossStageReward(4, true, false);
    EXPECT_EQ(r().gem, 1);
    EXPECT_EQ(r().ruby, 18);
    EXPECT_EQ(r().heroExp, 90);
    EXPECT_EQ(r().gold, BigInteger(6 * Gold(2))) << "the stage gold of boss level 4 × 3 = stage 12";
    EXPECT_EQ(r().exp, BigInteger(350)) << "the full base 100 × 3.5";
    EXPECT_EQ(r().chest, (std::vector<int>{0, 0, 0, 1, 0})) << "45 reaches the fourth tier";

    rewards->SetBossStageReward(5, true, true);
    EXPECT_EQ(r().chest, (std::vector<int>{0, 0, 0, 0, 1})) << "a raid reaches the fifth chest";
    EXPECT_EQ(r().exp, BigInteger(1500));
    // The chest value is 5 + 30 × 10 = 305, far beyond the fifth bound of 50, so it is the mode
    // and not the value that holds the result at the fourth chest.
    rewards->SetBossStageReward(30, true, false);
    EXPECT_EQ(r().chest, (std::vector<int>{0, 0, 0, 1, 0})) << "the boss mode stops at the fourth chest";

    rewards->SetBossStageReward(4, false, false);
    EXPECT_EQ(r().gold, BigInteger(0));
    EXPECT_EQ(r().ruby, 0);
    // A loss clears the amounts but keeps the chest list at five entries, so code that indexes the
    // tiers still finds them.
    EXPECT_EQ(r().chest, (std::vector<int>(5, 0)));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(RewardFormulasTest, AMissingBossRowOrKeyGivesZeroAndSaysSo) {
    // The key goes but both count lists keep six entries, so keys after the gap would now read the
    // count one place too early. Ruby stands before the gap and keeps its 18.
    boss.dataArray[0].clearrewardlist = {"Ruby", "HeroExp", "Gold", "Exp", "Chest"};  // no Gem
    boss.dataArray.resize(1);                                                        // no raid row
    EXPECT_EQ(rewards->GetBossModeRewardGem(4), 0);
    EXPECT_EQ(rewards->GetBossModeRewardRuby(4), 18) << "the counts still pair up by position";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "no reward 'Gem'"));
    rewards->SetBossStageReward(3, true, true);
    EXPECT_EQ(r().gold, BigInteger(0));
    EXPECT_EQ(r().ruby, 0);
    EXPECT_FLOAT_EQ(rewards->GetRaidModeRewardExp(3), 0.0f);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "no raid mode row"));
}

TEST_F(RewardFormulasTest, OfflineRewardsGrowWithTheTimeAwayFromAFloor) {
    user().maxStage = 9;
    // A marker value: the offline calculation writes to its own record and must not disturb the
    // one for the current run.
    rewards->curRewardInfo.ruby = 7;
    rewards->SetOffLineReward(0);
    const auto& off = rewards->curRewardInfoOffLine;
    // No time away still pays a tenth: 523 / 10 is cut to 52, and 0.1 × 2 Ruby to 0. The long
    // absence below reaches the maximum factor of 2.0 and doubles the same bases.
    EXPECT_EQ(off.gold, BigInteger(Gold(9) / 10)) << "the floor factor 0.1";
    EXPECT_EQ(off.ruby, 0) << "0.1 × the Ruby of stage 4 (2)";
    EXPECT_EQ(off.gem, 2) << "0.1 × 26";
    EXPECT_EQ(rewards->curRewardInfo.ruby, 7) << "the current record is left alone";

    rewards->SetOffLineReward(1e7);
    EXPECT_EQ(off.gold, BigInteger(2 * Gold(9)));
    EXPECT_EQ(off.ruby, 4);
    EXPECT_EQ(off.gem, 52);

    // The Ruby stages noted here, 4 for furthest stage 9 and −1 for 3, fit 5 × (maxStage / 5) − 1
    // in whole numbers. Below stage 0 there is no Ruby, however long the absence.
    user().maxStage = 3;
    rewards->SetOffLineReward(1e7);
    EXPECT_EQ(off.ruby, 0) << "the Ruby stage is −1";
}

TEST_F(RewardFormulasTest, TheOfflinePopupOpensAfterFiveMinutesAwayGrantsAndClosesItself) {
    const engine::DateTime now = engine::DateTime::FromDate(2026, 12, 1, 12, 0, 0);
    // The clock is frozen, so 299 and 301 seconds fall exactly on either side of the five-minute
    // limit. RunFor moves the world's time and not this clock, and the popup's closing follows the
    // world's time.
    engine::DateTime::SetClockForTests([now] { return now; });
    auto* popup = engine::GameObject::Create("PopupOffline");
    popup->SetActive(false);
    rewards->popupOffLineReward = popup;
    rewards->offLineReward = &engine::GameObject::Create("Row", &popup->transform())->transform();
    user().maxStage = 9;
    user().gold = 0;

    user().lastRewardTime = now.AddSeconds(-299);
    rewards->CheckOffLineReward();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(user().gold, BigInteger(0));

    user().lastRewardTime = now.AddSeconds(-301);
    rewards->CheckOffLineReward();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_GT(user().gold, BigInteger(0));
    // The grant moves the saved time up to now; without that, the next check would pay for the
    // same absence again.
    EXPECT_EQ(user().lastRewardTime, now);
    world.RunFor(4.9f);
    EXPECT_TRUE(popup->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(popup->activeSelf()) << "closed five seconds after it opened";
}

TEST_F(RewardFormulasTest, AKeyListIsGrantedStraightToTheBalances) {
    // A copy, not a reference, so the balances from before the grant survive it and can be
    // compared below.
    const SaveManager::UserDataPlayer before = user();
    // Keys and counts pair up by position, so an entry must be added to or removed from both lists
    // together.
    rewards->AddRewardList({"Stats", "Gem", "Ruby", "Contact", "Steel", "Mastery", "Mastery2", "CardPoint", "Chest3",
                            "Chest3", "HeroExp", "LvCard1", "AddMastery", "Chest6", "Gold"},
                           {3, 2, 4, 1, 5, 6, 7, 8, 2, 1, 9, 1, 1, 1, 100});
    // Stats raises two fields at once, the scrolls remaining and the current ones.
    EXPECT_EQ(user().remainScroll, before.remainScroll + 3);
    EXPECT_EQ(user().curScroll, before.curScroll + 3);
    EXPECT_EQ(user().diamond, before.diamond + 2);
    EXPECT_EQ(user().gem, before.gem + 4);
    EXPECT_EQ(user().contact, before.contact + 1);
    EXPECT_EQ(user().stone, before.stone + 5);
    EXPECT_EQ(user().curMastery, before.curMastery + 6);
    EXPECT_EQ(user().curMastery2, before.curMastery2 + 7);
    EXPECT_EQ(user().curCardPoint.rewardCount, before.curCardPoint.rewardCount + 8);
    // Chest keys count from one, so Chest3 is index 2, and its two entries of 2 and 1 make 3.
    EXPECT_EQ(save->equippedInfo.chestReward[2].rewardCount, 3) << "the same key twice adds both";
    EXPECT_EQ(user().heroExp, before.heroExp) << "hero experience, level cards and bought mastery grant nothing here";
    EXPECT_EQ(save->equippedInfo.lvReward[0].rewardCount, 0);
    EXPECT_EQ(user().addMastery, before.addMastery);
    // Gold is in the list with 100 and still leaves the balance unchanged, so this path must not
    // be relied on to pay gold.
    EXPECT_EQ(user().gold, before.gold);
}

}  // namespace
