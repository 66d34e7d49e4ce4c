/*
 * Checks which card rows SetCardSelectInfo puts into the manager's pool and how many cards it
 * offers. The kind and the slot choose the group, the grade and the count, and each row then has
 * to pass the rule named by its third group. Rules look at owned cards, the field and the stage,
 * so tests set those up in the save and the manager before they build the pool. A row enters once
 * per point of weight, in table order, which lets Pool compare plain lists of names. The chain
 * rule of unit changes is also tested alone, through CanChangeUnitInfoCard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/SaveManager.h"
#include "game/run/StageManager.h"
#include "tests/game/cards/CardFixture.h"

namespace {

// A card manager over a small level-card table, with a save and a stage manager; no units
// stand on the field (there is no legion).
class CardManagerPoolTest : public CardFixture {
protected:
    // Created in member initialisers, which run after the CardFixture base is built and before
    // SetUp.
    SaveManager* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    StageManager* stages = engine::GameObject::Create("stages")->AddComponent<StageManager>();
    General general;
    std::vector<CardInfo> mastery;

    void SetUp() override {
        GeneralData pool;
        pool.name = "RandomSkillPer";
        general.dataArray = {pool};
        CardFixture::SetUp();
        hub->general = &general;
        save->equippedInfo.Init();
        world.Step();
    }

    // Adds a level-card row. The weight is the number of entries an eligible row gets in the pool,
    // so 0 keeps it out.
    CardData& LvRow(const std::string& name, int grade, const std::string& rule, int weight = 1) {
        CardData& row = AddCard(name);
        row.cardgroup = "SelectCardPerLv";
        row.cardgrade = grade;
        row.cardgroup3 = rule;
        row.weight = weight;
        return row;
    }
    // Owns the cards at those levels (in the save's mastery list and the manager's merge).
    void Own(const std::vector<std::pair<std::string, int>>& cards) {
        // Writes the save and the manager together, so that a rule finds the same levels in either
        // place. The manager is given the member vector and not a local one, because it keeps
        // using that list.
        mastery.clear();
        for (const auto& [name, lv] : cards) mastery.push_back(CardInfo{name, "", lv, 0, 0});
        save->equippedInfo.masteryCardList = mastery;
        manager->SetCurCardDataMastery(mastery);
    }
    // The pool's names, one per entry.
    std::vector<std::string> Pool() const {
        // Keeps the repeats and the order, since the tests check both.
        std::vector<std::string> names;
        for (const CardData* row : manager->list) names.push_back(row->cardname);
        return names;
    }
};

TEST_F(CardManagerPoolTest, LevelCardRowsEnterThePoolByTheirRule) {
    LvRow("Plain", 1, "Other", 2);
    LvRow("NoWeight", 1, "Other", 0);
    LvRow("OtherGrade", 2, "Other");
    // For this rule value3 is the level limit: owned at 2 with a limit of 3 the card still enters,
    // while UpgradeMaxed at 2 of 2 does not.
    LvRow("Upgrade", 1, "UpgradeUnit").value3 = 3;
    LvRow("UpgradeMaxed", 1, "UpgradeUnit").value3 = 2;
    CardData& needsPrior = LvRow("UpgradeNeedsPrior", 1, "UpgradeUnit");
    needsPrior.value3 = 5;
    // Names a card that has to be owned first. "Prior" is owned, so this row enters; "Missing" is
    // not, so the next one stays out.
    needsPrior.valuetype = "Prior";
    CardData& needsMissing = LvRow("UpgradeNeedsMissing", 1, "UpgradeUnit");
    needsMissing.value3 = 5;
    needsMissing.valuetype = "Missing";
    LvRow("HeroStats", 1, "SelectHeroStats").value3 = 9;  // no unit on the field
    LvRow("HeroCardLowSlot", 1, "SelectHeroCard").value3 = 9;
    LvRow("UnitCount", 1, "SelectUnitCount");  // no legion to ask
    AddCard("Prior");
    Own({{"Upgrade", 2}, {"UpgradeMaxed", 2}, {"Prior", 1}});

    // Slot 1 draws from grade 1, which is why OtherGrade is absent.
    manager->SetCardSelectInfo("SelectCardPerLv", 1);
    EXPECT_EQ(manager->cardType, "SelectCardPerLv");
    EXPECT_EQ(manager->count, 2);
    EXPECT_EQ(Pool(), (std::vector<std::string>{"Plain", "Plain", "Upgrade", "UpgradeNeedsPrior"}));
}

TEST_F(CardManagerPoolTest, TheSlotSetsTheCountAndTheGrade) {
    // One row per grade, so the single name in the pool tells which grade the slot asked for.
    for (int grade = 0; grade <= 4; ++grade) LvRow("Grade" + std::to_string(grade), grade, "Other");
    save->equippedInfo.heroList = {"HeroA"};
    struct Case {
        int slot;
        int count;
        const char* drawn;
    };
    // Slots 0 and 2 use their own number as the grade and offer two cards. Slots 3 and 4 also use
    // it but offer three, while 5 and 9 fall back to grade 3.
    const Case cases[] = {{0, 2, "Grade0"}, {2, 2, "Grade2"}, {3, 3, "Grade3"}, {4, 3, "Grade4"},
                          {5, 3, "Grade3"}, {9, 3, "Grade3"}};
    for (const Case& c : cases) {
        manager->SetCardSelectInfo("SelectCardPerLv", c.slot);
        EXPECT_EQ(manager->count, c.count) << c.slot;
        EXPECT_EQ(Pool(), std::vector<std::string>{c.drawn}) << c.slot;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Log, "Level-card slot 9 has no hero in the hero list"));
}

TEST_F(CardManagerPoolTest, AHeroSkillRowAnywhereOffersTwo) {
    LvRow("Plain", 3, "Other");
    LvRow("Skill", 3, "SelectHeroSkill").value3 = 5;  // not eligible: no unit on the field
    // Slot 3 would offer three cards; the mere presence of a SelectHeroSkill row lowers that to
    // two, even though the row itself does not enter the pool.
    manager->SetCardSelectInfo("SelectCardPerLv", 3);
    EXPECT_EQ(manager->count, 2);
    EXPECT_EQ(Pool(), std::vector<std::string>{"Plain"});
}

TEST_F(CardManagerPoolTest, ChangeUnitAndWeaponEnterOncePerBuild) {
    // Both change rows are eligible and of different unit types, yet one is taken per build: the
    // first in the table. The weapon rows follow the same limit.
    LvRow("ChangeA", 1, "ChangeUnit").cardgroup2 = "SWORD";
    LvRow("ChangeB", 1, "ChangeUnit").cardgroup2 = "BOW";
    LvRow("WeaponA", 1, "SelectWeapon");
    LvRow("WeaponB", 1, "SelectWeapon");
    stages->countPerRound = 10;
    struct Case {
        int stage;
        bool weapon;
    };
    // The position within the round of 10 decides: 4 is too early and 5 is enough; 19 counts as 9,
    // and 21 starts over as 1.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{19, true}, Case{21, false}}) {
        save->userDataPlayer.curStage = c.stage;
        manager->SetCardSelectInfo("SelectCardPerLv", 1);
        std::vector<std::string> expected{"ChangeA"};
        if (c.weapon) expected.push_back("WeaponA");
        EXPECT_EQ(Pool(), expected) << c.stage;
    }
    // A round length of 0 cannot be divided by, so stage 7 is used as it is and passes the limit
    // of 5.
    stages->countPerRound = 0;  // the stage itself
    save->userDataPlayer.curStage = 7;
    manager->SetCardSelectInfo("SelectCardPerLv", 1);
    EXPECT_EQ(Pool(), (std::vector<std::string>{"ChangeA", "WeaponA"}));
    Own({{"ChangeA", 1}});  // owned: not offered again; B is a first step of another type
    manager->SetCardSelectInfo("SelectCardPerLv", 1);
    EXPECT_EQ(Pool(), (std::vector<std::string>{"ChangeB", "WeaponA"}));
}

TEST_F(CardManagerPoolTest, ChestAndOtherKinds) {
    CardData& chest = AddCard("Chest2");
    chest.cardgroup = "SelectCard";
    chest.cardgrade = 2;
    chest.weight = 2;
    // Its grade is left unset, so a build for slot 2 does not pick it up.
    AddCard("ChestOther").cardgroup = "SelectCard";
    manager->SetCardSelectInfo("SelectCard", 2);
    EXPECT_EQ(manager->count, 3);
    EXPECT_EQ(Pool(), (std::vector<std::string>{"Chest2", "Chest2"}));
    // A kind without a pool of its own empties the list, so the chest entries of the build before
    // do not linger.
    manager->SetCardSelectInfo("Stats", -1);
    EXPECT_TRUE(manager->list.empty());
    EXPECT_EQ(manager->cardType, "Stats");
}

TEST_F(CardManagerPoolTest, TheChangeUnitChain) {
    // Adds one step of the SWORD chain: valuetype names the step before it and perlevel4 gives its
    // tier. The first step names a unit and not a card, and needs no owned card.
    auto change = [&](const std::string& name, const std::string& previous, float tier) -> CardData& {
        CardData& row = AddCard(name);
        row.cardgroup2 = "SWORD";
        row.cardgroup3 = "ChangeUnit";
        row.valuetype = previous;
        row.perlevel4 = tier;
        return row;
    };
    change("Base", "UnitSword0", 1);
    // The tier counts as 2: owning Step2Other at tier 2 blocks this card, which a comparison of 2
    // with 2.5 would not.
    change("Step2", "Base", 2.5f);
    change("Step2Other", "Base", 2);
    change("Step3", "Step2", 3);
    change("NeedsPassive", "Base", 2).precard = "Passive1";
    CardData& foreign = AddCard("OtherType");
    foreign.cardgroup2 = "BOW";
    foreign.cardgroup3 = "ChangeUnit";
    foreign.perlevel4 = 1;
    struct Case {
        const char* card;
        std::vector<std::string> owned;
        std::vector<std::string> passives;
        bool can;
    };
    const Case cases[] = {
        {"Base", {}, {}, true},
        {"Base", {"OtherType"}, {}, true},  // another unit type's chain does not count
        {"Base", {"Step2"}, {}, false},
        {"Step2", {}, {}, false},  // its previous card is not owned
        {"Step2", {"Base"}, {}, true},
        {"Step2", {"Base", "Step2Other"}, {}, false},  // tier 2 already owned
        {"Step3", {"Base", "Step2"}, {}, true},
        {"Step2", {"Base", "Step3"}, {}, false},  // a higher tier is owned
        {"NeedsPassive", {"Base"}, {}, false},
        {"NeedsPassive", {"Base"}, {"Passive1"}, true},
        {"Missing", {}, {}, false},
    };
    for (const Case& c : cases) {
        // Only the save is filled here, not the manager's merged list, so the answers come from
        // the save's mastery and equipped passives.
        save->equippedInfo.masteryCardList.clear();
        for (const std::string& name : c.owned) save->equippedInfo.masteryCardList.push_back(CardInfo{name, "", 1, 0, 0});
        save->equippedInfo.equipedPassiveList = c.passives;
        EXPECT_EQ(manager->CanChangeUnitInfoCard(c.card), c.can) << c.card << " with " << c.owned.size();
    }
}

TEST_F(CardManagerPoolTest, TheInRunRowsAreTheActiveEffectLevelCards) {
    LvRow("Active", 2, "Other", 2).valueway = "ActiveEffect";
    LvRow("Passive", 2, "Other").valueway = "UnitStats";
    // Has to run before the pool is built, because it collects the rows that the "PlaySelectCard"
    // kind draws from.
    manager->GeneratePlayCardList();
    manager->SetCardSelectInfo("PlaySelectCard", -1);
    EXPECT_EQ(manager->count, 3);
    EXPECT_EQ(Pool(), (std::vector<std::string>{"Active", "Active"}));
    std::vector<const CardData*> other{manager->list.front()};
    // The row passed in has grade 2, so filtering the same list for 1 leaves nothing.
    EXPECT_TRUE(manager->SetSelectCardPerLvCardList(other, 1).empty());
}

}  // namespace
