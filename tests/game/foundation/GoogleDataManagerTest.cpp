/*
 * Tests the hub that looks up general settings by name, registers itself as the shared instance
 * and seeds the player's roster. The fixture points a fresh hub at a small table made in code, so
 * no file is read. Lookups pick the column by the requested type, while the roster test wires up a
 * save manager, hero templates and hero rows before it calls ReadGoogleData. Instances are shared
 * between tests, so order matters: the world comes first, then the hub.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "tests/support/World.h"

namespace {

// Leaves value_string and value_float_list blank, so the fixture sets them afterwards where a row
// needs them.
GeneralData Row(std::string name, int i, float f, std::vector<int> ints = {}) {
    GeneralData r;
    r.name = std::move(name);
    r.value_int = i;
    r.value_float = f;
    r.value_int_list = std::move(ints);
    return r;
}

class GoogleDataManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    General general;
    // Created after world, since members are initialised in the order they are declared.
    GoogleDataManager* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();

    void SetUp() override {
        // "MaxLevel" is there twice with different numbers, so a lookup that took the later row
        // would give 99 instead of 30.
        general.dataArray = {Row("MaxLevel", 30, 1.5f, {1, 2}), Row("MaxLevel", 99, 9.0f), Row("Other", 1, 2.0f),
                             Row("RandomHeroPer", 0, 0.0f)};
        general.dataArray[3].value_float_list = {1, 1, 1, 1, 1};
        general.dataArray[0].value_string = "thirty";
        hub->general = &general;
    }
};

}  // namespace

TEST_F(GoogleDataManagerTest, ReadsEachTypeFromItsColumnOfTheFirstMatchingRow) {
    EXPECT_EQ(GoogleDataManager::instance.get(), hub);
    EXPECT_EQ(hub->GetGeneralValue<int>("MaxLevel"), 30);
    EXPECT_EQ(hub->GetGeneralValue<float>("MaxLevel"), 1.5f);
    EXPECT_EQ(hub->GetGeneralValue<std::string>("MaxLevel"), "thirty");
    EXPECT_EQ(hub->GetGeneralValue<std::vector<int>>("MaxLevel"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(hub->GetGeneralValue<std::vector<float>>("MaxLevel").empty());
    EXPECT_EQ(hub->GetGeneralValue<bool>("MaxLevel"), false) << "other types give their empty value";

    auto list = hub->GetGeneralValue<std::vector<int>>("MaxLevel");
    list.push_back(7);
    EXPECT_EQ(general.dataArray[0].value_int_list.size(), 2u) << "a returned list is a copy";
}

// The lookup differs from "MaxLevel" only in case, and the message must repeat the key as the
// caller wrote it.
TEST_F(GoogleDataManagerTest, AMissingKeyFailsWithItsName) {
    try {
        hub->GetGeneralValue<int>("maxlevel");
        FAIL() << "keys are case-sensitive";
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Key 'maxlevel' not found in the list.");
    }
}

TEST_F(GoogleDataManagerTest, TheFirstHubToWakeStaysTheInstance) {
    ASSERT_EQ(GoogleDataManager::instance.get(), hub);
    auto* second = engine::GameObject::Create("hub2")->AddComponent<GoogleDataManager>();
    EXPECT_EQ(GoogleDataManager::instance.get(), hub) << "a later hub does not take the place";

    engine::Destroy(hub->gameObject());
    // The instance is checked only after a step of the world, which follows the Destroy call. It
    // is then empty even though the second hub still exists: a hub that woke earlier is not
    // promoted.
    world.Step();
    ASSERT_EQ(GoogleDataManager::instance.get(), nullptr);
    auto* third = engine::GameObject::Create("hub3")->AddComponent<GoogleDataManager>();
    EXPECT_EQ(GoogleDataManager::instance.get(), third) << "once the first is gone, the next to wake registers";
    EXPECT_NE(GoogleDataManager::instance.get(), second);
}

TEST_F(GoogleDataManagerTest, ReadGoogleDataSeedsTheRosterAndMakesAnItemManager) {
    auto* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    SaveManager::instance = save;
    auto* legion = engine::GameObject::Create("legion")->AddComponent<LegionManager>();
    for (const char* key : {"NormalHuman1", "UnitSword0"}) {
        auto* t = engine::GameObject::Create(key);
        t->AddComponent<HeroInfo>()->unitStringKey = key;
        t->AddComponent<HeroAbillity>();
        legion->heroInfos.emplace_back(t->GetComponent<HeroInfo>());
    }
    CharactorHero heroes;
    CharactorHeroData human;
    human.key = "NormalHuman1";
    human.slottype = "HERO";
    human.unitgradetype = UnitGradeType::Rare;
    CharactorHeroData sword;
    sword.key = "UnitSword0";
    sword.slottype = "UNIT";
    // No template carries this key, so three hero rows must give only two saved heroes.
    CharactorHeroData stray;
    stray.key = "NoTemplate";
    stray.slottype = "HERO";
    heroes.dataArray = {human, sword, stray};
    hub->charactorHero = &heroes;
    hub->legionManager = legion;
    // Emptied first, so that the item manager found below can only come from ReadGoogleData.
    ItemManager::instance.Reset();

    hub->ReadGoogleData();
    ASSERT_EQ(save->heroSaveDataDB.size(), 2u);
    EXPECT_EQ(save->heroSaveDataDB[0].unitStringKey, "NormalHuman1");
    // The Rare row with slot type HERO starts at level 0, and the UNIT row at level 1.
    EXPECT_EQ(save->heroSaveDataDB[0].lv, 0);
    EXPECT_EQ(save->heroSaveDataDB[1].lv, 1);
    ASSERT_TRUE(ItemManager::instance);
    EXPECT_EQ(ItemManager::instance->gameObject(), nullptr);

    // A scene item manager that wakes later takes the place of the detached one.
    auto* sceneItems = engine::GameObject::Create("items")->AddComponent<ItemManager>();
    EXPECT_EQ(ItemManager::instance.get(), sceneItems);
}
