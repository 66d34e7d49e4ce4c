/*
 * Checks that the status bar shows the balances of the player record after SaveManager refreshes
 * it or changes a balance, and that each visibility setter affects one entry. The record, the save
 * manager and the bar come from HudFixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/shell/HudFixture.h"

namespace {

// TEST_F names the suite after the fixture class, so this empty subclass gives the shared fixture
// its own suite name.
class StatusBarTest : public HudFixture {};

}  // namespace

TEST_F(StatusBarTest, TheSaveManagersRefreshPutsGemAndRubyInTheirEntries) {
    user().diamond = 5;  // seen as "Gem"
    user().gem = 7;      // seen as "Ruby"
    user().stone = 12;
    user().gold = 1234567;
    save->UpdateTopList();
    EXPECT_EQ(bar->diamondText->text, "5");
    EXPECT_EQ(bar->gemText->text, "7");
    EXPECT_EQ(bar->stoneText->text, "12");
    // The shortened amount is cut, not rounded: 1.234567 million would round to 1.235M.
    EXPECT_EQ(bar->goldText->text, "1.234M");
}

TEST_F(StatusBarTest, WalletCallsChangeTheirBalanceAndRefreshTheBar) {
    user().diamond = 0;
    // A negative amount adds to the balance: 0 - (-30) = 30.
    save->UseDiamond(-30);
    EXPECT_EQ(user().diamond, 30);
    EXPECT_EQ(bar->diamondText->text, "30");
    save->UseGem(7);
    EXPECT_EQ(bar->gemText->text, std::to_string(user().gem));
    save->AddScroll(-5);
    // Both scroll counters take the change, and neither is held at zero.
    EXPECT_EQ(user().remainScroll, -5);
    EXPECT_EQ(user().curScroll, -5);
    save->UseGold(500, false);
    EXPECT_EQ(bar->goldText->text, "1500");
}

TEST_F(StatusBarTest, EachSetterShowsOrHidesItsOwnEntry) {
    std::vector<engine::GameObject*> entries;
    for (const char* name : {"Gem", "Diamond", "Gold", "Stone", "Scroll", "Weapon", "HeroExp"}) {
        entries.push_back(engine::GameObject::Create(name));
    }
    bar->statusGem = entries[0];
    bar->statusDiamond = entries[1];
    bar->statusGold = entries[2];
    bar->statusStone = entries[3];
    bar->statusScroll = entries[4];
    bar->statusWeapon = entries[5];
    bar->statusHeroExp = entries[6];
    StatusBar* b = bar;
    // Setters and entries are paired by index, so both lists must keep the same order.
    const std::vector<std::function<void(bool)>> setters = {
        [b](bool f) { b->SetGem(f); },    [b](bool f) { b->SetDiamond(f); },     [b](bool f) { b->SetGold(f); },
        [b](bool f) { b->SetStone(f); },  [b](bool f) { b->SetScroll(f); },      [b](bool f) { b->SetWeaponChest(f); },
        [b](bool f) { b->SetHeroExp(f); }};
    for (size_t i = 0; i < entries.size(); ++i) {
        setters[i](false);
        for (size_t j = 0; j < entries.size(); ++j) EXPECT_EQ(entries[j]->activeSelf(), j != i) << i << " " << j;
        // The entry is shown again so that the next round finds just one hidden.
        setters[i](true);
    }
}
