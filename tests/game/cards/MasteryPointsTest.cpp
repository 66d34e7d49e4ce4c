// Mastery points and the mastery form of the card detail popup.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/cards/MasteryFixture.h"

namespace {

using MasteryPoints = MasteryFixture;

TEST_F(MasteryPoints, PointsLeftAreThePointsGrantedLessEveryLevelHeld) {
    struct Case {
        const char* what;
        int granted;
        std::vector<std::pair<std::string, int>> levels;
        int left;
    };
    const Case cases[] = {
        {"two cards held", 5, {{"Wall", 2}, {"Drill", 1}}, 2},
        {"nothing held", 3, {}, 3},
        // A level-card pick shares the list and no point paid for it: the points go below 0.
        {"a level card beyond the points", 1, {{"Wall", 1}, {"Boost", 2}}, -2},
    };
    for (const Case& c : cases) {
        // The rows share one manager and save, so the held list is emptied first. Otherwise the 2
        // + 1 levels of the first row would still count in the second and leave 3 - 3 = 0 points
        // instead of 3.
        held().clear();
        save->userDataPlayer.curMastery = c.granted;
        for (const auto& [name, lv] : c.levels) cards->SetMasteryInfo(name, lv);
        EXPECT_EQ(cards->RemainMasteryPoint(), c.left) << c.what;
    }
}

// The two grants differ, 2 and 4, so that a mix-up of the lists would show: Wall at 3 leaves 4 - 3
// = 1 point in the second mastery, while the untouched first one keeps its 2.
TEST_F(MasteryPoints, TheSecondMasteryKeepsItsOwnListAndPoints) {
    save->userDataPlayer.curMastery = 2;
    save->userDataPlayer.curMastery2 = 4;
    cards->SetMastery2Info("Wall", 3);
    EXPECT_EQ(cards->RemainMastery2Point(), 1);
    EXPECT_EQ(cards->GetMastery2Info("Wall").cardLv, 3);
    EXPECT_EQ(cards->GetMastery2CardInfo("Wall").cardType, "WeaponCard");
    EXPECT_EQ(cards->GetMastery2Info("Drill").cardName, "") << "an unheld card reads as the empty record";
    EXPECT_EQ(cards->RemainMasteryPoint(), 2);
    EXPECT_EQ(Level("Wall"), 0) << "the second list is not merged into the owned cards";
    // Setting a held card to level 0 takes its record out of the second list instead of storing a
    // zero.
    cards->SetMastery2Info("Wall", 0);
    EXPECT_TRUE(save->equippedInfo.masteryCardList2.empty());
}

TEST_F(MasteryPoints, MinusLowersTheCardAndRefundsItsPoint) {
    save->userDataPlayer.curMastery = 5;
    cards->SetMasteryInfo("Warrior", 1);
    cards->SetMasteryInfo("Wall", 2);
    OpenScreen();
    TapSlot(Slot("Warrior", "weaponCardSlots", 0, "Wall"));
    ASSERT_TRUE(Popup()->activeSelf());
    // The mastery form shows its own background and button and keeps the skill upgrade button
    // hidden.
    EXPECT_TRUE(cards->masteryBg->activeSelf());
    EXPECT_TRUE(cards->masteryBtn->activeSelf());
    EXPECT_FALSE(cards->skillUpgradeBtn->activeSelf());

    Press(MinusBtn());
    EXPECT_EQ(Level("Wall"), 1);
    EXPECT_EQ(cards->RemainMasteryPoint(), 3);
    // The slot is looked up again after the press, because a rebuild replaces the slot objects and
    // one kept from before would be stale.
    EXPECT_EQ(Label(Slot("Warrior", "weaponCardSlots", 0, "Wall")), "1/3") << "the group is rebuilt";
    Press(MinusBtn());
    EXPECT_TRUE(held().size() == 1 && held()[0].cardName == "Warrior") << "level 0 removes the record";
    // Lowering an unheld card keeps it at 0 and leaves a record at level 0.
    Press(MinusBtn());
    // Stops the test here if the record is missing, since the next lines read index 1.
    ASSERT_EQ(held().size(), 2u);
    EXPECT_EQ(held()[1].cardName, "Wall");
    EXPECT_EQ(held()[1].cardLv, 0);
    // A record at level 0 costs nothing: 5 granted less 1 for Warrior and 0 for Wall leaves 4.
    EXPECT_EQ(cards->RemainMasteryPoint(), 4);
    EXPECT_TRUE(Popup()->activeSelf());
}

TEST_F(MasteryPoints, PlusToTheMaximumSetsTheCardAndClosesThePopup) {
    save->userDataPlayer.curMastery = 2;
    OpenScreen();
    EXPECT_EQ(ShownGroups(), "WRM");
    TapSlot(Slot("Warrior", "jopCardSlots", 0, "Warrior"));
    ASSERT_TRUE(PlusBtn()->activeSelf());
    Press(PlusBtn());
    EXPECT_EQ(Level("Warrior"), 1);
    // One of the 2 points is still free, so it is the card's maximum of 1 that closes the popup
    // and not a lack of points.
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_EQ(Label(Slot("Warrior", "jopCardSlots", 0, "Warrior")), "1/1");
    EXPECT_EQ(ShownGroups(), "W--") << "the job taken hides the other groups at the rebuild";
}

// The grant is chosen so that one press ends the points but not the card: 3 - 1 - 1 = 1 point is
// left, and plus takes Wall to 2 of 3 with 0 points left.
TEST_F(MasteryPoints, PlusBelowTheMaximumReopensWithoutPlusOnceThePointsAreSpent) {
    save->userDataPlayer.curMastery = 3;
    cards->SetMasteryInfo("Warrior", 1);
    cards->SetMasteryInfo("Wall", 1);
    OpenScreen();
    // Counted before the tap, so the difference of 2 covers both the tap's opening and the
    // reopening after plus.
    const size_t entries = back->panelStatck.size();
    TapSlot(Slot("Warrior", "weaponCardSlots", 0, "Wall"));
    ASSERT_TRUE(PlusBtn()->activeSelf()) << "one point left";
    Press(PlusBtn());
    EXPECT_EQ(Level("Wall"), 2);
    EXPECT_TRUE(Popup()->activeSelf());
    EXPECT_FALSE(PlusBtn()->activeSelf()) << "no point left";
    EXPECT_EQ(back->panelStatck.size(), entries + 2) << "each opening pushes a back-key entry";
    // A single back key closes the popup even though two entries were pushed for it.
    back->OnBackKey();
    EXPECT_FALSE(Popup()->activeSelf());
}

TEST_F(MasteryPoints, MinusAfterPlusLeavesThePlusButtonAsItWas) {
    save->userDataPlayer.curMastery = 2;
    cards->SetMasteryInfo("Warrior", 1);
    OpenScreen();
    TapSlot(Slot("Warrior", "weaponCardSlots", 0, "Wall"));
    Press(PlusBtn());
    ASSERT_EQ(Level("Wall"), 1);
    ASSERT_FALSE(PlusBtn()->activeSelf()) << "the last point is spent";
    // The refund brings the points from 0 back to 1, but the button keeps the state it got when
    // the popup was last opened.
    Press(MinusBtn());
    EXPECT_EQ(Level("Wall"), 0);
    EXPECT_EQ(cards->RemainMasteryPoint(), 1);
    EXPECT_FALSE(PlusBtn()->activeSelf()) << "not offered again until the popup is reopened";
    Press(PlusBtn());  // hidden, yet still bound: the raise does not look at the points
    EXPECT_EQ(Level("Wall"), 1);
}

TEST_F(MasteryPoints, TheResetFreesEveryLevelAndChargesOnce) {
    save->userDataPlayer.curMastery = 7;
    cards->SetMasteryInfo("Warrior", 1);
    cards->SetMasteryInfo("Wall", 3);
    cards->SetMasteryInfo("Drill", 2);
    cards->SetMasteryInfo("Boost", 1);  // a level-card pick goes with the tree's records
    OpenScreen();
    ASSERT_EQ(ShownGroups(), "W--");
    // The four records use up the grant exactly: 1 + 3 + 2 + 1 = 7.
    ASSERT_EQ(cards->RemainMasteryPoint(), 0);
    const int price = cards->masteryResetBtn->info.cost;
    // A price of 0 would let the gem check below pass without a charge.
    ASSERT_GT(price, 0);

    cards->masteryResetBtn->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(cards->RemainMasteryPoint(), 7);
    EXPECT_EQ(Level("Boost"), 0);
    EXPECT_EQ(save->userDataPlayer.gem, 500 - price);
    EXPECT_EQ(ShownGroups(), "WRM");
    // Only the level part of the label is compared, because the maxima differ: Warrior reads 0/1
    // and Wall 0/3.
    for (const auto& [section, card] : {std::pair{"jopCardSlots", "Warrior"}, std::pair{"weaponCardSlots", "Wall"}}) {
        EXPECT_EQ(Label(Slot("Warrior", section, 0, card)).substr(0, 2), "0/") << card;
    }
}

TEST_F(MasteryPoints, AResetThatCannotBePaidChangesNothing) {
    save->userDataPlayer.curMastery = 2;
    cards->SetMasteryInfo("Warrior", 1);
    OpenScreen();
    // One gem short of the price is the nearest amount that must be refused, so a comparison that
    // is off by one would show here.
    save->userDataPlayer.gem = cards->masteryResetBtn->info.cost - 1;
    cards->ResetMastery();
    world.Step();
    EXPECT_EQ(Level("Warrior"), 1);
    EXPECT_EQ(held().size(), 1u);
    // The gems must be untouched too; a refused reset takes no partial payment.
    EXPECT_EQ(save->userDataPlayer.gem, cards->masteryResetBtn->info.cost - 1);
    EXPECT_EQ(ShownGroups(), "W--");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "mastery reset is not paid"));
}

}  // namespace
