#include <gtest/gtest.h>

#include <string>

#include "game/scenes/SquadBuilder.h"
#include "tests/support/World.h"

namespace {

using G = HeroInfo::GroupType;

TEST(SquadBuilder, EntriesDifferFromTheDefaultAndBadValuesKeepIt) {
    engine::testing::World world;
    const std::string text = R"({
      "formations": {"Trio": [[0, 0, 0], [-1, 0, 1], [-1, 0, -1]], "Odd": [[0, 0], [1, 0, 0]]},
      "defaults": {"groupType": "GroupTypeAlone", "radius": 0.4},
      "squads": {
        "Sword": {"groupType": "GroupTypeThird", "formation": "Trio", "slotType": "MELEE"},
        "Boss": {"isBigBoss": true, "forceCount": 2},
        "Flyer": {"slotType": "AIR", "heroMoveType": "HERO_MOVE_TYPE_FLY"},
        "Typo": {"groupType": "GroupTypeTrio", "formation": "Nowhere", "slotType": 3},
        "Odd": {"formation": "Odd"},
        "NotAnObject": 7
      }})";
    const SquadBuilder::Table table = SquadBuilder::Parse(text, "test");
    EXPECT_EQ(G::GroupTypeAlone, table.Of("Unlisted").groupType);
    EXPECT_FLOAT_EQ(0.4f, table.Of("Unlisted").radius);
    EXPECT_EQ(1u, table.Of("Unlisted").offsets.size());

    const SquadBuilder::Squad& sword = table.Of("Sword");
    EXPECT_EQ(G::GroupTypeThird, sword.groupType);
    EXPECT_EQ(3u, sword.offsets.size());
    EXPECT_EQ(SLOTTYPE::MELEE, sword.slotType);
    EXPECT_FLOAT_EQ(0.4f, sword.radius) << "what an entry leaves out comes from the default";
    EXPECT_TRUE(table.Of("Boss").isBigBoss);
    EXPECT_EQ(2, table.Of("Boss").forceCount);
    EXPECT_EQ(HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_FLY, table.Of("Flyer").heroMoveType);

    const SquadBuilder::Squad& typo = table.Of("Typo");
    EXPECT_EQ(G::GroupTypeAlone, typo.groupType);
    EXPECT_EQ(1u, typo.offsets.size());
    EXPECT_EQ(SLOTTYPE::ALL, typo.slotType);
    EXPECT_TRUE(world.log().Contains("Typo.groupType is not a known name"));
    EXPECT_TRUE(world.log().Contains("Typo.formation names no formation"));
    EXPECT_EQ(1u, table.Of("Odd").offsets.size()) << "a place that is not [x, y, z] is skipped";
    EXPECT_TRUE(world.log().Contains("NotAnObject is not an object"));
}

TEST(SquadBuilder, ABrokenFileGivesSingleBodies) {
    engine::testing::World world;
    const SquadBuilder::Table table = SquadBuilder::Parse("{ not json", "broken.json");
    EXPECT_EQ(G::GroupTypeAlone, table.Of("UnitSword0").groupType);
    EXPECT_EQ(-1, table.Of("UnitSword0").forceCount);
    EXPECT_TRUE(world.log().Contains("'broken.json' is not a JSON object"));
}

}  // namespace
