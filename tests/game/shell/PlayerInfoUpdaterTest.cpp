/*
 * Exercises the player HUD against the real save, card and reward managers with the small tables
 * of HudFixture. Most tests set the saved level, experience or cards, call one HUD method and read
 * back both the save data and the widgets. The central path runs from AddExp to a level-up, on to
 * the reward manager, which pays into the save data, and then to the level-up panel and its icons;
 * it can also start in the reward manager, when a grant contains experience. The others cover life
 * icons, castle HP, names and the mana bar.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "tests/game/shell/HudFixture.h"

using engine::BigInteger;

namespace {

class PlayerInfoUpdaterTest : public HudFixture {};

}  // namespace

TEST_F(PlayerInfoUpdaterTest, AddExpRaisesAtMostOneLevel) {
    struct Case {
        const char* what;
        int level;
        int exp;
        int gain;
        std::vector<std::string> needs;  // by level; empty keeps the fixture's
        int wantLevel;
        int wantExp;
    };
    // At level 1 the need is 100: 40 + 70 = 110 gives level 2 with 10 left. A gain of 5000 leaves
    // 4900, still above the next need, so it is cut to that need minus 500: 1000 - 500 = 500. With
    // the fixture's need of 200 this would be -300, which becomes 0.
    const std::vector<Case> cases = {
        {"below the need", 1, 40, 50, {}, 1, 90},
        {"exactly the need", 1, 40, 60, {}, 2, 0},
        {"past the need, the rest stays", 1, 40, 70, {}, 2, 10},
        {"worth several levels: next need - 500", 1, 0, 5000, {"0", "100", "1000", "1000"}, 2, 500},
        {"worth several levels, need below 500: floored at 0", 1, 0, 5000, {}, 2, 0},
        {"negative saved experience counts as 0", 1, -70, 60, {}, 1, 60},
        {"a loss below the need", 2, 50, -20, {}, 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table outlives a case, so the default needs are written back after a case that
        // replaced them.
        if (!c.needs.empty()) SetNeeds(c.needs);
        else SetNeeds({"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"});
        user().userLv = c.level;
        user().userExp = c.exp;
        hud->AddExp(c.gain);
        EXPECT_EQ(user().userLv, c.wantLevel);
        EXPECT_EQ(user().userExp, BigInteger(c.wantExp));
    }
}

TEST_F(PlayerInfoUpdaterTest, NoGainAndGainsAtMaxLevelChangeAndRedrawNothing) {
    // Level 10 equals MaxLevel and 12 lies above it, so the check must cover more than equality.
    for (auto [level, gain] : {std::pair{3, 0}, std::pair{10, 500}, std::pair{12, 500}}) {
        SCOPED_TRACE(level);
        user().userLv = level;
        user().userExp = 7;
        // A marker text: any redraw would replace it, even one that left the numbers alone.
        hud->userLevelMain->text = "untouched";
        hud->AddExp(gain);
        EXPECT_EQ(user().userLv, level);
        EXPECT_EQ(user().userExp, BigInteger(7));
        EXPECT_EQ(hud->userLevelMain->text, "untouched");
    }
}

TEST_F(PlayerInfoUpdaterTest, LevelUpGrantsTheLevelRewardAndShowsItsIcons) {
    cardManager->playerCardType = &levels;
    // Names and amounts are paired by index: LvCard3 with 2, Gold with 999, Steel with 4. The row
    // is that of the level reached, not the one left.
    levels.dataArray[2].valuestringlist = {"LvCard3", "Gold", "Steel"};
    levels.dataArray[2].valueintlist = {2, 999, 4};
    user().userLv = 1;
    user().gem = 0;
    user().diamond = 0;
    user().stone = 0;
    // LvCard3 is counted at index 2, one below the number in its name.
    save->equippedInfo.lvReward[2].rewardCount = 0;
    hud->AddExp(100);

    EXPECT_EQ(user().userLv, 2);
    EXPECT_EQ(user().gem, 10 + 2 * 3) << "Ruby: base + step x (level + 1), below its cap";
    EXPECT_EQ(user().diamond, 1 + 1 * 3);
    // Steel from the table is paid into stone, just as Ruby is paid into the user's gem field.
    EXPECT_EQ(user().stone, 4);
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, 2);
    EXPECT_EQ(user().gold, BigInteger(2000)) << "\"Gold\" is not a reward key";
    EXPECT_EQ(RewardKeys(), (std::vector<std::string>{"Gem", "Ruby", "Steel", "LvCard3"}));
    EXPECT_EQ(rewards->curRewardInfo.ruby, 0) << "the grant clears the current record";
    EXPECT_TRUE(levelUpPanel->activeSelf());
    EXPECT_EQ(bar->gemText->text, std::to_string(user().gem)) << "the currency bar follows the grant";
}

TEST_F(PlayerInfoUpdaterTest, RubyOfTheLevelRewardStopsAtItsCap) {
    // 10 + 2 x 9 = 28, then 10 + 2 x 10 = 30 exactly at the cap, and 10 + 2 x 21 = 52 cut to 30.
    // The calls follow one another without a reset, so a result replaces the previous one and does
    // not add to it.
    for (auto [level, ruby] : {std::pair{8, 28}, std::pair{9, 30}, std::pair{20, 30}}) {
        rewards->SetLevelUpReward(level);
        EXPECT_EQ(rewards->curRewardInfo.ruby, ruby) << level;
    }
}

TEST_F(PlayerInfoUpdaterTest, AGrantWhoseExperienceLevelsUpGrantsBothRewards) {
    user().userLv = 1;
    user().gem = 0;
    rewards->curRewardInfo.ruby = 5;
    // Level 1 needs 100, so 150 levels up in the middle of the grant and leaves 50. The level
    // reward uses the same curRewardInfo, so the outer Ruby must not be lost or paid twice: 5 + 16
    // = 21.
    rewards->curRewardInfo.exp = 150;
    rewards->GetReward(false);
    EXPECT_EQ(user().userLv, 2);
    EXPECT_EQ(user().userExp, BigInteger(50));
    EXPECT_EQ(user().gem, 5 + 16) << "the outer Ruby and the level reward's";
    EXPECT_EQ(rewards->curRewardInfo.ruby, 0);
    EXPECT_EQ(rewards->curRewardInfo.gem, 0);
}

TEST_F(PlayerInfoUpdaterTest, TheLevelUpPanelHidesEightSecondsAfterTheLastLevelUp) {
    user().userLv = 1;
    hud->AddExp(100);
    EXPECT_TRUE(levelUpPanel->activeSelf());
    world.RunFor(5.0f);
    // Comes 5 seconds after the first level-up. With the first timer still in force the panel
    // would close 3 seconds from here; instead it is open after 7.8 seconds and closed after 8.2.
    hud->AddExp(200);
    EXPECT_EQ(user().userLv, 3);
    world.RunFor(7.8f);
    EXPECT_TRUE(levelUpPanel->activeSelf()) << "the second level-up restarted the panel's 8 seconds";
    world.RunFor(0.4f);
    EXPECT_FALSE(levelUpPanel->activeSelf());
}

TEST_F(PlayerInfoUpdaterTest, ExperienceBarsAndTheirPercent) {
    user().userLv = 2;
    // Level 2 needs 200, so 50 fills a quarter of the bar.
    user().userExp = 50;
    hud->UpdateState();
    EXPECT_FLOAT_EQ(hud->playerEXP->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(hud->playerEXPMain->fillAmount, 0.25f);
    EXPECT_EQ(hud->playerExpText->text, "Exp. 25%");
    EXPECT_EQ(hud->playerExpTextMain->text, "Exp. 25%");
    EXPECT_EQ(hud->userLevelPlay->text, "Lv.2");
    EXPECT_EQ(hud->userLevelMain->text, "Lv.2");

    user().userLv = 0;  // row 0 needs nothing
    user().userExp = 0;
    hud->UpdateState();
    EXPECT_FLOAT_EQ(hud->playerEXP->fillAmount, 1.0f) << "a need of 0 shows a full bar";
    EXPECT_EQ(hud->playerExpText->text, "Exp. 100%");

    // A fill never leaves the bar, and both percent texts read it.
    for (auto [exp, fill, text] : {std::tuple{300, 1.0f, "Exp. 100%"}, std::tuple{-60, 0.0f, "Exp. 0%"}}) {
        user().userLv = 2;  // needs 200
        user().userExp = exp;
        hud->UpdateState();
        EXPECT_FLOAT_EQ(hud->playerEXP->fillAmount, fill) << exp;
        EXPECT_FLOAT_EQ(hud->playerEXPMain->fillAmount, fill) << exp;
        EXPECT_EQ(hud->playerExpText->text, text) << exp;
        EXPECT_EQ(hud->playerExpTextMain->text, text) << exp;
    }
}

TEST_F(PlayerInfoUpdaterTest, LifeIconsFollowPlayerHPAddAndTheLivesLeft) {
    user().playerHP = 2;
    hud->UpdateState();
    auto shown = [&] {
        int n = 0;
        for (auto& icon : hud->playerHPList) n += icon->activeSelf() ? 1 : 0;
        return n;
    };
    // A playerHP of 2 shows three icons, one more than the number.
    EXPECT_EQ(shown(), 3);

    // 1.0 per level at level 2 adds two lives: 3 + 2 = 5 icons. Walls adds 2.0 x 2 = 4 to the
    // castle.
    OwnGlobalCard("ExtraLife", "PlayerHPAdd", 1.0f, 2);
    OwnGlobalCard("Walls", "CastleHP", 2.0f, 2);
    hud->InitGame();
    EXPECT_EQ(shown(), 5);
    for (int i = 0; i < 5; ++i) {
        const engine::Color c = hud->playerHPList[static_cast<size_t>(i)]->GetComponent<engine::Image>()->color;
        // Of the five icons shown, the first two are at full brightness and the rest at half;
        // alpha stays 1 for all five.
        EXPECT_FLOAT_EQ(c.r, i < 2 ? 1.0f : 0.5f) << i;
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(hud->maxPlayerCastleHP, BigInteger(30 + 4 + 2));
    EXPECT_EQ(hud->playerText->text, "36 / 36");

    OwnGlobalCard("ManyLives", "PlayerHPAdd", 10.0f, 1);
    // The new card alone asks for ten more icons, which the list of six cannot supply.
    hud->UpdateState();
    EXPECT_EQ(shown(), 6) << "no more icons than the list holds";
}

TEST_F(PlayerInfoUpdaterTest, TheCastleFallsOnceAndShowsNegativeHP) {
    int falls = 0;
    hud->castleFallen.Add([&] { ++falls; });
    hud->InitGame();
    // 29.9 is cut to 29 before it is subtracted, so 30 - 29 leaves 1 and the castle still stands.
    hud->Attacked(29.9f);
    EXPECT_EQ(hud->curPlayerCastleHP, BigInteger(1)) << "damage is cut to a whole number";
    EXPECT_EQ(falls, 0);
    hud->Attacked(5.0f);
    EXPECT_EQ(hud->playerText->text, "-4 / 30");
    // Unlike the experience bar, this fill is not held at 0: it follows the negative HP.
    EXPECT_FLOAT_EQ(hud->playerHPSlider->fillAmount, -4.0f / 30.0f);
    hud->Attacked(1.0f);
    // A hit of 0 on a castle already below zero must not raise the event either.
    hud->Attacked(0.0f);
    EXPECT_EQ(falls, 1) << "later hits on a fallen castle do not run the lose path again";
    // Restores the HP and arms the event again, so 31 damage against 30 counts as a new fall.
    hud->InitGame();
    hud->Attacked(31.0f);
    EXPECT_EQ(falls, 2) << "a new battle's castle can fall again";
}

TEST_F(PlayerInfoUpdaterTest, AddExpLoopCarriesSeveralLevelsUpToTheCap) {
    user().userLv = 1;
    user().userExp = 0;
    hud->AddExpLoop(650);  // 100 + 200 + 300, then 50 into level 4
    EXPECT_EQ(user().userLv, 4);
    EXPECT_EQ(user().userExp, BigInteger(50));
    EXPECT_FALSE(levelUpPanel->activeSelf()) << "no panel and no reward";
    EXPECT_EQ(rewards->curRewardInfo.ruby, 0);

    // Far more than the remaining levels need, so the loop has to end at the level cap and not
    // when the experience runs out.
    hud->AddExpLoop(100000);
    EXPECT_EQ(user().userLv, 10) << "stops at MaxLevel";
}

TEST_F(PlayerInfoUpdaterTest, TestLevelUpGrantsTheCurrentLevelsRewardThenRises) {
    user().userLv = 10;  // at MaxLevel: the forced rise ignores it
    user().userExp = 90;
    user().gem = 0;
    // The argument does not act as a number of levels: 99 still raises the level by one. Saved
    // experience is dropped to 0, and the reward 10 + 2 x 11 = 32 is cut to 30.
    hud->TestLevelUp(99);
    EXPECT_EQ(user().userLv, 11);
    EXPECT_EQ(user().userExp, BigInteger(0));
    EXPECT_EQ(user().gem, 30) << "the reward of level 10, capped";
    EXPECT_TRUE(levelUpPanel->activeSelf());
}

TEST_F(PlayerInfoUpdaterTest, NamesAreShownAsTypedWithoutMarkup) {
    hud->UpdateName("<color=red>Boss</color>");
    EXPECT_EQ(user().userName, "<color=red>Boss</color>");
    EXPECT_TRUE(user().isNameSet);
    // The tags stay in the text, and richText is off on both labels, so they appear as plain
    // characters.
    for (engine::Text* label : {hud->userName.get(), hud->userNameSetting.get()}) {
        EXPECT_EQ(label->text, "<color=red>Boss</color>");
        EXPECT_FALSE(label->richText) << "markup in a name is never interpreted";
    }
}

TEST_F(PlayerInfoUpdaterTest, TheManaBarTakesTheSkillIconAndTheWeaponColour) {
    auto* bar = engine::GameObject::Create("Mana");
    hud->playerMPSlider = bar->AddComponent<engine::Image>();
    auto* fill = engine::GameObject::Create("Fill", &bar->transform())->AddComponent<engine::Image>();
    auto* icon = engine::GameObject::Create("Icon", &bar->transform())->AddComponent<engine::Image>();
    hud->manaColorSword = engine::Color(1, 0, 0, 1);
    hud->manaColorDagger = engine::Color(0, 1, 0, 1);
    hud->manaColorStaff = engine::Color(0, 0, 1, 1);
    CardData skill;
    skill.key = "Card5001";
    skill.cardname = "Active_Fire";
    skill.cardgroup = "PlayerCard";
    cards.dataArray.push_back(skill);
    const engine::Sprite* picture = engine::Sprite::Get("skill-fire");
    // The picture sits at index 1 behind a null entry, so the lookup for Card5001 must not land on
    // the first slot.
    cardManager->listCardPlayerCardImg = {nullptr, picture};

    struct Case {
        const char* weapon;
        engine::Color want;
    };
    // Axe shares the sword's colour and Bow the dagger's. Staff comes last, which sets the colour
    // the Spear check below expects to find unchanged.
    for (const Case& c : {Case{"Axe", hud->manaColorSword}, Case{"Bow", hud->manaColorDagger},
                          Case{"Staff", hud->manaColorStaff}}) {
        hud->SetWeaponType(c.weapon, "Active_Fire");
        EXPECT_EQ(fill->color, c.want) << c.weapon;
        EXPECT_EQ(icon->sprite, picture);
        EXPECT_EQ(icon->color, engine::Color(1, 1, 1, 1));
    }
    hud->SetWeaponType("Spear", "Active_Fire");
    EXPECT_EQ(fill->color, hud->manaColorStaff) << "another weapon keeps the colour";

    // The text "null" is an ordinary non-empty name here, so the icon stays visible and the weapon
    // colour is still applied.
    hud->SetWeaponType("Sword", "null");
    EXPECT_EQ(icon->color, engine::Color(1, 1, 1, 1)) << "only an empty name clears the slot";
    EXPECT_EQ(fill->color, hud->manaColorSword);

    // An empty skill name removes the sprite and makes both icon and fill transparent, even though
    // Sword has a colour. The weapon type is still remembered.
    hud->SetWeaponType("Sword", "");
    EXPECT_EQ(icon->sprite, nullptr);
    EXPECT_EQ(icon->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(fill->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(hud->_curWeaponType, "Sword");
}
