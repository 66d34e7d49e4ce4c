#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "engine/text/Localization.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/BattlefieldBuilder.h"
#include "game/scenes/SquadBuilder.h"
#include "tests/game/data/DataChecks.h"
#include "tests/support/World.h"

// A boss or raid battle can be started and won only with its data in place: boss-mode rows 0
// (boss) and 1 (raid), the boss's unit row and a template flagged as the big boss, a stage
// reward row for the boss level with enemies for the waves, and the banner's and the boss
// name's terms.

namespace {

using data_checks::Problems;

Problems BossBattles(const GameData& data, const SquadBuilder::Table& squads, int bossIdx, const std::string& boss) {
    Problems problems;
    if (data.bossMode.Count() < 2) {
        problems.push_back("BossMode has " + std::to_string(data.bossMode.Count()) + " row(s); rows 0 and 1 are read");
    }
    bool known = false;
    for (const auto& row : data.charactorHero.dataArray) known = known || row.key == boss;
    if (!known) problems.push_back("CharactorHero has no row '" + boss + "' for the boss");
    if (!squads.Of(boss).isBigBoss) problems.push_back("the squad of '" + boss + "' is not flagged isBigBoss");
    const int rows = data.singleStageReward.Count();
    if (rows <= 0) {
        problems.push_back("SingleStageReward has no rows");
    } else {
        const auto& row = data.singleStageReward.dataArray[static_cast<size_t>(bossIdx % rows)];
        const std::string name = "SingleStageReward row " + std::to_string(bossIdx % rows);
        if (row.normalunitlist.empty()) problems.push_back(name + " has an empty normalunitlist");
        if (row.epicunitlist.empty()) problems.push_back(name + " has an empty epicunitlist");
    }
    for (const std::string& term : {std::string("BossSpawn"), boss}) {
        if (!engine::Localization::Has(term)) problems.push_back("no term '" + term + "'");
    }
    return problems;
}

class BossBattleData : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        GameData::LoadAll(engine::Application::dataPath() / "tables");
        ASSERT_TRUE(engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string()));
    }
    void TearDown() override { engine::Localization::Clear(); }
    engine::testing::World world;
};

TEST_F(BossBattleData, TheShippedDataHoldsTheLobbysBossBattles) {
    EXPECT_NO_PROBLEMS(BossBattles(GameData::Get(), SquadBuilder::Load(), BattlefieldBuilder::kBossModeIdx,
                                   BattlefieldBuilder::kBossModeBoss));
}

TEST_F(BossBattleData, EachMissingPieceIsNamed) {
    GameData data = GameData::Get();
    data.bossMode.dataArray.resize(1);
    const int idx = 31;  // row 1 of a 30-row cycle
    data.singleStageReward.dataArray.resize(30);
    data.singleStageReward.dataArray[1].normalunitlist.clear();
    data.singleStageReward.dataArray[1].epicunitlist.clear();
    SquadBuilder::Table squads;
    engine::Localization::SetTerms({{"BossSpawn", "Boss!"}});
    const Problems found = BossBattles(data, squads, idx, "BossModeTroll");
    const std::string text = data_checks::Lines(found);
    for (const char* part : {"BossMode has 1 row", "not flagged isBigBoss", "row 1 has an empty normalunitlist",
                             "row 1 has an empty epicunitlist", "no term 'BossModeTroll'"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
    EXPECT_EQ(found.size(), 5u) << text;
}

}  // namespace

namespace {

// The damage meter names its unit-type rows by the term "Name" + the type's current unit.
TEST_F(BossBattleData, EveryUnitOfTheFourMeterTypesHasItsMeterName) {
    Problems problems;
    for (const auto& row : GameData::Get().charactorHero.dataArray) {
        if (row.name != "Sword" && row.name != "Archer" && row.name != "Shield" && row.name != "Mage") continue;
        if (!engine::Localization::Has("Name" + row.key)) problems.push_back("no term 'Name" + row.key + "'");
    }
    EXPECT_NO_PROBLEMS(problems);
}

}  // namespace
