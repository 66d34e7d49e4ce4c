/*
 * Checks the life bars that float over units: how HP, maximum and shield become two slider values,
 * how a bar takes its side's colour and level and follows its unit on screen, when it is removed,
 * and when it also feeds the boss bar. LifeFixture supplies the game state, the camera and the bar
 * maker, and a unit's bar is reached through its overLay. Values are pushed with UpdateSH or
 * UpdateHP, while position, level text and removal happen as the world steps, so those checks
 * follow a RunFor or a Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "game/combat/HeroInfo.h"
#include "game/run/BossHPSlider.h"
#include "tests/game/combat/LifeFixture.h"

using engine::BigInteger;
using engine::GameObject;
using engine::Vector3;

namespace {

class OverlayHPTest : public LifeFixture {
protected:
    static engine::Slider* SH(OverlayHP* bar) { return bar->sliderSH.get(); }
    static float HP(OverlayHP* bar) { return bar->sliderHP->value(); }
};

}  // namespace

TEST_F(OverlayHPTest, TheShieldBarShowsItsThreeCasesAndEmptyMaximaReadZero) {
    OverlayHP* bar = Body("U", true, 0)->overLay.get();
    ASSERT_NE(nullptr, bar);
    EXPECT_FALSE(SH(bar)->gameObject()->activeSelf()) << "the shield bar starts hidden";
    struct Case {
        std::string what;
        int hp, max, sh;
        float hpBar, shBar;
        bool shown;
    };
    // If HP plus shield passes the maximum, both bars are scaled to maximum plus shield: 80 of 100
    // with 50 gives 80 / 150 and a full shield bar. Otherwise HP is measured against the maximum
    // and the shield bar shows HP and shield together: (50 + 10) / 100 = 0.6. A shield of 0 or
    // less hides the shield bar. In the last row -5 + 5 leaves nothing to divide by, and the HP
    // bar reads 0.
    const Case cases[] = {
        {"shield beyond the maximum", 80, 100, 50, 80.0f / 150.0f, 1.0f, true},
        {"shield within the maximum", 50, 100, 10, 0.5f, 0.6f, true},
        {"no shield", 50, 100, 0, 0.5f, 0.0f, false},
        {"a negative shield counts as none", 50, 100, -5, 0.5f, 0.0f, false},
        {"maximum 0", 10, 0, 0, 0.0f, 0.0f, false},
        {"maximum 0 with a shield within it", 0, 0, 5, 0.0f, 1.0f, true},
        {"maximum plus shield 0", 1, -5, 5, 0.0f, 1.0f, true},
    };
    // All rows drive the same bar, so the shield bar also has to switch from shown to hidden and
    // back between rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->UpdateSH(BigInteger(c.hp), BigInteger(c.max), BigInteger(c.sh));
        EXPECT_FLOAT_EQ(c.hpBar, HP(bar));
        EXPECT_FLOAT_EQ(c.hpBar, bar->progressHP->value());
        EXPECT_FLOAT_EQ(c.shBar, SH(bar)->value());
        EXPECT_EQ(c.shown, SH(bar)->gameObject()->activeSelf());
    }
    // The rows with a zero or negative maximum must not log a failure either, besides giving the
    // right numbers.
    EXPECT_EQ(0, world.log().Failures());

    // A death empties the bar and the shield.
    bar->UpdateSH(BigInteger(50), BigInteger(100), BigInteger(10));
    bar->UpdateHP(0.0f);
    EXPECT_FLOAT_EQ(0.0f, HP(bar));
    EXPECT_FLOAT_EQ(0.0f, SH(bar)->value());

    // In the menu the bar keeps what it showed.
    bar->UpdateHP(0.25f);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    // Would give 80 / 150 and a full shield bar during play. In the menu state UpdateSH leaves
    // both bars as they were.
    bar->UpdateSH(BigInteger(80), BigInteger(100), BigInteger(50));
    EXPECT_FLOAT_EQ(0.25f, HP(bar));
    EXPECT_FLOAT_EQ(0.0f, SH(bar)->value());
}

TEST_F(OverlayHPTest, TheBarTakesItsSidesColourAndLevelAndFollowsTheTopOfItsUnit) {
    // Colours and the user's level are set before the units are made, because a bar takes them at
    // creation.
    bars->player = engine::Color(0, 1, 0, 1);
    bars->enemy = engine::Color(1, 0, 0, 1);
    save->userDataPlayer.userLv = 7;
    // Half the canvas width of 1920, so screen positions must be multiplied by 1920 / 960 = 2. At
    // a width of 1920 the factor would be 1 and a missing scale would go unnoticed.
    engine::Screen::width = 960;
    bars->curCamara->transform().SetPosition(Vector3(0, 5, -20));
    HeroStateControl* player = Body("P", true, 0);
    HeroStateControl* enemy = Body("E", false, 6);
    // Set after the bar was made; the label stays empty until the first placement reads this
    // level.
    enemy->GetComponent<HeroInfo>()->unitLv = 4;
    OverlayHP* playerBar = player->overLay.get();
    OverlayHP* enemyBar = enemy->overLay.get();
    ASSERT_NE(nullptr, playerBar->sliderImg.get());
    EXPECT_EQ(bars->player, playerBar->sliderImg->color);
    EXPECT_EQ(bars->enemy, enemyBar->sliderImg->color);
    EXPECT_EQ("Lv. 7", playerBar->lvText->text);
    EXPECT_EQ("", enemyBar->lvText->text) << "an enemy's level comes with its first placement";
    EXPECT_EQ(bars->transform().GetChild(0), &playerBar->transform());
    // The dictionary is keyed by the instance ID of the unit's game object, not by name or slot.
    EXPECT_EQ(enemyBar, bars->overlayDic[enemy->gameObject()->GetInstanceID()].get());

    world.RunFor(0.1f);
    EXPECT_EQ("Lv. 7", playerBar->lvText->text);
    EXPECT_EQ("Lv. 4", enemyBar->lvText->text);
    // Twice the collider's half height above the unit, on a canvas 1920 wide.
    const Vector3 s = bars->curCamara->WorldToScreenPoint(enemy->transform().position() + Vector3(0, 1, 0));
    const Vector3 at = enemyBar->transform().localPosition();
    EXPECT_NEAR(s.x * 2, at.x, 1e-3f);
    EXPECT_NEAR(s.y * 2, at.y, 1e-3f);
    EXPECT_NEAR(s.z * 2, at.z, 1e-3f);
    EXPECT_EQ(Vector3(1, 1, 1), enemyBar->transform().localScale());

    // A unit without a collider leaves its bar where it was.
    engine::Destroy(enemy->GetComponent<engine::Collider>());
    world.Step();
    enemy->transform().SetPosition(Vector3(10, 0, 3));
    world.RunFor(0.1f);
    EXPECT_EQ(at, enemyBar->transform().localPosition());
    // Screen::width is static and outlives the test, so it is put back for the tests that run
    // afterwards.
    engine::Screen::width = 1920;
}

TEST_F(OverlayHPTest, BarsGoWithTheirUnitsOrTheMenuAndHiddenOnesWaitForTheClearing) {
    HeroStateControl* gone = Body("Gone", true, 0);
    HeroStateControl* hidden = Body("Hidden", true, 2);
    HeroStateControl* stays = Body("Stays", false, 6);
    // Ref reads as null once its object is destroyed, which a raw pointer would not. That lets the
    // test ask whether a bar still exists.
    engine::Ref<OverlayHP> goneBar = gone->overLay;
    engine::Ref<OverlayHP> hiddenBar = hidden->overLay;
    engine::Ref<OverlayHP> staysBar = stays->overLay;
    // The argument is the wanted visibility: false hides the bar, true shows it.
    hiddenBar->Hide(false);
    EXPECT_FALSE(hiddenBar->gameObject()->activeSelf());
    engine::Destroy(gone->gameObject());
    engine::Destroy(hidden->gameObject());
    world.RunFor(0.1f);
    EXPECT_EQ(nullptr, goneBar.get()) << "its unit is gone";
    ASSERT_NE(nullptr, hiddenBar.get()) << "a hidden bar takes no steps";
    ASSERT_NE(nullptr, staysBar.get());
    hiddenBar->Hide(true);
    EXPECT_TRUE(hiddenBar->gameObject()->activeSelf());
    // Hidden again before the state changes, since a bar that is active in the menu removes itself
    // on its next step.
    hiddenBar->Hide(false);

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    world.RunFor(0.1f);
    EXPECT_EQ(nullptr, staysBar.get()) << "the battle is over";
    ASSERT_NE(nullptr, hiddenBar.get());

    // Clears what the bars cannot clear themselves: hidden ones get no step in which to notice
    // that their unit or the battle is gone. The objects vanish with the step that follows, and
    // the dictionary ends up empty too.
    bars->InitOverLay();
    world.Step();
    EXPECT_EQ(nullptr, hiddenBar.get());
    EXPECT_EQ(0, bars->transform().childCount());
    EXPECT_EQ(0u, bars->overlayDic.size());
}

TEST_F(OverlayHPTest, OnlyTheShownBossesOwnBarFeedsTheBossBar) {
    GameObject* bossBar = GameObject::Create("BossHPSlider");
    auto* slider = bossBar->AddComponent<BossHPSlider>();
    slider->slider = GameObject::Create("Fill", &bossBar->transform())->AddComponent<engine::Image>();
    game->bossHpSlider = slider;
    HeroStateControl* boss = Body("Boss", false, 6);
    HeroStateControl* other = Body("Other", false, 8);
    // The boss is linked by hand, and both its state control and its ability are set.
    slider->boss = boss;
    slider->bossAbility = boss->heroAbillity;
    // A full bar is the marker: it stays at 1 as long as no update gets through.
    slider->slider->fillAmount = 1.0f;

    other->overLay->UpdateSH(BigInteger(10), BigInteger(100), BigInteger(0));
    EXPECT_FLOAT_EQ(1.0f, slider->slider->fillAmount) << "not the boss";
    // 30 / 120 = 0.25. The shield of 50 plays no part in the boss bar.
    boss->overLay->UpdateSH(BigInteger(30), BigInteger(120), BigInteger(50));
    EXPECT_FLOAT_EQ(0.25f, slider->slider->fillAmount) << "HP over max, the shield left out";

    bossBar->SetActive(false);
    // 60 / 120 would move the fill to 0.5, so an unchanged 0.25 shows that a hidden boss bar is
    // skipped. The same numbers are used below for a bar without a boss.
    boss->overLay->UpdateSH(BigInteger(60), BigInteger(120), BigInteger(0));
    EXPECT_FLOAT_EQ(0.25f, slider->slider->fillAmount) << "the bar is hidden";
    bossBar->SetActive(true);
    slider->boss = nullptr;
    boss->overLay->UpdateSH(BigInteger(60), BigInteger(120), BigInteger(0));
    EXPECT_FLOAT_EQ(0.25f, slider->slider->fillAmount) << "the bar has no boss";
    EXPECT_FLOAT_EQ(0.5f, boss->overLay->sliderHP->value()) << "its own bar still follows";
}
