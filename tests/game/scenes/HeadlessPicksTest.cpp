#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/SaveManager.h"
#include "game/scenes/HeadlessBattle.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PointMenu.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

// The headless player's picks in the lobby, on a card table of the test's own: slot 0 offers
// only a card it cannot pay, slot 1 two level cards, slot 2 nothing at all, chest 0 three
// currency cards. Its faces are plain buttons side by side in the offer panel.
class HeadlessPicksTest : public LobbyTest {
protected:
    Card table;
    engine::Template face{"Test/PickFace", [](engine::Transform* parent) {
                              ButtonBase* button = scene_parts::Button("PickFace", parent, {0, 0}, {150, 90}, "", nullptr);
                              button->gameObject()->AddComponent<CardSlot>()->button = button;
                              return button->gameObject();
                          }};
    SaveManager* save = nullptr;
    CardManager* cards = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        WaitForLoadedLobby();
        save = SaveManager::instance.get();
        cards = CardManager::instance.get();
        ASSERT_TRUE(save && cards && PointMenu::instance);
        // The new save's own offer opened by itself; it is put away before the test's slots.
        if (cards->IsSelectPanelShown()) PressBack();
        ASSERT_FALSE(cards->IsSelectPanelShown());
        cards->cardDB = &table;
        cards->cardSlot = &face;
        Add("Pricey", "SelectCardPerLv", 0).gold = 1000000000;
        for (const char* name : {"RaiseA", "RaiseB"}) {
            CardData& row = Add(name, "SelectCardPerLv", 1);
            row.cardgroup3 = "UpgradeUnit";
            row.value3 = 5;
        }
        Add("SelectDia_0", "SelectCard", 0).value1 = 10;
        Add("SelectRuby_0", "SelectCard", 0).value1 = 20;
        Add("SelectSkill_0", "SelectCard", 0).value1 = 30;
        for (RandomReward& slot : save->equippedInfo.lvReward) slot = RandomReward{};
        for (RandomReward& slot : save->equippedInfo.chestReward) slot = RandomReward{};
        save->equippedInfo.masteryCardList.clear();
        save->equippedInfo.lvReward[0].rewardCount = 1;
        save->equippedInfo.lvReward[1].rewardCount = 1;
        save->equippedInfo.lvReward[2].rewardCount = 1;
        save->equippedInfo.chestReward[0].rewardCount = 2;
        PointMenu::instance->InitMenu();
    }

    CardData& Add(const std::string& name, const std::string& group, int grade) {
        CardData row;
        row.key = "Card" + std::to_string(100 + table.Count());
        row.cardname = name;
        row.cardgroup = group;
        row.cardgrade = grade;
        row.weight = 1;
        table.dataArray.push_back(row);
        return table.dataArray.back();
    }

    // TakePicks' answer and the lines it printed.
    std::vector<std::string> Picks(bool& ended) {
        ::testing::internal::CaptureStdout();
        ended = HeadlessBattle::TakePicks(world.frameTime());
        std::fflush(stdout);
        std::istringstream out(::testing::internal::GetCapturedStdout());
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
    }
};

// The picked name of a "pick ...: NAME of ..." line.
std::string Picked(const std::string& line) {
    std::smatch m;
    return std::regex_match(line, m, std::regex("pick [a-z-]+ [0-9]+: ([A-Za-z_0-9]+) of .*")) ? m[1].str() : "";
}

TEST_F(HeadlessPicksTest, TakesEveryPickItCanAndRefusesTheRestOnceWithoutHoldingBackTheOthers) {
    const int gem = save->userDataPlayer.diamond;
    const int ruby = save->userDataPlayer.gem;
    const int steel = save->userDataPlayer.stone;
    const engine::BigInteger gold = save->userDataPlayer.gold;
    bool ended = false;
    const std::vector<std::string> lines = Picks(ended);
    EXPECT_TRUE(ended);
    // Slot 0 cannot be paid: refused, the others still come; slot 1's pick makes the game
    // offer slot 0 again, which is refused again; then slot 2 (nothing to offer) and the
    // chest twice, its second offer opened by the first pick.
    const std::string kChestLine =
        "pick chest 0: Select(Dia|Ruby|Skill)_0 of Select(Dia|Ruby|Skill)_0, Select(Dia|Ruby|Skill)_0, "
        "Select(Dia|Ruby|Skill)_0";
    const std::vector<std::string> expected{
        "pick level-card 0: none of Pricey",
        "pick level-card 1: (RaiseA|RaiseB) of (RaiseA, RaiseB|RaiseB, RaiseA)",
        "pick level-card 0: none of Pricey",
        "pick level-card 2: none \\(no card\\)",
        kChestLine,
        kChestLine,
    };
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(expected[i]))) << lines[i];
    }
    // Each line names the card whose pick ran.
    const auto& mastery = save->equippedInfo.masteryCardList;
    ASSERT_EQ(mastery.size(), 1u);
    EXPECT_EQ(mastery[0].cardName, Picked(lines[1]));
    EXPECT_EQ(mastery[0].cardLv, 1);
    // The chest cards' grants: Gem, Ruby or Steel by the name.
    int gem0 = 0, ruby0 = 0, steel0 = 0;
    for (const std::string& line : {lines[4], lines[5]}) {
        const std::string name = Picked(line);
        (name == "SelectDia_0" ? gem0 : name == "SelectRuby_0" ? ruby0 : steel0) +=
            name == "SelectDia_0" ? 10 : name == "SelectRuby_0" ? 20 : 30;
    }
    EXPECT_EQ(save->userDataPlayer.diamond - gem, gem0);
    EXPECT_EQ(save->userDataPlayer.gem - ruby, ruby0);
    EXPECT_EQ(save->userDataPlayer.stone - steel, steel0);
    // What was refused waits as it was; nothing was paid; the panel is put away.
    EXPECT_EQ(save->equippedInfo.lvReward[0].rewardCount, 1);
    EXPECT_EQ(save->equippedInfo.lvReward[1].rewardCount, 0);
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, 1);
    EXPECT_EQ(save->equippedInfo.chestReward[0].rewardCount, 0);
    EXPECT_EQ(save->userDataPlayer.gold, gold);
    EXPECT_FALSE(cards->IsSelectPanelShown());
    // The next time round, the slots still pending are offered (and refused) again.
    const std::vector<std::string> again = Picks(ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(again, (std::vector<std::string>{"pick level-card 0: none of Pricey", "pick level-card 2: none (no card)"}));
}

}  // namespace
