#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/PointMenu.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

int Lines(engine::testing::World& world, const std::string& fragment) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

// A save manager and a point menu with its buttons as the lobby builds them: level-card
// buttons with the count under child 1's child 0, chest buttons with it on child 1, and the
// red dot with it on child 0.
class PointMenuTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SaveManager* save = nullptr;
    PointMenu* menu = nullptr;
    std::vector<GameObject*> cards;
    std::vector<GameObject*> chests;
    GameObject* dot = nullptr;

    static engine::Text* TextOn(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform())->AddComponent<engine::Text>();
    }

    void SetUp() override {
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        world.Step();
        for (auto& offer : save->equippedInfo.lvReward) offer.rewardCount = 0;
        menu = GameObject::Create("PointMenu")->AddComponent<PointMenu>();
        for (int i = 0; i < PointMenu::kLvCardSlots; ++i) {
            GameObject* button = GameObject::Create("LvCard" + std::to_string(i + 1));
            button->AddComponent<engine::Button>();
            GameObject::Create("Icon", &button->transform());
            TextOn(GameObject::Create("Badge", &button->transform()), "Count");
            cards.push_back(button);
            menu->lvCardBtn.emplace_back(button);
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* chest = GameObject::Create("Chest" + std::to_string(i + 1));
            GameObject::Create("Icon", &chest->transform());
            TextOn(chest, "Count");
            chests.push_back(chest);
            menu->chestBtn.emplace_back(chest);
        }
        dot = GameObject::Create("RedDot");
        TextOn(dot, "Count");
        menu->heroRedDot = dot;
    }

    void SetPicks(const std::vector<int>& counts) {
        for (size_t i = 0; i < counts.size(); ++i) save->equippedInfo.lvReward[i].rewardCount = counts[i];
    }
    static std::string CardCount(GameObject* button) {
        return button->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static std::string Count(GameObject* go, int child) {
        return go->transform().GetChild(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(PointMenuTest, ButtonsShowWhileTheirSlotHoldsPicksAndTheDotCountsTheHeroes) {
    SetPicks({0, 0, 2, 0, 0, 0, 1, 0, 3, 0});
    save->equippedInfo.chestReward[1].rewardCount = 3;
    world.Step();  // the menu's first start draws it
    EXPECT_EQ(Shown(), (std::vector<int>{2, 6, 8}));
    EXPECT_EQ(CardCount(cards[2]), "2");
    EXPECT_EQ(CardCount(cards[8]), "3");
    EXPECT_FALSE(chests[0]->activeSelf());
    EXPECT_TRUE(chests[1]->activeSelf());
    EXPECT_EQ(Count(chests[1], 1), "3");
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(Count(dot, 0), "4") << "slots 6 and 8 are hero slots, slot 2 is not";

    SetPicks({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    save->equippedInfo.chestReward[1].rewardCount = 0;
    menu->InitMenu();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(chests[1]->activeSelf());
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(PointMenuTest, RedrawsReplaceTheirClickActionAndKeepTheButtonsOwn) {
    int own = 0;
    auto* click = cards[4]->GetComponent<engine::Button>();
    click->onClick.AddPersistentListener([&own] { ++own; });
    SetPicks({0, 0, 0, 0, 1});
    menu->InitMenu();
    menu->InitMenu();
    EXPECT_EQ(click->onClick.GetRuntimeListenerCount(), 1);
    click->onClick.Invoke();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Lines(world, "Level-card offers cannot be opened yet"), 1) << "the added action opens slot 4";
    click->onClick.Invoke();
    EXPECT_EQ(Lines(world, "Level-card offers cannot be opened yet"), 1) << "said once";
    EXPECT_EQ(save->equippedInfo.lvReward[4].rewardCount, 1) << "the pending card stays saved";

    menu->OnLvCard(10);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "slot 10 does not exist"));
}

TEST_F(PointMenuTest, AButtonWithoutItsCountTextIsShownAndSaysSo) {
    GameObject* bare = GameObject::Create("Bare");
    menu->CheckAndSetButton(bare, 5);
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'Bare' has no count text"));
    menu->CheckAndSetButton(bare, 0);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(PointMenuTest, AGrantedLevelCardShowsAtOnce) {
    world.Step();
    auto* rewards = GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    rewards->curRewardInfo.lvCard[3] = 2;
    rewards->GetReward(false);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    EXPECT_EQ(CardCount(cards[3]), "2");
}

TEST_F(PointMenuTest, TheCardOpenCheckOffersHeroPicksBeforeTheOthers) {
    struct Case {
        const char* what;
        std::vector<int> picks;
        const char* opened;  // the slot named by the first open, or null for none
    };
    const std::vector<Case> cases = {
        {"a hero slot before a lower general one", {0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, "(slot 7)"},
        {"hero slots in their order", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, "(slot 8)"},
        {"general slots after every hero slot", {0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, "(slot 4)"},
        {"the first general slot", {1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, "(slot 0)"},
        {"nothing pending", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SetPicks(c.picks);
        const int before = Lines(world, "Level-card offers cannot be opened yet");
        // A new menu each time: each says once that offers cannot open yet.
        auto* check = GameObject::Create("PointMenu")->AddComponent<PointMenu>();
        check->CheckCardOpen();
        if (c.opened) {
            EXPECT_EQ(Lines(world, "Level-card offers cannot be opened yet") - before, 1) << c.what;
            EXPECT_EQ(Lines(world, std::string("Level-card offers cannot be opened yet ") + c.opened), 1) << c.what;
        } else {
            EXPECT_EQ(Lines(world, "Level-card offers cannot be opened yet") - before, 0) << c.what;
        }
        EXPECT_EQ(save->equippedInfo.lvReward[7].rewardCount, c.picks[7]) << "the picks stay saved: " << c.what;
    }
}

TEST_F(PointMenuTest, TheChestControlsOpenNothingYetAndKeepTheChests) {
    save->equippedInfo.chestReward[2].rewardCount = 2;
    menu->OnChest3();
    menu->OnChest1();
    EXPECT_EQ(Lines(world, "Chest offers cannot be opened yet (slot 2)"), 1);
    EXPECT_EQ(Lines(world, "Chest offers cannot be opened yet"), 1) << "said once";
    EXPECT_EQ(save->equippedInfo.chestReward[2].rewardCount, 2);
}

}  // namespace
