#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonCost.h"
#include "game/economy/RewardManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/StatusBar.h"
#include "tests/game/foundation/SaveLobbyFixture.h"

using engine::BigInteger;
using Texts = std::vector<std::string>;

TEST_F(SaveLobby, WakeLoadsTheNewSaveState) {
    EXPECT_TRUE(save->isLoaded);
    EXPECT_TRUE(save->isfirst);
    EXPECT_FALSE(save->isLoading);
    EXPECT_FALSE(popupLoading->activeSelf());
    EXPECT_EQ(SaveManager::instance.get(), save);
    EXPECT_EQ(save->userDataPlayer.gold, BigInteger(2000));
    EXPECT_EQ(save->userDataPlayer.playerHP, 3);
    EXPECT_EQ(save->equippedInfo.lvReward.size(), 10u);
}

TEST_F(SaveLobby, GainsShowAToastAndSpendsDoNot) {
    struct Case {
        const char* what;
        std::function<void(int)> use;
        std::function<int()> balance;
    };
    auto& u = save->userDataPlayer;
    const std::vector<Case> cases = {
        {"Ruby", [&](int c) { save->UseGem(c); }, [&] { return u.gem; }},
        {"Gem", [&](int c) { save->UseDiamond(c); }, [&] { return u.diamond; }},
        {"HeroExp", [&](int c) { save->UseHeroExp(c); }, [&] { return u.heroExp; }},
        {"Steel", [&](int c) { save->UseStone(c); }, [&] { return u.stone; }},
        {"Contact", [&](int c) { save->UseContact(c); }, [&] { return u.contact; }},
        {"Scroll", [&](int c) { save->UseScroll(c); }, [&] { return u.remainScroll; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = c.balance();
        const size_t toasts = Toasts().size();
        c.use(-30);
        EXPECT_EQ(c.balance(), before + 30);
        ASSERT_EQ(Toasts().size(), toasts + 1);
        EXPECT_EQ(Toasts().back(), "30");
        c.use(30);
        EXPECT_EQ(c.balance(), before);
        EXPECT_EQ(Toasts().size(), toasts + 1);
    }

    // Gold shows the short big-number text; spending it more than the balance goes below zero.
    save->UseGold(BigInteger(-1234567), false);
    EXPECT_EQ(u.gold, BigInteger(1236567));
    EXPECT_EQ(Toasts().back(), "1.234M");
    save->UseGold(BigInteger(1236568), true);
    EXPECT_EQ(u.gold, BigInteger(-1));
    EXPECT_EQ(Toasts().back(), "1.234M");

    // Stat points added raise both counters; a negative amount lowers them and shows.
    const size_t toasts = Toasts().size();
    save->AddScroll(5);
    EXPECT_EQ(u.remainScroll, 5);
    EXPECT_EQ(u.curScroll, 5);
    EXPECT_EQ(Toasts().size(), toasts);
    save->AddScroll(-5);
    EXPECT_EQ(u.remainScroll, 0);
    EXPECT_EQ(u.curScroll, 0);
    EXPECT_EQ(Toasts().back(), "5");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(SaveLobby, CostButtonsOfTheChangedCurrencyRefreshInTheLobbyOnly) {
    // One shown "Ruby" button priced at 300 (the player holds 250) and one hidden.
    auto makeButton = [&](const char* name, bool shown) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Button>();
        auto* cost = go->AddComponent<ButtonCost>();
        cost->info.cost = 300;
        cost->info.costType = "Ruby";
        cost->info.costText = engine::GameObject::Create("Price", &go->transform())->AddComponent<engine::Text>();
        go->SetActive(shown);
        return cost;
    };
    ButtonCost* shown = makeButton("Shown", true);
    ButtonCost* hidden = makeButton("Hidden", false);
    save->rubyBtns = {shown, hidden};
    save->goldBtns = {makeButton("GoldPriced", true)};
    auto price = [](ButtonCost* b) { return b->info.costText->text; };
    auto clickable = [](ButtonCost* b) { return b->gameObject()->GetComponent<engine::Button>()->interactable; };

    save->UseGem(-100);  // 350 Ruby: the shown button can be paid
    EXPECT_EQ(price(shown), "300");
    EXPECT_TRUE(clickable(shown));
    EXPECT_EQ(shown->info.costText->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(price(hidden), "");
    EXPECT_EQ(price(save->goldBtns[0].get()), "");  // another currency's buttons stay

    save->UseGem(100);  // 250: not any more
    EXPECT_FALSE(clickable(shown));
    EXPECT_EQ(shown->info.costText->color, engine::Color(1, 0, 0, 1));

    // Gold refreshes its buttons only when the change asks for it.
    save->UseGold(BigInteger(0), false);
    EXPECT_EQ(price(save->goldBtns[0].get()), "");
    save->UseGold(BigInteger(0), true);
    EXPECT_EQ(price(save->goldBtns[0].get()), "300");

    // In battle the balance changes and shows, but no button is redrawn.
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    save->UseGem(-100);
    EXPECT_EQ(save->userDataPlayer.gem, 350);
    EXPECT_FALSE(clickable(shown));
    EXPECT_EQ(Toasts().back(), "100");
}

TEST_F(SaveLobby, LookupsAndMissionProgress) {
    HeroSaveStruct none = save->GetHeroSaveStruct("NoSuchHero");
    EXPECT_EQ(none.lv, 0);
    EXPECT_FALSE(none.isGenerated);
    EXPECT_TRUE(none.unitStringKey.empty());

    save->heroSaveDataDB.push_back(HeroSaveStruct{});
    save->heroSaveDataDB.back().unitStringKey = "HeroX";
    save->heroSaveDataDB.back().lv = 4;
    EXPECT_EQ(save->GetHeroSaveStruct("HeroX").lv, 4);

    save->AddMission(MissionNumber::Equip, 2);
    save->AddMission(MissionNumber::Equip, 1);
    EXPECT_EQ(save->equippedInfo.questList[1].count, 3);
    EXPECT_EQ(save->equippedInfo.questList[0].count, 0);
}

TEST_F(SaveLobby, LocalSaveGateWritesTheMaskedGroupsAndPauseWritesEverything) {
    save->UseGold(BigInteger(-500), false);
    save->SaveServer(save->SAVEAFTERPURCHASE);
    EXPECT_FALSE(save->isSaving);
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2500");
    EXPECT_FALSE(OnDisk<bool>("es_isFirstOpen", true));

    save->UseGold(BigInteger(-500), false);
    save->audioValume = 0.25f;
    engine::Loop::SendApplicationPause(true);
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "3000");
    EXPECT_FLOAT_EQ(OnDisk<float>("AudioVolume", 0.5f), 0.25f);
    EXPECT_EQ(OnDisk<std::string>("es_curVersion", ""), engine::Application::version());
    engine::Loop::SendApplicationPause(false);
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(SaveLobby, ABrokenNameIsSavedAsReplacementCharactersAndAFailingSaveNeverStaysInFlight) {
    // A name with a byte that is not UTF-8 once made this save throw and every later save
    // point drop its save.
    save->userDataPlayer.userName = "Ann\xFF";
    save->UseGold(BigInteger(-10), false);
    save->SaveServer(save->SAVEALL);
    EXPECT_FALSE(save->isSaving);
    EXPECT_EQ(OnDisk<std::string>("es_userName", ""), "Ann\xEF\xBF\xBD");
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2010");

    // A save that throws for another reason (here a list text the writer cannot dump) is a
    // failed save: logged, nothing in flight, the state kept for the next save point.
    save->equippedInfo.heroList = {"Hero\xFF"};
    save->UseGold(BigInteger(-10), false);
    world.log().Clear();
    save->SaveServer(save->SAVEALL);
    EXPECT_FALSE(save->isSaving);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "The save failed"));
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2010") << "the last good save is kept";
    EXPECT_EQ(save->userDataPlayer.gold, BigInteger(2020));

    save->equippedInfo.heroList = {"Hero"};
    save->SaveServer(save->SAVEALL);
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2020");
}

TEST_F(SaveLobby, AFailedSaveIsReportedWithItsFileAndShownOncePerRun) {
    engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string());
    // A folder where the temp file must go: every write of the save fails, as on a full disk.
    const std::filesystem::path file = engine::SaveStore::Main().path();
    std::filesystem::create_directories(engine::FileIO::TempPath(file) / "blocker");
    save->userDataPlayer.gold = BigInteger(4321);
    for (int i = 0; i < 2; ++i) save->SaveServer(save->SAVEALL);
    EXPECT_FALSE(save->isSaving);
    const std::string& failure = SaveManager::lastSaveFailure();
    EXPECT_NE(failure.find(file.string()), std::string::npos) << failure;
    EXPECT_NE(failure.find("writing the temp file"), std::string::npos) << failure;
    ASSERT_EQ(Toasts().size(), 1u) << "two failed saves, one toast";
    EXPECT_NE(Toasts()[0].find("could not be saved to " + file.string()), std::string::npos) << Toasts()[0];

    // Once the disk takes writes again, the next save point writes the state the game kept.
    std::filesystem::remove_all(engine::FileIO::TempPath(file));
    save->SaveServer(save->SAVEALL);
    EXPECT_TRUE(SaveManager::lastSaveFailure().empty());
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "4321");
}

TEST_F(SaveLobby, QuitWhileASaveIsInFlightSavesOnceThatSaveEnds) {
    save->UseGold(BigInteger(-700), false);
    save->isSaving = true;  // a save whose answer has not come yet
    engine::Application::Quit();
    world.Step();
    ASSERT_TRUE(engine::Loop::HasQuit());
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "");

    save->EndSave();
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2700");
    EXPECT_FALSE(save->isSaving);
}

TEST_F(SaveLobby, ExitWhileSavingQuitsAtOnceOtherwiseSavesFirst) {
    save->isSaving = true;
    save->SaveAndExit();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(popupEnding->activeSelf());
}

TEST_F(SaveLobby, ExitShowsTheEndingPopupAndSaves) {
    save->UseGold(BigInteger(-1), false);
    save->SaveAndExit();
    EXPECT_TRUE(popupEnding->activeSelf());
    EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "2001");
    world.Step();
    EXPECT_TRUE(engine::Loop::HasQuit());
}

TEST_F(SaveLobby, ExitAndLogoutNeverWriteAStateThatDidNotLoad) {
    engine::SaveStore::Main().Save("es_goldString", std::string("5000"));
    for (const char* path : {"exit", "logout"}) {
        SCOPED_TRACE(path);
        // A load that never completed leaves the new-save values in memory.
        save->isLoaded = false;
        save->userDataPlayer = SaveManager::UserDataPlayer();
        if (std::string(path) == "exit") save->SaveAndExit();
        else save->SaveAndLogout();
        EXPECT_EQ(OnDisk<std::string>("es_goldString", ""), "5000");
    }
}

// Signed in: saves go to the cloud, whose answers arrive later.
class SignedInLobby : public SaveLobby {
protected:
    void SetUp() override { Build(true); }
};

TEST_F(SignedInLobby, NothingIsSavedBeforeTheStateHasLoaded) {
    // The cloud read was asked for and answered without the state: it never counts as loaded.
    EXPECT_FALSE(save->isfirst);
    EXPECT_FALSE(save->isLoaded);
    EXPECT_FALSE(save->isLoading);
    save->SaveServer(save->SAVEALL);
    EXPECT_FALSE(save->isSaving);
    engine::Application::Quit();
    world.Step();
    EXPECT_FALSE(engine::SaveStore::Main().KeyExists("es_saveTime"));
    EXPECT_FALSE(world.log().Contains("was not sent"));
}

TEST_F(SignedInLobby, ASecondSaveWhileTheFirstIsInFlightIsDropped) {
    save->isLoaded = true;  // as the cloud answer leaves it
    save->SaveServer(save->SAVEAFTERSTAGE);
    save->SaveServer(save->SAVEALL);
    EXPECT_TRUE(save->isSaving);
    world.Step();
    EXPECT_FALSE(save->isSaving);
    EXPECT_TRUE(world.log().Contains("mask 50"));
    EXPECT_FALSE(world.log().Contains("mask 1022"));
    // The local file is not written while signed in.
    EXPECT_FALSE(engine::SaveStore::Main().KeyExists("es_saveTime"));
    EXPECT_EQ(save->userDataPlayer.curLoginID, "A1B2C3");
}

TEST_F(SignedInLobby, ALogoutWhileASaveIsInFlightSendsEverythingBeforeTheTitleLoads) {
    GameScenes::Register();
    save->isLoaded = true;  // as the cloud answer leaves it
    save->isSaving = true;  // a save whose answer has not come yet
    save->SaveAndLogout();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "None");
    // The title waits: going now would take the logout's save with the lobby.
    world.RunFor(1.0f);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Intro");
    EXPECT_FALSE(world.log().Contains("mask 1022"));

    save->EndSave();
    EXPECT_TRUE(save->isSaving) << "the logout's full save went out";
    ASSERT_TRUE(world.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Intro"; }, 2.0f));
    EXPECT_TRUE(world.log().Contains("mask 1022"));
}

TEST_F(SaveLobby, EachCurrencyPunchesItsIconAndToastsWithItsPicture) {
    auto* rewards = engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    rewards->goldSprite = engine::Sprite::Get("Sprite/Gold");
    rewards->rubySprite = engine::Sprite::Get("Sprite/Ruby");
    rewards->gemSprite = engine::Sprite::Get("Sprite/Gem");
    rewards->heroExpSprite = engine::Sprite::Get("Sprite/HeroExp");
    rewards->steelSprite = engine::Sprite::Get("Sprite/Steel");
    rewards->contactSprite = engine::Sprite::Get("Sprite/Contact");
    rewards->scrollSprite = engine::Sprite::Get("Sprite/Stats");
    auto* bar = engine::GameObject::Create("StatusBar")->AddComponent<StatusBar>();
    bar->statusGold = engine::GameObject::Create("Gold", &bar->transform());
    bar->statusGem = engine::GameObject::Create("Ruby", &bar->transform());
    bar->statusDiamond = engine::GameObject::Create("Gem", &bar->transform());
    bar->statusStone = engine::GameObject::Create("Steel", &bar->transform());
    bar->statusScroll = engine::GameObject::Create("Scroll", &bar->transform());
    bar->statusHeroExp = engine::GameObject::Create("HeroExp", &bar->transform());
    bar->statusWeapon = engine::GameObject::Create("Weapon", &bar->transform());
    bar->goldText = engine::GameObject::Create("GoldText", &bar->transform())->AddComponent<engine::Text>();
    save->statusBar = bar;
    world.Step();

    struct Case {
        const char* what;
        std::function<void()> gain;
        engine::GameObject* icon;
        const char* sprite;
    };
    const std::vector<Case> cases = {
        {"Gold", [&] { save->UseGold(BigInteger(-10), false); }, bar->statusGold.get(), "Sprite/Gold"},
        {"Ruby", [&] { save->UseGem(-10); }, bar->statusGem.get(), "Sprite/Ruby"},
        {"Gem", [&] { save->UseDiamond(-10); }, bar->statusDiamond.get(), "Sprite/Gem"},
        // Hero experience and weapon chests have no punch of their own on the bar.
        {"HeroExp", [&] { save->UseHeroExp(-10); }, bar->statusGem.get(), "Sprite/HeroExp"},
        {"Steel", [&] { save->UseStone(-10); }, bar->statusStone.get(), "Sprite/Steel"},
        {"Contact", [&] { save->UseContact(-10); }, bar->statusScroll.get(), "Sprite/Contact"},
        {"Scroll", [&] { save->AddScroll(-10); }, bar->statusScroll.get(), "Sprite/Stats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.gain();
        EXPECT_EQ(c.icon->transform().localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));
        for (engine::Transform* entry : bar->transform().children()) {
            if (entry->gameObject() == c.icon) continue;
            EXPECT_EQ(entry->localScale(), engine::Vector3::one()) << entry->gameObject()->name;
        }
        const auto& slot = messages->msgList[Toasts().size() - 1];
        ASSERT_TRUE(slot.image);
        EXPECT_EQ(slot.image->sprite, engine::Sprite::Get(c.sprite));
        // The punch runs on real time: it ends back at full size even with the game paused.
        engine::Time::timeScale = 0.0f;
        world.RunFor(0.45f);
        engine::Time::timeScale = 1.0f;
        EXPECT_EQ(c.icon->transform().localScale(), engine::Vector3::one());
    }
    EXPECT_EQ(bar->goldText->text, "2010");
}
