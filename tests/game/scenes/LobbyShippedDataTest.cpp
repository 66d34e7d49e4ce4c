#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "tests/support/World.h"

// The lobby on the game's own tables: the account levels and General keys it reads are there.
TEST(LobbyShippedData, TheLobbyRunsOnTheShippedTables) {
    GameData::LoadAll(engine::Application::dataPath() / "tables");
    engine::testing::World world;
    GameScenes::Register();
    world.Load("Lobby");
    world.RunFor(0.5f);
    SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;
    const int level = user.userLv;
    PlayerInfoUpdater::instance->AddExp(engine::BigInteger(1000000));
    world.RunFor(0.5f);
    EXPECT_EQ(user.userLv, level + 1);
    EXPECT_EQ(world.log().Failures(), 0);
}
