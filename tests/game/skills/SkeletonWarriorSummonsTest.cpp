// The skeleton warrior's legion on the lobby's battle: squads of skeletons rise up to the cap
// of squads, and again once one is wiped; a pass waits also without the unit in the roster.
#include <gtest/gtest.h>

#include "game/skills/PassiveSkeletonWarrior.h"
#include "tests/game/skills/HeroSummonFixture.h"

namespace {

class SkeletonWarriorSummons : public HeroSummonFixture {};

}  // namespace

TEST_F(SkeletonWarriorSummons, RaisesSquadsUpToTheCapAndAgainAfterAWipe) {
    // A cap of one squad (the first upgrade unheld is worth 0), a pass every 2 s.
    HeroStateControl* warrior = Hero("SkeletonWarrior", {{"Passive_SkeletonWarrior", 1}},
                                     {{"Passive_SkeletonWarrior", {{"value1", 1}, {"value4", 2}}}});
    ASSERT_NE(warrior, nullptr);
    auto* legion = HeroPassiveFixture::Passive<PassiveSkeletonWarrior>(warrior);
    ASSERT_NE(legion, nullptr);
    world.RunFor(2.9f);
    EXPECT_EQ(Squads("SummonSkeletonSword"), 0) << "the first pass comes 3 s in";
    world.RunFor(0.2f);
    ASSERT_EQ(Squads("SummonSkeletonSword"), 1);
    world.RunFor(4.1f);
    EXPECT_EQ(Squads("SummonSkeletonSword"), 1) << "at the cap";
    EXPECT_EQ(legion->acts, 1);
    Wipe("SummonSkeletonSword");
    world.RunFor(2.1f);
    EXPECT_EQ(Squads("SummonSkeletonSword"), 1) << "a wiped squad lets the next pass raise one";
    EXPECT_EQ(legion->acts, 2);
}

TEST_F(SkeletonWarriorSummons, PassesWaitWithoutTheUnitInTheRoster) {
    HeroStateControl* warrior = Hero("SkeletonWarrior", {{"Passive_SkeletonWarrior", 1}},
                                     {{"Passive_SkeletonWarrior", {{"value4", 2}}}});
    ASSERT_NE(warrior, nullptr);
    auto* legion = HeroPassiveFixture::Passive<PassiveSkeletonWarrior>(warrior);
    ASSERT_NE(legion, nullptr);
    Row("Passive_SkeletonWarrior")->valuetype = "NoSuchUnit";
    // A pass that did not wait would spin within one frame and never let the battle go on.
    world.RunFor(10);
    EXPECT_EQ(legion->acts, 0);
}
