// The hunter's summons on the lobby's battle (the real board and roster): the pack grows to
// its cap and refills after a loss, the dire wolf comes once, 3 s in, and only under its cap,
// and a key without a unit template summons nothing while the passes still wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/skills/PassiveHunter.h"
#include "game/skills/PassiveHunter4.h"
#include "tests/game/skills/HeroSummonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class HunterSummons : public HeroSummonFixture {};

}  // namespace

TEST_F(HunterSummons, ThePackGrowsToItsCapAndRefillsAfterALoss) {
    // Cap value1 2 + the unheld first upgrade's value1 0; a pass every 2 s.
    HeroStateControl* hunter = Hero("Hunter", {{"Passive_Hunter", 1}}, {{"Passive_Hunter", {{"value1", 2}, {"value4", 2}}}});
    ASSERT_NE(hunter, nullptr);
    auto* pack = HeroPassiveFixture::Passive<PassiveHunter>(hunter);
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->hooked);
    world.RunFor(4.5f);
    EXPECT_EQ(Units("SummonWolf"), 0) << "the first pass comes 5 s in";
    ASSERT_TRUE(world.RunUntil([] { return Units("SummonWolf") >= 2; }, 40.0f));
    const int squads = Squads("SummonWolf");
    const int acts = pack->acts;
    EXPECT_EQ(acts, squads);
    world.RunFor(8.0f);
    EXPECT_EQ(Squads("SummonWolf"), squads) << "no squad at the cap";
    EXPECT_EQ(pack->acts, acts);

    Wipe("SummonWolf");
    ASSERT_EQ(Units("SummonWolf"), 0);
    ASSERT_TRUE(world.RunUntil([] { return Units("SummonWolf") >= 1; }, 10.0f)) << "the next pass summons again";
    EXPECT_GT(pack->acts, acts);
}

TEST_F(HunterSummons, TheDireWolfComesOnceThreeSecondsIn) {
    HeroStateControl* hunter = Hero("Hunter", {{"Passive_Hunter4", 1}});
    ASSERT_NE(hunter, nullptr);
    auto* wolf = HeroPassiveFixture::Passive<PassiveHunter4>(hunter);
    ASSERT_NE(wolf, nullptr);
    world.RunFor(2.8f);
    EXPECT_EQ(Units("SummonDiarWolf"), 0);
    world.RunFor(0.4f);
    EXPECT_GE(Units("SummonDiarWolf"), 1);
    EXPECT_EQ(wolf->acts, 1);
    Wipe("SummonDiarWolf");
    world.RunFor(10.0f);
    EXPECT_EQ(Units("SummonDiarWolf"), 0) << "once a battle";
    EXPECT_EQ(wolf->acts, 1);
}

TEST_F(HunterSummons, TheDireWolfNeverComesAtItsCap) {
    ASSERT_NE(legion->GenerateUnit("SummonDiarWolf", 1, 1, -1, false, false), nullptr);
    const int before = Units("SummonDiarWolf");
    ASSERT_GE(before, 1);
    HeroStateControl* hunter = Hero("Hunter", {{"Passive_Hunter4", 1}});
    ASSERT_NE(hunter, nullptr);
    world.RunFor(10.0f);
    EXPECT_EQ(Units("SummonDiarWolf"), before);
    EXPECT_EQ(HeroPassiveFixture::Passive<PassiveHunter4>(hunter)->acts, 0);
}

// Under the cap with a key the roster has no template for, every pass still waits value4
// (it would otherwise loop within one frame); the missing key is logged once.
TEST_F(HunterSummons, AKeyWithoutATemplateSummonsNothingAndThePassesWait) {
    Row("Passive_Hunter")->valuetype = "NoSuchUnit";
    engine::testing::LogCapture log;
    HeroStateControl* hunter = Hero("Hunter", {{"Passive_Hunter", 1}}, {{"Passive_Hunter", {{"value4", 1}}}});
    ASSERT_NE(hunter, nullptr);
    auto logged = [&log] {
        const auto& lines = log.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const auto& l) { return l.text.find("NoSuchUnit") != std::string::npos; });
    };
    // The first pass under the cap (once the hunter has a target) tries the key.
    ASSERT_TRUE(world.RunUntil([&] { return logged() > 0; }, 40.0f));
    world.RunFor(10.0f);
    EXPECT_EQ(HeroPassiveFixture::Passive<PassiveHunter>(hunter)->acts, 0);
    EXPECT_EQ(logged(), 1);
}
