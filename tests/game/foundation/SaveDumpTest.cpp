#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/io/FileIO.h"
#include "engine/io/SaveStore.h"
#include "game/foundation/SaveDump.h"
#include "game/foundation/SaveManager.h"
#include "tests/support/World.h"

using engine::SaveStore;
using Json = nlohmann::json;

namespace {

std::string FileText(const std::filesystem::path& path) { return engine::FileIO::ReadAllText(path).value_or(""); }

}  // namespace

TEST(SaveDump, WithoutASaveManagerItIsTheFileOnDisk) {
    engine::testing::World world;
    EXPECT_EQ(SaveDump::Current(), Json::object());  // no save yet

    SaveStore::Main().Save("AudioVolume", 0.25f);
    EXPECT_EQ(SaveDump::Current()["AudioVolume"]["value"], 0.25);

    // A file that does not parse reads as {} and is left where it is for the game to deal with.
    const auto path = SaveStore::Main().path();
    ASSERT_TRUE(engine::FileIO::WriteAllTextSafe(path, "{ not json"));
    EXPECT_EQ(SaveDump::Current(), Json::object());
    EXPECT_EQ(FileText(path), "{ not json");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "does not parse"));
}

TEST(SaveDump, WithASaveManagerItIsAFullSaveThatChangesNothing) {
    engine::testing::World world;
    SaveStore::Main().Save("AudioVolume", 0.75f);
    const auto path = SaveStore::Main().path();
    const std::string before = FileText(path);

    auto* manager = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    SaveManager::instance = manager;
    manager->userDataPlayer.gold = engine::BigInteger(1234);
    ASSERT_TRUE(manager->userDataPlayer.isFirstOpen);

    Json dump = SaveDump::Current();
    // What a save writes, over what the file already held.
    EXPECT_EQ(dump["AudioVolume"]["value"], 0.75);
    EXPECT_EQ(dump["es_goldString"]["value"], "1234");
    EXPECT_EQ(dump["es_isFirstOpen"]["value"], false);  // a save stamps the first open as done
    EXPECT_TRUE(dump.contains("es_purchase"));
    EXPECT_TRUE(dump.contains("es_questList"));

    // The real save, the manager's record and its store are as they were.
    EXPECT_EQ(FileText(path), before);
    EXPECT_TRUE(manager->userDataPlayer.isFirstOpen);
    EXPECT_EQ(&manager->store(), &SaveStore::Main());
    manager->SaveData(manager->SAVEALL);
    SaveStore::Main().Reload();
    EXPECT_EQ(SaveStore::Main().Load<std::string>("es_goldString", ""), "1234");

    // A store of its own stays the manager's store.
    SaveStore own(world.dataDir() / "other.json");
    manager->UseStore(&own);
    SaveDump::Current();
    EXPECT_EQ(&manager->store(), &own);
    EXPECT_FALSE(engine::FileIO::Exists(own.path()));
    SaveManager::instance = nullptr;
}

TEST(SaveDump, WithoutAScratchFileItFailsRatherThanShowTheFileOnDisk) {
    engine::testing::World world;
    SaveStore::Main().Save("AudioVolume", 0.75f);
    auto* manager = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    SaveManager::instance = manager;
    manager->userDataPlayer.gold = engine::BigInteger(1234);

    // A temporary folder that takes no file.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/proc", 1);
    EXPECT_THROW(SaveDump::Current(), std::runtime_error);
    if (old) ::setenv("TMPDIR", saved.c_str(), 1);
    else ::unsetenv("TMPDIR");

    EXPECT_EQ(SaveDump::Current()["es_goldString"]["value"], "1234");
    SaveManager::instance = nullptr;
}
