/*
 * Drives the stage, game and strip logic inside a simulated world and checks the results in the
 * save, the UI objects and the log. The fixture wires up a save, a game manager and a stage
 * manager, and each of its tests writes saved fields through user(), calls one entry point and
 * reads the effects back. Saved stages count from zero while the displayed ones count from one, so
 * the expected texts are one ahead of curStage. Timed effects appear after the world has been run
 * forward, so those tests advance it to just before and just after the moment. Tables reset their
 * shared objects before each case, because the managers keep their state between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "engine/ui/Button.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageInfoUI.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/BattlefieldBuilder.h"
#include "tests/support/World.h"

using engine::GameObject;
using GAME_MODE = ZrGameManager::GAME_MODE;

namespace {

// A save, the game manager and the stage manager with chapters of ten stages.
class StageFixture : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so world and log start fresh and a
    // warning from one test cannot satisfy another. The pointers below are plain references into
    // objects created during SetUp; the fixture does not delete them.
    engine::testing::World world;
    SaveManager* save = nullptr;
    ZrGameManager* game = nullptr;
    StageManager* stages = nullptr;

    // The world is stepped last, after the chapter sizes, the table and the popup are in place, so
    // the first frame already runs on a configured stage manager. Tests that add further
    // components and need them started step the world again themselves.
    void SetUp() override {
        save = GameObject::Create("save")->AddComponent<SaveManager>();
        game = GameObject::Create("game")->AddComponent<ZrGameManager>();
        stages = GameObject::Create("stages")->AddComponent<StageManager>();
        // Both chapter lengths have to agree: CheckStageValues, tested at the end, turns down a
        // pair such as 10 and 30. With ten, stage index 9 closes the first chapter and 10 opens
        // the second.
        stages->countPerRound = 10;
        stages->totalModeCount = 10;
        // Two chapters make a round, which is why displayed stage 21, the start of the third block
        // of ten, reads "1 - 1" again.
        stages->totalRound = 2;
        stages->singleMode = &GameData::Get().singleMode;
        stages->popupStageClear = GameObject::Create("popupStageClear");
        // Hidden from the start, so finding it active later proves that a chapter clear opened it.
        stages->popupStageClear->SetActive(false);
        world.Step();
    }

    // Returns a reference, so assignments in the tests change the save that the managers read, not
    // a copy.
    save::UserDataPlayer& user() { return save->userDataPlayer; }
};

// A single-mode win adds one to the stage, and reaching a multiple of ten ends the chapter: 8
// becomes 9 without a popup, 9 becomes 10 with one. clearStageMode then goes from 0 to 1, even
// when the selected chapter is 1, but a value of 2 already above chapter 0 stays. A loss leaves
// the stage alone, except that -1 is lifted to 0.
TEST_F(StageFixture, AfterTheBattleTheRunAdvancesByModeAndResult) {
    struct Case {
        const char* what;
        GAME_MODE mode;
        bool isClear;
        int curStage, curSelectMode, clearStageMode;
        // wantMaxStage serves two fields, since maxStage and ladderStage are expected to move
        // together.
        int wantStage, wantMaxStage, wantClearStageMode;
        bool wantPopup;
    };
    const std::vector<Case> cases = {
        {"a stage within the chapter", GAME_MODE::GAME_STATE_SINGLE, true, 8, 0, 0, 9, 9, 0, false},
        {"the chapter's last stage", GAME_MODE::GAME_STATE_SINGLE, true, 9, 0, 0, 10, 10, 1, true},
        {"the last stage, chapters already above", GAME_MODE::GAME_STATE_SINGLE, true, 9, 0, 2, 10, 10, 2, true},
        {"the last stage of a chapter beyond the frontier", GAME_MODE::GAME_STATE_SINGLE, true, 19, 1, 0, 20, 20, 1,
         true},
        {"a loss at a negative stage", GAME_MODE::GAME_STATE_SINGLE, false, -1, 0, 0, 0, 0, 0, false},
        {"a loss keeps the stage", GAME_MODE::GAME_STATE_SINGLE, false, 5, 0, 0, 5, 0, 0, false},
        {"a boss-mode win leaves the stage", GAME_MODE::GAME_STATE_BOSS, true, 5, 0, 0, 5, 0, 0, false},
        {"an arena battle changes nothing", GAME_MODE::GAME_STATE_ARENA, true, 5, 0, 0, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        user().curStage = c.curStage;
        // Both records restart at zero for each case. That makes the loss at stage 5 meaningful:
        // its expected 0 shows that a lost battle does not enter curStage as a record.
        user().maxStage = 0;
        user().ladderStage = 0;
        user().curSelectMode = c.curSelectMode;
        user().clearStageMode = c.clearStageMode;
        stages->popupStageClear->SetActive(false);
        game->curGameMode = c.mode;

        stages->AfterStageClear(c.isClear);

        EXPECT_EQ(user().curStage, c.wantStage) << c.what;
        EXPECT_EQ(user().maxStage, c.wantMaxStage) << c.what;
        EXPECT_EQ(user().ladderStage, c.wantMaxStage) << c.what;
        EXPECT_EQ(user().clearStageMode, c.wantClearStageMode) << c.what;
        EXPECT_EQ(stages->popupStageClear->activeSelf(), c.wantPopup) << c.what;
        // The manager's own curStage is not reset between cases, so after a boss or arena battle
        // it may still hold an earlier case's value. It is compared just where the single mode is
        // expected to refresh it.
        if (c.mode == GAME_MODE::GAME_STATE_SINGLE) {
            EXPECT_EQ(stages->curStage, c.wantStage) << c.what;
        }
    }
}

TEST_F(StageFixture, StageTextsAndTableRowsReadNegativeAndPastTheEndStagesSafely) {
    const std::string chapter = engine::Localization::Get("StageUI");
    // GetStageText takes the displayed number, counted from one. Ten is therefore still in chapter
    // 1, and 11 is the first stage of chapter 2.
    EXPECT_EQ(stages->GetStageText(1), chapter + " 1 - 1");
    EXPECT_EQ(stages->GetStageText(10), chapter + " 1 - 10");
    EXPECT_EQ(stages->GetStageText(11), chapter + " 2 - 1");
    EXPECT_EQ(stages->GetStageText(0), chapter + " 1 - 0") << "the first stage's predecessor, as it always read";
    EXPECT_EQ(stages->GetStageTextNum(21), "1 - 1") << "the chapters count round";
    // Stage 25 lies in the third block of ten, index 2, which wraps to 0 in a round of two
    // chapters.
    EXPECT_EQ(stages->GetStageInx(25), 0);

    const SingleMode& modes = GameData::Get().singleMode;
    // Row 1 is addressed below, so the test stops here if the table has fewer than two rows.
    ASSERT_GT(modes.Count(), 1);
    // 15 / 10 gives row 1. The comparison is by address, so the result has to be the table's own
    // row and not an equal copy.
    EXPECT_EQ(stages->GetStageModeData(15), &modes.dataArray[1]);
    EXPECT_EQ(stages->GetStageModeData(-7), &modes.dataArray[0]) << "a negative stage reads the first row";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "negative"));
    // With n rows this stage computes to row n, one past the end, and is held at n - 1. The row
    // lookup clamps where the stage text wraps round.
    EXPECT_EQ(stages->GetStageModeData(modes.Count() * 10 + 3), &modes.dataArray.back())
        << "a stage past the chapter table reads its last row";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "past the chapter table"));

    const engine::Sprite* first = engine::Sprite::Get("UI/Field");
    const engine::Sprite* second = engine::Sprite::Get("UI/Window");
    // Two images cover the chapters: stage 15 gives index 1, while 95 gives 9 and is held at 1.
    // Backgrounds behave differently and repeat in a cycle.
    stages->modeImage = {first, second};
    EXPECT_EQ(stages->GetStageModeImage(5), first);
    EXPECT_EQ(stages->GetStageModeImage(15), second);
    EXPECT_EQ(stages->GetStageModeImage(95), second) << "past the list: its last entry";
    EXPECT_EQ(stages->GetStageModeImage(-3), first);
}

TEST_F(StageFixture, TheChapterBackgroundChangesOnlyWithTheChapterOrWhenForcedAndShakesTheCamera) {
    GameObject* templates = GameObject::Create("templates");
    // Four templates at x = 1 to 4, each with scale 3. The distinct positions and the odd scale
    // let the checks below tell which values the shown background took over and which it replaced.
    for (int i = 0; i < 4; ++i) {
        GameObject* back = GameObject::Create("Back" + std::to_string(i), &templates->transform());
        back->transform().SetPosition(engine::Vector3(1.0f + i, 0, 0));
        back->transform().SetLocalScale(engine::Vector3(3, 3, 3));
        stages->stageBackList.emplace_back(back);
    }
    templates->SetActive(false);
    GameObject* root = GameObject::Create("root");
    // The scaled root separates local from world values. Keeping the template's world scale of 3
    // under a root of 2 would give a local scale of 1.5, and copying its local scale would give 3;
    // the expected result is exactly one. The position, in contrast, must stay at x = 1 in world
    // space.
    root->transform().SetLocalScale(engine::Vector3(2, 2, 2));
    stages->stageBackRoot = &root->transform();
    GameObject* camera = GameObject::Create("camera");
    camera->tag = "MainCamera";
    auto* shake = camera->AddComponent<engine::CameraShake>();

    // Finds the background now on show. A replaced one can still hang under the root while it
    // waits for destruction, so children marked that way are skipped; with none left the result is
    // null.
    auto current = [&]() -> GameObject* {
        for (int i = 0; i < root->transform().childCount(); ++i) {
            GameObject* child = root->transform().GetChild(i)->gameObject();
            if (!child->IsDestroyPending()) return child;
        }
        return nullptr;
    };

    user().curStage = 3;
    stages->SetCurrentBackground(true);  // the save's load showed the first before the root was set
    GameObject* shown = current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, "Back0");
    EXPECT_EQ(shown->transform().localScale(), engine::Vector3::one());
    EXPECT_NEAR(shown->transform().position().x, 1.0f, 1e-4f) << "it keeps the template's world placement";
    // 1.4 s and then 0.2 s more enclose the 1.5 s delay: no shake at the first stop, at least one
    // at 1.6 s.
    world.RunFor(1.4f);
    EXPECT_EQ(shake->shakeCount(), 0);
    world.RunFor(0.2f);
    EXPECT_GE(shake->shakeCount(), 1) << "the camera shakes 1.5 s after the change";
    EXPECT_EQ(shake->lastRequest().shakeAmount, engine::Vector3(0.1f, 0.1f, 0.1f));

    // 9 / 10 is still chapter 0, so an unforced call has nothing to swap.
    user().curStage = 9;
    stages->SetCurrentBackground(false);
    world.Step();
    EXPECT_EQ(current(), shown) << "within the chapter nothing changes";

    // Taken before the forced swap, so the later check for exactly one more shake does not depend
    // on how many came before.
    const int shakes = shake->shakeCount();
    stages->SetCurrentBackground(true);
    // The step lets the replaced background go, after which the root must hold a single child.
    world.Step();
    ASSERT_NE(current(), nullptr);
    EXPECT_NE(current(), shown) << "forced, it swaps all the same";
    EXPECT_EQ(root->transform().childCount(), 1);
    world.RunFor(1.6f);
    EXPECT_EQ(shake->shakeCount(), shakes + 1) << "and shakes once more";

    // 52 / 10 = 5, and 5 % 4 templates = 1, hence "Back1".
    user().curStage = 52;  // chapter 5: the second background again
    stages->SetCurrentBackground(false);
    world.Step();
    EXPECT_EQ(current()->name, "Back1");

    // The negative stage has to be raised to zero before the list is indexed: in C++ both -25 / 10
    // and its remainder by 4 give -2, which is no valid index.
    user().curStage = -25;
    stages->SetCurrentBackground(false);
    world.Step();
    EXPECT_EQ(current()->name, "Back0") << "a negative stage shows the first chapter's";
    EXPECT_EQ(stages->lastcurBackGround, 0);
}

TEST_F(StageFixture, TheChapterLabelShowsTheChapterNumber) {
    engine::Text* label = GameObject::Create("label")->AddComponent<engine::Text>();
    game->stageUIText = label;
    game->stageUI = label->gameObject();
    label->gameObject()->SetActive(false);
    // The argument is a chapter index from zero; the label adds one, so 0 reads as chapter 1.
    game->EnableStageUI(0);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text, engine::Localization::Get("StageUI") + " 1");
}

// The strip of a 30-stage chapter on the shipped stage rows.
TEST_F(StageFixture, TheStripStartsAtTheChapterStartAndStopsFourBeforeItsEnd) {
    // The window shows five stages. Its first is the current stage less one, held between 1 and
    // 26, and the fill is the current stage's distance from that first one, divided by 4. For
    // saved stage 5 the current is 6, the window starts at 5 and the fill is 1 / 4. For 28 the
    // current is 29, the start is held at 26 and the fill is 3 / 4.
    const SingleStageReward& rewards = GameData::Get().singleStageReward;
    ASSERT_EQ(rewards.Count(), 30);
    // Replaces the fixture's ten so that one chapter spans the whole table of 30 rows. Both
    // lengths change together.
    stages->countPerRound = 30;
    stages->totalModeCount = 30;
    auto* strip = GameObject::Create("strip")->AddComponent<StageInfoUI>();
    strip->singleStage = &rewards;
    strip->nomalImg = engine::Sprite::Get("UI/SlotBack");
    strip->bossImg = engine::Sprite::Get("UI/SlotGlow");
    strip->stageBossImg = engine::Sprite::Get("UI/SlotFrame");
    strip->stageSlider = GameObject::Create("slider")->AddComponent<engine::Image>();
    strip->stageText = GameObject::Create("text")->AddComponent<engine::Text>();
    // Keeps direct pointers to the parts of a slot for the assertions. The strip itself receives
    // just the slot object and has to reach the parts through the hierarchy, so the nesting built
    // below belongs to the setup.
    struct Slot {
        engine::Image* marker;
        engine::Text* markerLabel;
        engine::Text* number;
        GameObject* fixedEvent;
        GameObject* randomEvent;
    };
    std::vector<Slot> slots;
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = GameObject::Create("slot");
        GameObject* content = GameObject::Create("content", &slot->transform());
        auto* marker = GameObject::Create("marker", &content->transform())->AddComponent<engine::Image>();
        auto* label = GameObject::Create("label", &marker->transform())->AddComponent<engine::Text>();
        auto* number = GameObject::Create("number", &content->transform())->AddComponent<engine::Text>();
        GameObject* fixed = GameObject::Create("fixed", &content->transform());
        GameObject* random = GameObject::Create("random", &content->transform());
        slots.push_back({marker, label, number, fixed, random});
        strip->stageList.emplace_back(slot);
    }
    stages->stageInfoUI = strip;

    struct Case {
        int curStage;
        int wantCurrent;
        float wantFill;
        int wantFirst;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 0.0f, 1}, {5, 6, 0.25f, 5}, {28, 29, 0.75f, 26}, {29, 30, 1.0f, 26}}) {
        user().curStage = c.curStage;
        strip->UpdateUI();
        EXPECT_EQ(strip->maxStage, 30);
        EXPECT_EQ(strip->currentStage, c.wantCurrent) << "stage " << c.curStage;
        EXPECT_FLOAT_EQ(strip->stageSlider->fillAmount, c.wantFill) << "stage " << c.curStage;
        EXPECT_EQ(slots[0].number->text, std::to_string(c.wantFirst)) << "stage " << c.curStage;
        // The text takes the displayed number, so the saved stage is passed plus one.
        EXPECT_EQ(strip->stageText->text, stages->GetStageText(c.curStage + 1));
    }

    // Stages 26 to 30: the fifth (row 29, "BossCycle") a stage boss, 27 a random event.
    EXPECT_EQ(slots[4].marker->sprite, strip->stageBossImg);
    EXPECT_EQ(slots[4].markerLabel->text, engine::Localization::Get("StageInfoStageBoss"));
    // The last case of the loop left the window at 26, so slot i shows stage 26 + i from table row
    // 25 + i; slot 0 is an ordinary stage.
    EXPECT_EQ(slots[0].marker->sprite, strip->nomalImg);
    EXPECT_EQ(slots[0].markerLabel->text, engine::Localization::Get("StageInfoNormal"));
    EXPECT_TRUE(slots[1].randomEvent->activeSelf());
    EXPECT_FALSE(slots[1].fixedEvent->activeSelf());
    EXPECT_FALSE(slots[0].randomEvent->activeSelf());
    EXPECT_FALSE(slots[0].fixedEvent->activeSelf());

    // Stages 1 to 5: the fifth an epic boss stage, the fourth a random event, no fixed ones.
    user().curStage = 0;
    strip->UpdateUI();
    // Stage 5 uses bossImg, whereas stage 30 used stageBossImg: the two kinds of boss have
    // separate sprites and labels.
    EXPECT_EQ(slots[4].marker->sprite, strip->bossImg);
    EXPECT_EQ(slots[4].markerLabel->text, engine::Localization::Get("StageInfoBoss"));
    EXPECT_TRUE(slots[3].randomEvent->activeSelf());
    user().curStage = 3;  // stages 3 to 7: the sixth has a fixed (gold) event
    strip->UpdateUI();
    EXPECT_TRUE(slots[3].fixedEvent->activeSelf());
    EXPECT_FALSE(slots[3].randomEvent->activeSelf());
    // Checked before the bare table below provokes its warning on purpose, so it speaks for the
    // shipped rows alone.
    EXPECT_EQ(world.log().Failures(), 0);

    // A row without event entries shows no marker, and says so.
    SingleStageReward bare;
    // The strip holds this table by pointer, so it has to outlive the last UpdateUI. Row 4 is
    // stage 5, the first slot once the saved stage is 5, and its key is what the warning must
    // name.
    bare.dataArray.resize(30);
    bare.dataArray[4].stagekey = "Bare5";
    // Switched on beforehand, so the check proves that the update hides the marker and does not
    // merely leave it off.
    slots[0].fixedEvent->SetActive(true);
    strip->singleStage = &bare;
    user().curStage = 5;
    strip->UpdateUI();
    EXPECT_FALSE(slots[0].fixedEvent->activeSelf());
    EXPECT_FALSE(slots[0].randomEvent->activeSelf());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "Bare5"));
}

TEST_F(StageFixture, AModeOnTheGameManagerShowsAndHidesItsListsAndLeavesTheUnchangedOnes) {
    GameObject* single = GameObject::Create("single");
    GameObject* boss = GameObject::Create("boss");
    GameObject* dungeon = GameObject::Create("dungeon");
    game->disableUIList = {single};
    game->bossModeEnableUIList = {boss};
    game->dungeonModeEnableUIList = {dungeon};
    struct Case {
        GAME_MODE mode;
        bool single, boss, dungeon;  // from all shown; "unchanged" stays shown
    };
    // Single mode shows its own list and hides the other two; boss, raid and dungeon all do the
    // reverse. Arena and mine touch none of them, so all three stay as they were.
    for (const Case& c : std::vector<Case>{{GAME_MODE::GAME_STATE_SINGLE, true, false, false},
                                           {GAME_MODE::GAME_STATE_BOSS, false, true, true},
                                           {GAME_MODE::GAME_STATE_RAID, false, true, true},
                                           {GAME_MODE::GAME_STATE_DUNGEON, false, true, true},
                                           {GAME_MODE::GAME_STATE_ARENA, true, true, true},
                                           {GAME_MODE::GAME_STATE_MINE, true, true, true}}) {
        // Starting with everything shown makes a hidden list visible in the result, but true can
        // mean either shown or untouched. That single mode really switches its list on is proved
        // in the next test, which starts with it hidden.
        for (GameObject* go : {single, boss, dungeon}) go->SetActive(true);
        game->SetCurMode(c.mode);
        EXPECT_EQ(game->curGameMode, c.mode);
        EXPECT_EQ(single->activeSelf(), c.single) << static_cast<int>(c.mode);
        EXPECT_EQ(boss->activeSelf(), c.boss) << static_cast<int>(c.mode);
        EXPECT_EQ(dungeon->activeSelf(), c.dungeon) << static_cast<int>(c.mode);
    }
}

TEST_F(StageFixture, ABattleStartsInPlayWithNothingOnTheFieldAndAnArenaStartGeneratesNothing) {
    GameObject* single = GameObject::Create("single");
    single->SetActive(false);
    game->disableUIList = {single};
    user().curStage = 4;
    // Set to true so that the start has something to close.
    game->isOpenPanel = true;
    game->StartStage(GAME_MODE::GAME_STATE_SINGLE);
    EXPECT_EQ(game->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    EXPECT_FALSE(game->isOpenPanel);
    EXPECT_TRUE(single->activeSelf());
    EXPECT_EQ(stages->curStage, 4);
    EXPECT_EQ(user().curSelectStage, 0);

    // Back to the menu state, so that reaching play again is the arena start's own doing.
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    // A marker value: preparing a stage would overwrite it with the saved 4, as the single-mode
    // start did above.
    stages->curStage = -1;
    game->StartStage(GAME_MODE::GAME_STATE_ARENA);
    EXPECT_EQ(game->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    EXPECT_TRUE(single->activeSelf()) << "the arena leaves the lists as they are";
    EXPECT_EQ(stages->curStage, -1) << "no stage is prepared";
    EXPECT_EQ(world.log().Failures(), 0);
}

// In single mode the slider is shown while the wave does not exceed the count, and the button
// locks when the two are equal. The fill is wave / waves and is written even when the slider is
// hidden, so wave 4 of 3 leaves 4 / 3. A count of zero gives a fill of 0 and no division; 0 of 0
// still counts as the last wave and locks the button.
TEST_F(StageFixture, TheWaveSliderCountsWavesAndLocksTheNextWaveButtonDuringTheLast) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<SpawnManager>();
    stages->bossSliderTrasn = GameObject::Create("waves");
    stages->bossSlider = GameObject::Create("fill")->AddComponent<engine::Image>();
    stages->textPer = GameObject::Create("text")->AddComponent<engine::Text>();
    GameObject* next = GameObject::Create("next");
    auto* button = next->AddComponent<engine::Button>();
    stages->bossBtn = next;
    struct Case {
        GAME_MODE mode;
        int wave, waves;
        bool shown;
        const char* text;  // null: not written
        float fill;
        bool usable;
    };
    for (const Case& c : std::vector<Case>{
             {GAME_MODE::GAME_STATE_SINGLE, 1, 5, true, "Wave 1 / 5", 0.2f, true},
             {GAME_MODE::GAME_STATE_SINGLE, 3, 3, true, "Wave 3 / 3", 1.0f, false},
             {GAME_MODE::GAME_STATE_SINGLE, 4, 3, false, nullptr, 4.0f / 3.0f, true},
             {GAME_MODE::GAME_STATE_SINGLE, 0, 0, true, "Wave 0 / 0", 0.0f, false},  // no waves: an empty slider
             {GAME_MODE::GAME_STATE_SINGLE, 2, 0, false, nullptr, 0.0f, true},
             {GAME_MODE::GAME_STATE_BOSS, 1, 3, false, nullptr, 0.5f, true},
         }) {
        game->curGameMode = c.mode;
        spawner->curWave = c.wave;
        spawner->maxWaveCount = c.waves;
        // Starting values that differ from the expected results. In the boss case the fill must
        // still be 0.5, the text empty and the button usable, which shows that nothing but the
        // visibility was changed.
        stages->bossSlider->fillAmount = 0.5f;
        stages->textPer->text = "";
        button->interactable = true;
        stages->UpdateSlider();
        const std::string what = "wave " + std::to_string(c.wave) + " of " + std::to_string(c.waves);
        EXPECT_EQ(stages->bossSliderTrasn->activeSelf(), c.shown) << what;
        EXPECT_EQ(stages->textPer->text, c.text ? c.text : "") << what;
        EXPECT_FLOAT_EQ(stages->bossSlider->fillAmount, c.fill) << what;
        EXPECT_EQ(button->interactable, c.usable) << what;
    }
}

TEST_F(StageFixture, TheBossGaugeWithoutAKillCountNeverFillsAndSaysSo) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<SpawnManager>();
    (void)spawner;
    stages->bossSliderTrasn = GameObject::Create("waves");
    // With a maximum of zero there is no ratio to measure, so even 1000 kills must not count as a
    // full gauge. The slider staying visible and isBossGen staying false are the signs that no
    // boss was called.
    stages->maxKillCount = 0;
    stages->curKillCount = 1000;
    stages->GenBoss(0);
    EXPECT_TRUE(stages->bossSliderTrasn->activeSelf()) << "no boss is called";
    EXPECT_FALSE(stages->isBossGen);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "boss gauge"));

    // The same call with a valid maximum: nine of ten is one kill short, so the slider stays as
    // well.
    stages->maxKillCount = 10;
    stages->curKillCount = 9;
    stages->GenBoss(0);
    EXPECT_TRUE(stages->bossSliderTrasn->activeSelf()) << "the gauge is not full yet";
}

TEST_F(StageFixture, ANegativeSavedStageStartsTheFirstChapterAndKeepsItsText) {
    engine::Text* label = GameObject::Create("label")->AddComponent<engine::Text>();
    stages->stageTextUIInfo = label;
    user().curStage = -3;
    // A leftover selection that differs from zero, so the reset to 0 can be seen.
    user().curSelectStage = 7;
    stages->MakeEnemyList(GAME_MODE::GAME_STATE_SINGLE, -3);
    EXPECT_EQ(user().curSelectStage, 0);
    EXPECT_EQ(stages->curStage, -3) << "the stage is kept as it is";
    // Saved stage -3 is displayed as -3 + 1 = -2; the label follows the kept stage and is not
    // raised to the first one.
    EXPECT_EQ(label->text, stages->GetStageText(-2));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "negative"));
}

TEST_F(StageFixture, AChapterClearPaysItsRewardKeepsItsSteelForTheRunOverPopupAndClosesIntoTheNewRun) {
    auto* rewards = GameObject::Create("rewards")->AddComponent<RewardManager>();
    auto* reset = GameObject::Create("PopupReset")->AddComponent<PopupReset>();
    stages->popupReset = reset;
    GameObject::Create("legion")->AddComponent<LegionManager>();
    // Gives the components just added a frame to start before the chapter clear uses them.
    world.Step();
    user().curStage = 9;
    user().curSelectMode = 0;
    user().clearStageMode = 0;
    // The saved names differ from the reward's: gem holds the Ruby, diamond receives the Gem and
    // stone the Steel. A balance of 100 makes the 5 % share 5, so the Steel comes to max(40, 20) +
    // 20 + 5 = 65.
    user().gem = 100;
    // The starting balances are recorded so that the checks measure what was paid, whatever the
    // save began with.
    const int stone = user().stone;
    const int diamond = user().diamond;
    game->curGameMode = GAME_MODE::GAME_STATE_SINGLE;
    stages->AfterStageClear(true);
    ASSERT_TRUE(stages->popupStageClear->activeSelf());
    // Chapter 0, not cleared before: its Gem (10) and Steel max(40, 2 × 10) + 20, plus 5 % of the Ruby.
    EXPECT_EQ(user().diamond, diamond + 10);
    EXPECT_EQ(user().stone, stone + 65);
    EXPECT_EQ(reset->curSteel, 65);
    // The pending reward is emptied once paid, so it cannot be granted twice; the amount survives
    // in the popup's curSteel for display.
    EXPECT_EQ(rewards->curRewardInfo.steel, 0) << "granted as the popup opens";
    // Cleared so that the 2000 below is exactly the new run's starting gold.
    user().gold = 0;
    stages->CloseStageClear();
    EXPECT_FALSE(stages->popupStageClear->activeSelf());
    EXPECT_EQ(user().curStage, 0) << "the chapter clear ends the run";
    EXPECT_EQ(user().gold, engine::BigInteger(2000));
    EXPECT_EQ(user().playerHP, 3);

    // Closing through the ad button starts the new run as well and closes the run-over popup.
    stages->popupStageClear->SetActive(true);
    // Both popups are opened by hand, because the close above has already hidden the first. The
    // world is not stepped before the checks, so closing and restarting must happen within the
    // call itself.
    reset->gameObject()->SetActive(true);
    user().curStage = 9;
    stages->CloseAdAndStageClear();
    EXPECT_FALSE(stages->popupStageClear->activeSelf());
    EXPECT_EQ(user().curStage, 0);
    EXPECT_FALSE(reset->gameObject()->activeSelf()) << "closed without waiting for the ad";
}

TEST_F(StageFixture, AfterLoadWithNoLivesLeftShowsTheStageAndBackgroundAndStartsTheReset) {
    engine::Text* label = GameObject::Create("label")->AddComponent<engine::Text>();
    stages->stageTextUIInfo = label;
    stages->stageInfo = GameObject::Create("info");
    stages->stageInfo->SetActive(false);
    GameObject* back = GameObject::Create("Back");
    back->SetActive(false);
    // The same template four times is enough, as the test looks at the chosen index and the number
    // of children and not at which background it is. Four entries keep stage 12 at index 1.
    stages->stageBackList = {back, back, back, back};
    GameObject* root = GameObject::Create("root");
    stages->stageBackRoot = &root->transform();
    // Matches no chapter index, so the load must treat its background as a change.
    stages->lastcurBackGround = -1;
    game->resetPanel = GameObject::Create("PopupReset")->AddComponent<PopupReset>();
    GameObject::Create("legion")->AddComponent<LegionManager>();
    // No lives left is the condition under which the load goes on to the run-over reset.
    user().playerHP = 0;
    user().curStage = 12;
    game->AfterLoad();
    EXPECT_TRUE(stages->stageInfo->activeSelf());
    EXPECT_EQ(label->text, stages->GetStageText(13));
    EXPECT_EQ(root->transform().childCount(), 1);
    EXPECT_EQ(stages->lastcurBackGround, 1);
    // 0.4 s and then 0.2 s more enclose the half-second delay; the lives must still be 0 at the
    // first stop.
    world.RunFor(0.4f);
    EXPECT_EQ(user().playerHP, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(user().playerHP, 3) << "the run-over popup's new run, half a second on";
    EXPECT_EQ(user().curStage, 0);
}

TEST_F(StageFixture, TheBattleStartRegistersTheUnitsOnTheFieldUnderTheirOwnSide) {
    auto* registry = GameObject::Create("registry")->AddComponent<CharactorManager>();
    // Builds a unit whose tag names its side and returns the ability, the component the registry
    // lists. isDying starts as true so that the battle start has something to clear.
    auto unit = [](const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        auto* ability = go->AddComponent<HeroAbillity>();
        go->AddComponent<HeroStateControl>()->isDying = true;
        return ability;
    };
    HeroAbillity* hero = unit("hero", "PlayerHero");
    HeroAbillity* other = unit("other", "PlayerHero");
    HeroAbillity* enemy = unit("enemy", "EnemyHero");
    world.Step();
    // Puts the enemy on the player side. If the start did not empty the lists first, the player
    // list would hold three units and not two.
    registry->AddToList(enemy, true);  // a stale entry of the last battle

    // The arena start generates no enemies of its own, so the lists can contain only the units
    // made here.
    game->StartStage(GAME_MODE::GAME_STATE_ARENA);

    const auto& players = registry->GetHeroList(true);
    const auto& enemies = registry->GetHeroList(false);
    // Asserted before indexing, so a short list ends the test and is not read past its end.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].get(), hero);
    EXPECT_EQ(players[1].get(), other);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].get(), enemy) << "the enemy under its own unit";
    EXPECT_FALSE(enemy->GetComponent<HeroStateControl>()->isDying) << "each unit is started";
}

// The four values are countPerRound, totalModeCount, totalRound and maxKillCount. Chapter lengths
// are judged as a pair: 10 with 30 replaces both by their defaults. A totalRound of 0 is raised to
// 1, not to its default, and a maxKillCount of 0 takes the default. Values that pass are kept next
// to a replaced one.
TEST(StageValuesTest, TheBuilderRefusesValuesTheStagesCannotUse) {
    // This test does not use the fixture, so it needs a world of its own to collect the log.
    engine::testing::World world;
    using Values = BattlefieldBuilder::StageValues;
    struct Case {
        Values in;
        Values want;
        bool refused;
    };
    const Values defaults;
    for (const Case& c : std::vector<Case>{
             {{30, 30, 20, 50}, {30, 30, 20, 50}, false},
             {{0, 0, 20, 50}, {defaults.countPerRound, defaults.totalModeCount, 20, 50}, true},
             {{10, 30, 20, 50}, {defaults.countPerRound, defaults.totalModeCount, 20, 50}, true},
             {{30, 30, 0, 50}, {30, 30, 1, 50}, true},
             {{30, 30, 20, 0}, {30, 30, 20, defaults.maxKillCount}, true},
         }) {
        // The log accumulates over the loop, so a refusal shows as a rise in the error count and
        // not as a fixed total.
        const int before = world.log().Count(engine::LogType::Error);
        const Values got = BattlefieldBuilder::CheckStageValues(c.in);
        EXPECT_EQ(got.countPerRound, c.want.countPerRound);
        EXPECT_EQ(got.totalModeCount, c.want.totalModeCount);
        EXPECT_EQ(got.totalRound, c.want.totalRound);
        EXPECT_EQ(got.maxKillCount, c.want.maxKillCount);
        EXPECT_EQ(world.log().Count(engine::LogType::Error) > before, c.refused);
    }
}

}  // namespace
