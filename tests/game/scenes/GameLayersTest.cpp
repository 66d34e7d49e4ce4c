/*
 * Checks that GameScenes::Register gives five layers their fixed numbers, and that looking up
 * names, numbers and masks agrees for each of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/LayerMask.h"
#include "game/scenes/GameScenes.h"

// The layer numbers that target finding and the board use as fixed masks.
TEST(GameLayers, NamedAtStartUp) {
    GameScenes::Register();
    const struct {
        const char* name;
        int layer;
    } layers[] = {{"PlayerCastle", 10}, {"EnemyCastle", 11}, {"PlayerCharacter", 12},
                  {"EnemyCharacter", 13}, {"Grid", 14}};
    for (const auto& l : layers) {
        EXPECT_EQ(l.layer, engine::LayerMask::NameToLayer(l.name)) << l.name;
        EXPECT_EQ(l.name, engine::LayerMask::LayerToName(l.layer));
        EXPECT_EQ(1 << l.layer, engine::LayerMask::GetMask(l.name));
    }
    // UnitSet has no fixed number; it only has to exist and differ from the five.
    const int unitSet = engine::LayerMask::NameToLayer("UnitSet");
    EXPECT_GE(unitSet, 0);
    for (const auto& l : layers) EXPECT_NE(l.layer, unitSet);
    // Several names combine by OR: 1 << 10 is 1024 and 1 << 14 is 16384.
    EXPECT_EQ(1024 | 16384, engine::LayerMask::GetMask("PlayerCastle", "Grid"));
}
