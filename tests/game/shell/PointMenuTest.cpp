/*
 * Checks how PointMenu turns the reward counts held by SaveManager into visible buttons, and how
 * clicks and checks open offers through CardManager. The fixture builds the object tree by hand; a
 * test writes counts into the save data, has the menu redrawn, and reads the result from object
 * visibility, count texts and the world's log. Offers are observed through one shared panel, whose
 * points stay in CardManager while it is shown. Counts have to be written before the redraw that
 * is expected to show them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "tests/game/cards/OfferCards.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/PointMenu.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

// Counts the log lines containing the fragment. The log keeps growing during a test, so a caller
// interested in one action takes the count before and after it and compares the two.
int Lines(engine::testing::World& world, const std::string& fragment) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

// Stands for an offer that has no card to show (an empty pool): the first time the offer
// panel is shown it hides again at once.
class HidesOnFirstShow : public engine::Behaviour {
public:
    int shows = 0;

protected:
    void OnEnable() override {
        // The counter rises before the comparison, so the first show gives 1 and hides the panel,
        // while the second gives 2 and leaves it up. The test reads the same counter to see how
        // many offers were attempted.
        if (++shows == 1) gameObject()->SetActive(false);
    }
};

// A save manager, a card manager with its offer panel and a point menu with its buttons
// as the lobby builds them: level-card buttons with the count under child 1's child 0,
// chest buttons with it on child 1, and the red dot with it on child 0.
class PointMenuTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SaveManager* save = nullptr;
    PointMenu* menu = nullptr;
    std::vector<GameObject*> cards;
    std::vector<GameObject*> chests;
    GameObject* dot = nullptr;
    CardManager* cardManager = nullptr;
    GameObject* offer = nullptr;
    OfferCards offerCards;

    static engine::Text* TextOn(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform())->AddComponent<engine::Text>();
    }

    void SetUp() override {
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        // The step lets SaveManager run its first frame before the fixture changes the saved
        // counts.
        world.Step();
        // Every level-card slot starts empty, so a test sees no picks but the ones it sets.
        for (auto& slot : save->equippedInfo.lvReward) slot.rewardCount = 0;
        cardManager = GameObject::Create("CardManager")->AddComponent<CardManager>();
        offer = GameObject::Create("CardSelect");
        cardManager->selectPanel = &offer->transform();
        cardManager->desc = TextOn(offer, "Desc");
        offerCards.Attach(cardManager, true);
        // The panel starts hidden so that Opened() returns -1 until an offer is really opened.
        offer->SetActive(false);
        // No world step follows in SetUp, so the menu has not started yet when a test begins. A
        // test can set its counts first and then let the start or an explicit InitMenu draw them.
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

    // Writes the counts from slot 0 upwards and leaves later slots unchanged: {0, 0, 0, 0, 3}
    // touches slots 0 to 4. The list must not be longer than lvReward, because the index is not
    // checked.
    void SetPicks(const std::vector<int>& counts) {
        for (size_t i = 0; i < counts.size(); ++i) save->equippedInfo.lvReward[i].rewardCount = counts[i];
    }
    static std::string CardCount(GameObject* button) {
        return button->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static std::string Count(GameObject* go, int child) {
        return go->transform().GetChild(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // The points of the offer last opened, or -1 when none is shown.
    int Opened() const { return offer->activeSelf() ? cardManager->remainChest : -1; }
    // Returns the indexes of the visible level-card buttons in ascending order, so an expected
    // list has to be sorted as well.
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
    // Slot 6 holds 1 pick and slot 8 holds 3, which makes 4; the 2 picks of slot 2 are left out of
    // the dot.
    EXPECT_EQ(Count(dot, 0), "4") << "slots 6 and 8 are hero slots, slot 2 is not";

    SetPicks({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    save->equippedInfo.chestReward[1].rewardCount = 0;
    // Slots 2, 6 and 8 are visible from the first draw, so this redraw has to hide buttons
    // actively, not just skip the empty ones.
    menu->InitMenu();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(chests[1]->activeSelf());
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(PointMenuTest, RedrawsReplaceTheirClickActionAndKeepTheButtonsOwn) {
    int own = 0;
    auto* click = cards[4]->GetComponent<engine::Button>();
    // A persistent listener belongs to the button itself. It is not part of the runtime listener
    // count below, and it must survive the menu's redraws.
    click->onClick.AddPersistentListener([&own] { ++own; });
    SetPicks({0, 0, 0, 0, 3});
    menu->InitMenu();
    // The second draw is the point of the test: if each draw merely added its action, the runtime
    // count would be 2 and one click would open the offer twice.
    menu->InitMenu();
    EXPECT_EQ(click->onClick.GetRuntimeListenerCount(), 1);
    click->onClick.Invoke();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Opened(), 3) << "the added action opens slot 4";
    EXPECT_EQ(save->equippedInfo.lvReward[4].rewardCount, 3) << "opening picks nothing";
}

TEST_F(PointMenuTest, SlotsOutsideTheSavedLevelCardSlotsAreRefused) {
    // Slot 9 gets 2 picks for the valid case at the end; the refused indexes must not open even
    // though picks are pending.
    SetPicks({0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    GameObject* roster = GameObject::Create("RosterHeroCard");
    auto* click = roster->AddComponent<engine::Button>();
    GameObject::Create("Icon", &roster->transform());
    TextOn(GameObject::Create("Badge", &roster->transform()), "Count");
    // The saved slots run from 0 to 9, so -1 and 10 are the nearest indexes outside on either
    // side, and 14 lies further out.
    for (int idx : {-1, 10, 14}) {
        menu->OnLvCard(idx);
        EXPECT_EQ(Opened(), -1) << idx;
        menu->CheckAndSetButton(roster, idx, 2);
        EXPECT_TRUE(roster->activeSelf()) << "the button stays as it was: " << idx;
        EXPECT_EQ(click->onClick.GetRuntimeListenerCount(), 0) << idx;
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "level-card slot " + std::to_string(idx) +
                                                                     " does not exist (0 to 9)"))
            << idx;
    }
    // A slot of the saved ones serves the roster's own button.
    menu->CheckAndSetButton(roster, 9, 2);
    EXPECT_EQ(click->onClick.GetRuntimeListenerCount(), 1);
    // The click opens slot 9 with its 2 saved picks, although this button is not one of those in
    // lvCardBtn.
    click->onClick.Invoke();
    EXPECT_EQ(Opened(), 2);
}

TEST_F(PointMenuTest, AButtonWithoutItsCountTextIsShownAndSaysSo) {
    GameObject* bare = GameObject::Create("Bare");
    // In this two-argument form the number is the count: 5 shows the button and 0 hides it. The
    // object has no children, so the missing text is logged while visibility still follows the
    // count.
    menu->CheckAndSetButton(bare, 5);
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'Bare' has no count text"));
    menu->CheckAndSetButton(bare, 0);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(PointMenuTest, AGrantedLevelCardShowsAtOnce) {
    // The step runs the menu's start with all slots empty, so the card seen later cannot come from
    // that first draw.
    world.Step();
    auto* rewards = GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    rewards->curRewardInfo.lvCard[3] = 2;
    // No world step follows, so the redraw must happen within this call. Index 3 of lvCard ends up
    // in level-card slot 3.
    rewards->GetReward(false);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    EXPECT_EQ(CardCount(cards[3]), "2");
}

TEST_F(PointMenuTest, TheCardOpenCheckOffersHeroPicksBeforeTheOthers) {
    struct Case {
        const char* what;
        std::vector<int> picks;  // distinct counts: the points shown name the slot opened
        int opened;              // the points of the offer opened, -1 for none
    };
    const std::vector<Case> cases = {
        {"a hero slot before a lower general one", {0, 0, 1, 0, 0, 0, 0, 2, 0, 0}, 2},
        {"hero slots in their order", {0, 0, 0, 0, 0, 0, 0, 0, 4, 1}, 4},
        {"general slots after every hero slot", {0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 3},
        {"the first general slot", {5, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 5},
        {"nothing pending", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        // An offer left open by the previous case would still be reported by Opened(); the case
        // with nothing pending relies on this reset to get -1.
        offer->SetActive(false);
        SetPicks(c.picks);
        menu->CheckCardOpen();
        EXPECT_EQ(Opened(), c.opened) << c.what;
        EXPECT_EQ(save->equippedInfo.lvReward[7].rewardCount, c.picks[7]) << "the picks stay saved: " << c.what;
    }
}

TEST_F(PointMenuTest, ASlotWhoseOfferShowsNothingHoldsBackNoOther) {
    auto* empty = offer->AddComponent<HidesOnFirstShow>();
    // Slot 7 is a hero slot and goes first, but its panel hides at once. The check then moves on
    // to slot 2, whose single pick gives the 1 expected from Opened().
    SetPicks({0, 0, 1, 0, 0, 0, 0, 2, 0, 0});
    menu->CheckCardOpen();
    EXPECT_EQ(empty->shows, 2) << "slot 7 showed nothing, slot 2 came next";
    EXPECT_EQ(Opened(), 1);

    // Nothing shows at all: every pending slot is tried once, and the check ends.
    cardManager->selectPanel = nullptr;
    // Slots 0, 2, 5 and 9 are pending, so four lines are expected: one for each slot, with no slot
    // tried twice.
    SetPicks({1, 0, 1, 0, 0, 1, 0, 0, 0, 1});
    const int before = Lines(world, "shows no offer");
    menu->CheckCardOpen();
    EXPECT_EQ(Lines(world, "shows no offer") - before, 4);
}

TEST_F(PointMenuTest, TheChestControlsOpenTheirChestOffer) {
    // The controls are numbered from 1 and the slots from 0, so OnChest3 opens slot 2 and OnChest1
    // looks at slot 0.
    save->equippedInfo.chestReward[2].rewardCount = 2;
    menu->OnChest1();
    EXPECT_EQ(Opened(), -1) << "chest slot 0 holds nothing";
    EXPECT_EQ(cardManager->remainChest, 0);
    menu->OnChest3();
    EXPECT_EQ(Opened(), 2);
    // Opening the offer leaves the saved count at 2; showing it does not use up the chests.
    EXPECT_EQ(save->equippedInfo.chestReward[2].rewardCount, 2);
}

}  // namespace
