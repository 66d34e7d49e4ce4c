/*
 * Checks how the save manager writes its state to the local key-value file and reads it back,
 * including files that are short, damaged or cut off. The fixture builds a small game on a real
 * store; a test then puts keys in the file or changes the manager's records, loads or saves, and
 * looks at the records, the log or a second store opened on the same path. Launch leaves the load
 * to the test, so that keys can be planted before LoadLocal reads them. Relaunch stands for a
 * restart: it replaces the objects and loads again, so what is then in memory comes from the file
 * or from new-save values. The SaveRecords tests need no lobby and check the plain records, their
 * JSON form and the save masks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/FileIO.h"
#include "engine/io/SaveStore.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "tests/support/World.h"

using engine::BigInteger;
using engine::SaveStore;

namespace {

// A lobby with a save manager, a roster of three templates and a small item catalogue.
class SaveManagerLocalTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SaveManager* save = nullptr;
    LegionManager* legion = nullptr;
    // Owned by the fixture because the hub is given just its address; it has to stay alive as long
    // as a hub may read it.
    General general;
    ItemManager* items = nullptr;

    // Does not load: a test that plants keys in the file must do so between this and its own
    // LoadLocal.
    void SetUp() override { Launch(); }

    void Launch() {
        SaveStore::ResetMainForTests();
        GeneralData weights;
        weights.name = "RandomHeroPer";
        weights.value_float_list = {2.5f, 1.0f, 0.0f, 0.0f, 0.0f};
        // Assigned rather than appended, so a second Launch in the same test still leaves one row
        // of weights.
        general.dataArray = {weights};
        engine::GameObject::Create("GoogleDataManager")->AddComponent<GoogleDataManager>()->general = &general;
        save = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        SaveManager::instance = save;
        legion = engine::GameObject::Create("LegionManager")->AddComponent<LegionManager>();
        LegionManager::instance = legion;
        // The order matters: seeded hero records follow it. With EnemyX skipped, HeroA is record
        // 0, HeroB record 1 and UnitSword0 record 2, and the tests index by those numbers.
        for (auto [key, slot, grade] : {std::tuple{"HeroA", "HERO", UnitGradeType::Normal},
                                        std::tuple{"EnemyX", "ENEMY", UnitGradeType::Normal},
                                        std::tuple{"HeroB", "HERO", UnitGradeType::Epic},
                                        std::tuple{"UnitSword0", "UNIT", UnitGradeType::Normal}}) {
            auto* t = engine::GameObject::Create(key);
            t->AddComponent<HeroInfo>()->unitStringKey = key;
            auto* ability = t->AddComponent<HeroAbillity>();
            ability->unitSlotType = slot;
            ability->heroTypeGrade = grade;
            legion->heroInfos.emplace_back(t->GetComponent<HeroInfo>());
        }
        // Runs once the templates are listed, since the roster is set up from heroInfos.
        legion->Init();
        legion->LoadCharactorHeroData();
        items = engine::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
        ItemManager::instance = items;
        // The catalogue is an optional that starts out unset; it has to exist before the loop
        // below can index it.
        items->dicItem.emplace();
        for (int i = 0; i < 3; ++i) {
            ZrItem item;
            item.itemKey = "ITEM" + std::to_string(i);
            item.itemData.cardcount = 2;
            (*items->dicItem)[item.itemKey] = item;
        }
    }

    // Quit and start again on the same data folder.
    void Relaunch() {
        // The four managers go and a frame passes before Launch makes their successors. Pointers
        // and references taken from the old managers are dead afterwards, so tests must go through
        // save, legion and items again.
        engine::Destroy(save->gameObject());
        engine::Destroy(legion->gameObject());
        engine::Destroy(items->gameObject());
        engine::Destroy(GoogleDataManager::instance->gameObject());
        world.Step();
        Launch();
        // Unlike SetUp, a relaunch loads at once, because the file already holds what the test
        // wants read.
        save->LoadLocal();
    }

    // Looked up on each call instead of being kept, because Launch resets the main store.
    SaveStore& file() { return SaveStore::Main(); }
};

// Compares records through their JSON text, which covers every field the conversion writes without
// needing an equality operator. The library keeps object keys sorted, so equal records give equal
// text.
std::string JsonOf(const auto& record) { return nlohmann::json(record).dump(); }

}  // namespace

TEST(SaveRecords, HeroRecordsNormaliseTheirLists) {
    struct Case {
        std::optional<std::vector<int>> equip;
        std::vector<int> expected;
    };
    // A list of exactly three is kept. Other lengths are neither padded nor cut but replaced
    // whole: {4, 5} and {1, 2, 3, 4} both become {0, 0, 0}, as does a missing list.
    for (const Case& c : {Case{std::nullopt, {0, 0, 0}}, Case{std::vector<int>{4, 5}, {0, 0, 0}},
                          Case{std::vector<int>{1, 2, 3}, {1, 2, 3}}, Case{std::vector<int>{1, 2, 3, 4}, {0, 0, 0}}}) {
        HeroSaveStruct h;
        h.equipList = c.equip;
        h.InitStats();
        EXPECT_EQ(*h.equipList, c.expected);
    }
    // An empty item list that is present stays empty, while a missing one is created, so code
    // after InitStats can dereference it.
    HeroSaveStruct keeps;
    keeps.itemList = std::vector<std::string>{};
    keeps.InitStats();
    EXPECT_TRUE(keeps.itemList && keeps.itemList->empty());
    HeroSaveStruct absent;
    absent.InitStats();
    EXPECT_TRUE(absent.itemList.has_value());
}

TEST(SaveRecords, FreshCollectionsAndMasks) {
    save::EquippedInfo e;
    e.equipedItemList = {"x"};
    e.Init();
    EXPECT_TRUE(e.equipedItemList.empty());
    ASSERT_EQ(e.chestReward.size(), 5u);
    ASSERT_EQ(e.lvReward.size(), 10u);
    // Index 2 starts with a count of 1 and the other nine with 0. The test of short stored lists
    // relies on the same exception.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(e.lvReward[i].rewardCount, i == 2 ? 1 : 0);
    EXPECT_FALSE(e.lvReward[0].rewardList.has_value());

    // Made without a game object, just to read its mask constants.
    SaveManager m;
    for (uint32_t mask : {m.SAVEALL, m.SAVEAFTERSTAGE, m.SAVEAFTERPASS, m.SAVEAFTERPURCHASE, m.SAVEAFTERITEM,
                          m.SAVEAFTERHERO, m.SAVEAFTERUPGRADE, m.SAVEPAUSE, m.SAVEAFTERSKILL}) {
        // Bit 0 stays clear in each of these masks, and the user data bit is set in each. The full
        // save shows both: its mask is logged as 1022, which is bits 1 to 9 (1023 - 1).
        EXPECT_EQ(mask & 1u, 0u) << mask;
        EXPECT_NE(mask & SaveManager::Bit(SaveManager::SaveFlag::UserData), 0u) << mask;
    }
    // Three flags make up the stage mask, logged as 50 = 2 + 16 + 32. A group added to it would
    // also break the stage save test below, which expects the other groups to stay unwritten.
    EXPECT_EQ(m.SAVEAFTERSTAGE, SaveManager::Bit(SaveManager::SaveFlag::UserData) |
                                    SaveManager::Bit(SaveManager::SaveFlag::Hero) |
                                    SaveManager::Bit(SaveManager::SaveFlag::Upgrade));
}

TEST(SaveRecords, JsonUsesFieldNamesBigIntegersAsTextAndIsoDates) {
    save::UserDataPlayer u;
    // Thirty digits, far beyond 64 bits. A JSON number would generally be read back as a rounded
    // double, so the value travels as text.
    u.gold = BigInteger::Parse("123456789012345678901234567890");
    u.dateTime = engine::DateTime::FromDate(2026, 1, 2, 3, 4, 5);
    nlohmann::json j = u;
    // Pins the number of stored fields. Adding or removing one in the conversion changes this
    // count, which makes a change of save format a deliberate step.
    EXPECT_EQ(j.size(), 64u);
    EXPECT_EQ(j["gold"], "123456789012345678901234567890");
    EXPECT_EQ(j["dateTime"], "2026-01-02T03:04:05.0000000Z");
    // An optional without a value is written as null, whereas a plain string without content is
    // written as an empty text; the checks below hold that difference for dateTimeString and
    // curLoginID.
    EXPECT_EQ(j["curCardPoint"]["rewardList"], nullptr);
    EXPECT_EQ(j["dateTimeString"], nullptr) << "no operation sets it: a new save has none, not an empty text";
    EXPECT_EQ(j["curLoginID"], "");
    save::UserDataPlayer back = j.get<save::UserDataPlayer>();
    // Writing the record that was read must give the same text again, so a field that is written
    // but not read back shows up here if its value differs from the new-save one.
    EXPECT_EQ(JsonOf(back), j.dump());
    // A partial text keeps the new-save values of what it lacks.
    save::UserDataPlayer partial = nlohmann::json::parse(R"({"stone": 7})").get<save::UserDataPlayer>();
    EXPECT_EQ(partial.stone, 7);
    EXPECT_EQ(partial.gem, 250);
    EXPECT_EQ(nlohmann::json::parse(R"({"dateTimeString": "2026-01-02"})").get<save::UserDataPlayer>().dateTimeString,
              std::optional<std::string>("2026-01-02"));
}

TEST(SaveRecords, NumbersReadStrictly) {
    // A fraction or an out-of-range number in an int field fails the read rather than
    // turning into another number; in range, every integer form reads as itself.
    for (const char* text : {R"({"cardLv": 2.5})", R"({"cardLv": 1e300})", R"({"cardLv": 3000000000})",
                             R"({"cardLv": -3000000000})", R"({"cardLv": "3"})"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<CardInfo>(), std::exception) << text;
    }
    // The two ends of the int range still read, so the limit sits exactly there: 2147483647
    // passes, while 3000000000 above does not.
    EXPECT_EQ(nlohmann::json::parse(R"({"cardLv": 2147483647})").get<CardInfo>().cardLv, 2147483647);
    EXPECT_EQ(nlohmann::json::parse(R"({"cardLv": -2147483648})").get<CardInfo>().cardLv, -2147483648);
    // One bad element fails the whole list; the valid 1 before it is not returned on its own.
    EXPECT_THROW(Utility::FromJson<int>("[1, 2.5]"), std::exception);
    // 1e10 is a whole number, so it is the range and not a fraction that makes this read fail.
    EXPECT_THROW(nlohmann::json::parse(R"({"upgradeList": [1, 1e10]})").get<UnitUpgrade>(), std::exception);
    // Slot types are stored as their numbers.
    EXPECT_EQ(nlohmann::json::parse(R"({"itemSlotType": 2})").get<ItemSaveStruct>().itemSlotType, ItemSlotType::Ring);
    EXPECT_THROW(nlohmann::json::parse(R"({"itemSlotType": 1.5})").get<ItemSaveStruct>(), std::exception);
    // Float lists take any number a float holds, and nothing beyond.
    EXPECT_EQ(nlohmann::json::parse(R"({"statsRandomList": [1.5, 2]})").get<ItemSaveStruct>().statsRandomList,
              (std::vector<float>{1.5f, 2.0f}));
    // 1e300 fits a double, which is how the parser holds it, but a float ends near 3.4e38. Without
    // a check the conversion could not give a usable value.
    EXPECT_THROW(nlohmann::json::parse(R"({"statsRandomList": [1e300]})").get<ItemSaveStruct>(), std::exception);
}

TEST_F(SaveManagerLocalTest, AnEmptyFileGivesTheNewSave) {
    save->LoadLocal();
    const auto& u = save->userDataPlayer;
    EXPECT_EQ(u.gold, BigInteger(2000));
    EXPECT_EQ(u.diamond, 1);
    EXPECT_EQ(u.gem, 250);
    EXPECT_EQ(u.stone, 100);
    EXPECT_EQ(u.arenaScroll, 5);
    EXPECT_EQ(u.playerHP, 3);
    EXPECT_EQ(u.unitCount, 3);
    EXPECT_EQ(u.userLv, 1);
    EXPECT_EQ(u.castleLv, 1);
    EXPECT_EQ(u.playerLv, 1);
    EXPECT_EQ(u.chatLadder, -1);
    EXPECT_EQ(u.curCastle, "CastleHuman");
    EXPECT_EQ(u.curSelectSkinKey, "NormalHuman1");
    EXPECT_EQ(u.curVersion, "0.0.0");
    EXPECT_TRUE(u.isFirstOpen);
    // The new name is checked by its length alone, not by its text.
    EXPECT_EQ(u.userName.size(), 13u);
    const auto& e = save->equippedInfo;
    EXPECT_EQ(e.questList.size(), 20u);
    EXPECT_EQ(e.artifactList.size(), 60u);
    EXPECT_EQ(e.potionCountList, std::vector<int>(37, 0));
    EXPECT_EQ(e.chestReward.size(), 5u);
    ASSERT_EQ(e.lvReward.size(), 10u);
    EXPECT_EQ(e.lvReward[2].rewardCount, 1);
    EXPECT_EQ(*save->unitUpgrade.upgradeList, std::vector<int>(8, 1));
    // The seed: heroes and units only, a level for normal grades.
    ASSERT_EQ(save->heroSaveDataDB.size(), 3u);
    // EnemyX stood second among the templates and gets no record, so the epic hero moves up to
    // index 1 and starts at level 0.
    EXPECT_EQ(save->heroSaveDataDB[0].unitStringKey, "HeroA");
    EXPECT_EQ(save->heroSaveDataDB[0].lv, 1);
    EXPECT_EQ(save->heroSaveDataDB[1].unitStringKey, "HeroB");
    EXPECT_EQ(save->heroSaveDataDB[1].lv, 0);
    // Record 2 is the unit, UnitSword0; its equip list already has the normalised length of three.
    EXPECT_EQ(*save->heroSaveDataDB[2].equipList, (std::vector<int>{0, 0, 0}));
    // Draws: the normal hero three times (weight 2.5), the epic one not at all (weight 0).
    EXPECT_EQ(legion->randomList, (std::vector<std::string>{"HeroA", "HeroA", "HeroA"}));
}

TEST_F(SaveManagerLocalTest, AFullStateRoundTripsThroughTheFile) {
    // Loaded first so that the fixed-size lists exist; the indexed writes below would otherwise
    // reach past their ends.
    save->LoadLocal();
    auto& u = save->userDataPlayer;
    // Above the largest unsigned 64-bit number (about 1.8e19), so a detour through a machine
    // integer would show as a difference.
    u.gold = BigInteger::Parse("98765432109876543210");
    u.userExp = 12345;
    u.gem = 7;
    u.curStage = 14;
    u.userName = "Keeper";
    u.curCardPoint.rewardCount = 2;
    u.curCardPoint.rewardList = std::vector<CardInfo>{{"Fire", "Skill", 1, 3, 0}};
    u.curTutorial = {{"tutorial3", 2}};
    u.cleardTutorial = {"tutorial1"};
    u.speedBuffTime = engine::DateTime::FromDate(2026, 5, 5, 5, 5, 5);
    u.lastRewardTime = engine::DateTime::FromDate(2026, 6, 6);
    save->purchaseInfo.purchase_chest2 = true;
    auto& e = save->equippedInfo;
    e.equipedItemList = {"ITEM1"};
    e.equipedPassiveList = {"Passive_OrcKing"};
    e.equipedHeroCardList = {"HeroCard_1"};
    e.skillCardList = {{"Active_OrcKing", "Active", 2, 0, 1}};
    e.masteryCardList2 = {{"M2", "Mastery", 1, 0, 0}};
    e.questList[3].count = 9;
    // The last of 60 artifacts; potion 36 of 37 and level reward 9 of 10 follow. Filling the last
    // slots catches a list that comes back short or is refilled with fresh entries.
    e.artifactList[59].lv = 4;
    e.potionCountList[36] = 12;
    e.lvReward[9].rewardCount = 3;
    e.heroBuildCountList = {{"Build", 5, 2, 1, false, {1.5f}, {"a"}}};
    e.heroList = {"HeroA"};
    save->heroSaveDataDB[1].lv = 3;
    save->heroSaveDataDB[1].itemList = std::vector<std::string>{"ITEM1"};
    (*save->unitUpgrade.upgradeList)[2] = 6;
    (*items->dicItem)["ITEM1"].lv = 2;
    (*items->dicItem)["ITEM1"].cardOpt = {{"Card", "Item", 1, 0, 0}};
    save->SaveData(save->SAVEALL);

    // Kept as texts because Relaunch destroys the manager that u and e refer to. They are taken
    // after the save, so changes the save itself makes to the records are part of the comparison.
    std::string user = JsonOf(save->userDataPlayer);
    std::string purchase = JsonOf(save->purchaseInfo);
    std::string equipped = JsonOf(save->equippedInfo);
    std::string heroes = JsonOf(save->heroSaveDataDB);
    std::string itemsSaved = JsonOf(save->itemSaveDB);
    std::string upgrade = JsonOf(save->unitUpgrade);

    Relaunch();
    EXPECT_EQ(JsonOf(save->userDataPlayer), user);
    EXPECT_EQ(JsonOf(save->purchaseInfo), purchase);
    EXPECT_EQ(JsonOf(save->equippedInfo), equipped);
    EXPECT_EQ(JsonOf(save->heroSaveDataDB), heroes);
    EXPECT_EQ(JsonOf(save->itemSaveDB), itemsSaved);
    EXPECT_EQ(JsonOf(save->unitUpgrade), upgrade);
    // A new save starts with this flag true, so false here shows that the save stored the change.
    EXPECT_FALSE(save->userDataPlayer.isFirstOpen);
}

TEST_F(SaveManagerLocalTest, AStageSaveWritesUserDataHeroesAndUpgradesOnly) {
    save->LoadLocal();
    // A full save as the baseline: the groups left out of the stage save then have known values in
    // the file to fall back to.
    save->SaveData(save->SAVEALL);
    save->userDataPlayer.stone = 55;
    save->heroSaveDataDB[0].exp = 8;
    (*save->unitUpgrade.upgradeList)[0] = 3;
    // From here to the item count the changes belong to groups outside the stage mask, so they
    // must be lost at the relaunch.
    save->purchaseInfo.isSpeedPackage = true;
    save->equippedInfo.potionCountList[0] = 4;
    (*items->dicItem)["ITEM0"].count = 9;
    save->SaveData(save->SAVEAFTERSTAGE);

    // Memory still holds all six changes; only a reload can tell which of them reached the file.
    Relaunch();
    EXPECT_EQ(save->userDataPlayer.stone, 55);
    EXPECT_EQ(save->heroSaveDataDB[0].exp, 8);
    EXPECT_EQ((*save->unitUpgrade.upgradeList)[0], 3);
    EXPECT_FALSE(save->purchaseInfo.isSpeedPackage);
    EXPECT_EQ(save->equippedInfo.potionCountList[0], 0);
    for (const auto& s : save->itemSaveDB) EXPECT_EQ(s.count, 0);
}

TEST_F(SaveManagerLocalTest, AnEmptyMaskWritesOnlyTheSaveTime) {
    // Memory holds 250 for this key's field, so 77 surviving below proves that the user data was
    // not written.
    file().Save("es_ruby", 77);
    save->userDataPlayer.lastRewardTime = engine::DateTime::FromDate(2026, 3, 3);
    save->SaveData(0);
    // A second store on the same path reads what is on disk, not what the shared store holds in
    // memory.
    SaveStore reread(file().path());
    // The save time is taken from lastRewardTime, not from the clock, which is why the test can
    // name an exact date.
    EXPECT_EQ(reread.Load("es_saveTime", engine::DateTime()), engine::DateTime::FromDate(2026, 3, 3));
    EXPECT_EQ(reread.Load("es_ruby", 0), 77);
    EXPECT_FALSE(reread.KeyExists("es_goldString"));
    EXPECT_FALSE(reread.KeyExists("esJsonList_HeroSaveList"));
}

TEST_F(SaveManagerLocalTest, HeroMergeDropsUnknownKeysAndKeepsSeedsWithoutATwin) {
    HeroSaveStruct gone;
    gone.unitStringKey = "RetiredHero";
    gone.lv = 9;
    HeroSaveStruct b;
    b.unitStringKey = "HeroB";
    b.lv = 4;
    // Two entries instead of three, to check that stored records are normalised during the merge
    // as well.
    b.equipList = std::vector<int>{1, 1};
    file().Save("esJsonList_HeroSaveList", Utility::ToJson(std::vector<HeroSaveStruct>{gone, b}));
    save->LoadLocal();
    // The result follows the roster, not the file: two stored records give three. HeroA has no
    // stored twin and keeps its seed, HeroB takes level 4 from the file, and RetiredHero has no
    // template and is left out.
    ASSERT_EQ(save->heroSaveDataDB.size(), 3u);
    EXPECT_EQ(save->heroSaveDataDB[0].unitStringKey, "HeroA");
    EXPECT_EQ(save->heroSaveDataDB[0].lv, 1);
    EXPECT_EQ(save->heroSaveDataDB[1].lv, 4);
    EXPECT_EQ(*save->heroSaveDataDB[1].equipList, (std::vector<int>{0, 0, 0}));
    for (const auto& h : save->heroSaveDataDB) EXPECT_NE(h.unitStringKey, "RetiredHero");
}

TEST_F(SaveManagerLocalTest, ShortStoredListsAreFilledUpAndKeepWhatWasStored) {
    file().Save("es_potionCountList", Utility::ToJson(std::vector<int>(30, 2)));
    // Quests and artifacts are stored as structured values, while the potion, reward and chest
    // lists are stored as JSON text inside a string. Each key has to be planted in the form its
    // reader expects.
    file().Save("es_questList", std::vector<save::QuestInfo>(5, save::QuestInfo{3, 1}));
    file().Save("es_artifactList", std::vector<ArtifactInfo>{{1, 1}});
    file().Save("es_lvReward", Utility::ToJson(std::vector<RandomReward>(2, RandomReward{4, std::nullopt})));
    file().Save("es_chestReward", Utility::ToJson(std::vector<RandomReward>{}));
    file().Save("esJsonList_unitUpgrade", std::string(R"({"upgradeList":[5,5,5]})"));
    save->LoadLocal();
    const auto& e = save->equippedInfo;
    ASSERT_EQ(e.potionCountList.size(), 37u);
    EXPECT_EQ(e.potionCountList[29], 2);
    // Thirty were stored, so index 29 is the last stored value and indices 30 to 36 are filled in.
    EXPECT_EQ(e.potionCountList[30], 0);
    ASSERT_EQ(e.questList.size(), 20u);
    EXPECT_EQ(e.questList[4].count, 3);
    EXPECT_EQ(e.questList[5].count, 0);
    EXPECT_EQ(e.artifactList.size(), 60u);
    ASSERT_EQ(e.lvReward.size(), 10u);
    EXPECT_EQ(e.lvReward[1].rewardCount, 4);
    // The missing tail comes from a fresh list, not from zeros: index 2 lies just past the two
    // stored entries and has the fresh count of 1.
    EXPECT_EQ(e.lvReward[2].rewardCount, 1);
    EXPECT_EQ(e.chestReward.size(), 5u);
    // Upgrades are filled with 1, their new-save level, so three stored values of 5 are followed
    // by five ones.
    EXPECT_EQ(*save->unitUpgrade.upgradeList, (std::vector<int>{5, 5, 5, 1, 1, 1, 1, 1}));
}

TEST_F(SaveManagerLocalTest, BrokenOrNullTextsFallBackPerKeyAndTheLoadGoesOn) {
    file().Save("es_skillCardList", std::string("[{\"cardName\": broken"));
    file().Save("es_heroList", std::string("null"));
    file().Save("esJsonList_unitUpgrade", std::string("{oops"));
    // A sound text planted beside the broken ones, to show that a failed key does not stop the
    // ones that parse.
    file().Save("es_equipedPassiveList", std::string(R"(["Passive_OrcKing"])"));
    // The trailing letter makes this no number. The result must then be 4321 from the typed key,
    // neither 12 nor the new-save 2000.
    file().Save("es_goldString", std::string("12x"));
    file().Save("es_gold", BigInteger(4321));
    save->LoadLocal();
    EXPECT_TRUE(save->equippedInfo.skillCardList.empty());
    EXPECT_TRUE(save->equippedInfo.heroList.empty());
    EXPECT_EQ(*save->unitUpgrade.upgradeList, std::vector<int>(8, 1));
    EXPECT_EQ(save->equippedInfo.equipedPassiveList, std::vector<std::string>{"Passive_OrcKing"});
    EXPECT_EQ(save->userDataPlayer.gold, BigInteger(4321)) << "the typed copy stands in for a broken gold text";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "es_skillCardList"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Failed to deserialize UpgradeValue object: "));
    // Nothing is overwritten by the read itself.
    EXPECT_EQ(SaveStore(file().path()).Load<std::string>("es_skillCardList", ""), "[{\"cardName\": broken");
}

TEST_F(SaveManagerLocalTest, ABrokenTextIsKeptInACopyOfTheFileThatSavesDoNotTouch) {
    // A full save, then two of its texts cut short.
    save->LoadLocal();
    save->SaveData(save->SAVEALL);
    const std::string broken = R"([{"unitStringKey": "HeroA", "lv": )";
    file().Save("esJsonList_HeroSaveList", broken);
    file().Save("esJsonList_unitUpgrade", std::string("{oops"));

    // The load inside this relaunch meets the broken texts and sets the copy aside, before any
    // save can write over them.
    Relaunch();
    EXPECT_EQ(save->heroSaveDataDB[0].lv, 1) << "the seed stands in for the list that does not parse";
    ASSERT_EQ(file().keptAside().size(), 1u) << "one copy for both broken texts";
    const std::filesystem::path copy = file().keptAside()[0];

    // Saves write the new-save values over both texts; the copy still holds what was there.
    save->SaveData(save->SAVEALL);
    // Saved twice so that a later save is covered too, not just the first one after the damage was
    // found.
    save->SaveData(save->SAVEALL);
    SaveStore kept(copy);
    EXPECT_EQ(kept.Load<std::string>("esJsonList_HeroSaveList", ""), broken);
    EXPECT_EQ(kept.Load<std::string>("esJsonList_unitUpgrade", ""), "{oops");
    // The live file has moved on to eight fresh levels, which shows that the copy is a separate
    // file and not another view of this one.
    EXPECT_EQ(SaveStore(file().path()).Load<std::string>("esJsonList_unitUpgrade", ""),
              R"({"upgradeList":[1,1,1,1,1,1,1,1]})");
}

TEST_F(SaveManagerLocalTest, TheGuestReadLeavesTheThreeFullReadKeysAlone) {
    file().Save("es_curVersion", std::string("9.9.9"));
    file().Save("es_curSelectSkinKey", std::string("Skin2"));
    file().Save("es_isFirstOpen", false);
    file().Save("es_stone", 42);
    save->LoadGuestData();
    EXPECT_EQ(save->userDataPlayer.stone, 42);
    EXPECT_EQ(save->userDataPlayer.curVersion, "0.0.0");
    EXPECT_EQ(save->userDataPlayer.curSelectSkinKey, "NormalHuman1");
    EXPECT_TRUE(save->userDataPlayer.isFirstOpen);
    // A full read of the same file picks up the values the guest read passed over, so they were on
    // disk all along.
    save->LoadLocal();
    EXPECT_EQ(save->userDataPlayer.curVersion, "9.9.9");
    EXPECT_FALSE(save->userDataPlayer.isFirstOpen);
}

TEST_F(SaveManagerLocalTest, ItemsUnknownToTheCatalogueSurviveASave) {
    ItemSaveStruct kept;
    kept.itemKey = "ITEM99";
    kept.lv = 5;
    ItemSaveStruct owned;
    owned.itemKey = "ITEM2";
    owned.lv = 3;
    owned.count = 2;
    file().Save("esJsonList_itemSaveDB", Utility::ToJson(std::vector<ItemSaveStruct>{kept, owned}));
    save->LoadLocal();
    // Must follow LoadLocal: it carries the stored records into the catalogue, and warns about
    // ITEM99, which has no entry there.
    items->LoadItemDB();
    EXPECT_EQ(items->GetItem("ITEM2").lv, 3);
    EXPECT_EQ(items->GetItem("ITEM2").count, 2);
    // The planted record sets no card count; 2 is the cardcount that Launch gives each catalogue
    // item.
    EXPECT_EQ(items->GetItem("ITEM2").cardCount, 2);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "ITEM99"));
    save->SaveData(save->SAVEAFTERITEM);
    Relaunch();
    // Three catalogue items plus the unknown one, which is written after them. Relaunch does not
    // call LoadItemDB, so this list is as the file gave it.
    ASSERT_EQ(save->itemSaveDB.size(), 4u);
    EXPECT_EQ(save->itemSaveDB.back().itemKey, "ITEM99");
    EXPECT_EQ(save->itemSaveDB.back().lv, 5);
}

TEST_F(SaveManagerLocalTest, AudioVolumeIsReadAndWrittenOnItsOwn) {
    save->LoadES3();
    EXPECT_EQ(save->audioValume, 0.5f);
    save->audioValume = 0.8f;
    save->SaveES3();
    // The new manager starts without the changed volume, so 0.8 afterwards can only have come from
    // the file.
    Relaunch();
    save->LoadES3();
    EXPECT_EQ(save->audioValume, 0.8f);
}

TEST_F(SaveManagerLocalTest, AWriteCutShortLeavesTheLastSave) {
    save->LoadLocal();
    save->userDataPlayer.stone = 10;
    save->SaveData(save->SAVEALL);
    save->userDataPlayer.stone = 20;
    // Stops the write after the temp file but before the rename that would replace the real one.
    // The switch is static and must be turned off again, or later saves would fail as well.
    engine::FileIO::SetFailBeforeRenameForTests(true);
    save->SaveData(save->SAVEALL);
    engine::FileIO::SetFailBeforeRenameForTests(false);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "The save failed"));
    Relaunch();
    // The file still has the 10 of the first save; the 20 existed in memory alone and went with
    // the old manager.
    EXPECT_EQ(save->userDataPlayer.stone, 10);
}

TEST_F(SaveManagerLocalTest, DamagedNumbersTakeTheNewSaveValueAndAreLogged) {
    // Written as raw text, because the typed Save calls cannot put a fraction or an oversized
    // number under an int key.
    engine::FileIO::WriteAllTextSafe(file().path(), R"({
        "es_ruby": {"type": "int", "value": 1e300},
        "es_stone": {"type": "int", "value": 2.5},
        "es_gem": {"type": "int", "value": 7},
        "es_questList": {"type": "json", "value": [{"count": 4000000000, "lv": 1}]},
        "es_potionCountList": {"type": "string", "value": "[3, 1e300]"},
        "es_skillCardList": {"type": "string", "value": "[{\"cardName\": \"Fire\", \"cardLv\": 0.5}]"}
    })");
    // The shared store may already have read the file, so it has to take in the text written
    // behind its back.
    file().Reload();
    save->LoadLocal();
    const auto& u = save->userDataPlayer;
    // Key and field names cross over: es_ruby fills gem, while es_gem fills diamond, checked two
    // lines down.
    EXPECT_EQ(u.gem, 250);
    EXPECT_EQ(u.stone, 100);
    EXPECT_EQ(u.diamond, 7) << "the sound keys beside them still read";
    EXPECT_EQ(save->equippedInfo.questList.size(), 20u);
    EXPECT_EQ(save->equippedInfo.questList[0].count, 0);
    // The valid 3 goes with the bad number beside it: a list that fails to read is replaced whole
    // by its 37 zeros.
    EXPECT_EQ(save->equippedInfo.potionCountList, std::vector<int>(37, 0));
    EXPECT_TRUE(save->equippedInfo.skillCardList.empty());
    for (const char* key : {"es_ruby", "es_stone", "es_questList", "es_potionCountList", "es_skillCardList"}) {
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, key)) << key;
    }
    EXPECT_EQ(file().keptAside().size(), 1u) << "the file as it was is kept before a save writes over it";
}

TEST_F(SaveManagerLocalTest, NumbersOfMoreThanAThousandDigitsTakeTheNewSaveValue) {
    // A million digits of gold took seconds at every start, bar refresh and save.
    const std::string huge(1000000, '9');
    // Exactly 1000 digits, a 1 and 999 zeros. The exp text below appends one more 0, so its 1001
    // digits are the first length that is refused.
    const std::string thousand = "1" + std::string(999, '0');
    engine::FileIO::WriteAllTextSafe(file().path(),
                                     R"({"es_goldString": {"type": "string", "value": ")" + huge + R"("},)"
                                     R"( "es_gold": {"type": "bigint", "value": ")" + huge + R"("},)"
                                     R"( "es_expString": {"type": "string", "value": ")" + thousand + R"(0"},)"
                                     R"( "es_ruby": {"type": "int", "value": 480}})");
    file().Reload();
    save->LoadLocal();
    const auto& u = save->userDataPlayer;
    EXPECT_EQ(u.gold, BigInteger(2000)) << "neither the text nor its typed copy is used";
    EXPECT_EQ(u.userExp, BigInteger(0));
    EXPECT_EQ(u.gem, 480) << "the sound keys beside them still read";
    for (const char* key : {"es_goldString", "es_gold", "es_expString"}) {
        // The quotes around the key matter: without them the search for es_gold would also match a
        // line about es_goldString.
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, std::string("'") + key + "'")) << key;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "a number of 1000000 digits"));
    EXPECT_EQ(file().keptAside().size(), 1u) << "the file as it was is kept before a save writes over it";

    // A thousand digits is still a balance.
    file().Save("es_goldString", thousand);
    // Reads the file again, so the balance below has passed through the disk and not just through
    // the store's memory.
    file().Reload();
    save->LoadLocal();
    // The manager was not relaunched, so u still refers to live data and shows the second load.
    // The gold text is sound now and is used, although the typed copy beside it is still too long.
    EXPECT_EQ(u.gold.ToString(), thousand);
}
