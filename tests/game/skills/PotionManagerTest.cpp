#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveManager.h"
#include "game/run/BattleDump.h"
#include "game/skills/PotionBoom.h"
#include "game/skills/PotionManager.h"
#include "tests/game/combat/LifeFixture.h"

// The potion buttons: binding each kind to its saved count, the one-second cooldown, the
// tap that spends one and makes the kind's potion, and the taps that must spend nothing.
namespace {

class PotionButtons : public LifeFixture {
protected:
    PotionManager* manager = nullptr;

    // A button as the battle layout makes one: a first child with `images` pictures, a
    // slider, a count label; it makes the template at `templatePath`.
    static PotionManager::PotionInfo Button(PotionType kind, int images = 3,
                                            const char* templatePath = "Test/PotionQuiet") {
        auto* go = engine::GameObject::Create("Btn" + std::to_string(static_cast<int>(kind)));
        engine::GameObject* icons = engine::GameObject::Create("Icons", &go->transform());
        for (int k = 0; k < images; ++k) {
            engine::GameObject::Create("Image" + std::to_string(k), &icons->transform())->AddComponent<engine::Image>();
        }
        PotionManager::PotionInfo info;
        info.potionType = kind;
        info.activeBtn = go->AddComponent<engine::Button>();
        info.activeSlider = engine::GameObject::Create("CoolDown", &go->transform())->AddComponent<engine::Slider>();
        info.count = engine::GameObject::Create("Count", &go->transform())->AddComponent<engine::Text>();
        info.activeObject = engine::Resources::Load(templatePath);
        return info;
    }

    void SetUp() override {
        LifeFixture::SetUp();
        // A potion that stays put and does nothing, and a template that carries no potion.
        engine::Resources::Register("Test/PotionQuiet", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("PotionQuiet", parent);
            go->AddComponent<PotionBoom>();
            return go;
        });
        engine::Resources::Register("Test/NoPotion", [](engine::Transform* parent) {
            return engine::GameObject::Create("NoPotion", parent);
        });
        save->equippedInfo.potionCountList.assign(SaveManager::kPotionCounts, 0);
        manager = engine::GameObject::Create("potions")->AddComponent<PotionManager>();
        manager->activeBtnList.push_back(Button(PotionType::PotionCastleHP));
        manager->activeBtnList.push_back(Button(PotionType::PotionSkeleton));
        manager->activeBtnList.push_back(Button(PotionType::PotionMeteo));
    }

    int& Held(PotionType kind) { return save->equippedInfo.potionCountList[static_cast<size_t>(kind)]; }
    PotionManager::PotionInfo& At(int i) { return manager->activeBtnList[static_cast<size_t>(i)]; }
    bool Shown(int i) { return At(i).activeBtn->gameObject()->activeSelf(); }
    bool Ready(int i) { return At(i).activeBtn->interactable; }
    void Tap(int i) { At(i).activeBtn->onClick.Invoke(); }
    static int Made() { return static_cast<int>(engine::FindObjectsOfType<PotionBoom>().size()); }
    int Logged(const std::string& text) {
        const auto& lines = world.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&text](const auto& l) {
            return l.text.find(text) != std::string::npos;
        }));
    }
};

// A held kind is bound ready at once (cooldown 1, its count shown, the time of its last use
// a second back); a kind not held gets an empty button: no cooldown, an empty row, no tap
// action, hidden at the next step.
TEST_F(PotionButtons, BindingFollowsTheSavedCounts) {
    struct Case {
        int held;
        float maxValue;
        bool shown;
        const char* label;
    };
    const Case cases[] = {{0, 0.0f, false, ""}, {2, 1.0f, true, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Held(PotionType::PotionCastleHP) = c.held;
        At(0).count->text.clear();
        const float boundAt = engine::Time::time;
        manager->InitBtn();
        EXPECT_FLOAT_EQ(At(0).maxValue, c.maxValue);
        EXPECT_FLOAT_EQ(At(0).activeSlider->maxValue(), c.maxValue);
        EXPECT_EQ(At(0).count->text, c.label);
        if (c.held > 0) {
            EXPECT_FLOAT_EQ(manager->skillUseTimeDic.find("PotionCastleHP")->second, boundAt - 1.0f);
        } else {
            ASSERT_NE(At(0).cardData, nullptr);
            EXPECT_TRUE(At(0).cardData->cardname.empty()) << "an empty row";
        }
        world.Step();
        EXPECT_EQ(Shown(0), c.shown);
        if (c.shown) {
            EXPECT_TRUE(Ready(0));
        }
        const int before = Held(PotionType::PotionCastleHP);
        Tap(0);
        EXPECT_EQ(Held(PotionType::PotionCastleHP), std::max(before - 1, 0));
        world.RunFor(1.1f);
    }
}

// After a tap the kind cools down for a second: not clickable at 0.5 s (the slider shows
// the time since), clickable again past 1 s; another kind is not held back.
TEST_F(PotionButtons, EachKindCoolsDownForASecondOnItsOwn) {
    Held(PotionType::PotionCastleHP) = 3;
    Held(PotionType::PotionMeteo) = 1;
    manager->InitBtn();
    world.Step();
    Tap(0);
    EXPECT_EQ(Held(PotionType::PotionCastleHP), 2);
    EXPECT_FLOAT_EQ(At(0).activeSlider->value(), 0.0f);
    world.Step();
    EXPECT_FALSE(Ready(0));
    ASSERT_TRUE(Ready(2)) << "another kind in the same second";
    Tap(2);
    EXPECT_EQ(Held(PotionType::PotionMeteo), 0);
    EXPECT_EQ(Made(), 2);

    world.RunFor(0.5f);
    EXPECT_FALSE(Ready(0));
    EXPECT_NEAR(At(0).activeSlider->value(), 0.5f, 0.05f);
    EXPECT_FALSE(Shown(2)) << "ran out: hidden at the next step";
    world.RunFor(0.52f);
    EXPECT_TRUE(Ready(0));
    EXPECT_FLOAT_EQ(At(0).activeSlider->value(), 1.0f);
}

// Each tap's potion is its own object, removed 5 s after the tap whatever it still does.
TEST_F(PotionButtons, APotionLivesFiveSecondsFromItsTap) {
    Held(PotionType::PotionCastleHP) = 2;
    manager->InitBtn();
    world.Step();
    Tap(0);
    world.RunFor(1.1f);
    Tap(0);
    world.Step();
    EXPECT_EQ(Made(), 2);
    world.RunFor(4.0f);
    EXPECT_EQ(Made(), 1) << "the first, 5 s on";
    world.RunFor(1.2f);
    EXPECT_EQ(Made(), 0);
}

// A kind gained during the battle shows its count but has no tap action until the next
// binding; the time of an earlier use stays in the record across bindings.
TEST_F(PotionButtons, AKindGainedMidBattleWaitsForTheNextBinding) {
    manager->skillUseTimeDic["PotionSkeleton"] = -50.0f;  // a use in an earlier battle
    manager->InitBtn();
    world.Step();
    EXPECT_FALSE(Shown(1));
    Held(PotionType::PotionSkeleton) = 1;
    world.Step();
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(At(1).count->text, "1");
    Tap(1);
    EXPECT_EQ(Held(PotionType::PotionSkeleton), 1);
    EXPECT_EQ(Made(), 0);
    EXPECT_FLOAT_EQ(manager->skillUseTimeDic.find("PotionSkeleton")->second, -50.0f);

    manager->InitBtn();
    world.Step();
    Tap(1);
    EXPECT_EQ(Held(PotionType::PotionSkeleton), 0);
    EXPECT_EQ(Made(), 1);
}

// Taps that would spend a potion for nothing do nothing and say so: after the battle ended,
// and from a listener left on a kind that has run out (the count never goes below 0).
// A template that makes no potion spends nothing either, logged once.
TEST_F(PotionButtons, TapsThatWouldSpendForNothingAreRefused) {
    Held(PotionType::PotionCastleHP) = 1;
    Held(PotionType::PotionSkeleton) = 1;
    Held(PotionType::PotionMeteo) = 2;
    At(2).activeObject = engine::Resources::Load("Test/NoPotion");
    manager->InitBtn();
    world.Step();

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    Tap(0);
    EXPECT_EQ(Held(PotionType::PotionCastleHP), 1);
    EXPECT_GE(Logged("PotionCastleHP tap outside a battle"), 1);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;

    Held(PotionType::PotionSkeleton) = 0;  // spent elsewhere; the listener is still bound
    Tap(1);
    EXPECT_EQ(Held(PotionType::PotionSkeleton), 0);
    EXPECT_GE(Logged("No PotionSkeleton is left"), 1);
    EXPECT_EQ(Made(), 0);

    Tap(2);
    world.RunFor(1.1f);
    Tap(2);
    world.Step();
    EXPECT_EQ(Held(PotionType::PotionMeteo), 2);
    EXPECT_EQ(engine::GameObject::Find("NoPotion"), nullptr) << "nothing made";
    EXPECT_EQ(Logged("template makes no potion"), 1);
    EXPECT_TRUE(Ready(2)) << "no use counted";
}

// Short layouts: a button with fewer than three icon images gets those it has, logged once;
// a kind past the end of the saved counts stays empty and hidden, logged once, and its
// button is never tapped into a count.
TEST_F(PotionButtons, ShortLayoutsSetWhatExists) {
    Held(PotionType::PotionCastleHP) = 1;
    manager->activeBtnList[0] = Button(PotionType::PotionCastleHP, 2);
    save->equippedInfo.potionCountList.resize(2);  // a list that stops before PotionMeteo
    Held(PotionType::PotionSkeleton) = 1;
    for (int binding = 0; binding < 2; ++binding) {
        manager->InitBtn();
        world.Step();
    }
    EXPECT_TRUE(Ready(0)) << "bound all the same";
    EXPECT_EQ(Logged("of its three icon images"), 1);
    EXPECT_FALSE(Shown(2));
    EXPECT_FLOAT_EQ(At(2).maxValue, 0.0f);
    Tap(2);
    EXPECT_EQ(save->equippedInfo.potionCountList.size(), 2u);
    EXPECT_EQ(Logged("stop before PotionMeteo"), 1);
}

// The battle dump lists each potion button with its kind, count, look and slider.
TEST_F(PotionButtons, TheBattleDumpShowsThePotionButtons) {
    Held(PotionType::PotionCastleHP) = 2;
    manager->InitBtn();
    world.Step();
    Tap(0);
    world.RunFor(0.5f);
    const nlohmann::json potions = BattleDump::Current()["potions"];
    ASSERT_EQ(potions.size(), 3u);
    EXPECT_EQ(potions[0]["type"], "PotionCastleHP");
    EXPECT_EQ(potions[0]["count"], 1);
    EXPECT_EQ(potions[0]["shown"], true);
    EXPECT_EQ(potions[0]["interactable"], false);
    EXPECT_NEAR(potions[0]["slider"].get<float>(), 0.5f, 0.05f);
    EXPECT_EQ(potions[1]["type"], "PotionSkeleton");
    EXPECT_EQ(potions[1]["count"], 0);
    EXPECT_EQ(potions[1]["shown"], false);
}

}  // namespace
