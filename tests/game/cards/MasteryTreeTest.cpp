// The mastery tree: which groups and sections show, which tiers are open, the slots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/cards/MasteryFixture.h"

namespace {

using MasteryTree = MasteryFixture;

// ShownGroups gives one character per job group in the order W, R, M, with a dash for a hidden
// group. A held job hides the groups of other names, so a job that matches none of them hides all
// three.
TEST_F(MasteryTree, AHeldJobCardLeavesOnlyItsGroup) {
    struct Case {
        const char* what;
        std::vector<CardInfo> records;
        const char* shown;
    };
    const Case cases[] = {
        {"no job", {}, "WRM"},
        {"Warrior", {{"Warrior", "JobCard", 1, 0, 0}}, "W--"},
        {"Rogue after a weapon card", {{"Wall", "WeaponCard", 1, 0, 0}, {"Rogue", "JobCard", 1, 0, 0}}, "-R-"},
        // Minus pressed on a job never taken leaves a level-0 record: no choice was made.
        {"a level-0 job record", {{"Mage", "JobCard", 0, 0, 0}}, "WRM"},
        {"a level-0 record before the held job", {{"Mage", "JobCard", 0, 0, 0}, {"Rogue", "JobCard", 1, 0, 0}}, "-R-"},
        {"a job of another name", {{"Knight", "JobCard", 1, 0, 0}}, "---"},
    };
    for (const Case& c : cases) {
        // The records are written straight into the list, which lets a row fix their order and
        // include level 0. UpdateMasteryListToPlayer must then run before the screen is opened, so
        // that the groups are built from these records.
        held() = c.records;
        cards->UpdateMasteryListToPlayer();
        OpenScreen();
        EXPECT_EQ(ShownGroups(), c.shown) << c.what;
    }
}

TEST_F(MasteryTree, TheHeldWeaponAndStyleOpenTheirSections) {
    // Looks the section up at the time of the call, so it reads the state left by the latest
    // OpenScreen.
    auto shown = [&](const char* section) { return Section("Warrior", section)->activeSelf(); };
    OpenScreen();
    for (const char* section : {"waponMasterySlots", "weaponBasicSelectSlots", "weaponBasicSlots", "classCardSlots"})
        EXPECT_FALSE(shown(section)) << section;
    EXPECT_TRUE(shown("weaponStartSlots"));

    // The weapon opens its mastery section and the choice of style; the sections that depend on
    // the style stay closed until one is held.
    cards->SetMasteryInfo("Sword", 1);
    OpenScreen();
    EXPECT_EQ(Group("Warrior")->weaponType, "Sword");
    EXPECT_NE(Slot("Warrior", "waponMasterySlots", 0, "SwordArt"), nullptr);
    EXPECT_EQ(Slot("Warrior", "waponMasterySlots", 0, "AxeArt"), nullptr) << "another weapon's mastery";
    EXPECT_NE(Slot("Warrior", "weaponBasicSelectSlots", 0, "Guard"), nullptr);
    EXPECT_FALSE(shown("weaponBasicSlots"));

    // With both Sword and Guard held, the style's basic cards and the class cards appear.
    cards->SetMasteryInfo("Guard", 1);
    OpenScreen();
    EXPECT_EQ(Group("Warrior")->combatType, "Guard");
    EXPECT_NE(Slot("Warrior", "weaponBasicSlots", 0, "GuardDrill"), nullptr);
    EXPECT_NE(Slot("Warrior", "classCardSlots", 0, "GuardClass"), nullptr);
    EXPECT_EQ(Tier("Warrior", "classCardSlots", 0)->childMastery.size(), 1u) << "a negative weight is left out";
}

TEST_F(MasteryTree, OnlyAHeldWeaponStartCountsAsTheWeapon) {
    // The first weapon start's minus pressed (a level-0 record), then the other one taken.
    cards->SetMasteryInfo("Sword", 0);
    cards->SetMasteryInfo("Axe", 1);
    OpenScreen();
    // Sword's record comes first in the list, so a search that took the first weapon start without
    // looking at its level would answer Sword here.
    EXPECT_EQ(Group("Warrior")->weaponType, "Axe");
    EXPECT_NE(Slot("Warrior", "waponMasterySlots", 0, "AxeArt"), nullptr);
    EXPECT_EQ(Slot("Warrior", "waponMasterySlots", 0, "SwordArt"), nullptr);
}

TEST_F(MasteryTree, AStyleWithoutAWeaponShowsTheClassSectionEmpty) {
    cards->SetMasteryInfo("Guard", 1);
    OpenScreen();
    EXPECT_NE(Slot("Warrior", "weaponBasicSlots", 0, "GuardDrill"), nullptr);
    // The style alone opens this section, but its cards need the weapon as well, so it shows
    // without a slot.
    EXPECT_TRUE(Section("Warrior", "classCardSlots")->activeSelf());
    EXPECT_TRUE(Tier("Warrior", "classCardSlots", 0)->childMastery.empty());
}

TEST_F(MasteryTree, ATierOpensOnceItsParentTierHasACardAtItsMaximum) {
    save->userDataPlayer.curMastery = 5;
    cards->SetMasteryInfo("Wall", 1);
    OpenScreen();
    MasteryCheck* wallTier = Tier("Warrior", "weaponCardSlots", 0);
    engine::GameObject* wall = Slot("Warrior", "weaponCardSlots", 0, "Wall");
    EXPECT_FALSE(wallTier->isCanUpgrade) << "no job at its maximum";
    EXPECT_FLOAT_EQ(IconAlpha(wall), 0.5f);
    EXPECT_TRUE(wall->GetComponent<engine::Button>()->interactable);
    // A locked card still opens and can be lowered, but offers no plus.
    TapSlot(wall);
    // None of the 5 points is short here, with just 1 spent on Wall, so the missing plus comes
    // from the closed tier.
    EXPECT_FALSE(PlusBtn()->activeSelf());
    Press(MinusBtn());
    EXPECT_EQ(Level("Wall"), 0);

    cards->SetMasteryInfo("Warrior", 1);
    OpenScreen();
    EXPECT_TRUE(Tier("Warrior", "weaponCardSlots", 0)->isCanUpgrade);
    EXPECT_FLOAT_EQ(IconAlpha(Slot("Warrior", "weaponCardSlots", 0, "Wall")), 1.0f);
    // The minus above took Wall to 0, and Drill's tier needs a card of Wall's tier at its maximum,
    // which is 3 for Wall. Opening Wall's own tier is not enough.
    EXPECT_FALSE(Tier("Warrior", "weaponCardSlots", 1)->isCanUpgrade) << "Drill waits for Wall at 3";
    cards->SetMasteryInfo("Wall", 3);
    OpenScreen();
    EXPECT_TRUE(Tier("Warrior", "weaponCardSlots", 1)->isCanUpgrade);
}

// Taking one card of an exclusive tier closes it for the others. With 5 granted and Warrior and
// Sword at 1, 3 points remain, so the plus missing on Axe cannot be blamed on the points.
TEST_F(MasteryTree, AnExclusiveTierClosesOnceOneCardIsTaken) {
    save->userDataPlayer.curMastery = 5;
    cards->SetMasteryInfo("Warrior", 1);
    OpenScreen();
    EXPECT_TRUE(Tier("Warrior", "weaponStartSlots", 0)->isCanUpgrade);
    cards->SetMasteryInfo("Sword", 1);
    OpenScreen();
    EXPECT_FALSE(Tier("Warrior", "weaponStartSlots", 0)->isCanUpgrade);
    TapSlot(Slot("Warrior", "weaponStartSlots", 0, "Axe"));
    EXPECT_FALSE(PlusBtn()->activeSelf()) << "the other weapon start offers no plus";
    // Set through the manager because the popup offers no plus for Axe at this point.
    cards->SetMasteryInfo("Axe", 1);
    OpenScreen();
    EXPECT_TRUE(Tier("Warrior", "weaponStartSlots", 0)->isCanUpgrade) << "both at their maximum";
}

TEST_F(MasteryTree, SlotsShowLevelAndMaximumAndACardPastTheTiersIsLeftOut) {
    cards->SetMasteryInfo("Wall", 2);
    OpenScreen();
    EXPECT_EQ(Label(Slot("Warrior", "weaponCardSlots", 0, "Wall")), "2/3");
    EXPECT_EQ(Label(Slot("Warrior", "jopCardSlots", 0, "Warrior")), "0/1");
    EXPECT_EQ(Label(Slot("Rogue", "weaponCardSlots", 0, "Purse")), "0/3");
    EXPECT_EQ(Label(Slot("Warrior", "weaponCardSlots", 1, "Drill")), "0/3");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "The mastery card Stray names tier 5 of weaponCardSlots"));
    // Wall sits in tier 0 and Drill in tier 1, and the third tier adds nothing, so 1 + 1 + 0 = 2
    // slots are placed. Stray, whose tier does not exist, is reported in the log and gets no slot.
    int placed = 0;
    for (int t = 0; t < 3; ++t) placed += static_cast<int>(Tier("Warrior", "weaponCardSlots", t)->childMastery.size());
    EXPECT_EQ(placed, 2);
}

TEST_F(MasteryTree, ARebuildReplacesTheSlots) {
    OpenScreen();
    OpenScreen();
    // A frame is run before counting, so that the count is taken once the replaced slots have
    // gone.
    world.Step();
    // Two builds without a clean-up between them would leave 2 children here.
    EXPECT_EQ(Tier("Warrior", "jopCardSlots", 0)->transform().childCount(), 1);
}

}  // namespace
