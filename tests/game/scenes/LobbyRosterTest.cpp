/*
 * Loads the game's data tables, opens the Lobby scene and checks what the scene builds from them:
 * hero templates, squad roots, picture lists, save records and card texts. Expected values come
 * mostly from the loaded rows. Dumping a unit or writing a card text may create a unit for a
 * moment, so tests count the scene's root objects before and after to see that none stays behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/text/Localization.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/UNIYTYPE.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/SaveDump.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UnitDump.h"
#include "game/roster/UnitGradeType.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/World.h"

namespace {

// The lobby on the game's own tables.
class LobbyRoster : public ::testing::Test {
protected:
    engine::testing::World world;
    const CharactorHero* heroes = nullptr;
    LegionManager* legion = nullptr;

    // The tables come first because the lobby builds its hero templates from them, and the scenes
    // must be registered before one is loaded by name. Half a second of game time lets start code
    // run. When the assertion fails, gtest skips the test body, so the tests use legion without
    // checking it again.
    void SetUp() override {
        GameData::LoadAll(engine::Application::dataPath() / "tables");
        heroes = &GameData::Get().charactorHero;
        GameScenes::Register();
        world.Load("Lobby");
        world.RunFor(0.5f);
        legion = LegionManager::instance.get();
        ASSERT_NE(legion, nullptr);
    }

    // Returns a reference into the table, to the first row with this key, so it is good only while
    // the table stays loaded. An unknown key throws, which gtest reports as a failed test.
    const CharactorHeroData& RowOf(const std::string& key) const {
        for (const CharactorHeroData& row : heroes->dataArray) {
            if (row.key == key) return row;
        }
        throw std::out_of_range(key);
    }
};

}  // namespace

TEST_F(LobbyRoster, EveryHeroTableRowHasAnInactiveTemplateInTableOrder) {
    engine::GameObject* root = engine::GameObject::Find("UnitTemplates");
    ASSERT_NE(root, nullptr);
    // Both counts are asserted because the loop uses one index for child, row and heroInfos entry;
    // a mismatch would read past an end.
    ASSERT_EQ(root->transform().childCount(), heroes->Count());
    ASSERT_EQ(legion->heroInfos.size(), heroes->dataArray.size());
    for (size_t i = 0; i < heroes->dataArray.size(); ++i) {
        const CharactorHeroData& row = heroes->dataArray[i];
        engine::GameObject* t = root->transform().GetChild(static_cast<int>(i))->gameObject();
        EXPECT_EQ(t->name, row.key);
        EXPECT_FALSE(t->activeSelf()) << row.key;
        // Compares addresses: the list must refer to the component on the template itself, not to
        // a copy with equal values.
        ASSERT_EQ(legion->heroInfos[i].get(), t->GetComponent<HeroInfo>()) << row.key;
        EXPECT_EQ(legion->heroInfos[i]->unitStringKey, row.key);
        const HeroAbillity* ability = t->GetComponent<HeroAbillity>();
        ASSERT_NE(ability, nullptr) << row.key;
        EXPECT_EQ(ability->unitSlotType, row.slottype) << "the row is applied at start";
        EXPECT_EQ(ability->stateBaseCharactor.CON, row.con);
    }
    EXPECT_EQ(legion->unitDB.size(), heroes->dataArray.size());
}

TEST_F(LobbyRoster, TheSquadRootsAndPicturesAreSet) {
    ASSERT_TRUE(legion->playerHeros);
    ASSERT_TRUE(legion->enemyHeros);
    EXPECT_EQ(legion->playerHeros->gameObject()->name, "PlayerHeros");
    EXPECT_EQ(legion->enemyHeros->gameObject()->name, "EnemyHeros");
    // One entry per enum value is required, so a new UNIYTYPE needs a picture, and a new
    // UnitGradeType a frame and a colour.
    EXPECT_EQ(legion->unitTypeImageList.size(), static_cast<size_t>(engine::EnumCount<UNIYTYPE>()));
    EXPECT_EQ(legion->GetUnitTypeImage(UNIYTYPE::MINER)->name(), "UnitType/MINER");
    EXPECT_EQ(legion->charactorGradeFrameSprites.size(), static_cast<size_t>(engine::EnumCount<UnitGradeType>()));
    EXPECT_EQ(legion->unitTypeColorList.size(), static_cast<size_t>(engine::EnumCount<UnitGradeType>()));
    EXPECT_EQ(legion->unitTribeSpriteList.size(), 4u);
    for (const auto* list : {&legion->unitTypeImageList, &legion->charactorGradeFrameSprites, &legion->unitTribeSpriteList}) {
        for (const engine::Sprite* sprite : *list) EXPECT_NE(sprite, nullptr);
    }
}

TEST_F(LobbyRoster, TheSaveHoldsOneHeroRecordPerHeroAndUnitRow) {
    const nlohmann::json dump = SaveDump::Current();
    ASSERT_TRUE(dump.contains("esJsonList_HeroSaveList"));
    // The saved value is itself a string of JSON, so the list needs a second parse after the outer
    // dump.
    const nlohmann::json records = nlohmann::json::parse(dump["esJsonList_HeroSaveList"]["value"].get<std::string>());
    std::vector<std::string> saved;
    for (const auto& r : records) saved.push_back(r["unitStringKey"].get<std::string>());
    std::vector<std::string> rows;
    for (const CharactorHeroData& row : heroes->dataArray) {
        if (row.slottype == "HERO" || row.slottype == "UNIT") rows.push_back(row.key);
    }
    // Comparing whole vectors checks order and repeats too: a record saved twice, or two in
    // swapped places, fails. Rows with other slot types must have no record.
    EXPECT_EQ(saved, rows);
}

TEST_F(LobbyRoster, AUnitDumpComputesAFreshUnitAndLeavesTheTemplateAlone) {
    const std::string key = "EnemyGoblin";
    const CharactorHeroData& row = RowOf(key);
    engine::GameObject* templ = legion->unitDB.at(key).get();
    // Counted before the first dump, so the end of the test can show that the template kept its
    // components and the scene its roots.
    const size_t parts = templ->components().size();
    const size_t roots = engine::SceneManager::GetActiveScene().GetRootGameObjects().size();

    const nlohmann::json enemy = UnitDump::Of(key);
    EXPECT_EQ(enemy["key"], key);
    EXPECT_EQ(enemy["slotType"], "Enemy");
    EXPECT_EQ(enemy["damage"], static_cast<long long>(row.str));
    EXPECT_EQ(enemy["health"], static_cast<long long>(row.con));
    EXPECT_FLOAT_EQ(enemy["range"].get<float>(), row.range);
    EXPECT_FLOAT_EQ(enemy["detectRange"].get<float>(), row.detect);
    EXPECT_FLOAT_EQ(enemy["critical"].get<float>(), 10.0f);
    EXPECT_EQ(enemy["stats"]["CriticalPer"], 10.0f);
    EXPECT_FALSE(enemy["stats"].contains("Block")) << "only stats that are not 0";

    const nlohmann::json hero = UnitDump::Of("NormalHuman1");
    EXPECT_EQ(hero["slotType"], "HERO");
    EXPECT_EQ(hero["grade"], 1) << "a player unit's grade is its saved run level, at least 1";

    // The failing call comes before the final counts, so they also show that an unknown key leaves
    // no unit behind.
    EXPECT_THROW(UnitDump::Of("Nobody"), std::invalid_argument);
    EXPECT_EQ(templ->components().size(), parts);
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), roots) << "the unit is gone";
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(LobbyRoster, AHeroDamageTextWithoutTheHeroOnTheFieldReadsATemporaryOne) {
    CardManager* cards = CardManager::instance.get();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(legion->FindUnitByName("Rogue", false).empty());
    // The term is cut down to its two placeholders so the whole card text can be compared: {0}
    // becomes the green 20 and {1} the orange damage.
    engine::Localization::SetTerms({{"Passive_Rogue4", "{0} / {1}"}});
    const size_t roots = engine::SceneManager::GetActiveScene().GetRootGameObjects().size();
    const std::string damage = HighNumber(UnitDump::Damage("Rogue")).ToString();
    ASSERT_NE(damage, "0");
    EXPECT_EQ(cards->GetCardDesc("Passive_Rogue4", 1), "<color=green>20</color> / <color=orange>" + damage + "</color>");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), roots) << "no unit is left";
    EXPECT_TRUE(legion->FindUnitByName("Rogue", false).empty()) << "nothing registered";
    engine::Localization::Clear();
}

// With the hero on the field its own damage is shown (here raised above any copy's), and no
// temporary unit is made for it.
TEST_F(LobbyRoster, AHeroDamageTextWithTheHeroOnTheFieldReadsThatHero) {
    CardManager* cards = CardManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    ASSERT_TRUE(cards && save);
    // The loop takes references and so edits the stored records themselves.
    // GenerateCharactorHeroData then puts the rogue on the field from them, which is why the edits
    // have to come first.
    for (HeroSaveStruct& r : save->heroSaveDataDB) {
        if (r.unitStringKey != "Rogue") continue;
        r.lv = 1;
        r.enhanceGrade = 1;
        r.rocateIdx = 5;
        r.isGenerated = true;
    }
    legion->GenerateCharactorHeroData();
    world.Step();
    const std::vector<HeroAbillity*> live = legion->FindUnitByName("Rogue", false);
    ASSERT_FALSE(live.empty()) << "the rogue is on the field";
    // This figure marks the one unit: only a text read from the hero on the field can show it.
    live.front()->stateCalulated.damage = engine::BigInteger(123456);
    const CardData* row = cards->GetCardData("Passive_Rogue4");
    ASSERT_NE(row, nullptr);
    const std::string damage = HighNumber(Utility::MultiWithFloat(live.front()->GetDamage(), row->adfactor)).ToString();
    // If both sources gave the same text, the check below could not tell the live hero from a
    // temporary one. Formatted text is compared because that is what the card shows.
    ASSERT_NE(damage, HighNumber(Utility::MultiWithFloat(UnitDump::Damage("Rogue"), row->adfactor)).ToString());

    engine::Localization::SetTerms({{"Passive_Rogue4", "{0} / {1}"}});
    const size_t roots = engine::SceneManager::GetActiveScene().GetRootGameObjects().size();
    EXPECT_EQ(cards->GetCardDesc("Passive_Rogue4", 1), "<color=green>20</color> / <color=orange>" + damage + "</color>");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), roots) << "no temporary unit";
    EXPECT_EQ(legion->FindUnitByName("Rogue", false).size(), live.size());
    engine::Localization::Clear();
}

TEST_F(LobbyRoster, EachCardPictureListHoldsItsGroupsPicturesByCardNumber) {
    CardManager* cards = CardManager::instance.get();
    ASSERT_NE(cards, nullptr);
    int placed = 0;
    for (const CardData& row : GameData::Get().card.dataArray) {
        int index = 0;
        // ImageList returns the list a card belongs to and writes the card's position in it to
        // index; null means the row has no such list and is skipped.
        const CardManager::SpriteList* list = std::as_const(*cards).ImageList(row, index);
        if (!list) continue;
        ASSERT_LT(index, static_cast<int>(list->size())) << row.key;
        ASSERT_NE((*list)[static_cast<size_t>(index)], nullptr) << row.key;
        EXPECT_EQ((*list)[static_cast<size_t>(index)]->name().substr(0, 5), "Card/") << row.key;
        ++placed;
    }
    // Without this the test would also pass if the loop had skipped every row.
    EXPECT_GT(placed, 0);
    const CardData* skill = cards->GetCardData("Passive_Rogue4");  // Card1511, a hero card of the level cards
    ASSERT_NE(skill, nullptr);
    // Card1511 sits at index 11, the last two digits of its number. at() throws if the list is too
    // short instead of reading past its end.
    EXPECT_EQ(cards->GetImage("Passive_Rogue4"), cards->listCardSelectHeroCard.at(11));
    EXPECT_EQ(cards->GetImage("Passive_Rogue4")->name(), "Card/" + skill->key);
    EXPECT_EQ(cards->groupImage.size(), 17u);
    EXPECT_FALSE(cards->gradeColor.empty());
}
