#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "tests/support/World.h"

namespace {

// A price settles when it is paid or there is nothing to pay; a short balance or an
// unknown currency spends nothing and answers false, so the button can be pressed before
// its next refresh without paying what the player does not have.
TEST(ButtonCost, APriceIsPaidOnlyWhenTheBalanceCoversIt) {
    engine::testing::World world;
    auto* save = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    world.Step();
    auto* go = engine::GameObject::Create("BtnPriced");
    go->AddComponent<engine::Button>();
    auto* price = go->AddComponent<ButtonCost>();
    auto& u = save->userDataPlayer;
    struct Case {
        const char* costType;
        int cost;
        int balance;
        bool settled;
        int left;
    };
    const std::vector<Case> cases = {
        {"Ruby", 100, 100, true, 0},      {"Ruby", 100, 99, false, 99},    {"Diamond", 5, 7, true, 2},
        {"Steel", 30, 29, false, 29},     {"Contact", 2, 2, true, 0},      {"HeroExp", 10, 50, true, 40},
        {"Gold", 500, 499, false, 499},   {"Gold", 500, 1200, true, 700},  {"Ruby", 0, -5, true, -5},
        {"Steel", -1, 0, true, 0},        {"Mana", 10, 100, false, 100},
    };
    for (const Case& c : cases) {
        const std::string type = c.costType;
        int* balance = type == "Ruby" ? &u.gem : type == "Diamond" ? &u.diamond : type == "Steel" ? &u.stone
                       : type == "Contact" ? &u.contact : type == "HeroExp" ? &u.heroExp : nullptr;
        if (balance) *balance = c.balance;
        u.gold = engine::BigInteger(type == "Gold" ? c.balance : 0);
        price->info.costType = type;
        price->info.cost = c.cost;
        const int failures = world.log().Failures();
        EXPECT_EQ(price->UseCost(), c.settled) << type << " " << c.cost << " of " << c.balance;
        const int left = balance ? *balance : type == "Gold" ? static_cast<int>(u.gold) : c.balance;
        EXPECT_EQ(left, c.left) << type << " " << c.cost << " of " << c.balance;
        EXPECT_EQ(world.log().Failures() > failures, type == "Mana") << "only an unknown currency is an error";
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'BtnPriced' (100 Ruby) is more than the balance"));
}

}  // namespace
