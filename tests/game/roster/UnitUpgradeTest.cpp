/*
 * Checks what an upgrade costs and what slots, portraits and panels show for the saved unit
 * levels. A test writes levels into the save and gold into the user, then asks UpgradeManager for
 * a price or lets a slot refresh, and compares texts, colours, sprites and button states. Slots
 * draw on the save, hero table and price row the fixture fills, so a change there becomes visible
 * at the slot's next refresh. That refresh comes from UpdateSlot, from a list or panel, from the
 * slot being shown, from spending gold or from the after-load step, and a running battle blocks
 * several of these routes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/RenderUnitManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelUnit.h"
#include "tests/game/roster/SlotParts.h"
#include "tests/game/shell/HudFixture.h"

using engine::BigInteger;

namespace {

// The HUD's managers plus the upgrade screen, a price row of round numbers (constant 100,
// linear 50, square 5, 20 per level step, factor 1.5) and a small hero table.
class UnitUpgradeTest : public HudFixture {
protected:
    CharactorHero heroes;
    UpgradeManager* upgrades = nullptr;
    RenderUnitManager* portraits = nullptr;

    static CharactorHeroData Hero(std::string key, float con, float str, float range) {
        CharactorHeroData row;
        row.key = std::move(key);
        row.slottype = "UNIT";
        row.con = con;
        row.str = str;
        row.range = range;
        return row;
    }

    void SetUp() override {
        // The lines below already write through the hub, save, card manager and rewards, so the
        // base set-up has to run first.
        HudFixture::SetUp();
        GeneralData price;
        price.name = "LevelUpgoldValue";
        price.value_float_list = {100.0f, 50.0f, 5.0f};
        price.value_int = 20;
        price.value_float = 1.5f;
        // The price row has to stay last in the table, because tests that alter a price reach it
        // through dataArray.back().
        general.dataArray.push_back(price);
        heroes.dataArray = {Hero("UnitSword0", 160, 12, 2.5f), Hero("UnitArcher0", 90, 10, 14)};
        hub->charactorHero = &heroes;

        upgrades = engine::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
        portraits = engine::GameObject::Create("RenderUnitManager")->AddComponent<RenderUnitManager>();
        cardManager->renderUnitManager = portraits;
        rewards->goldSprite = engine::Sprite::Get("Sprite/Gold");
        // Init gives the save its list of eight levels, starting at 1. SetLevel writes into that
        // list, so it must exist before a test calls it.
        save->unitUpgrade.Init();
        // Far more than the prices these tests show by default, the highest being 3300. A button
        // that is off with this purse is off for some reason other than gold.
        user().gold = BigInteger(1000000);
    }

    // Replaces the whole list, which lets a test store fewer than eight levels. The position in
    // the list is the numeric value of the unit type.
    void SetLevels(std::vector<int> levels) { save->unitUpgrade.upgradeList = std::move(levels); }
    // Indexes without a bounds check, so the list must be present and long enough for the type. Do
    // not call it after resetting the list or after storing a shorter one.
    void SetLevel(UNIYTYPE type, int level) { (*save->unitUpgrade.upgradeList)[static_cast<size_t>(type)] = level; }

    // Types other than ARCHER, KEEPER included, get the sword's row as their default stats. A test
    // that looks at stats should therefore use SWORD or ARCHER.
    UpgradeSlot* MakeSlot(UNIYTYPE type, const std::string& rewardType = "Gold", engine::Transform* parent = nullptr) {
        return MakeUpgradeSlot(type, rewardType, type == UNIYTYPE::ARCHER ? "UnitArcher0" : "UnitSword0", parent);
    }
    static bool Enabled(UpgradeSlot* slot) { return slot->GetComponent<ButtonBase>()->interactable; }

    // A portrait rig with a model, named after the key it shows.
    void AddRig(const std::string& key) {
        // The rig must be a child of the portrait manager, whose children are the rigs it loads.
        // The Model child is there so that a test can see it removed after loading.
        auto* rig = engine::GameObject::Create(key, &portraits->transform());
        rig->AddComponent<RenderUnit>();
        engine::GameObject::Create("Model", &rig->transform());
    }
};

TEST_F(UnitUpgradeTest, PricesOfASingleStepAndOfTheBuyAllLoop) {
    struct Case {
        const char* what;
        std::vector<int> levels;
        UNIYTYPE type;
        int single;  // GetCost(type)
        int loop;    // GetCost(type, the type's level)
    };
    // The single price takes n as the level minus 1 and adds 20 for each level above 1 over all
    // types: sword at 3 gives 100 + 50·2 + 5·4 + 20·2 = 260, times 1.5 = 390. The loop's price
    // takes n as the level itself and adds 20 for each level held: 100 + 50·3 + 5·9 + 20·10 = 495,
    // times 1.5 = 742.5, and the fraction is dropped. The two formulas differ on purpose in these
    // expectations, so neither can stand in for the other.
    const std::vector<Case> cases = {
        {"every level at 1: the constant alone, times 1.5", {1, 1, 1, 1, 1, 1, 1, 1}, UNIYTYPE::SWORD, 150, 472},
        {"sword at 3: n 2 and two steps for the single price; n 3 and ten levels for the loop",
         {3, 1, 1, 1, 1, 1, 1, 1}, UNIYTYPE::SWORD, 390, 742},
        {"archer at 2: 175 is cut to 170 before the factor; the loop's 400 is not cut",
         {1, 2, 1, 1, 1, 1, 1, 1}, UNIYTYPE::ARCHER, 255, 600},
        {"a level reset to 0: n stays 0 while the step sum drops by one", {0, 1, 1, 1, 1, 1, 1, 1}, UNIYTYPE::SWORD,
         120, 360},
        {"sword at 14, the last step that has a price", {14, 1, 1, 1, 1, 1, 1, 1}, UNIYTYPE::SWORD, 2775, 3300},
        {"miner, the last type, reads its own level", {1, 1, 1, 1, 1, 1, 1, 2}, UNIYTYPE::MINER, 255, 600},
    };
    for (const Case& c : cases) {
        SetLevels(c.levels);
        const int level = upgrades->GetUpgradeValue(c.type);
        EXPECT_EQ(upgrades->GetCost(c.type), BigInteger(c.single)) << c.what;
        EXPECT_EQ(upgrades->GetCost(c.type, level), BigInteger(c.loop)) << c.what;
    }
    SetLevels({3, 1, 1, 1, 1, 1, 1, 1});
    // Both calls pass 3 and share the same saved sum of ten levels, so they agree although the
    // archer itself is at 1.
    EXPECT_EQ(upgrades->GetCost(UNIYTYPE::ARCHER, 3), upgrades->GetCost(UNIYTYPE::SWORD, 3))
        << "the loop's price does not read the type";
    // The level comes from the argument while the sum still comes from the save, where the sword
    // stays at 3: 100 + 50·4 + 5·16 = 380, plus 20·10.
    EXPECT_EQ(upgrades->GetCost(UNIYTYPE::SWORD, 4), BigInteger(870)) << "the loop's next step: 380 + 200, times 1.5";
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, LevelsTheSaveDoesNotHoldReadAsOne) {
    SetLevels({4, 2, 7, 1, 1, 1, 9, 3});
    EXPECT_EQ(upgrades->GetUpgradeValue(UNIYTYPE::SHIELD), 7);
    EXPECT_EQ(upgrades->GetUpgradeValue2(UNIYTYPE::FARMER), 9);

    // A short list is not an error: MAGE lies beyond the two stored entries and reads as 1, and
    // the price fills the gap the same way, leaving the sword's two steps as the only ones
    // counted. The shortfall is logged as a warning.
    SetLevels({3, 1});
    EXPECT_EQ(upgrades->GetUpgradeValue(UNIYTYPE::MAGE), 1);
    EXPECT_EQ(upgrades->GetCost(UNIYTYPE::SWORD), BigInteger(390)) << "the missing six count as level 1";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "the save holds 2 of 8"));

    // With no list at all the levels read as 1, which gives the plain first price of 150. A type
    // outside the enum is a different case and throws instead of falling back to 1.
    save->unitUpgrade.upgradeList.reset();
    EXPECT_EQ(upgrades->GetUpgradeValue(UNIYTYPE::SWORD), 1);
    EXPECT_EQ(upgrades->GetCost(UNIYTYPE::SWORD), BigInteger(150));
    EXPECT_THROW(upgrades->GetUpgradeValue(static_cast<UNIYTYPE>(8)), std::out_of_range);
}

TEST_F(UnitUpgradeTest, APriceRowWithTooFewTermsFailsClearly) {
    general.dataArray.back().value_float_list = {100.0f, 50.0f};
    // Caught by hand instead of with EXPECT_THROW because the message matters: it has to name the
    // row and say how many values it found. If nothing is thrown, FAIL ends the test as failed.
    try {
        (void)upgrades->GetCost(UNIYTYPE::SWORD);
        FAIL() << "priced with a missing term";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'LevelUpgoldValue' needs three float list values, has 2"),
                  std::string::npos);
    }
}

TEST_F(UnitUpgradeTest, ASlotShowsLevelBaseStatsAndPriceUntilTheLevelIsMax) {
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::SWORD);
    auto* second = engine::GameObject::Create("MaxBtn")->AddComponent<ButtonBase>();
    // The second button is optional. Other tests leave it unset and still refresh their slots
    // without a logged failure.
    slot->maxBtn = second;

    // Level 14 is the last one with a price: n 13 and 13 steps give 100 + 650 + 845 + 260 = 1855,
    // cut to 1850, times 1.5 = 2775.
    SetLevel(UNIYTYPE::SWORD, 14);
    slot->UpdateSlot();
    EXPECT_EQ(slot->lv->text, "Lv. 14");
    EXPECT_EQ(slot->desc1->text, "160");
    EXPECT_EQ(slot->desc2->text, "12");
    EXPECT_EQ(slot->desc3->text, "1.5");
    EXPECT_EQ(slot->desc4->text, "2.5");
    EXPECT_EQ(slot->cost->text, "2775");
    EXPECT_EQ(slot->cost->color, engine::Color::white());
    EXPECT_TRUE(slot->costImg->gameObject()->activeSelf());
    EXPECT_EQ(slot->costImg->sprite, engine::Sprite::Get("Sprite/Gold"));
    EXPECT_TRUE(Enabled(slot));
    EXPECT_TRUE(second->interactable);

    // This refresh turns the second button off and the price red, which sets up the MAX check.
    // Gold is then restored without a refresh, so at level 15 the button can still be off only if
    // the MAX branch leaves it alone, while a white text shows that the branch does reset the
    // colour.
    user().gold = BigInteger(0);
    slot->UpdateSlot();  // unaffordable: both buttons off, price red
    ASSERT_FALSE(second->interactable);
    user().gold = BigInteger(1000000);

    SetLevel(UNIYTYPE::SWORD, 15);
    slot->UpdateSlot();
    EXPECT_EQ(slot->lv->text, "Lv. 15");
    EXPECT_EQ(slot->cost->text, "MAX");
    EXPECT_EQ(slot->cost->color, engine::Color::white());
    EXPECT_FALSE(slot->costImg->gameObject()->activeSelf());
    EXPECT_FALSE(Enabled(slot)) << "even with gold to spare";
    EXPECT_FALSE(second->interactable) << "the second button keeps its state at MAX";
    // Tried the other way round: the button is switched on by hand and must stay on, so MAX writes
    // neither state to it.
    second->interactable = true;
    slot->UpdateSlot();
    EXPECT_TRUE(second->interactable);

    SetLevel(UNIYTYPE::SWORD, 40);  // past the cap, as buying all steps can leave it
    slot->UpdateSlot();
    EXPECT_EQ(slot->cost->text, "MAX");

    SetLevel(UNIYTYPE::SWORD, 14);
    slot->UpdateSlot();
    EXPECT_TRUE(slot->costImg->gameObject()->activeSelf()) << "back below the cap the price returns";
    EXPECT_EQ(slot->cost->text, "2775");
    EXPECT_TRUE(Enabled(slot));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, ASlotShowsTheComputedStatsOfTheUnitItKeeps) {
    // The archer's row says 90, 10 and 14, all different from the values given to the unit below,
    // so the texts reveal which source the slot used.
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::ARCHER);
    auto* body = engine::GameObject::Create("UnitArcher0");
    body->AddComponent<HeroStateControl>()->isPlayer = true;
    auto* unit = body->AddComponent<HeroAbillity>();
    unit->maxHP = 1234567;
    unit->stateCalulated.damage = 42;
    unit->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::AttackSpeed)] = 50;
    unit->stateCalulated.attackRange = 13.5f;
    unit->addRange = 0.5f;
    slot->curHeroAbility = unit;
    slot->UpdateSlot();
    // The short form cuts and does not round: 1234567 is 1.234567 million and shows as 1.234M, not
    // 1.235M. The range below is the sum 13.5 + 0.5, written with one decimal, unlike the table's
    // plain 14.
    EXPECT_EQ(slot->desc1->text, "1.234M");
    EXPECT_EQ(slot->desc2->text, "42");
    EXPECT_EQ(slot->desc3->text, "1.0");
    EXPECT_EQ(slot->desc4->text, "14.0");

    engine::GameObject::Destroy(body);
    // Destruction takes effect with the world step. After it the slot still holds its reference to
    // the unit, has to notice that the unit is gone and falls back to the table.
    world.Step();
    slot->UpdateSlot();
    EXPECT_EQ(slot->desc1->text, "90") << "a unit that is gone: the hero table's row again";
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, ThePriceIsWhiteAndBuyableExactlyWhenTheGoldCoversIt) {
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::ARCHER);
    auto* second = engine::GameObject::Create("MaxBtn")->AddComponent<ButtonBase>();
    slot->maxBtn = second;
    struct Case {
        int gold;
        bool affordable;
    };
    // An archer at level 1 costs 150, so the cases sit on the price and one to either side of it.
    // Equal gold is enough, and a negative balance behaves like an empty one. Text colour and both
    // buttons must change together.
    for (const Case& c : {Case{150, true}, Case{149, false}, Case{151, true}, Case{0, false}, Case{-5, false}}) {
        user().gold = BigInteger(c.gold);
        slot->UpdateSlot();
        EXPECT_EQ(slot->cost->text, "150") << c.gold;
        EXPECT_EQ(Enabled(slot), c.affordable) << c.gold;
        EXPECT_EQ(second->interactable, c.affordable) << c.gold;
        EXPECT_EQ(slot->cost->color, c.affordable ? engine::Color::white() : engine::Color(1, 0, 0, 1)) << c.gold;
    }
    // At level 1 with no steps the price is 100 × 10000 = 1000000. The purse is one short of it,
    // so the comparison must use the full number and not the shortened text.
    general.dataArray.back().value_float = 10000.0f;  // a price of a million reads as a short big number
    user().gold = BigInteger(999999);
    slot->UpdateSlot();
    EXPECT_EQ(slot->cost->text, "1.000M");
    EXPECT_FALSE(Enabled(slot));
}

TEST_F(UnitUpgradeTest, ASlotNotPricedInGoldShowsNoPriceAndKeepsItsButton) {
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::ARCHER, "Gem");
    auto* second = engine::GameObject::Create("MaxBtn")->AddComponent<ButtonBase>();
    // The parts start in states a gold slot's refresh would overwrite: buttons off, icon hidden,
    // an old price text. What changes afterwards is exactly what a slot with another reward type
    // touches.
    second->interactable = false;
    slot->maxBtn = second;
    slot->GetComponent<ButtonBase>()->interactable = false;
    slot->costImg->gameObject()->SetActive(false);
    slot->cost->text = "old";
    user().gold = BigInteger(0);
    SetLevel(UNIYTYPE::ARCHER, 3);

    slot->UpdateSlot();
    EXPECT_EQ(slot->lv->text, "Lv. 3");
    EXPECT_EQ(slot->desc1->text, "90");
    EXPECT_EQ(slot->desc4->text, "14");
    EXPECT_TRUE(Enabled(slot)) << "enabled though the player has no gold";
    EXPECT_FALSE(second->interactable) << "the second button is left alone";
    EXPECT_TRUE(slot->costImg->gameObject()->activeSelf());
    EXPECT_EQ(slot->costImg->sprite, nullptr) << "no gold sprite";
    EXPECT_EQ(slot->cost->text, "old") << "no price";

    SetLevel(UNIYTYPE::ARCHER, 15);
    slot->UpdateSlot();
    EXPECT_EQ(slot->cost->text, "MAX") << "the cap applies to every slot";
    EXPECT_FALSE(Enabled(slot));
}

TEST_F(UnitUpgradeTest, AHiddenSlotIsLeftAsItIs) {
    auto* parent = engine::GameObject::Create("Panel");
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::SWORD, "Gold", &parent->transform());
    // The parent is switched off, not the slot, so the slot has to look at whether it is visible
    // in the hierarchy and not just at its own switch.
    parent->SetActive(false);
    slot->lv->text = "before";
    slot->UpdateSlot();
    EXPECT_EQ(slot->lv->text, "before");
    EXPECT_EQ(slot->cost->text, "");
}

TEST_F(UnitUpgradeTest, ASlotWhoseRowIsMissingSaysSoAndStillShowsItsPrice) {
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::SWORD);
    // The lookup goes by defaultName, and no hero row has this key. The failed lookup must not end
    // the refresh: stat texts stay as they were, while level and price, which do not need the row,
    // are still written.
    slot->defaultName = "Stats";
    slot->desc1->text = "-";
    slot->UpdateSlot();
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "the hero table has no row 'Stats'"));
    EXPECT_EQ(slot->desc1->text, "-");
    EXPECT_EQ(slot->lv->text, "Lv. 1");
    EXPECT_EQ(slot->cost->text, "150");
}

TEST_F(UnitUpgradeTest, PortraitsLoadPerRigAndAreFoundByKeyOrByTheTypesCurrentUnit) {
    AddRig("UnitSword0");
    AddRig("UnitSword1");
    AddRig("UnitKeeper0");
    // The rigs must be in place before this step, in which the portraits are loaded and the rigs
    // switched off. The models disappear one step later, hence the second step below.
    world.Step();
    const engine::Sprite* sword0 = engine::Sprite::Get("CharImage/UnitSword0");
    EXPECT_EQ(portraits->dicRenderUnit.size(), 3u);
    EXPECT_EQ(portraits->GetSpriteByName("UnitSword1"), engine::Sprite::Get("CharImage/UnitSword1"));
    EXPECT_EQ(portraits->GetSpriteByName("UnitMage9"), nullptr);
    for (engine::Transform* rig : portraits->transform().children()) {
        EXPECT_FALSE(rig->gameObject()->activeSelf()) << rig->gameObject()->name << " is switched off";
    }
    world.Step();
    EXPECT_EQ(portraits->transform().GetChild(0)->childCount(), 0) << "the rig's model is gone";

    // The lookup has two stages: a type name is first turned into the key of its current unit in
    // the legion, then that key is searched among the loaded portraits. Either stage can end in
    // null, as the KEEPER, MAGE and cleared cases show.
    EXPECT_EQ(portraits->GetImageByUnitType("SWORD"), sword0) << "the type's default unit";
    legion->curUnitType.set("SWORD", "UnitSword1");
    EXPECT_EQ(portraits->GetImageByUnitType("SWORD"), engine::Sprite::Get("CharImage/UnitSword1"));
    EXPECT_EQ(portraits->GetImageByUnitType("UnitKeeper0"), engine::Sprite::Get("CharImage/UnitKeeper0"))
        << "any other key is looked up as it is";
    EXPECT_EQ(portraits->GetImageByUnitType("KEEPER"), nullptr) << "not one of the four type names";
    EXPECT_EQ(portraits->GetImageByUnitType("MAGE"), nullptr) << "UnitMage0 has no rig";
    legion->curUnitType.clear();
    EXPECT_EQ(portraits->GetImageByUnitType("SWORD"), nullptr) << "a type without a current unit";

    // Put back after the clear above, since the slot below takes its icon from the type's current
    // unit.
    legion->curUnitType.set("SWORD", "UnitSword1");
    UpgradeSlot* slot = MakeSlot(UNIYTYPE::SWORD);
    slot->UpdateSlot();
    EXPECT_EQ(slot->iconImg->sprite, engine::Sprite::Get("CharImage/UnitSword1"));
    UpgradeSlot* keeper = MakeSlot(UNIYTYPE::KEEPER);
    keeper->UpdateSlot();
    EXPECT_EQ(keeper->iconImg->sprite, nullptr) << "the type's name is no rig";
}

TEST_F(UnitUpgradeTest, TheRosterStartsWithADefaultUnitPerType) {
    EXPECT_EQ(legion->curUnitType.size(), 4u);
    EXPECT_EQ(legion->curUnitType.at("ARCHER"), "UnitArcher0");
    EXPECT_EQ(legion->curUnitType.at("SWORD"), "UnitSword0");
    EXPECT_EQ(legion->curUnitType.at("SHIELD"), "UnitShield0");
    EXPECT_EQ(legion->curUnitType.at("MAGE"), "UnitMage0");
    // The current unit per type is just a key. It exists before any unit is placed, so a key in
    // curUnitType does not mean that FindUnitByType returns something.
    EXPECT_EQ(legion->FindUnitByType(UNIYTYPE::SWORD), nullptr) << "nothing stands on the grid";
}

TEST_F(UnitUpgradeTest, TheQuickButtonsRefreshTogether) {
    UpgradeSlot* sword = MakeSlot(UNIYTYPE::SWORD);
    UpgradeSlot* archer = MakeSlot(UNIYTYPE::ARCHER);
    UpgradeSlot* panelSlot = MakeSlot(UNIYTYPE::ARCHER);
    upgrades->upgradeBtnSlotList = {sword, archer};
    // The panel slot has the same type and level as the quick archer, so its empty text at the end
    // can only mean that its list was not visited.
    upgrades->upgradePanelBtnSlotList = {panelSlot};
    SetLevel(UNIYTYPE::ARCHER, 5);
    upgrades->UpdateSimplePanel();
    EXPECT_EQ(sword->lv->text, "Lv. 1");
    EXPECT_EQ(archer->lv->text, "Lv. 5");
    EXPECT_EQ(panelSlot->lv->text, "") << "only the quick buttons";
}

TEST_F(UnitUpgradeTest, TheUnitPanelRefreshesItsSlotsThenOpens) {
    auto* back = engine::GameObject::Create("BackBtnManager")->AddComponent<BackBtnManager>();
    auto* panelObject = engine::GameObject::Create("PanelUnit");
    auto* panel = panelObject->AddComponent<PanelUnit>();
    // No audio manager is created in this test, so the opening sound is turned off.
    panel->isOpenSound = false;
    UpgradeSlot* sword = MakeSlot(UNIYTYPE::SWORD, "Gold", &panelObject->transform());
    UpgradeSlot* archer = MakeSlot(UNIYTYPE::ARCHER, "Gold", &panelObject->transform());
    panel->list = {sword, archer};
    SetLevel(UNIYTYPE::SWORD, 3);
    SetLevel(UNIYTYPE::ARCHER, 15);

    panel->Open();
    EXPECT_EQ(sword->lv->text, "Lv. 3");
    EXPECT_EQ(sword->cost->text, "810") << "sword at 3, archer at 15: n 2, 16 steps; 540 × 1.5";
    EXPECT_EQ(archer->cost->text, "MAX");
    EXPECT_FALSE(Enabled(archer));
    EXPECT_TRUE(panelObject->activeSelf());
    ASSERT_EQ(back->panelStatck.size(), 1u) << "the base open registers the panel with the back key";

    engine::Object::Destroy(archer->gameObject());
    // The panel's list still has the entry of the destroyed slot. Opening again, without closing
    // first, must pass over it, refresh the sword and log no failure.
    world.Step();
    SetLevel(UNIYTYPE::SWORD, 15);
    panel->Open();  // a destroyed slot is passed over
    EXPECT_EQ(sword->cost->text, "MAX");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, ASlotRefreshesItselfWhenShownInTheLobby) {
    auto* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    UpgradeSlot* sword = MakeSlot(UNIYTYPE::SWORD, "Gold", &panel->transform());
    UpgradeSlot* fixed = MakeSlot(UNIYTYPE::ARCHER, "Gold", &panel->transform());
    fixed->isUnitInfo = false;
    // Slots refresh themselves on being shown only while a game manager exists and no battle runs,
    // so it is created before the panel is switched on.
    auto* game = engine::GameObject::Create("ZrGameManager")->AddComponent<ZrGameManager>();
    SetLevel(UNIYTYPE::SWORD, 4);
    user().gold = BigInteger(0);

    panel->SetActive(true);
    EXPECT_EQ(sword->lv->text, "Lv. 4");
    EXPECT_EQ(sword->cost->text, upgrades->GetCost(UNIYTYPE::SWORD).ToString());
    EXPECT_FALSE(Enabled(sword)) << "priced against the gold of the moment";
    EXPECT_EQ(fixed->lv->text, "") << "a slot that does not look up its unit waits to be refreshed";

    struct Case {
        const char* what;
        bool inBattle;
        bool withoutGameManager;
    };
    // The saved level becomes 5 while the slot still shows 4, so an unchanged text proves that no
    // refresh took place. The order of the cases matters: the second destroys the game manager,
    // after which the game pointer must not be used.
    for (const Case& c : {Case{"during a battle", true, false}, Case{"without a game manager", false, true}}) {
        panel->SetActive(false);
        SetLevel(UNIYTYPE::SWORD, 5);
        if (c.inBattle) game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
        if (c.withoutGameManager) {
            engine::Object::Destroy(game->gameObject());
            world.Step();
        }
        panel->SetActive(true);
        EXPECT_EQ(sword->lv->text, "Lv. 4") << c.what;
        SetLevel(UNIYTYPE::SWORD, 4);
    }
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, TheUpgradeScreenRefreshesItsThreeListsOutsideBattleOnly) {
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    UpgradeSlot* quick = MakeSlot(UNIYTYPE::ARCHER);
    UpgradeSlot* panelSlot = MakeSlot(UNIYTYPE::ARCHER);
    UpgradeSlot* stats = MakeSlot(UNIYTYPE::SWORD);
    UpgradeSlot* notShown = MakeSlot(UNIYTYPE::ARCHER, "Gold", &hidden->transform());
    upgrades->upgradeBtnSlotList = {quick};
    // The null entry stands for a slot never assigned in the list; the refresh has to step over it
    // and still reach the third list.
    upgrades->upgradePanelBtnSlotList = {panelSlot, notShown, nullptr};
    upgrades->upgradePanelBtnSlotListStats = {stats};
    auto* game = engine::GameObject::Create("ZrGameManager")->AddComponent<ZrGameManager>();

    SetLevel(UNIYTYPE::ARCHER, 5);
    upgrades->UpdatePanel();
    EXPECT_EQ(quick->lv->text, "Lv. 5");
    EXPECT_EQ(panelSlot->lv->text, "Lv. 5");
    EXPECT_EQ(stats->lv->text, "Lv. 1");
    EXPECT_EQ(notShown->lv->text, "") << "a hidden slot is left as it is";

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    SetLevel(UNIYTYPE::ARCHER, 6);
    upgrades->UpdatePanel();
    EXPECT_EQ(quick->lv->text, "Lv. 5") << "nothing is refreshed during a battle";
    EXPECT_EQ(panelSlot->lv->text, "Lv. 5");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UnitUpgradeTest, GoldSpentWithTheRefreshFlagAndTheAfterLoadStepRefreshTheUpgradeScreen) {
    UpgradeSlot* sword = MakeSlot(UNIYTYPE::SWORD);
    upgrades->upgradePanelBtnSlotList = {sword};
    auto* game = engine::GameObject::Create("ZrGameManager")->AddComponent<ZrGameManager>();
    user().gold = BigInteger(150);  // the first step's price
    sword->UpdateSlot();
    ASSERT_TRUE(Enabled(sword));

    // Leaves 149 gold, one short of the price, but without the flag the button keeps its outdated
    // state. The next call spends nothing and serves purely to trigger the refresh.
    save->UseGold(BigInteger(1), false);
    EXPECT_TRUE(Enabled(sword)) << "a spend without the refresh flag leaves the screen";
    save->UseGold(BigInteger(0), true);
    EXPECT_FALSE(Enabled(sword)) << "149 gold no longer covers 150";
    EXPECT_EQ(sword->cost->color, engine::Color(1, 0, 0, 1));

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    // A negative spend adds gold: 149 + 1000 = 1149, which covers 150. A refresh would turn the
    // button on, so its staying off shows that the battle blocked it.
    save->UseGold(BigInteger(-1000), true);
    EXPECT_FALSE(Enabled(sword)) << "not during a battle";

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    user().playerHP = 3;
    // At 7 the price is 100 + 300 + 180 + 120 = 700, times 1.5 = 1050, still covered by the 1149
    // gold. The refreshed button must therefore be on.
    SetLevel(UNIYTYPE::SWORD, 7);
    game->AfterLoad();
    EXPECT_EQ(sword->lv->text, "Lv. 7") << "the after-load step refreshes the screen";
    EXPECT_TRUE(Enabled(sword));
    EXPECT_EQ(world.log().Failures(), 0);
}

}  // namespace
