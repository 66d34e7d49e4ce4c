/*
 * Drives battles to their end and checks what follows: the win and lose panels with their
 * ten-second countdown, the single grant of a result, the loss of lives, the clearing of the
 * field, the experience bars, saving on the way out and the level-card offer. A win stays pending
 * while its panel counts and is granted when the panel closes, when the next battle starts or when
 * the player leaves. A battle has to be running before a result is asked for, so the tests start
 * one first, except where they check that nothing happens without it. Much of the checking depends
 * on elapsed time, so the waits are chosen to fall between two changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SaveStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;
using GAME_STATE = ZrGameManager::GAME_STATE;

// The lobby with its save loaded, ready to start battles and end them.
class LobbyResult : public LobbyTest {
protected:
    ZrGameManager* game = nullptr;
    SaveManager* save = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        // A fatal failure inside the wait would otherwise end only that helper. The wrapper stops
        // the set-up too, before the managers are used.
        ASSERT_NO_FATAL_FAILURE(WaitForLoadedLobby());
        ASSERT_TRUE(StageManager::instance);
        game = ZrGameManager::instance.get();
        save = SaveManager::instance.get();
    }

    SaveManager::UserDataPlayer& user() { return save->userDataPlayer; }

    // Starts the stage through the game manager. The state has to be PLAY as soon as StartStage
    // returns, and the step then gives the new battle its first frame.
    void StartBattle(GAME_MODE mode = GAME_MODE::GAME_STATE_SINGLE) {
        game->StartStage(mode);
        ASSERT_EQ(game->gameState, GAME_STATE::GAME_STATE_PLAY);
        world.Step();
    }

    // An empty reference counts as not shown, and so does an object whose parent is hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    std::string WinCount() const { return game->countTextWin->text; }
    static bool OfferShown() { return engine::GameObject::Find("Canvas/Panels/PanelBasic/CardSelect") != nullptr; }
    static int Points() { return CardManager::instance->remainChest; }
    std::string LoseCount() const { return game->countTextLose->text; }
};

TEST_F(LobbyResult, TheWinPanelCountsTenToOneAndThenGrantsTheStageOnce) {
    StartBattle();
    // A copy, although user() returns a reference, so the later comparison is with the gold from
    // before the win.
    const engine::BigInteger gold = user().gold;
    game->PopUpPlayerWinPanel();
    EXPECT_EQ(game->gameState, GAME_STATE::GAME_STATE_MENU);
    EXPECT_TRUE(Shown(game->panelPlayerWin));
    EXPECT_GT(game->winReward->childCount(), 0) << "the stage's reward slots";
    EXPECT_EQ(WinCount(), "10");
    // The count drops by one each second, so after 4.5 seconds it has gone from 10 to 6. Stopping
    // in mid-second keeps the check away from the moment of change.
    world.RunFor(4.5f);
    EXPECT_EQ(WinCount(), "6");
    // 9.1 seconds in all, so nine drops: 10 - 9 = 1.
    world.RunFor(4.6f);
    EXPECT_EQ(WinCount(), "1");
    EXPECT_EQ(user().curStage, 0) << "nothing is granted while the panel counts";
    EXPECT_TRUE(game->HasPendingResult());

    // 10.6 seconds in all, just past the end of the countdown, where the stage is granted.
    world.RunFor(1.5f);
    EXPECT_FALSE(Shown(game->panelPlayerWin));
    EXPECT_EQ(user().curStage, 1);
    EXPECT_GT(user().gold, gold);
    EXPECT_FALSE(game->HasPendingResult());
    // Waits as long as a whole countdown again, to catch a grant that comes twice.
    world.RunFor(10.0f);
    EXPECT_EQ(user().curStage, 1) << "granted once";
    EXPECT_EQ(world.log().Failures(), 0);
}

// What can come between the win panel's opening and its countdown's end, and what the
// stage is after it and after the countdown's time.
TEST_F(LobbyResult, AResultIsGrantedExactlyOnceWhicheverWayItsPanelGoes) {
    // The expected stage is checked twice, right after the action and again once the countdown
    // would have ended, so an early grant and a late second one both show.
    struct Case {
        const char* what;
        std::function<void(ZrGameManager*)> act;
        int stageRightAfter;
        bool panelAfter;
    };
    // SetClose has to stay last: it leaves its result waiting, and the check after the loop needs
    // that result.
    const std::vector<Case> cases = {
        {"the player closes it", [](ZrGameManager* g) { g->CloseStagePopup(true); }, 1, false},
        {"the player closes it twice",
         [](ZrGameManager* g) {
             g->CloseStagePopup(true);
             g->CloseStagePopup(true);
         },
         1, false},
        {"the next-stage control", [](ZrGameManager* g) { g->CloseStagePopupAndStartCurrentStage(); }, 1, false},
        {"a battle starts", [](ZrGameManager* g) { g->StartStage(GAME_MODE::GAME_STATE_SINGLE); }, 1, false},
        {"CloseStagePopupLast", [](ZrGameManager* g) { g->CloseStagePopupLast(false); }, 1, false},
        {"SetClose", [](ZrGameManager* g) { g->SetClose(); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user().curStage = 0;
        // A case can leave a battle running. It is ended as not won, so that it adds no result of
        // its own.
        if (game->gameState == GAME_STATE::GAME_STATE_PLAY) game->EndGame(false);
        game->SettlePendingResult();
        // Settling a result that was still waiting can move the stage on, so the stage is put back
        // to 0 once more.
        user().curStage = 0;
        StartBattle();
        game->PopUpPlayerWinPanel();
        // Three seconds put the action in the middle of the countdown. With the 8 seconds after
        // it, 11 have passed, which is beyond the countdown's end.
        world.RunFor(3.0f);
        c.act(game);
        EXPECT_EQ(user().curStage, c.stageRightAfter);
        EXPECT_EQ(Shown(game->panelPlayerWin), c.panelAfter);
        world.RunFor(8.0f);
        EXPECT_EQ(user().curStage, c.stageRightAfter) << "the countdown grants nothing more";
    }
    // A SetClose leaves the result waiting: the next battle start grants it first.
    game->StartStage(GAME_MODE::GAME_STATE_SINGLE);
    // SetClose left the stage at 0, so this 1 comes from the waiting result and not from the
    // battle that has just started.
    EXPECT_EQ(user().curStage, 1);
    EXPECT_FALSE(game->HasPendingResult());
}

TEST_F(LobbyResult, ALossTakesALifeAndShowsTheLivesOrOpensTheRunOverPopupOnTheLast) {
    ASSERT_NE(game->resetPanel.get(), nullptr);
    // Three lives: the lose panel with two, its countdown and no stage advance.
    StartBattle();
    game->PopUpPlayerLosePanel();
    // The life goes at the moment of the loss, before the countdown has run.
    EXPECT_EQ(user().playerHP, 2);
    EXPECT_TRUE(Shown(game->panelPlayerLose));
    EXPECT_EQ(LoseCount(), "10");
    EXPECT_FALSE(engine::SaveStore::Main().KeyExists("es_curStage")) << "a loss saves nothing";
    world.RunFor(3.2f);
    // No card raises the lives: three icons, all lit, then the life just lost goes grey.
    ASSERT_TRUE(Shown(game->playerHPSlotLose));
    int shown = 0;
    for (const auto& icon : game->playerHpList) shown += icon->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    // Reads only the red channel, where 1.0 is a lit icon and 0.5 a grey one. Icons count from 0,
    // so icon 2 is the third life.
    auto tint = [&](int i) { return game->playerHpList[static_cast<size_t>(i)]->GetComponent<engine::Image>()->color.r; };
    EXPECT_FLOAT_EQ(tint(2), 1.0f);
    // At 4.2 seconds two lives are left, so icons 0 and 1 stay lit and icon 2 is grey.
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(tint(1), 1.0f);
    EXPECT_FLOAT_EQ(tint(2), 0.5f);
    // 10.7 seconds in all, past the countdown. The panel closes by itself, and the stage and the
    // remaining lives stay as they were.
    world.RunFor(6.5f);
    EXPECT_FALSE(Shown(game->panelPlayerLose));
    EXPECT_EQ(user().curStage, 0);
    EXPECT_EQ(user().playerHP, 2);

    // The last life: the run-over popup, no lose panel and no countdown.
    user().playerHP = 1;
    StartBattle();
    game->PopUpPlayerLosePanel();
    EXPECT_EQ(user().playerHP, 0);
    EXPECT_FALSE(Shown(game->panelPlayerLose));
    EXPECT_FALSE(game->isOpenPanel);
    EXPECT_FALSE(game->HasPendingResult());
    EXPECT_TRUE(game->resetPanel->gameObject()->activeInHierarchy());
    // The battle is over here too, although no lose panel was opened for it.
    EXPECT_EQ(game->gameState, GAME_STATE::GAME_STATE_MENU);
}

TEST_F(LobbyResult, OutsideSingleModeALossEndsTheBattleOnlyWhenNothingIsLeftToFightFor) {
    // Builds a bare unit with just the two components the cases need: the unit itself and the
    // state that holds isDying, which the cases set by hand.
    auto unit = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* hero = go->AddComponent<HeroAbillity>();
        hero->heroStateControl = go->AddComponent<HeroStateControl>();
        return hero;
    };
    struct Case {
        const char* what;
        GAME_MODE mode;
        // The trigger gets both units, so a case can choose which of them die before it reports
        // the loss.
        std::function<void(ZrGameManager*, std::vector<HeroAbillity*>&)> trigger;
        bool ends;
    };
    auto dies = [](HeroAbillity* h) { h->heroStateControl->isDying = true; };
    const std::vector<Case> cases = {
        {"one unit dies while another fights", GAME_MODE::GAME_STATE_BOSS,
         [&](ZrGameManager* g, auto& units) {
             // The second unit is still alive, so the same call that ends the next case's battle
             // must leave this one running.
             dies(units[0]);
             g->PopUpPlayerLosePanel();
         },
         false},
        {"the last unit dies", GAME_MODE::GAME_STATE_BOSS,
         [&](ZrGameManager* g, auto& units) {
             // Both units are marked before the call, because the loss is judged by who is left at
             // that moment.
             for (auto* u : units) dies(u);
             g->PopUpPlayerLosePanel();
         },
         true},
        {"the castle falls", GAME_MODE::GAME_STATE_RAID,
         [](ZrGameManager* g, auto&) { g->castleUpdater->Attacked(10000.0f); }, true},
        {"the player leaves", GAME_MODE::GAME_STATE_RAID, [](ZrGameManager* g, auto&) { g->ExitMode(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settles whatever the case before left behind, so that the last check of this case speaks
        // for its own result.
        game->SettlePendingResult();
        StartBattle(c.mode);
        std::vector<HeroAbillity*> units = {unit("a"), unit("b")};
        // Replaces the list of deployed units, so these two alone decide whether anyone is left to
        // fight.
        CharactorManager::instance->playerHeroList.assign(units.begin(), units.end());
        c.trigger(game, units);
        EXPECT_EQ(user().playerHP, 3) << "no life goes outside single mode";
        EXPECT_EQ(game->gameState, c.ends ? GAME_STATE::GAME_STATE_MENU : GAME_STATE::GAME_STATE_PLAY);
        EXPECT_EQ(Shown(game->panelPlayerLose), c.ends);
        if (!c.ends) {
            // This battle was meant to go on, so it is ended by hand before the next case, and the
            // panel checks below are skipped.
            game->EndGame(false);
            continue;
        }
        EXPECT_EQ(game->loseReward->childCount(), 0) << "no reward slots";
        // In single mode the lives row is already up after 3.2 seconds, so at 4.5 its absence is
        // due to the mode and not to an early look.
        world.RunFor(4.5f);
        EXPECT_FALSE(Shown(game->playerHPSlotLose)) << "no lives row";
        // 11.5 seconds in all, past the ten-second countdown.
        world.RunFor(7.0f);
        EXPECT_FALSE(Shown(game->panelPlayerLose)) << "its countdown closes it";
        EXPECT_FALSE(game->HasPendingResult());
    }
}

TEST_F(LobbyResult, TheChaptersLastStageGoesStraightToTheChapterClearInSingleModeOnly) {
    // Stages count from 0: with 30 to a chapter the last is 29, and the win moves the saved stage
    // to 30, the next chapter's first.
    const int last = StageManager::instance->countPerRound - 1;
    user().curStage = last;
    StartBattle();
    game->PopUpPlayerWinPanel();
    EXPECT_FALSE(Shown(game->panelPlayerWin));
    EXPECT_FALSE(game->HasPendingResult());
    EXPECT_EQ(user().curStage, last + 1) << "the after-battle step ran at once";
    EXPECT_TRUE(StageManager::instance->popupStageClear->activeSelf());
    // Hides the popup again so that the boss battle below does not run under it.
    StageManager::instance->popupStageClear->SetActive(false);

    // A boss win while the saved stage is a chapter's last still shows its panel and reward.
    user().curStage = last;
    StartBattle(GAME_MODE::GAME_STATE_BOSS);
    game->PopUpPlayerWinPanel();
    EXPECT_TRUE(Shown(game->panelPlayerWin));
    EXPECT_GT(game->winReward->childCount(), 0);
    EXPECT_EQ(user().curStage, last);
}

TEST_F(LobbyResult, TheBattleEndClearsTheFieldDeploysTheArmyAgainAndSavesAWinOnly) {
    StartBattle();
    // These three have nothing but a name and a tag, so they stand for the things the clearing
    // must find without any component to go by.
    engine::GameObject* shot = engine::GameObject::Create("shot");
    shot->tag = "ShootObj";
    engine::GameObject* enemy = engine::GameObject::Create("enemy");
    enemy->tag = "EnemyHero";
    engine::GameObject* squad = engine::GameObject::Create("squad");
    squad->tag = "UnitSet";
    // A Ref turns false once its object is destroyed, which the plain pointers above cannot tell.
    // That makes it possible to ask about the objects after the battle's end.
    engine::Ref<engine::GameObject> shotRef(shot), enemyRef(enemy), squadRef(squad);
    const auto playersBefore = engine::GameObject::FindGameObjectsWithTag("PlayerHero");
    // The army put back afterwards carries the same tag, so only references to the old units can
    // show that those are gone.
    std::vector<engine::Ref<engine::GameObject>> oldPlayers(playersBefore.begin(), playersBefore.end());

    game->EndGame(false);
    // Gives the destroyed objects a frame to go before they are checked.
    world.Step();
    EXPECT_EQ(game->gameState, GAME_STATE::GAME_STATE_MENU);
    // A single survivor among the three makes this fail.
    EXPECT_FALSE(shotRef || enemyRef || squadRef);
    for (const auto& old : oldPlayers) EXPECT_FALSE(old) << "the battle's units are gone";
    EXPECT_TRUE(CharactorManager::instance->playerHeroList.empty());
    EXPECT_TRUE(CharactorManager::instance->enemyHeroList.empty());
    // Compares the count alone, since the units standing here are new objects.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("PlayerHero").size(), playersBefore.size())
        << "the army stands on the board again";
    EXPECT_EQ(ShownPanels(), std::vector<int>{PanelController::PanelBasic});
    // The lost battle has to come before the won one: a key stored by the win would still be there
    // and this check could not tell the two apart.
    EXPECT_FALSE(engine::SaveStore::Main().KeyExists("es_curStage"));

    StartBattle();
    game->EndGame(true);
    EXPECT_TRUE(engine::SaveStore::Main().KeyExists("es_curStage")) << "a win saves with the after-stage mask";
}

TEST_F(LobbyResult, TheResultPathsDoNothingWithNoBattleRunning) {
    game->PopUpPlayerWinPanel();
    game->PopUpPlayerLosePanel();
    // All three ways of ending a battle are called from the menu. They must leave panels, lives
    // and results untouched and say so in the log.
    game->ExitMode();
    EXPECT_FALSE(Shown(game->panelPlayerWin));
    EXPECT_FALSE(Shown(game->panelPlayerLose));
    EXPECT_EQ(user().playerHP, 3);
    EXPECT_FALSE(game->HasPendingResult());
    EXPECT_TRUE(world.log().Contains("no battle running"));

    // A second loss in the frame of the first takes no second life.
    StartBattle();
    game->PopUpPlayerLosePanel();
    // The first call has already left the PLAY state, so this one finds no battle and the lives
    // stay at 2 instead of falling to 1.
    game->PopUpPlayerLosePanel();
    EXPECT_EQ(user().playerHP, 2);
}

TEST_F(LobbyResult, TheHeroBarsShowTheFirstFiveHeroesOnTheFieldAndHideOneAtTheHighestRunLevel) {
    LegionManager* legion = LegionManager::instance.get();
    std::vector<std::string> keys;
    // Collects the keys in the order of unitDB, the order in which the bars are expected to list
    // the heroes.
    for (const auto& [key, unit] : legion->unitDB) keys.push_back(unit->GetComponent<HeroAbillity>()->unitKeyString);
    // The range below runs from the second key to the eighth, so fewer than eight would reach past
    // the end.
    ASSERT_GE(keys.size(), 8u);
    // Seven on the field, the templates from the second on; the first of them at the top run level.
    std::vector<std::string> generated(keys.begin() + 1, keys.begin() + 8);
    auto& records = save->heroSaveDataDB;
    // Clears the mark on every record first, so that just the seven chosen heroes count as on the
    // field.
    for (auto& record : records) record.isGenerated = false;
    for (const std::string& key : generated) {
        auto it = std::find_if(records.begin(), records.end(), [&](const HeroSaveStruct& r) { return r.unitStringKey == key; });
        ASSERT_NE(it, records.end()) << key;
        it->isGenerated = true;
        it->enhanceGrade = key == generated[0] ? 30 : 2;  // "HeroEnhance" is 30 in these tables
        it->exp = 0;
    }
    StartBattle();
    game->PopUpPlayerWinPanel();
    world.RunFor(8.0f);  // three seconds, the account bar, then the hero bars
    engine::Transform* row = &game->heroExpSlotWin->transform();
    ASSERT_TRUE(game->heroExpSlotWin->activeSelf());
    // The hero at the top level still takes the first of the five places. Its bar is hidden and
    // the next hero does not move up.
    EXPECT_FALSE(row->GetChild(0)->gameObject()->activeSelf()) << generated[0] << " is at the top run level";
    // Bars 1 to 4 show generated[1] to generated[4]. The sixth and seventh heroes get no bar,
    // because the hidden one has used up a place.
    for (int k = 1; k < 5; ++k) {
        engine::Transform* slot = row->GetChild(k);
        EXPECT_TRUE(slot->gameObject()->activeSelf());
        EXPECT_EQ(slot->GetChild(2)->GetComponent<engine::Text>()->text, engine::Localization::Get(generated[k]));
        EXPECT_EQ(slot->GetChild(3)->GetComponent<engine::Text>()->text, "Lv. 2");
    }
    // The account bar reads the record: level and percentage as the player reads them.
    engine::Transform* bar = game->castleExpSlotWin->transform().GetChild(0)->GetChild(0);
    // rfind with start 0 looks only at the beginning of the text, so a result of 0 means that it
    // starts with "Lv. ". The number after it is left open.
    EXPECT_EQ(bar->GetChild(3)->GetComponent<engine::Text>()->text.rfind("Lv. ", 0), 0u);
    EXPECT_EQ(bar->GetChild(2)->GetComponent<engine::Text>()->text.rfind("Exp. ", 0), 0u);
}

}  // namespace

namespace {

// A level without an experience need, a "HeroEnhance" without its two entries and fewer
// life icons than lives: full bars, hidden hero bars, the icons there are; each said.
TEST_F(LobbyResult, BarsWithoutANeedShowFullAndShortListsShowWhatTheyHave) {
    // A copy, so the changed rows do not touch the shared table that other tests read.
    General general = GameData::Get().general;
    for (auto& row : general.dataArray) {
        // Both needs are 0, so a percentage cannot be had by dividing by them. The bar is expected
        // to read 100% instead, with a note in the log.
        if (row.name == "HeroEnhance") row.value_int_list = {0, 0};
    }
    const General* shipped = GoogleDataManager::instance->general;
    // The manager now reads this local copy through a pointer, so the later change to its rows
    // takes effect without another swap. The shipped table is put back at the end, because the
    // copy goes away with the test.
    GoogleDataManager::instance->general = &general;
    for (auto& record : save->heroSaveDataDB) record.isGenerated = false;
    // The only hero marked as on the field, so its bar is the first one.
    HeroSaveStruct& hero = save->heroSaveDataDB.front();
    hero.isGenerated = true;
    hero.enhanceGrade = 1;
    user().userLv = 0;  // the level table's row 0 needs no experience

    StartBattle();
    game->PopUpPlayerWinPanel();
    world.RunFor(8.0f);
    engine::Transform* account = game->castleExpSlotWin->transform().GetChild(0)->GetChild(0);
    EXPECT_EQ(account->GetChild(2)->GetComponent<engine::Text>()->text, "Exp. 100%");
    engine::Transform* slot = game->heroExpSlotWin->transform().GetChild(0);
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->GetChild(0)->GetChild(2)->GetComponent<engine::Text>()->text, "Exp. 100%");
    EXPECT_TRUE(world.log().Contains("needs no hero experience"));

    for (auto& row : general.dataArray) {
        // One entry where two are expected. This time the hero bars must stay hidden, not show a
        // full bar.
        if (row.name == "HeroEnhance") row.value_int_list = {80};
    }
    // Three lives are drawn before the lost one goes grey, so two icons are one too few. The row
    // must make do with them and not reach past the list.
    game->playerHpList.resize(2);
    StartBattle();
    game->PopUpPlayerLosePanel();
    world.RunFor(6.0f);
    int shown = 0;
    for (const auto& icon : game->playerHpList) shown += icon->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(world.log().Contains("it shows what it has"));
    EXPECT_FALSE(game->heroExpSlotLose->activeSelf());
    EXPECT_TRUE(world.log().Contains("the hero bars are hidden"));
    GoogleDataManager::instance->general = shipped;
}

}  // namespace

namespace {

// Leaving the game while a result panel counts down: the result is granted, then saved.
TEST_F(LobbyResult, AQuitOrLogoutDuringTheCountdownSavesTheResultGranted) {
    // Logout has to stay last, since the lobby that the other ways need is gone after it.
    const std::vector<std::pair<const char*, std::function<void(SaveManager*)>>> ways = {
        {"quit", [](SaveManager*) { engine::Application::Quit(); }},
        {"exit", [](SaveManager* s) { s->SaveAndExit(); }},
        {"logout", [](SaveManager* s) { s->SaveAndLogout(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Each way starts from stage 0, so the one granted win must be stored as 1.
        user().curStage = 0;
        StartBattle();
        game->PopUpPlayerWinPanel();
        // Three seconds into the countdown the win is still pending, so the leaving itself has to
        // grant it.
        world.RunFor(3.0f);
        leave(save);
        world.Step();
        // The default of -1 keeps the failures apart: -1 means that nothing was stored, 0 that the
        // save was written before the grant.
        EXPECT_EQ(engine::SaveStore::Main().Load<int>("es_curStage", -1), 1);
        EXPECT_FALSE(game->HasPendingResult());
        if (std::string(way) == "logout") break;  // the lobby is gone
    }
}

TEST_F(LobbyResult, APendingLevelCardOpensAfterTheLoadAndAgainWhenABattleEnds) {
    // A new save's third level-card slot holds one pick; the after-load card check opened it.
    ASSERT_EQ(save->equippedInfo.lvReward[2].rewardCount, 1);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Points(), 1);

    // The stage set-up closes it; the battle's end opens the next pending card again.
    StartBattle();
    EXPECT_FALSE(OfferShown());
    game->PopUpPlayerWinPanel();
    world.Step();
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(game->panelPlayerWin->activeInHierarchy());

    // Closing the result panel checks again; the back key then leaves the offer, whose
    // button stays with its pick.
    Click("Canvas/PanelPlayerWin/BtnClose");
    EXPECT_FALSE(game->panelPlayerWin->activeInHierarchy());
    EXPECT_TRUE(OfferShown());
    // Read again here, so the comparison after the back key covers just that step and not what the
    // battle did before it.
    const int picks = save->equippedInfo.lvReward[2].rewardCount;
    PressBack();
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Object("Canvas/Panels/PanelBasic/LvCard3"));
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, picks);
    // The button has to stay usable after the offer was left, since the pick is still there to
    // take.
    Click("Canvas/Panels/PanelBasic/LvCard3");
    EXPECT_TRUE(OfferShown());
}

TEST_F(LobbyResult, TheRunOverPopupClosesTheOfferTheBattlesEndOpened) {
    // One life left makes this loss the last, which leads to the run-over popup instead of the
    // lose panel.
    user().playerHP = 1;
    StartBattle();
    game->PopUpPlayerLosePanel();
    ASSERT_TRUE(game->resetPanel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, 1) << "the pick stays for the new run's lobby";
}

TEST_F(LobbyResult, TheChaptersLastStageEndsWithTheOfferClosed) {
    const int last = StageManager::instance->countPerRound - 1;
    save->userDataPlayer.curStage = last;
    StartBattle();
    game->PopUpPlayerWinPanel();
    // Checked without a step after the win, so the offer must already be closed when the win call
    // returns.
    EXPECT_FALSE(OfferShown()) << "the chapter clear closes the offer the battle's end opened";
    EXPECT_TRUE(StageManager::instance->popupStageClear->activeSelf());
}

}  // namespace
