/*
 * Checks what buying, resetting and card purchases do to the saved levels, gold, gems and unit
 * records. UpgradeManager raises a level and passes the step on to the roster, which either grades
 * up an unlocked squad or unlocks the next one. A slot click pays for one such step, while buying
 * all steps raises the level alone and pays the total once. Tests set up the save directly, call
 * the manager or a slot, then compare the saved values with the screen and the log. Records are
 * searched in save order, so the order of the hero table decides which unit is served first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "tests/game/cards/OfferCards.h"
#include "game/economy/ButtonCost.h"
#include "game/roster/UpgradeManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/roster/RosterFixture.h"
#include "tests/game/roster/SlotParts.h"

using engine::BigInteger;
using engine::GameObject;

namespace {

// The roster fixture with the upgrade screen, the price row of round numbers (constant 100,
// linear 50, square 5, 20 per level step, factor 1.5) and a roster of three sword squads,
// two walls, a farmer that the upgrades do not hand out and a summoned sword.
class UpgradeBuy : public RosterFixture {
protected:
    UpgradeManager* upgrades = nullptr;

    // The unique option decides whether upgrades may hand the unit out: SelectUnit is eligible,
    // while the farmer's GenUnit and the summon's None keep those two out.
    static CharactorHeroData UnitRow(const std::string& key, UNIYTYPE type, const std::string& unique = "SelectUnit") {
        CharactorHeroData row = Row(key, "UNIT", UnitGradeType::Normal);
        row.uniytype = type;
        row.uniqueopt = unique;
        row.con = 100;
        return row;
    }

    void SetUp() override {
        RosterFixture::SetUp();
        // General gives access to the row by name. Later tests fetch the same row again to change
        // its factor or its name.
        GeneralData& price = General("LevelUpgoldValue");
        price.value_float_list = {100.0f, 50.0f, 5.0f};
        price.value_int = 20;
        price.value_float = 1.5f;
        // The order of the swords and walls here is the order in which they are unlocked. The
        // hero, the farmer and the summon are included to show that they are passed over.
        heroes.dataArray = {Row("HeroN", "HERO", UnitGradeType::Normal), UnitRow("Sword0", UNIYTYPE::SWORD),
                            UnitRow("Sword1", UNIYTYPE::SWORD),        UnitRow("Sword2", UNIYTYPE::SWORD),
                            UnitRow("Wall0", UNIYTYPE::WALL),          UnitRow("Wall1", UNIYTYPE::WALL),
                            UnitRow("Farm", UNIYTYPE::FARMER, "GenUnit"), UnitRow("Summon", UNIYTYPE::SWORD, "None")};
        // The roster is started from the hero table, so the rows have to be filled in before this
        // call.
        StartRoster();
        upgrades = GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
        save->unitUpgrade.Init();
        user().gold = BigInteger(1000000);
    }

    // Reads the saved list directly and not through the manager, so a check does not depend on the
    // code under test. The type must be one of the eight, since the index is not checked.
    int Level(UNIYTYPE type) const { return (*save->unitUpgrade.upgradeList)[static_cast<size_t>(type)]; }
    void SetLevel(UNIYTYPE type, int level) { (*save->unitUpgrade.upgradeList)[static_cast<size_t>(type)] = level; }
    // A grade of 0 means that the unit is still locked, and the first unlock sets it to 1. The
    // result keeps the order of the given keys.
    std::vector<int> Grades(const std::vector<std::string>& keys) const {
        std::vector<int> grades;
        for (const auto& key : keys) grades.push_back(Record(key).enhanceGrade);
        return grades;
    }
    // Each slot uses Sword0 for its stats whatever its type, because these tests look at levels
    // and prices, not at stats.
    UpgradeSlot* Slot(UNIYTYPE type, const std::string& rewardType = "Gold") {
        return MakeUpgradeSlot(type, rewardType, "Sword0");
    }
    // A priced button for the stat reset or a purchase: 100 Ruby unless said otherwise.
    ButtonBase* Priced(const std::string& name, int cost = 100) {
        // Button and price sit on the same object, so code that holds the returned button can
        // reach its ButtonCost through GetComponent. The Ruby price is taken from the user's gem
        // count.
        auto* go = GameObject::Create(name);
        auto* button = go->AddComponent<ButtonBase>();
        auto* price = go->AddComponent<ButtonCost>();
        price->info.cost = cost;
        price->info.costType = "Ruby";
        return button;
    }
};

TEST_F(UpgradeBuy, TheRosterQuestionsReadTheSavedRecordsInSaveOrder) {
    // A hero that carries the unit option, and a record whose template is gone.
    GameObject* hero = Template("SwordHero");
    auto* ability = hero->GetComponent<HeroAbillity>();
    ability->unitSlotType = "HERO";
    ability->unitType = UNIYTYPE::SWORD;
    ability->uniqueOpt = "SelectUnit";
    // The hero gets both a template and a saved record, while Ghost gets a record only. A search
    // has to skip Ghost without logging a failure.
    legion->unitDB.set("SwordHero", engine::Ref<GameObject>(hero));
    Saved("SwordHero", 0);
    Saved("Ghost", 0);

    using Keys = std::vector<std::string>;
    EXPECT_EQ(legion->FindCanUpgradeUnitByUnitType("SWORD", 3), "") << "nothing is unlocked yet";
    EXPECT_EQ(legion->FindNotGenerateUnitByUnitType("SWORD"), (Keys{"Sword0", "Sword1", "Sword2", "SwordHero"}))
        << "the locked ones do not ask for the unit slot; the summon and the lost template are out";
    EXPECT_EQ(legion->FindNotGenerateUnitByUnitType("WALL"), (Keys{"Wall0", "Wall1"}));
    EXPECT_EQ(legion->FindNotGenerateUnitByUnitType("FARMER"), Keys{}) << "a GenUnit unit is not handed out";
    EXPECT_EQ(legion->FindNotGenerateUnitByUnitType("sword"), Keys{}) << "type names are exact";

    Stored("Sword0").enhanceGrade = 3;
    Stored("Sword1").enhanceGrade = 2;
    Stored("SwordHero").enhanceGrade = 1;
    Stored("Wall0").enhanceGrade = 1;
    struct Case {
        const char* type;
        int limit;
        const char* found;
    };
    // The search wants an unlocked unit with a grade below the limit and takes the first in save
    // order. With limit 3 Sword0 at 3 is out and Sword1 at 2 is found; with limit 4 Sword0 comes
    // first. With limit 2 nothing is found, although SwordHero is at 1 and Sword2 at 0: the hero
    // is not in the unit slot and Sword2 is locked.
    for (const Case& c : {Case{"SWORD", 3, "Sword1"}, Case{"SWORD", 4, "Sword0"}, Case{"SWORD", 2, ""},
                          Case{"WALL", 1, ""}, Case{"WALL", 2, "Wall0"}, Case{"MAGE", 3, ""}}) {
        EXPECT_EQ(legion->FindCanUpgradeUnitByUnitType(c.type, c.limit), c.found) << c.type << " below " << c.limit;
    }
    // Once a record has a grade it leaves the list of locked units, so of the four names above
    // only Sword2 remains.
    EXPECT_EQ(legion->FindNotGenerateUnitByUnitType("SWORD"), Keys{"Sword2"});
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UpgradeBuy, EachStepGradesUpTheFirstSquadBelowThreeOrUnlocksTheNext) {
    const std::vector<std::string> swords{"Sword0", "Sword1", "Sword2"};
    struct Step {
        int level;
        std::vector<int> grades;
    };
    // The levels climb from 1 to 15 in fourteen steps, but three squads with three grades each use
    // up only the first nine. A squad is brought to 3 before the next one is unlocked, as in the
    // change from {3, 0, 0} to {3, 1, 0}.
    const std::vector<Step> steps = {
        {2, {1, 0, 0}}, {3, {2, 0, 0}}, {4, {3, 0, 0}}, {5, {3, 1, 0}}, {6, {3, 2, 0}},
        {7, {3, 3, 0}}, {8, {3, 3, 1}}, {9, {3, 3, 2}}, {10, {3, 3, 3}},
        {11, {3, 3, 3}},  // every squad at 3 and none locked: the level alone rises
        {12, {3, 3, 3}}, {13, {3, 3, 3}}, {14, {3, 3, 3}}, {15, {3, 3, 3}},
        {15, {3, 3, 3}},  // at 15 nothing happens
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        upgrades->Upgrade(UNIYTYPE::SWORD);
        EXPECT_EQ(Level(UNIYTYPE::SWORD), steps[i].level) << "step " << i + 1;
        EXPECT_EQ(Grades(swords), steps[i].grades) << "step " << i + 1;
    }
    EXPECT_EQ(Record("Summon").enhanceGrade, 0);

    // Walls skip grading, so the second step unlocks Wall1 while Wall0 stays at 1. The third finds
    // nothing left to unlock, yet the level still rises to 4.
    for (const auto& expected : std::vector<std::vector<int>>{{1, 0}, {1, 1}, {1, 1}}) {
        upgrades->Upgrade(UNIYTYPE::WALL);
        EXPECT_EQ(Grades({"Wall0", "Wall1"}), expected) << "a wall is never graded up";
    }
    EXPECT_EQ(Level(UNIYTYPE::WALL), 4);

    upgrades->Upgrade(UNIYTYPE::FARMER);
    EXPECT_EQ(Level(UNIYTYPE::FARMER), 2) << "no farmer to hand out: the level alone";
    EXPECT_EQ(Record("Farm").enhanceGrade, 0);
    EXPECT_EQ(user().gold, BigInteger(1000000)) << "the step itself is free";
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UpgradeBuy, ATypeOutsideTheEightChangesNothing) {
    const std::vector<int> before = *save->unitUpgrade.upgradeList;
    // One value just past the last type and one below the first. Three calls for each of the two
    // values, with one error per call, make the six errors counted below.
    for (int type : {8, -1}) {
        upgrades->Upgrade(static_cast<UNIYTYPE>(type));
        upgrades->UpgradeAll(static_cast<UNIYTYPE>(type));
        upgrades->Reset(static_cast<UNIYTYPE>(type), true);
    }
    EXPECT_EQ(*save->unitUpgrade.upgradeList, before);
    EXPECT_EQ(user().gold, BigInteger(1000000));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "8 is not a unit type"));
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 6);
}

TEST_F(UpgradeBuy, TheSlotBuysOneStepForItsPriceAndNothingItCannotPay) {
    ::tutorial steps;
    tutorialData first;
    first.name = "tutorial2";
    first.next = "tutorial13";
    // Both steps ask for a count of one, and the first names the second as its follow-up. A single
    // purchase can therefore complete both, provided it reports the first before the second.
    first.value1 = 1;
    tutorialData second;
    second.name = "tutorial13";
    second.value1 = 1;
    steps.dataArray = {first, second};
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->tutorial = &steps;
    tutorial->tutorialPanel = GameObject::Create("TutorialPanel");
    // The first tutorial step has to be running before the purchase, or its completion would not
    // be counted.
    tutorial->TrigerTutorial("tutorial2");
    auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    UpgradeSlot* slot = Slot(UNIYTYPE::SWORD);
    slot->upgradeSound = engine::AudioClip::Define("UpgradeBuyTest.Sound", 1.0f);
    upgrades->upgradePanelBtnSlotList = {slot};
    // Counts the effect sources that are playing. The world is not stepped in this test, so the
    // first purchase's sound is still counted later on, and a result of 1 after a refused click
    // means that no second sound started.
    auto sounds = [&] {
        int playing = 0;
        for (const auto& s : audio->audioSourceEffectMiddleList) playing += s && s->isPlaying() ? 1 : 0;
        return playing;
    };

    user().gold = BigInteger(150);  // exactly the first step
    slot->OnClickBtn();
    EXPECT_EQ(Level(UNIYTYPE::SWORD), 2);
    EXPECT_EQ(user().gold, BigInteger(0));
    EXPECT_EQ(Record("Sword0").enhanceGrade, 1);
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(user().cleardTutorial, (std::vector<std::string>{"tutorial2", "tutorial13"}))
        << "the second step is counted after the first, which started it";
    EXPECT_EQ(slot->lv->text, "Lv. 2") << "the screen shows the bought step";
    // Level 2 costs 100 + 50 + 5 + 20 = 175, cut to 170, times 1.5 = 255. The case with 254 gold
    // below is one short of this.
    EXPECT_EQ(slot->cost->text, "255");

    struct Case {
        const char* what;
        int level;
        int gold;
    };
    for (const Case& c : {Case{"one gold short", 2, 254}, Case{"at MAX through a button still enabled", 15, 1000000}}) {
        SetLevel(UNIYTYPE::SWORD, c.level);
        user().gold = BigInteger(c.gold);
        // The button is switched on by force so that the click gets through. The purchase must be
        // refused by the click's own check of level and gold, not by the state of the button.
        slot->GetComponent<ButtonBase>()->interactable = true;
        slot->OnClickBtn();
        EXPECT_EQ(Level(UNIYTYPE::SWORD), c.level) << c.what;
        EXPECT_EQ(user().gold, BigInteger(c.gold)) << c.what << ": nothing is paid";
        EXPECT_EQ(Record("Sword0").enhanceGrade, 1) << c.what;
        EXPECT_EQ(sounds(), 1) << c.what;
        EXPECT_FALSE(slot->GetComponent<ButtonBase>()->interactable) << c.what << ": the refresh catches up";
    }
    EXPECT_EQ(slot->cost->text, "MAX");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "the gold is short of the price 255"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "the level is at MAX"));

    UpgradeSlot* gem = Slot(UNIYTYPE::ARCHER, "Gem");
    // The purse still holds the million from the last case, so the reward type and not the gold is
    // what stops this click.
    gem->OnClickBtn();
    EXPECT_EQ(Level(UNIYTYPE::ARCHER), 1) << "only gold slots buy";
    EXPECT_EQ(user().gold, BigInteger(1000000));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UpgradeBuy, BuyingAllStepsPaysOnceForWhatTheGoldCovers) {
    // Sword from 1 with the others at 1: the loop's steps cost 472, 570, 682 (n 1, 2, 3 and
    // eight levels); from 14 they cost 3300, 3592, 3900 (n 14 .. 16, 21 levels).
    struct Case {
        const char* what;
        int from;
        int gold;
        int to;
        int left;
    };
    // With 1723 gold the first two steps cost 472 + 570 = 1042 and leave 681, one less than the
    // 682 for the third. Within one run n rises with each step while the sum of levels stays at
    // its starting value, and the same holds for the run from 14.
    const std::vector<Case> cases = {
        {"gold for exactly three steps", 1, 1724, 4, 0},
        {"one gold short of the third", 1, 1723, 3, 681},
        {"less than the first step: paid 0", 1, 471, 1, 471},
        {"past 15: no cap", 14, 10792, 17, 0},
    };
    UpgradeSlot* slot = Slot(UNIYTYPE::SWORD);
    upgrades->upgradePanelBtnSlotList = {slot};
    for (const Case& c : cases) {
        // Puts all levels back to their start. Levels left over from an earlier case would raise
        // the sum and with it each price below.
        save->unitUpgrade.Init();
        SetLevel(UNIYTYPE::SWORD, c.from);
        user().gold = BigInteger(c.gold);
        upgrades->UpgradeAll(UNIYTYPE::SWORD);
        EXPECT_EQ(Level(UNIYTYPE::SWORD), c.to) << c.what;
        EXPECT_EQ(user().gold, BigInteger(c.left)) << c.what;
        EXPECT_EQ(slot->lv->text, "Lv. " + std::to_string(c.to)) << c.what << ": the screen shows the new level";
        EXPECT_EQ(Grades({"Sword0", "Sword1"}), (std::vector<int>{0, 0})) << c.what << ": no unit joins";
    }
    // The slot shows the state after the last case, level 17, which counts as MAX just like 15.
    EXPECT_EQ(slot->cost->text, "MAX");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(UpgradeBuy, BuyingAllStepsEndsOnAFreeStepAndAtTheLargestLevel) {
    GeneralData& price = General("LevelUpgoldValue");
    // A step that costs nothing or less is affordable with any purse, so the loop could go on
    // without end. It must stop at once, leaving level and gold unchanged, and report the level
    // and price.
    for (float factor : {0.0f, -1.0f}) {
        price.value_float = factor;  // every step priced 0, then below 0
        SetLevel(UNIYTYPE::ARCHER, 3);
        upgrades->UpgradeAll(UNIYTYPE::ARCHER);
        EXPECT_EQ(Level(UNIYTYPE::ARCHER), 3) << factor;
        EXPECT_EQ(user().gold, BigInteger(1000000)) << factor;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "the step from level 3 of ARCHER costs 0"));

    price.value_float = 1.5f;
    // Two steps are left before an int overflows. At this level the square term alone is about
    // 2.3e19, more than 64 bits can hold, so the price needs big numbers. The purse is far larger
    // still, which leaves the level limit as the only thing that can end the loop.
    SetLevel(UNIYTYPE::MAGE, INT_MAX - 2);
    user().gold = BigInteger::Parse("1000000000000000000000000000000000000000");
    upgrades->UpgradeAll(UNIYTYPE::MAGE);
    EXPECT_EQ(Level(UNIYTYPE::MAGE), INT_MAX);
    EXPECT_LT(user().gold, BigInteger::Parse("1000000000000000000000000000000000000000"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "MAGE stops at the highest level an int holds"));
}

TEST_F(UpgradeBuy, ResetLowersALevelToZero) {
    SetLevel(UNIYTYPE::SHIELD, 6);
    hud->userLevelMain->text = "stale";
    // A reset goes to 0, below the starting level of 1. The second argument decides whether the
    // HUD is redrawn, so the stale text must survive this call and be replaced by the next one.
    upgrades->Reset(UNIYTYPE::SHIELD, false);
    EXPECT_EQ(Level(UNIYTYPE::SHIELD), 0);
    EXPECT_EQ(hud->userLevelMain->text, "stale");
    upgrades->Reset(UNIYTYPE::KEEPER, true);
    EXPECT_EQ(Level(UNIYTYPE::KEEPER), 0);
    EXPECT_NE(hud->userLevelMain->text, "stale") << "the HUD is refreshed";
    EXPECT_EQ(upgrades->GetCost(UNIYTYPE::KEEPER), BigInteger(90)) << "two levels below 1: 100 - 40, cut to 60, x 1.5";
}

TEST_F(UpgradeBuy, TheStatResetGivesEveryPointBackWhenItsPriceIsPaid) {
    CountQuest("Reset Stats");
    upgrades->statsResetBtn = Priced("BtnResetStats")->GetComponent<ButtonCost>();
    upgrades->scrollCount = Label("ScrollCount");
    // curScroll is the number of points earned and remainScroll the number not yet spent. A reset
    // sets the second to the first, here from 3 to 8.
    user().curScroll = 8;
    user().remainScroll = 3;
    user().gem = 150;

    upgrades->ResetStats();
    EXPECT_EQ(user().remainScroll, 8);
    EXPECT_EQ(user().gem, 50);
    EXPECT_EQ(user().questClearCount, 1);
    EXPECT_EQ(upgrades->scrollCount->text, "8") << "the panel shows the points given back";

    user().remainScroll = 3;
    // The payment comes first: when it is refused, points, gems and the quest count must all stay
    // as they are.
    upgrades->ResetStats();  // 50 Ruby for a price of 100
    EXPECT_EQ(user().remainScroll, 3);
    EXPECT_EQ(user().gem, 50);
    EXPECT_EQ(user().questClearCount, 1) << "no quest event for a reset not paid";

    // A price of 0 counts as paid, even though the purse could not cover the former 100. Points
    // come back and the quest is counted again.
    upgrades->statsResetBtn->info.cost = 0;  // nothing to pay
    upgrades->ResetStats();
    EXPECT_EQ(user().remainScroll, 8);
    EXPECT_EQ(user().questClearCount, 2);

    // More than the 8 earned: the label shows the remaining count as it is and does not limit it.
    user().remainScroll = 12;
    upgrades->UptadeScrollCount();
    EXPECT_EQ(upgrades->scrollCount->text, "12");
}

TEST_F(UpgradeBuy, ALevelCardPurchaseAddsAPendingCardAndOpensItsOffer) {
    auto* menu = GameObject::Create("PointMenu")->AddComponent<PointMenu>();
    // Each button needs the child layout the point menu reads, an icon and a badge holding the
    // count text. The list must have an entry for each card slot, because a purchase addresses it
    // by slot number.
    for (int i = 0; i < PointMenu::kLvCardSlots; ++i) {
        GameObject* button = GameObject::Create("LvCard" + std::to_string(i + 1));
        button->AddComponent<engine::Button>();
        GameObject::Create("Icon", &button->transform());
        GameObject::Create("Count", &GameObject::Create("Badge", &button->transform())->transform())
            ->AddComponent<engine::Text>();
        menu->lvCardBtn.emplace_back(button);
    }
    upgrades->heroStatsCardBtn = Priced("BtnHeroStatsCard");
    upgrades->weaponCardBtn = Priced("BtnWeaponCard");
    upgrades->unitUpgradeCardBtn = Priced("BtnUnitUpgradeCard");
    // The pending cards start at zero, so a count of 1 after a purchase comes from that purchase
    // alone.
    for (auto& offer : save->equippedInfo.lvReward) offer.rewardCount = 0;
    GameObject* offer = GameObject::Create("CardSelect");
    offer->SetActive(false);
    ASSERT_NE(CardManager::instance.get(), nullptr);
    CardManager::instance->selectPanel = &offer->transform();
    OfferCards offerCards;  // something to offer in every slot
    offerCards.Attach(CardManager::instance.get(), true);
    struct Case {
        std::function<void()> buy;
        size_t slot;
    };
    // A local copy of the pointer lets the lambdas capture it by value.
    UpgradeManager* shop = upgrades;
    // The number is the card slot a purchase fills, and it serves as index for both the pending
    // cards and the menu buttons.
    const std::vector<Case> purchases = {{[shop] { shop->BuyHeroStateCard(); }, 3},
                                         {[shop] { shop->BuyWeaponCard(); }, 4},
                                         {[shop] { shop->BuyUnitUpgradeCard(); }, 1}};
    // Exactly three purchases at 100 each, so the second round below starts with nothing left.
    user().gem = 300;
    for (const Case& c : purchases) {
        c.buy();
        EXPECT_EQ(Pack(c.slot), 1) << c.slot;
        EXPECT_TRUE(menu->lvCardBtn[c.slot]->activeSelf()) << "the point menu shows the card at once";
        EXPECT_TRUE(offer->activeSelf()) << "the purchase opens its offer: " << c.slot;
        EXPECT_EQ(CardManager::instance->remainChest, 1) << c.slot;
        // Closed again so that the next purchase has to open the offer itself.
        offer->SetActive(false);
    }
    EXPECT_EQ(user().gem, 0);

    for (const Case& c : purchases) {
        c.buy();
        EXPECT_EQ(Pack(c.slot), 1) << c.slot << ": nothing bought without the Ruby";
    }
    EXPECT_EQ(user().gem, 0);
    // Without its price button a purchase has to report an error and return without touching the
    // missing button.
    upgrades->heroStatsCardBtn = nullptr;
    upgrades->BuyHeroStateCard();
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "BuyHeroStateCard: no save manager, price button"));
}

TEST_F(UpgradeBuy, WithoutItsPriceRowTheScreenKeepsItsPricesAndSellsNothing) {
    UpgradeSlot* slot = Slot(UNIYTYPE::SWORD);
    slot->UpdateSlot();
    ASSERT_EQ(slot->cost->text, "150");
    // Renaming the row makes the lookup by name fail, as if the row were not there. The level text
    // does not depend on it and still follows the save, while the price text keeps its old value.
    General("LevelUpgoldValue").name = "Renamed";
    SetLevel(UNIYTYPE::SWORD, 3);
    slot->UpdateSlot();
    EXPECT_EQ(slot->lv->text, "Lv. 3");
    EXPECT_EQ(slot->cost->text, "150") << "the price shown stays";
    // A price that cannot be found must not count as free: neither the click nor buying all steps
    // may raise the level or take gold.
    slot->OnClickBtn();
    upgrades->UpgradeAll(UNIYTYPE::SWORD);
    EXPECT_EQ(Level(UNIYTYPE::SWORD), 3);
    EXPECT_EQ(user().gold, BigInteger(1000000));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Key 'LevelUpgoldValue' not found in the list."));
}

TEST_F(UpgradeBuy, TheSimplePanelShowsAndHides) {
    auto* panel = GameObject::Create("SimplePanel");
    panel->SetActive(false);
    UpgradeSlot* quick = Slot(UNIYTYPE::SWORD);
    // The slot moves under a panel that is already off, so it is hidden while the level changes.
    // It is not entered in the manager's lists, so the new text has to come from the slot being
    // shown.
    quick->transform().SetParent(&panel->transform());
    upgrades->simplePanel = panel;
    SetLevel(UNIYTYPE::SWORD, 4);
    upgrades->OpenSimplePanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(quick->lv->text, "Lv. 4") << "a quick slot refreshes itself when shown";
    upgrades->CloseSimplePanel();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
