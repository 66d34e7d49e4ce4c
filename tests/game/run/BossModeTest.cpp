/*
 * Plays the lobby's boss and raid battles from the button click to the win panel, and checks the
 * fill of the boss health bar separately. A battle test clicks a control, steps the world and
 * clears waves until an enemy flagged as big boss is on the field, then kills it and reads the
 * game state and the reward. The fixture works through singletons that exist once the lobby has
 * loaded, so its SetUp has to finish before the first click. The bar test needs no lobby and
 * builds one bar in a bare world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/BossHPSlider.h"
#include "game/run/BossModeManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/UIMessage.h"
#include "tests/game/scenes/LobbyFixture.h"
#include "tests/support/EnemyField.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;
using GAME_STATE = ZrGameManager::GAME_STATE;

// Whether a shown label under `root` reads `text`.
bool ShowsText(engine::Transform& root, const std::string& text) {
    // A hidden object ends the search for its whole subtree, so text left on a closed panel does
    // not count as shown.
    if (!root.gameObject()->activeInHierarchy()) return false;
    if (const auto* label = root.GetComponent<engine::Text>(); label && label->text == text) return true;
    for (int i = 0; i < root.childCount(); ++i) {
        if (ShowsText(*root.GetChild(i), text)) return true;
    }
    return false;
}

// The lobby with its save loaded; its boss and raid controls start the battles.
class BossModeTest : public LobbyTest {
protected:
    ZrGameManager* game = nullptr;
    SpawnManager* spawn = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        // A fatal failure inside the helper returns only from the helper. The wrapper makes SetUp
        // stop as well, before the instances below are used.
        ASSERT_NO_FATAL_FAILURE(WaitForLoadedLobby());
        ASSERT_TRUE(SpawnManager::instance && BossModeManager::instance);
        game = ZrGameManager::instance.get();
        spawn = SpawnManager::instance.get();
    }

    // The living enemy flagged as the battle's big boss, or null.
    static HeroStateControl* BigBoss() {
        for (const auto& unit : CharactorManager::instance->enemyHeroList) {
            HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
            // A dying boss is passed over, so after a kill this gives null even while the unit is
            // still listed.
            if (state && state->isBigBoss && !state->isDying) return state;
        }
        return nullptr;
    }

    // Plays on, clearing every wave once it has come in, until the big boss is on the
    // field; `banner` notes whether the boss banner showed meanwhile.
    HeroStateControl* ClearWavesUntilTheBoss(bool& banner) {
        // The text is looked up just as a label's would be, so the comparison does not depend on
        // the wording of one language.
        const std::string text = engine::Localization::Get("BossSpawn");
        banner = false;
        // The limit is 240 simulated seconds, turned into steps: a frame time of 0.25 would give
        // 960. It keeps a boss that never comes from hanging the test, and leaving the play state
        // ends the wait early.
        const int frames = static_cast<int>(240.0f / world.frameTime());
        for (int f = 0; f < frames && game->gameState == GAME_STATE::GAME_STATE_PLAY; ++f) {
            world.Step();
            // Checked before the boss is looked for, so a banner that first shows in the boss's
            // own frame still counts.
            if (UIMessage::instance && UIMessage::instance->MainTextSmall &&
                ShowsText(UIMessage::instance->MainTextSmall->transform(), text)) {
                banner = true;
            }
            if (HeroStateControl* boss = BigBoss()) return boss;
            // Reached only when no living big boss was found, so the boss is not killed here.
            // While isGenWave is set the wave is still coming in and is left alone.
            if (!spawn->isGenWave) engine::testing::KillAllEnemies();
        }
        return nullptr;
    }

    // Kills the boss as a hit would and lets the win show.
    void KillBoss(HeroStateControl* boss) {
        // The flag is set first, so it already reads true when Die starts.
        boss->isDying = true;
        boss->Die();
        world.Step();
    }

    static int LivingEnemies() {
        int n = 0;
        for (const auto& unit : CharactorManager::instance->enemyHeroList) {
            const HeroStateControl* s = unit ? unit->heroStateControl.get() : nullptr;
            if (s && !s->isDying) ++n;
        }
        return n;
    }
};

TEST_F(BossModeTest, TheBossControlPlaysThreeWavesThenTheBossWhoseDeathWinsWithTheBossReward) {
    // Taken before the battle and compared at the end: winning a boss battle must leave playerHP
    // as it was.
    const int lives = SaveManager::instance->userDataPlayer.playerHP;
    Click("Canvas/Panels/PanelBasic/BtnBossMode");
    ASSERT_EQ(game->curGameMode, GAME_MODE::GAME_STATE_BOSS);
    ASSERT_EQ(game->gameState, GAME_STATE::GAME_STATE_PLAY);
    EXPECT_EQ(spawn->bossKey, BossModeManager::instance->curBossName);
    EXPECT_FALSE(game->bossHpSlider->gameObject()->activeSelf()) << "no stage boss, no bar";

    bool banner = false;
    HeroStateControl* boss = ClearWavesUntilTheBoss(banner);
    ASSERT_NE(boss, nullptr) << "the boss never came";
    EXPECT_EQ(spawn->curWave, 4) << "the boss comes with the fourth wave";
    EXPECT_EQ(boss->heroAbillity->unitKeyString, BossModeManager::instance->curBossName);
    EXPECT_EQ(boss->enemyType, EnemyType::NORMAL);
    EXPECT_TRUE(banner) << "the boss banner";
    EXPECT_FALSE(game->bossHpSlider->gameObject()->activeSelf()) << "the boss-mode boss is no stage boss";
    // The helper returns in the first frame that has the boss, so the rest of the wave gets a
    // second to come in. The boss counts as living too, hence more than 1.
    world.RunFor(1.0f);
    ASSERT_GT(LivingEnemies(), 1) << "the fourth wave fights beside the boss";

    KillBoss(boss);
    EXPECT_EQ(game->gameState, GAME_STATE::GAME_STATE_MENU);
    EXPECT_EQ(LivingEnemies(), 0) << "the rest die with the boss";
    EXPECT_TRUE(game->panelPlayerWin->activeInHierarchy());
    RewardManager* reward = RewardManager::instance.get();
    // With equal amounts, a win paid from the raid row could pass the next check unnoticed.
    ASSERT_NE(reward->GetBossModeRewardRuby(0), reward->GetRaidModeRewardRuby(0)) << "the two rows must differ";
    EXPECT_EQ(reward->curRewardInfo.ruby, reward->GetBossModeRewardRuby(BossModeManager::instance->curBossIdx));
    EXPECT_GT(game->winReward->childCount(), 0);
    EXPECT_EQ(SaveManager::instance->userDataPlayer.playerHP, lives);
}

TEST_F(BossModeTest, TheRaidControlStartsAtLevelFourHundredAndItsBossWinsTheRaidReward) {
    Click("Canvas/Panels/PanelBasic/BtnRaid");
    ASSERT_EQ(game->curGameMode, GAME_MODE::GAME_STATE_RAID);
    ASSERT_EQ(game->gameState, GAME_STATE::GAME_STATE_PLAY);
    EXPECT_EQ(spawn->averLv, 400);
    EXPECT_EQ(spawn->maxWaveCount, 3);

    // The helper needs somewhere to note the banner; this test does not check it.
    bool banner = false;
    HeroStateControl* boss = ClearWavesUntilTheBoss(banner);
    ASSERT_NE(boss, nullptr) << "the raid boss never came";
    KillBoss(boss);
    EXPECT_EQ(game->gameState, GAME_STATE::GAME_STATE_MENU);
    EXPECT_TRUE(game->panelPlayerWin->activeInHierarchy());
    RewardManager* reward = RewardManager::instance.get();
    EXPECT_EQ(reward->curRewardInfo.ruby, reward->GetRaidModeRewardRuby(BossModeManager::instance->curBossIdx));
}

}  // namespace

namespace {

TEST(BossHPSliderFill, FollowsTheBossHealthAndStaysEmptyWithoutAPositiveMaximum) {
    engine::testing::World world;
    auto* bar = engine::GameObject::Create("BossHp")->AddComponent<BossHPSlider>();
    bar->slider = engine::GameObject::Create("Fill", &bar->transform())->AddComponent<engine::Image>();
    struct Case {
        int cur;
        int max;
        float fill;
    };
    // 25 of 100 gives 0.25. With a maximum of 0 or -5 a plain division would have no result or a
    // negative one, and the bar must read 0 instead.
    for (const Case c : {Case{25, 100, 0.25f}, Case{100, 100, 1.0f}, Case{7, 0, 0.0f}, Case{7, -5, 0.0f}, Case{0, 40, 0.0f}}) {
        // No case expects 0.5, so an update that returned without writing the fill would fail, the
        // zero cases included.
        bar->slider->fillAmount = 0.5f;
        bar->UpdateSlider(engine::BigInteger(c.cur), engine::BigInteger(c.max));
        EXPECT_FLOAT_EQ(bar->slider->fillAmount, c.fill) << c.cur << " / " << c.max;
    }
}

}  // namespace
