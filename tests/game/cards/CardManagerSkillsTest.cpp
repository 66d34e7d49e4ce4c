/*
 * Checks the life of skill cards in the manager: opening slots, equipping and removing, upgrading
 * with copies, the reset at stage start, the queries for skill buttons, the random draw and the
 * redraw of item card options. The save holds the records, with level and copies, and separate
 * lists of equipped names; the manager's run list is rebuilt from those records. Thresholds, caps,
 * costs and draw shares come from rows of the General table, which SetUp fills. Changing a record
 * moves it to the end of the saved list, so tests check the order of names as well as the values.
 * The draw needs its pool built first, by MakeRandomList.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/SaveStore.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ZrItem.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/cards/CardFixture.h"
#include "tests/game/economy/RewardSlotTemplate.h"

namespace {

using Names = std::vector<std::string>;
using Mode = ZrGameManager::GAME_MODE;

// The lists are taken by value and moved into the row, so callers can pass braced lists without a
// second copy.
GeneralData GeneralRow(const std::string& name, int value, std::vector<int> ints, std::vector<float> floats = {}) {
    GeneralData row;
    row.name = name;
    row.value_int = value;
    row.value_int_list = std::move(ints);
    row.value_float_list = std::move(floats);
    return row;
}

// A card manager with a save, a game manager and the skill keys of a General table of
// the test's own: active slots open at levels 1, 5 and 12 (cap 3), passive slots at 1
// and 8 (cap 3), one ultimate slot at 10; upgrades cost 2 copies at grade 0 and 3 at
// grade 1; the pool takes 10 tickets of a grade-0 skill and 1 of a grade-1 skill.
class CardManagerSkills : public CardFixture {
protected:
    // Created after the CardFixture base is built and before SetUp, which already uses them.
    SaveManager* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    ZrGameManager* game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
    General general;
    Collection collection;

    void SetUp() override {
        // The active thresholds are listed out of order, so code that stopped at the first one
        // above the level would count too few. This row has to stay first: the equip test changes
        // its cap through index 0.
        general.dataArray = {GeneralRow("ActiveSkillCount", 3, {12, 1, 5}), GeneralRow("PassiveSkillCount", 3, {1, 8}),
                             GeneralRow("UltimateSkillCount", 0, {10}), GeneralRow("SkillUpgradeCount", 0, {2, 3}),
                             GeneralRow("RandomSkillPer", 0, {}, {10.0f, 1.0f})};
        CardFixture::SetUp();
        hub->general = &general;
        hub->CollectionData = &collection;
        save->equippedInfo.Init();
        // Mission reads the list by mission number, so it needs an entry for each before anything
        // is counted.
        save->equippedInfo.questList.resize(SaveManager::kQuestSlots);
        world.Step();
        // High enough to open every slot: three active, two passive and one ultimate. Tests that
        // need fewer lower it themselves.
        save->userDataPlayer.userLv = 20;
    }

    // Adds a skill row. The active flag and the value way decide which equipped list the card goes
    // to: "Ultimate" has a list of its own, other active cards share one, and passive cards use a
    // third.
    CardData& Skill(const std::string& name, bool active, int grade = 0, const std::string& way = "None") {
        CardData& row = AddCard(name);
        row.cardgroup = "PlayerCard";
        row.isactive = active;
        row.cardgrade = grade;
        row.valueway = way;
        return row;
    }
    std::vector<CardInfo>& Saved() { return save->equippedInfo.skillCardList; }
    // Looks the record up afresh on each use, because an upgrade or a write moves records within
    // the saved list and an earlier result may no longer fit.
    const CardInfo* Record(const std::string& name) { return manager->FindSkillCardInfo(name); }
    Names SavedNames() {
        Names names;
        for (const CardInfo& c : Saved()) names.push_back(c.cardName);
        return names;
    }
    int Mission(MissionNumber m) { return save->equippedInfo.questList[static_cast<size_t>(m)].count; }
};

TEST_F(CardManagerSkills, OpenSlotsCountTheThresholdsAtOrBelowTheLevelInAnyOrder) {
    struct Case {
        int lv;
        std::tuple<int, int, int> slots;
    };
    // The tuple holds active, passive and ultimate slots. At level 11 the active thresholds 1 and
    // 5 are met but 12 is not, passive 1 and 8 are both met, and ultimate 10 is met, which gives
    // 2, 2, 1. Levels 1, 5 and 12 show that a threshold equal to the level counts.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {1, 1, 0}}, Case{5, {2, 1, 0}}, Case{11, {2, 2, 1}},
                          Case{12, {3, 2, 1}}, Case{99, {3, 2, 1}}}) {
        EXPECT_EQ(manager->GetSkillCount(c.lv), c.slots) << "level " << c.lv;
    }
}

TEST_F(CardManagerSkills, EquippingAppendsWhileThereIsRoomAndOtherwiseReplaces) {
    for (const char* name : {"A", "B", "C", "New"}) Skill(name, true);
    for (const char* name : {"U1", "U2", "NewU"}) Skill(name, true, 0, "Ultimate");
    // These levels decide who is replaced: A at 3 outranks B and C at 1.
    std::vector<CardInfo> owned{{"A", "", 3, 0, 0}, {"B", "", 1, 0, 0}, {"C", "", 1, 0, 0}, {"U1", "", 9, 0, 0}};
    manager->SetCurCardDataMastery(owned);
    struct Case {
        const char* what;
        const char* card;
        int userLv;
        int cap;
        Names before;
        Names after;
    };
    // The room is the smaller of the open slots and the cap. In "slots full" level 12 opens three,
    // so the list is sorted by level to B, C, A, then B leaves and New is appended. In the next
    // case three slots are open but the cap of 2 forces a replacement. Equipping a card again is
    // not refused and gives a double entry. With cap 0 and an empty list there is nothing to
    // remove, so the card is still added. With no open slot nothing changes.
    const Case cases[] = {
        {"no open slot", "New", 0, 3, {"A"}, {"A"}},
        {"room", "New", 5, 3, {"A"}, {"A", "New"}},
        // B and C share the lowest level: the earlier goes; the list stays in level order.
        {"slots full", "New", 12, 4, {"A", "B", "C"}, {"C", "A", "New"}},
        {"cap reached with slots open", "New", 12, 2, {"C", "A"}, {"A", "New"}},
        {"equipped again", "A", 12, 3, {"A"}, {"A", "A"}},
        {"empty list, cap 0", "New", 12, 0, {}, {"New"}},
        {"ultimate full", "NewU", 10, 3, {"U1"}, {"NewU"}},
        {"no ultimate slot", "NewU", 9, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save->userDataPlayer.userLv = c.userLv;
        general.dataArray[0].value_int = c.cap;
        // Tells the two ultimate test cards by their last letter, so an ultimate card's name here
        // has to end in 'U'.
        const bool ultimate = std::string(c.card).back() == 'U';
        auto& list = ultimate ? save->equippedInfo.equipedUltimateList : save->equippedInfo.equipedActiveList;
        list = c.before;
        // A new popup for each case, so one closed by an earlier case cannot satisfy the check.
        manager->cardPanel = engine::GameObject::Create("CardPanel");
        manager->SetSkillCard(CardInfo{c.card, "", 1, 0, 0});
        EXPECT_EQ(list, c.after);
        EXPECT_FALSE(manager->cardPanel->activeSelf()) << "the card detail popup closes";
    }
    const auto& lines = world.log().lines();
    // Of the eight cases one has a cap of 0, so the message about it has to appear exactly once.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& l) { return l.text.find("\"ActiveSkillCount\" is 0") != std::string::npos; }),
        1);
}

TEST_F(CardManagerSkills, PassivesFillTheirOwnListAndRemovalTakesTheFirstEntryOfTheName) {
    Skill("P", false);
    Skill("Q", false);
    save->equippedInfo.equipedActiveList = {"X"};
    manager->SetSkillCard(CardInfo{"P", "", 1, 0, 0});
    manager->SetSkillCard(CardInfo{"Q", "", 1, 0, 0});
    // Both passive slots are taken by P and Q at equal levels, so the earlier entry, P, is dropped
    // and then appended again: P, Q becomes Q, P.
    manager->SetSkillCard(CardInfo{"P", "", 1, 0, 0});  // two passive slots at level 20
    EXPECT_EQ(save->equippedInfo.equipedPassiveList, (Names{"Q", "P"}));
    // Without a card row there is no telling which list the card belongs to, so the equipped
    // actives stay as they are.
    manager->SetSkillCard(CardInfo{"Unknown", "", 1, 0, 0});
    EXPECT_EQ(save->equippedInfo.equipedActiveList, Names{"X"});

    // Q is in the list twice; a removal by name that took every match would leave P alone.
    save->equippedInfo.equipedPassiveList = {"Q", "P", "Q"};
    manager->RemoveSkillCard(CardInfo{"Q", "", 1, 0, 0});
    EXPECT_EQ(save->equippedInfo.equipedPassiveList, (Names{"P", "Q"}));
    // First without a card row, then with a row but not equipped: neither changes the list.
    manager->RemoveSkillCard(CardInfo{"Absent", "", 1, 0, 0});
    Skill("Absent", false);
    manager->RemoveSkillCard(CardInfo{"Absent", "", 1, 0, 0});
    EXPECT_EQ(save->equippedInfo.equipedPassiveList, (Names{"P", "Q"}));
}

TEST_F(CardManagerSkills, AnUpgradeSpendsItsCopiesAndOnlyWhenTheyAreHeld) {
    Skill("Cheap", true, 0);
    Skill("Dear", true, 1);
    Skill("Odd", true, 4);  // beyond "SkillUpgradeCount"
    Skill("Unsaved", true, 0);
    struct Case {
        const char* card;
        int count;
        bool upgrades;
        int countAfter;
    };
    // The cost follows the grade: Cheap pays 2 of 5 and keeps 3, Dear pays 3 of 3 and keeps 0, and
    // with 2 it is refused. Odd has grade 4, for which the cost list has no entry, so even 50
    // copies buy nothing.
    const Case cases[] = {{"Cheap", 5, true, 3}, {"Dear", 3, true, 0}, {"Dear", 2, false, 2}, {"Odd", 50, false, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.count));
        // The card starts in front of "Other", so a successful upgrade shows as a swapped order
        // and a refused one leaves the order alone.
        Saved() = {CardInfo{c.card, "PlayerCard", 2, 0, c.count}, CardInfo{"Other", "PlayerCard", 1, 0, 0}};
        const int missions = Mission(MissionNumber::SkillLevelUp);
        // The card passed in has level 0 and no copies; the upgrade has to work from the saved
        // record of that name.
        manager->UpgradeSkillCard(CardInfo{c.card, "", 0, 0, 0});
        ASSERT_NE(Record(c.card), nullptr);
        EXPECT_EQ(Record(c.card)->count, c.countAfter);
        EXPECT_EQ(Record(c.card)->cardLv, c.upgrades ? 3 : 2);
        EXPECT_EQ(SavedNames(), c.upgrades ? (Names{"Other", c.card}) : (Names{c.card, "Other"}));
        EXPECT_EQ(Mission(MissionNumber::SkillLevelUp), missions + (c.upgrades ? 1 : 0));
    }
    // With no saved record there is no level to raise, so no record is made and the mission count
    // stays at the two upgrades that succeeded.
    Saved().clear();
    manager->UpgradeSkillCard(CardInfo{"Unsaved", "", 0, 0, 0});
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Mission(MissionNumber::SkillLevelUp), 2);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "no cost for grade 4"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "no saved record of skill card 'Unsaved'"));
}

TEST_F(CardManagerSkills, WritersMakeRecordsFromTheRowAndMoveChangedOnesToTheEnd) {
    Skill("A", true).cardgroup = "ClassCard";
    Skill("B", true);
    // The two writers fill a new record differently: AddSkillInfo starts it at level 1 with the
    // copies given, SetSkillInfo takes the level given and starts with 0 copies.
    manager->AddSkillInfo("A", 4, true);
    manager->SetSkillInfo("B", 5, false);
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].cardType, "ClassCard");
    EXPECT_EQ(std::tie(Saved()[0].cardLv, Saved()[0].id, Saved()[0].count), std::make_tuple(1, 0, 4));
    EXPECT_EQ(std::tie(Saved()[1].cardLv, Saved()[1].count), std::make_tuple(5, 0));

    // Copies add up, 4 + 2 = 6, and the level stays at 1. SetSkillInfo is the opposite: it
    // replaces the level and leaves the copies.
    manager->AddSkillInfo("A", 2, false);
    EXPECT_EQ(SavedNames(), (Names{"B", "A"}));
    EXPECT_EQ(std::tie(Record("A")->cardLv, Record("A")->count), std::make_tuple(1, 6));
    manager->SetSkillInfo("B", 7, false);
    EXPECT_EQ(SavedNames(), (Names{"A", "B"}));
    EXPECT_EQ(std::tie(Record("B")->cardLv, Record("B")->count), std::make_tuple(7, 0));

    // The type of a new record comes from the card row, so a name without one is ignored by both
    // writers.
    manager->AddSkillInfo("NoRow", 1, false);
    manager->SetSkillInfo("NoRow", 1, true);
    EXPECT_EQ(SavedNames(), (Names{"A", "B"}));

    // With `update` the run skill list follows.
    save->equippedInfo.equipedActiveList = {"B"};
    manager->SetSkillInfo("B", 2, true);
    ASSERT_EQ(manager->cardListSkill->size(), 1u);
    EXPECT_EQ(manager->GetCardInfo("B").cardLv, 2);
}

TEST_F(CardManagerSkills, TheStageStartSetsEquippedSkillsToLevelOneAndRecordsTheArtifacts) {
    Skill("Active_Hero", true);
    Skill("Passive_Hero", false);
    Skill("HeroCard", false);
    AddCard("Relic0").cardgroup = "CollectionCard";
    AddCard("Relic1").cardgroup = "CollectionCard";
    // Artifacts are matched to collection rows by position, so the order of these rows matters:
    // the first artifact belongs to Relic0, the second to Relic1.
    for (const char* name : {"Relic0", "Relic1"}) {
        CollectionData row;
        row.cardname = name;
        collection.dataArray.push_back(row);
    }
    auto& e = save->equippedInfo;
    // Empty entries and names without a card row, as in the passive list below, are passed over
    // and leave no record.
    e.equipedActiveList = {"Active_Hero", ""};
    e.equipedPassiveList = {"HealAddPer", "Passive_Hero", "null"};  // a stat name has no card row
    e.equipedHeroCardList = {"HeroCard"};
    // The second number is the level. Relic0 is recorded at 2, Relic1 at 0 gets no record, and the
    // third has no row to match and only causes the warning.
    e.artifactList = {{1, 2}, {1, 0}, {3, 4}};  // the third has no collection row
    // Levels 3 and 2 have to fall to 1, while the 7 copies and the 1 copy are kept.
    Saved() = {CardInfo{"Active_Hero", "PlayerCard", 3, 0, 7}, CardInfo{"HeroCard", "PlayerCard", 2, 0, 1}};

    manager->InitSkillStartStage();
    // The records end up in the order in which the lists are worked through: actives, passives,
    // hero cards, then artifacts.
    EXPECT_EQ(SavedNames(), (Names{"Active_Hero", "Passive_Hero", "HeroCard", "Relic0"}));
    EXPECT_EQ(std::tie(Record("Active_Hero")->cardLv, Record("Active_Hero")->count), std::make_tuple(1, 7));
    EXPECT_EQ(std::tie(Record("Passive_Hero")->cardLv, Record("Passive_Hero")->count), std::make_tuple(1, 0));
    EXPECT_EQ(std::tie(Record("HeroCard")->cardLv, Record("HeroCard")->count), std::make_tuple(1, 1));
    EXPECT_EQ(Record("Relic0")->cardLv, 2);
    EXPECT_EQ(Record("Relic0")->cardType, "CollectionCard");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "holds 3 artifacts but the collection table has 2"));
    // The run skill list is rebuilt from the new levels.
    EXPECT_EQ(manager->GetCardInfo("Active_Hero").cardLv, 1);
    EXPECT_EQ(manager->GetCardInfo("Relic0").cardLv, 2);
}

TEST_F(CardManagerSkills, RebuildingFromTheActivesDropsEveryOtherRecordAndTheCopies) {
    Skill("A", true);
    Skill("B", true);
    Skill("P", false);
    save->equippedInfo.equipedActiveList = {"B", "A"};
    // Nothing of these records survives: P is not an equipped active and is dropped, and A loses
    // its level 4 and its 9 copies. The stage start, by contrast, keeps the copies.
    Saved() = {CardInfo{"P", "PlayerCard", 2, 0, 3}, CardInfo{"A", "PlayerCard", 4, 0, 9}};
    manager->UpdateSkillInfo();
    // The new order is that of the equipped list, not that of the old records.
    EXPECT_EQ(SavedNames(), (Names{"B", "A"}));
    for (const CardInfo& c : Saved()) EXPECT_EQ(std::tie(c.cardLv, c.count), std::make_tuple(1, 0)) << c.cardName;
    EXPECT_EQ(manager->cardListSkill->size(), 2u);
}

TEST_F(CardManagerSkills, TheSkillButtonQueriesByMode) {
    Skill("A", true);
    Skill("B", true);
    Skill("U", true, 0, "Ultimate");
    Skill("V", true, 0, "Ultimate");
    Skill("Pass", false, 0, "PassiveEffect");
    Skill("Class", false).cardgroup = "ClassCard";
    AddCard("Race").cardgroup3 = "RaceActive";
    AddCard("NotRace");
    auto& e = save->equippedInfo;
    // "Missing" has no row or saved record and is left out; the others are answered in equipped
    // order, B before A.
    e.equipedActiveList = {"B", "Missing", "A"};
    // V is equipped first but has no saved record, so the query passes on to U and reports its
    // saved level 4.
    e.equipedUltimateList = {"V", "U"};
    Saved() = {CardInfo{"A", "PlayerCard", 2, 0, 0}, CardInfo{"B", "PlayerCard", 3, 0, 0},
               CardInfo{"U", "PlayerCard", 4, 0, 0}};
    // Each dictionary query has one match: "Pass" by its value way and "Class" by its group. The
    // active card A should turn up in neither.
    std::vector<CardInfo> owned{
        {"Pass", "PlayerCard", 1, 0, 0}, {"Class", "ClassCard", 2, 0, 0}, {"A", "PlayerCard", 1, 0, 0}};
    // NotRace comes first and has the same type; the query has to go by the third group of the
    // card row to reach Race.
    std::vector<CardInfo> character{{"NotRace", "Race", 1, 0, 0}, {"Race", "Race", 5, 0, 0}};
    manager->SetCurCardDataMastery(owned);
    manager->SetCurCardDataCharacter(character);

    struct Case {
        Mode mode;
        bool run;
    };
    for (const Case& c :
         {Case{Mode::GAME_STATE_SINGLE, true}, Case{Mode::GAME_STATE_BOSS, true}, Case{Mode::GAME_STATE_RAID, true},
          Case{Mode::GAME_STATE_ARENA, false}, Case{Mode::GAME_STATE_DUNGEON, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        game->curGameMode = c.mode;
        const auto actives = manager->SetCurCardDataSkillActive();
        Names names;
        // The equipped lists are the same in each pass, so an empty answer in the arena and the
        // dungeon comes from the mode alone.
        for (const CardInfo& a : actives) names.push_back(a.cardName);
        EXPECT_EQ(names, c.run ? (Names{"B", "A"}) : Names{});
        CardInfo ultimate;
        EXPECT_EQ(manager->SetCurCardDataSkillUltimate(ultimate), c.run);
        if (c.run) {
            EXPECT_EQ(std::tie(ultimate.cardName, ultimate.cardLv), std::make_tuple(std::string("U"), 4));
        }
        // The dictionary queries read in any mode.
        const auto passives = manager->SetCurCardDataSkillPassive();
        ASSERT_EQ(passives.size(), 1u);
        EXPECT_EQ(passives[0].cardName, "Pass");
        EXPECT_EQ(manager->SetCurCardDataSkillClassSkill().cardName, "Class");
        CardInfo race;
        EXPECT_TRUE(manager->SetCurCardDataSkillRace(race));
        EXPECT_EQ(std::tie(race.cardName, race.cardLv), std::make_tuple(std::string("Race"), 5));
    }
    std::vector<CardInfo> none;
    manager->SetCurCardDataMastery(none);
    // With no class card owned the answer is a blank card, so a caller has to test the name and
    // not expect a failure.
    EXPECT_EQ(manager->SetCurCardDataSkillClassSkill().cardName, "");
    CardInfo race;
    // A character list that was not set is a valid state: the query answers false and does not
    // read through the null pointer.
    manager->cardListCharacter = nullptr;
    EXPECT_FALSE(manager->SetCurCardDataSkillRace(race));
}

// The draw with a reward popup to show its lines.
class CardManagerSkillDraw : public CardManagerSkills {
protected:
    RewardManager* rewards = engine::GameObject::Create("rewards")->AddComponent<RewardManager>();
    engine::GameObject* popup = engine::GameObject::Create("PopupReward");
    engine::GameObject* row = engine::GameObject::Create("Row", &popup->transform());

    void SetUp() override {
        // The base SetUp comes first, because it prepares the save and the tables that the reward
        // popup is added to.
        CardManagerSkills::SetUp();
        rewards->rewardSlot = RewardSlotTemplate();
        // Starts hidden, so an active popup proves that a draw showed its rewards.
        popup->SetActive(false);
        rewards->popupReward = popup;
        rewards->popupRewardTrans = &row->transform();
        save->isLoaded = true;
    }
    // Counts the lines under the popup's row. Objects already marked for destruction can still be
    // among the children, so they are left out.
    size_t Lines() const {
        size_t n = 0;
        for (engine::Transform* c : row->transform().children()) n += c->gameObject()->IsDestroyPending() ? 0 : 1;
        return n;
    }
};

TEST_F(CardManagerSkillDraw, DrawsAreSharesOfThePoolAndGrantACopyEach) {
    Skill("Common", true, 0).weight = 1;
    Skill("Rare", true, 1).weight = 1;
    // No weight is set, so this card gets no tickets; Ungraded has a weight but no share for its
    // grade, so it is left out with a warning. That leaves 10 tickets for Common and 1 for Rare.
    Skill("Unweighted", true, 0);
    Skill("Ungraded", true, 7).weight = 1;  // "RandomSkillPer" has no entry for grade 7
    manager->MakeRandomList();
    ASSERT_EQ(manager->randomList.size(), 11u);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "no entry for grade 7; skill card 'Ungraded'"));

    // A fixed seed makes the draws repeat from run to run, so the check of the shares below cannot
    // fail by chance.
    engine::Random::InitState(27);
    const int draws = 220;
    manager->GetRandomSkill(draws);
    ASSERT_NE(Record("Common"), nullptr);
    ASSERT_NE(Record("Rare"), nullptr);
    const int common = Record("Common")->count;
    // Each draw grants one copy of one card, so the two counts have to add up to the number of
    // draws.
    EXPECT_EQ(common + Record("Rare")->count, draws);
    // The expected share is 10 / 11, about 0.909, or 200 of the 220 draws. The tolerance of 0.05
    // equals 11 draws, so 189 to 211 pass.
    EXPECT_NEAR(static_cast<double>(common) / draws, 10.0 / 11.0, 0.05);
    EXPECT_EQ(std::tie(Record("Common")->cardLv, Record("Common")->cardType),
              std::make_tuple(1, std::string("PlayerCard")));
    EXPECT_EQ(Mission(MissionNumber::Skill), draws);
    EXPECT_TRUE(popup->activeSelf());
    // One line per draw, not one per card: repeated cards are not merged in the popup.
    EXPECT_EQ(Lines(), static_cast<size_t>(draws));

    // The draw saves the user data and the equipped groups (mask 66), not the others.
    engine::SaveStore& file = engine::SaveStore::Main();
    EXPECT_NE(file.Load<std::string>("es_skillCardList", "").find("\"Common\""), std::string::npos);
    EXPECT_EQ(file.Load<int>("es_userLv", 0), 20);
    // Reads back the default "none", which shows that this group was not written.
    EXPECT_EQ(file.Load<std::string>("esJsonList_unitUpgrade", "none"), "none");
}

TEST_F(CardManagerSkillDraw, AnEmptyPoolGrantsSavesAndShowsNothing) {
    manager->MakeRandomList();
    ASSERT_TRUE(manager->randomList.empty());
    // Three draws are asked for, but with no tickets the call ends before it counts the mission or
    // opens the popup.
    manager->GetRandomSkill(3);
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Mission(MissionNumber::Skill), 0);
    EXPECT_FALSE(popup->activeSelf());
    // The user level is 20 in memory, so the default 0 read here shows that nothing was saved.
    EXPECT_EQ(engine::SaveStore::Main().Load<int>("es_userLv", 0), 0);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "the skill pool is empty"));
}

// Item card options: position 0 draws from "Other" (one row), positions 1 and 2 from
// "ItemCardType1" (three rows).
class CardManagerItemReset : public CardFixture {
protected:
    ZrItem item;

    void SetUp() override {
        CardFixture::SetUp();
        // No cardgroup is set on these rows, so a redrawn option has an empty type.
        for (const char* name : {"Sharp1", "Sharp2", "Sharp3"}) AddCard(name).cardgroup2 = "ItemCardType1";
        AddCard("Odd").cardgroup2 = "Other";
        item.itemKey = "ITEM5";
        item.itemGrade = ItemGrade::Epic;
        // min(2 + 2 - 1, 3) = 3, so the item has one option for each entry of its card type list.
        item.grade = 2;
        item.cardCount = 2;
        item.maxCardMax = 3;
        item.itemData.cardtypelist = {"Other", "ItemCardType1", "ItemCardType1"};
    }
    // Gives the item options that no draw can produce: their type is "Old" and the names used have
    // no card row, so kept and redrawn options are easy to tell apart.
    void Fill(const Names& names, int lv) {
        item.cardOpt.clear();
        for (const std::string& n : names) item.cardOpt.push_back(CardInfo{n, "Old", lv, 0, 0});
    }
    Names Options() const {
        Names names;
        for (const CardInfo& c : item.cardOpt) names.push_back(c.cardName);
        return names;
    }
};

TEST_F(CardManagerItemReset, AFullResetRedrawsEveryOptionButNeverLosesOne) {
    Fill({"X", "Y", "Z"}, 1);
    manager->ResetRandomCardItem(item);
    ASSERT_EQ(item.cardOpt.size(), 3u);
    EXPECT_EQ(item.cardOpt[0].cardName, "Odd");
    // "Odd" is not of an "ItemCardType*" pool and stays at level 1, while the third option gets 2
    // + 4 + 3 = 9.
    EXPECT_EQ(item.cardOpt[0].cardLv, 1);
    EXPECT_EQ(item.cardOpt[2].cardLv, 2 + 2 * 2 + 3);

    // A card type gone from the table would leave two options of three: the old ones stay.
    Fill({"X", "Y", "Z"}, 1);
    // Removes Sharp1 to Sharp3, which relies on SetUp adding them before any other row. Two
    // positions then have no pool, and the reset keeps the whole old set in place of a shorter
    // one.
    cards.dataArray.erase(cards.dataArray.begin(), cards.dataArray.begin() + 3);
    manager->ResetRandomCardItem(item);
    EXPECT_EQ(Options(), (Names{"X", "Y", "Z"}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "keeps the old ones"));
}

TEST_F(CardManagerItemReset, AnOptionResetRedrawsThatOptionAtLevelOneOrAnswersFalse) {
    // Level 9 is what a full reset would give this pool at grade 2, so the level 1 below shows
    // that redrawing one option follows a rule of its own.
    Fill({"X", "Y", "Z"}, 9);
    EXPECT_TRUE(manager->ResetRandomCardItem(item, 1));
    ASSERT_EQ(item.cardOpt.size(), 3u);
    // Which Sharp card comes is random, so the prefix is checked and not the full name.
    EXPECT_EQ(item.cardOpt[1].cardName.rfind("Sharp", 0), 0u) << item.cardOpt[1].cardName;
    EXPECT_EQ(std::tie(item.cardOpt[1].cardType, item.cardOpt[1].cardLv), std::make_tuple(std::string(""), 1));
    EXPECT_EQ(std::tie(item.cardOpt[0].cardName, item.cardOpt[2].cardName),
              std::make_tuple(std::string("X"), std::string("Z")));

    const ZrItem before = item;
    // The item has options 0 to 2, so these are the nearest indexes outside the range on either
    // side.
    for (int idx : {-1, 3}) EXPECT_FALSE(manager->ResetRandomCardItem(item, idx)) << idx;
    item.itemData.cardtypelist.pop_back();  // option 2 has no card type
    EXPECT_FALSE(manager->ResetRandomCardItem(item, 2));
    // The option and its type entry both exist here, but no card row has the type "Gone". The draw
    // finds no candidate and the option keeps its old card and level.
    item.itemData.cardtypelist = {"Gone", "ItemCardType1", "ItemCardType1"};
    EXPECT_FALSE(manager->ResetRandomCardItem(item, 0)) << "an empty pool";
    EXPECT_EQ(Options(), (Names{"X", item.cardOpt[1].cardName, "Z"}));
    EXPECT_EQ(item.cardOpt[0].cardLv, before.cardOpt[0].cardLv);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "has no card option 3"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "item card type 'Gone'"));
}

}  // namespace
