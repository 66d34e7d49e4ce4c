/*
 * Checks how a card manager merges the owned cards of several sources into one level per name, and
 * how its getters turn that level and a card's table row into numbers. Each test fills small
 * tables and a save, binds lists to the manager through its setters, then reads the results back.
 * The setters keep the address of the caller's list and rerun the merge, so a list edited
 * afterwards counts only once the merge runs again. The game mode is shared state that decides
 * whether saved lists are bound and how strongly levels count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/QuestManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/cards/CardFixture.h"

namespace {

using Mode = ZrGameManager::GAME_MODE;

// A card manager over small tables of its own, with a save, a game manager and a table hub.
class CardManagerTest : public CardFixture {
protected:
    // These tables are members because the hub is given their addresses in SetUp. A test can
    // therefore fill them after SetUp and the manager still sees the rows.
    General general;
    Collection collection;
    CharactorHero heroes;
    // Member initializers run after the CardFixture base is built and before SetUp, so both
    // components already exist when SetUp calls Init on the save.
    ZrGameManager* game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
    SaveManager* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    // The manager keeps the address of a bound list, so these live in the fixture and stay valid
    // for the whole test body.
    std::vector<CardInfo> mastery, player;

    void SetUp() override {
        GeneralData pool;
        pool.name = "RandomSkillPer";
        // The list is indexed by card grade and gives the copies of each drawable card in the
        // pool. The fraction is dropped: 3.9 gives three copies and 0.5 gives none.
        pool.value_float_list = {3.9f, 1.0f, 0.5f};  // grades 0, 1, 2; grade 3 has no entry
        general.dataArray = {pool};
        CardFixture::SetUp();
        hub->general = &general;
        hub->CollectionData = &collection;
        hub->charactorHero = &heroes;
        save->equippedInfo.Init();
    }

    // Adds a row and returns a reference to it, so a test can set further fields. The tests finish
    // with that reference before adding another row. Rows keep the order of these calls, which is
    // why later checks can use cards.dataArray[0] and [1].
    CardData& Row(const std::string& name, float value1, float perLevel1) {
        CardData& row = AddCard(name);
        row.value1 = value1;
        row.perlevel1 = perLevel1;
        return row;
    }

    // A player card with every per-level factor set: value1 10, perlevel1 to 4 = 2, 3,
    // 0.5, 0.25, adfactor 1.5, apfactor 0.75.
    void FireRow(const std::string& name) {
        // The factors are whole numbers or binary fractions such as 0.5 and 0.25, so the results
        // are exact and pairs of floats can be compared with plain equality.
        CardData& fire = Row(name, 10.0f, 2.0f);
        fire.perlevel2 = 3.0f;
        fire.perlevel3 = 0.5f;
        fire.perlevel4 = 0.25f;
        fire.adfactor = 1.5f;
        fire.apfactor = 0.75f;
    }

    // Looks the name up in the merged result, not in one source list. A name that no merged source
    // holds comes back with level 0, which the tests use as the sign for "not owned".
    CardInfo Owned(const std::string& name) const { return manager->GetCardInfo(name); }
    // Makes std::make_pair deduce a pointer to const, the same pair type the getters return.
    // Comparing these pairs checks the row's address, not just equal contents.
    static const CardData* Const(const CardData& row) { return &row; }
    save::EquippedInfo& equipped() { return save->equippedInfo; }
};

}  // namespace

TEST_F(CardManagerTest, TheMergeAddsLevelsAndTheFirstSourceKeepsItsType) {
    struct Case {
        const char* what;
        std::vector<CardInfo> items, player, mastery, skills;
        int level;
        const char* type;
    };
    // Levels of different sources add up: item 2 and mastery 3 give 5. Within the player list,
    // three entries of level 1 give 3, while three of level 0 give 2, because the first brings its
    // own 0 and each repeat still adds one.
    const std::vector<Case> cases = {
        {"item 2 and mastery 3", {{"A", "Item", 2, 0, 0}}, {}, {{"A", "Mastery", 3, 0, 0}}, {}, 5, "Item"},
        {"player 1, 1, 1", {}, {{"A", "PlayerCard", 1, 0, 0}, {"A", "PlayerCard", 1, 0, 0}, {"A", "PlayerCard", 1, 0, 0}},
         {}, {}, 3, "PlayerCard"},
        {"player 0, 0, 0", {}, {{"A", "PlayerCard", 0, 0, 0}, {"A", "PlayerCard", 0, 0, 0}, {"A", "PlayerCard", 0, 0, 0}},
         {}, {}, 2, "PlayerCard"},
        {"player before skill", {}, {{"A", "PlayerCard", 2, 0, 0}}, {}, {{"A", "CollectionCard", 4, 0, 0}}, 6,
         "PlayerCard"},
    };
    // One manager serves all the cases, so each pass overwrites all four sources; otherwise levels
    // from the previous case would leak into the sum. The skill list is written in place, and the
    // setters that follow run the merge which picks it up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        items = c.items;
        player = c.player;
        mastery = c.mastery;
        *manager->cardListSkill = c.skills;
        manager->SetCurCardDataItem(items);
        manager->SetCurCardDataPlayer(player);
        manager->SetCurCardDataMastery(mastery);
        EXPECT_EQ(Owned("A").cardLv, c.level);
        EXPECT_EQ(Owned("A").cardType, c.type);
    }
}

TEST_F(CardManagerTest, ValueGettersForOwnedUnownedAndRowlessCards) {
    FireRow("Fire");
    Row("Cold", 4.0f, 1.0f).perlevel2 = 2.0f;
    Row("Zero", 7.0f, 1.0f);
    // Fire and Zero come from the player list and Cold from the items, because the getters use
    // different formulas for the two kinds. Zero is present but at level 0, which is not the same
    // as absent.
    player = {{"Fire", "PlayerCard", 3, 0, 0}, {"Zero", "PlayerCard", 0, 0, 0}};
    items = {{"Cold", "Item", 2, 0, 0}};
    manager->SetCurCardDataPlayer(player);
    manager->SetCurCardDataItem(items);

    // Owned at level 3, a player card.
    EXPECT_FLOAT_EQ(manager->GetCardInfoValue("Fire"), 10.0f + 2.0f * 3);
    // The value is read as a percentage on top of one: 16 becomes 0.16 + 1 = 1.16.
    EXPECT_FLOAT_EQ(manager->GetCardInfoPerValue("Fire"), (10.0f + 6.0f) * 0.01f + 1.0f);
    // For a player card this getter starts at value1 and counts the steps above level 1, so level
    // 3 gives 10 + 2 * 2 = 14. The skill form below leaves value1 out and counts all three levels,
    // giving 6.
    EXPECT_EQ(manager->GetEquipedCardDataByWay("Fire"), std::make_pair(Const(cards.dataArray[0]), 10.0f + 2.0f * 2));
    EXPECT_EQ(manager->GetEquipedSkillCardDataByWay("Fire"), std::make_pair(Const(cards.dataArray[0]), 2.0f * 3));
    // Starts from perlevel1 and adds perlevel2 for each level above the first: 2 + 3 * 2 = 8.
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("Fire"), 2.0f + 3.0f * 2);
    // Owned at level 2 from an item: no player-card form.
    EXPECT_EQ(manager->GetEquipedCardDataByWay("Cold"), std::make_pair(Const(cards.dataArray[1]), 1.0f * 2));
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("Cold"), 1.0f + 2.0f * 1);
    // A row but not owned, or owned at level 0.
    Row("Unowned", 5.0f, 9.0f);
    // Without an owned level only value1 is left, so perlevel1 of 9 has no effect here.
    EXPECT_FLOAT_EQ(manager->GetCardInfoValue("Unowned"), 5.0f);
    EXPECT_FLOAT_EQ(manager->GetCardInfoPerValue("Unowned"), 1.05f);
    EXPECT_EQ(manager->GetCardPerValue("Unowned"), std::make_pair(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("Unowned"), 0.0f);
    // Three ways to reach the same fallback: a row that nobody owns, a card owned at level 0, and
    // a name without a row. The address is compared, so callers may recognise the fallback by its
    // pointer and need no null check.
    for (const char* name : {"Unowned", "Zero", "NoRow"}) {
        SCOPED_TRACE(name);
        const auto [row, value] = manager->GetEquipedCardDataByWay(name);
        EXPECT_EQ(row, &CardManager::EmptyCardData()) << "one shared empty row";
        EXPECT_FLOAT_EQ(value, 0.0f);
        EXPECT_EQ(manager->GetEquipedSkillCardDataByWay(name).first, &CardManager::EmptyCardData());
    }
    EXPECT_TRUE(CardManager::EmptyCardData().cardname.empty());
    // No row at all.
    EXPECT_FLOAT_EQ(manager->GetCardInfoValue("NoRow"), -1.0f);
    EXPECT_FLOAT_EQ(manager->GetCardInfoPerValue("NoRow"), -1.0f);
    EXPECT_EQ(manager->GetCardPerValue("NoRow"), std::make_pair(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("NoRow"), 0.0f);
    EXPECT_EQ(manager->GetName("NoRow"), "");
    EXPECT_EQ(manager->GetName("Fire"), "Fire");
    EXPECT_EQ(manager->GetCardValue("NoRow"), std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    // These are the plain row values: Fire is owned at level 3, yet no per-level part is added.
    EXPECT_EQ(manager->GetCardValue("Fire"), std::make_tuple(10.0f, 0.0f, 0.0f, 0.0f, 1.5f, 0.75f));
    // A present level-0 entry still counts L - 1 steps.
    Row("ZeroFactor", 0.0f, 0.0f).perlevel3 = 2.0f;
    // The list is already bound, but the push alone doesn't change the merged levels, so the merge
    // is run by hand. The result is then 0 + (0 - 1) * 2 = -2.
    player.push_back({"ZeroFactor", "PlayerCard", 0, 0, 0});
    manager->UpdateTotalCardList();
    EXPECT_EQ(manager->GetCardPerValue("ZeroFactor").first, -2.0f);

    // The saved skill list gives the row form its level.
    equipped().skillCardList = {{"Cold", "PlayerCard", 4, 0, 0}};
    // This overload takes its level from the saved list and not from the merge: Cold is an item of
    // level 2, but the saved level 4 gives 1 + 2 * 3 = 7. Fire isn't in the saved list and gives
    // 0, although the merge has it at level 3.
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue(cards.dataArray[1]), 1.0f + 2.0f * 3);
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue(cards.dataArray[0]), 0.0f);
}

TEST_F(CardManagerTest, PerLevelStepsOfPlayerCardsCountTenTimesInTheDungeon) {
    FireRow("Fire");
    CardData& item = Row("ItemFire", 10.0f, 2.0f);
    item.perlevel2 = 3.0f;
    player = {{"Fire", "PlayerCard", 1, 0, 0}};
    items = {{"ItemFire", "Item", 3, 0, 0}};
    manager->SetCurCardDataPlayer(player);
    manager->SetCurCardDataItem(items);

    // At level 1 there are no steps above the first, so the tenfold factor multiplies zero and the
    // mode can't show.
    for (Mode mode : {Mode::GAME_STATE_SINGLE, Mode::GAME_STATE_BOSS, Mode::GAME_STATE_DUNGEON}) {
        game->curGameMode = mode;
        EXPECT_EQ(manager->GetCardPerValue("Fire"), std::make_pair(1.5f, 0.75f)) << "level 1 in every mode";
    }
    player = {{"Fire", "PlayerCard", 3, 0, 0}};
    manager->UpdateTotalCardList();
    game->curGameMode = Mode::GAME_STATE_DUNGEON;
    // Level 3 has two steps, counted as 20 in the dungeon: 1.5 + 20 * 0.5 = 11.5 and 0.75 + 20 *
    // 0.25 = 5.75. In single mode, at the end of the test, the same card gives 2.5 and 1.25.
    EXPECT_EQ(manager->GetCardPerValue("Fire"), std::make_pair(1.5f + 20.0f * 0.5f, 0.75f + 20.0f * 0.25f));
    EXPECT_EQ(manager->GetEquipedCardDataByWay("Fire").second, 10.0f + 10.0f * 2.0f * 2);
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("Fire"), 2.0f + 10.0f * 3.0f * 2);
    EXPECT_FLOAT_EQ(manager->GetCardSkillValue("ItemFire"), 2.0f + 3.0f * 2) << "k only for player cards";
    EXPECT_EQ(manager->GetEquipedCardDataByWay("ItemFire").second, 2.0f * 3);
    game->curGameMode = Mode::GAME_STATE_SINGLE;
    EXPECT_EQ(manager->GetCardPerValue("Fire"), std::make_pair(1.5f + 2.0f * 0.5f, 0.75f + 2.0f * 0.25f));
}

TEST_F(CardManagerTest, TheMasteryListIsBoundOnlyInTheBattleModes) {
    mastery = {{"Old", "Mastery", 1, 0, 0}};
    manager->SetCurCardDataMastery(mastery);
    equipped().masteryCardList = {{"Saved", "Mastery", 2, 0, 0}};
    // In these modes the update must leave the bound list alone, so the saved card stays invisible
    // to the merge.
    for (Mode mode : {Mode::GAME_STATE_DUNGEON, Mode::GAME_STATE_ARENA, Mode::GAME_STATE_GOBLIN}) {
        game->curGameMode = mode;
        manager->UpdateMasteryListToPlayer();
        EXPECT_EQ(manager->cardListMastery, &mastery) << "the earlier binding stays";
        EXPECT_EQ(Owned("Saved").cardLv, 0);
    }
    game->curGameMode = Mode::GAME_STATE_RAID;
    manager->UpdateMasteryListToPlayer();
    EXPECT_EQ(manager->cardListMastery, &equipped().masteryCardList);
    // The rebind also reruns the merge. The saved list replaces the old one instead of joining it,
    // so Old drops back to level 0.
    EXPECT_EQ(Owned("Saved").cardLv, 2);
    EXPECT_EQ(Owned("Old").cardLv, 0);
}

TEST_F(CardManagerTest, TheRunSkillListComesFromASmallSave) {
    CollectionData art0, art1, art2;
    art0.cardname = "ArtifactCard0";
    art1.cardname = "";  // an artifact without a card
    art2.cardname = "ArtifactCard2";
    collection.dataArray = {art0, art1, art2};
    CharactorHeroData hero, unit, noList;
    hero.key = "ElfArcherHero";
    hero.slottype = "HERO";
    hero.upgradelist = {"ElfArcherHero_Stats_1", "ElfArcherHero_Stats_2"};
    unit.key = "UnitSword0";
    unit.slottype = "UNIT";
    unit.upgradelist = {"UnitCard"};
    noList.key = "OrcThrow";
    noList.slottype = "HERO";
    heroes.dataArray = {hero, unit, noList};
    for (const char* name : {"Fireball", "Heal", "Shield", "Storm", "ElfArcherHero_Stats_1"}) Row(name, 0, 0);

    auto& e = equipped();
    // Only saved cards that are also equipped may enter the run list. Unequipped is saved but in
    // no equipped list, and NotSaved is equipped but has no record, so both are left out.
    e.skillCardList = {{"Fireball", "PlayerCard", 3, 0, 5}, {"Heal", "PlayerCard", 1, 0, 0},
                       {"Storm", "PlayerCard", 2, 0, 1}, {"Unequipped", "PlayerCard", 9, 0, 0}};
    e.equipedActiveList = {"Fireball", "NotSaved"};
    e.equipedPassiveList = {"Heal"};
    e.equipedUltimateList = {"Storm"};
    // Artifacts match the collection rows by position. The first adds its card at level 2, the
    // second has an empty card name, the third is level 0, and the fourth lies past the three rows
    // and causes the warning checked below.
    e.artifactList = {{1, 2}, {1, 5}, {1, 0}, {1, 4}};  // one more than the table: read to its end
    // Only the first record adds cards, one for each name in its upgrade list. The others are a
    // hero at level 0 with an empty list, a row whose slot type is UNIT, and a key with no row.
    HeroSaveStruct owned, notOwned, unitRecord, missing;
    owned.unitStringKey = "ElfArcherHero";
    owned.lv = 3;
    notOwned.unitStringKey = "OrcThrow";
    notOwned.lv = 0;
    unitRecord.unitStringKey = "UnitSword0";
    unitRecord.lv = 2;
    missing.unitStringKey = "NoSuchHero";
    missing.lv = 4;
    save->heroSaveDataDB = {owned, notOwned, unitRecord, missing};

    // Cleared so that the warning checked below must come from this call.
    world.log().Clear();
    manager->SetCurCardDataSkill();
    // The order is part of the check: active skills, passive skills, artifacts, hero upgrades,
    // then ultimates. ElfArcherHero_Stats_2 is listed although it has no card row, so building the
    // list doesn't depend on one.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Fireball", "PlayerCard"},       {"Heal", "PlayerCard"},          {"ArtifactCard0", "CollectionCard"},
        {"ElfArcherHero_Stats_1", "HaveStats"}, {"ElfArcherHero_Stats_2", "HaveStats"}, {"Storm", "PlayerCard"}};
    // Stops the test on a wrong size, since the loop below would otherwise index past the end of
    // the list.
    ASSERT_EQ(manager->cardListSkill->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*manager->cardListSkill)[i].cardName, expected[i].first) << i;
        EXPECT_EQ((*manager->cardListSkill)[i].cardType, expected[i].second) << i;
    }
    EXPECT_EQ((*manager->cardListSkill)[0].cardLv, 3);
    EXPECT_EQ((*manager->cardListSkill)[0].count, 5) << "a copy of the saved record";
    EXPECT_EQ((*manager->cardListSkill)[2].cardLv, 2) << "the artifact's level";
    EXPECT_EQ((*manager->cardListSkill)[3].cardLv, 3) << "the hero's level";
    EXPECT_EQ(Owned("ElfArcherHero_Stats_1").cardLv, 3) << "the merge ran";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "collection table has 3 rows"));

    // Outside the battle modes the list stays and only the merge runs.
    game->curGameMode = Mode::GAME_STATE_DUNGEON;
    // A rebuild would now lose Fireball, so an unchanged size shows that the list was left as it
    // was.
    e.equipedActiveList.clear();
    manager->UpdateSkillListToPlayer();
    EXPECT_EQ(manager->cardListSkill->size(), expected.size());
}

TEST_F(CardManagerTest, TheStartBindsMasteryAndSkillsAndBuildsTheSkillPool) {
    auto drawable = [&](const std::string& name, int grade, int weight) {
        CardData& row = Row(name, 0, 0);
        row.cardgroup = "PlayerCard";
        row.cardgrade = grade;
        row.weight = weight;
    };
    drawable("Common", 0, 1);
    drawable("Rare", 1, 5);
    drawable("Half", 2, 1);      // 0.5 copies: none
    drawable("Unlisted", 3, 1);  // no entry for its grade
    drawable("Locked", 0, 0);    // weight 0
    Row("NotASkill", 0, 0).weight = 1;
    equipped().masteryCardList = {{"Mastered", "Mastery", 2, 0, 0}};
    equipped().skillCardList = {{"Common", "PlayerCard", 2, 0, 0}};
    equipped().equipedActiveList = {"Common"};
    // The first step runs the manager's start, so the tables and the save must be filled before
    // it.
    world.Step();
    // Weight only decides whether a card is in the pool: Rare has weight 5 but appears once, from
    // its grade's 1.0. NotASkill has a weight but not the PlayerCard group, so it stays out.
    EXPECT_EQ(manager->randomList, (std::vector<std::string>{"Common", "Common", "Common", "Rare"}));
    EXPECT_EQ(Owned("Mastered").cardLv, 2);
    EXPECT_EQ(Owned("Common").cardLv, 2);
}

TEST_F(CardManagerTest, ResettingPlayerCardsRemovesBothKindsAndTheSavedOffer) {
    auto* quests = engine::GameObject::Create("quests")->AddComponent<QuestManager>();
    Quest questTable;
    QuestData resetQuest;
    resetQuest.questname = "Q1";
    resetQuest.questdesc = "Reset Card";
    resetQuest.count = 2;
    questTable.dataArray = {resetQuest};
    quests->quest = &questTable;
    // Called once the quest table is in place, so the manager loads with the reset quest
    // available.
    quests->AfterLoad();

    auto& picks = equipped().playerCardListPlayer;
    picks = {{"A", "PlayerCard", 1, 0, 0}, {"B", "PlayerCardSelect", 1, 0, 0}, {"C", "Stats", 1, 0, 0},
             {"A", "PlayerCard", 1, 0, 0}};
    manager->SetCurCardDataPlayer(picks);
    save->userDataPlayer.curCardPoint.rewardList = std::vector<CardInfo>{{"Offer", "PlayerCard", 0, 0, 0}};
    std::vector<CardInfo> statPicks;
    manager->FindCardList("Stats", statPicks);
    EXPECT_EQ(statPicks.size(), 1u);

    // Resetting "PlayerCard" also removes "PlayerCardSelect" entries. The saved list is edited in
    // place, so the manager's binding still points at it, and the merge reruns, which takes A to
    // level 0.
    manager->ResetPlayerCardList("PlayerCard");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].cardName, "C");
    EXPECT_EQ(manager->cardListPlayer, &picks);
    EXPECT_EQ(Owned("A").cardLv, 0);
    EXPECT_EQ(Owned("C").cardLv, 1);
    // The saved offer is emptied but remains present: the optional still holds a list, now with no
    // entries.
    ASSERT_TRUE(save->userDataPlayer.curCardPoint.rewardList.has_value());
    EXPECT_TRUE(save->userDataPlayer.curCardPoint.rewardList->empty());
    EXPECT_EQ(save->userDataPlayer.questClearCount, 1) << "reported to the quest line";

    // Another type removes only its own entries.
    picks.push_back({"B", "PlayerCardSelect", 1, 0, 0});
    manager->ResetPlayerCardList("Stats");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].cardName, "B");
    EXPECT_EQ(save->userDataPlayer.questClearCount, 2);

    // The picks of a type are listed only in the battle modes.
    game->curGameMode = Mode::GAME_STATE_DUNGEON;
    // The output list starts with an old entry to show that it is cleared even when the mode stops
    // the search. The picks still hold B of this type, so the empty result is due to the mode.
    std::vector<CardInfo> selects = {{"Stale", "", 0, 0, 0}};
    manager->FindCardList("PlayerCardSelect", selects);
    EXPECT_TRUE(selects.empty());
}

TEST_F(CardManagerTest, RowListsAndTheCurrentWeaponCard) {
    auto row = [&](const std::string& name, const std::string& group, const std::string& group2, int grade,
                   int weight, const std::string& way, const std::string& type, const std::string& value) {
        CardData& r = Row(name, 0, 0);
        r.cardgroup = group;
        r.cardgroup2 = group2;
        r.cardgrade = grade;
        r.weight = weight;
        r.valueway = way;
        r.valuetype = type;
        r.valuestring = value;
    };
    // The four rows differ in one or two fields at a time, so each filter below picks a different
    // subset. W2 has weight 0, which only some of the filters look at.
    row("W1", "WeaponCard", "ItemCardType1", 1, 2, "GeneralStats", "Stats", "Damage");
    row("W2", "WeaponCard", "ItemCardType2", 1, 0, "GeneralStats", "Stats", "HP");
    row("W3", "WeaponCard", "ItemCardType1", 2, 2, "PassiveEffect", "Effect", "Damage");
    row("S1", "Stats", "ItemCardType1", 1, 2, "GlobalStats", "Stats", "Dodge");
    auto names = [](const std::vector<const CardData*>& rows) {
        std::vector<std::string> out;
        for (const CardData* r : rows) out.push_back(r->cardname);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(manager->GetCardDataList("WeaponCard")), (Names{"W1", "W2", "W3"}));
    EXPECT_EQ(names(manager->GetCardDataList("WeaponCard", std::string_view("ItemCardType1"))), (Names{"W1", "W3"}));
    EXPECT_EQ(names(manager->GetCardDataList("WeaponCard", 1)), (Names{"W1", "W2"}));
    EXPECT_EQ(names(manager->GetCardDataList("WeaponCard", 1, 2)), (Names{"W1"}));
    EXPECT_EQ(names(manager->GetCardDataListGroup2("ItemCardType1")), (Names{"W1", "W3", "S1"}));
    EXPECT_EQ(names(manager->GetCardDataListValueType("Stats")), (Names{"W1", "S1"})) << "weight above 0 only";
    EXPECT_EQ(names(manager->GetCardDataByWay("GeneralStats")), (Names{"W1", "W2"}));
    // Both W1 and W3 have this value string; the first in table order is returned.
    EXPECT_EQ(manager->GetCardDataValue("Damage"), &cards.dataArray[0]);
    EXPECT_EQ(manager->GetCardDataValue("Block"), nullptr);
    EXPECT_EQ(manager->MakeCard("W1"), nullptr);
    EXPECT_EQ(manager->GetEquipedSkillCardData("W1").first, &cards.dataArray[0]);
    // An unknown name gives a null row here, unlike the ByWay getters, which return the shared
    // empty row.
    EXPECT_EQ(manager->GetEquipedSkillCardData("Nope").first, nullptr);

    // The current weapon card: an owned "WeaponBasicSelect", else the items' "WeaponStartBase".
    EXPECT_TRUE(manager->GetCurrentActive().cardName.empty());
    items = {{"Start", "WeaponStartBase", 1, 0, 0}};
    manager->SetCurCardDataItem(items);
    EXPECT_EQ(manager->GetCurrentActive().cardName, "Start");
    // The item stays bound, so this shows that the player's pick takes precedence over it.
    player = {{"Picked", "WeaponBasicSelect", 1, 0, 0}};
    manager->SetCurCardDataPlayer(player);
    EXPECT_EQ(manager->GetCurrentActive().cardName, "Picked");

    // The total list, in its own order (the second mastery list included).
    std::vector<CardInfo> mastery2 = {{"M2", "Mastery", 1, 0, 0}};
    manager->SetCurCardDataMastery2(mastery2);
    EXPECT_EQ(Owned("M2").cardLv, 0) << "the second mastery list is never merged";
    // Unlike the merge, this list takes in the second mastery list, between the items and the
    // player cards.
    manager->MakeTotalCardList();
    ASSERT_EQ(manager->cardTotal.size(), 3u);
    EXPECT_EQ(manager->cardTotal[0].cardName, "Start");
    EXPECT_EQ(manager->cardTotal[1].cardName, "M2");
    EXPECT_EQ(manager->cardTotal[2].cardName, "Picked");
}
