/*
 * Runs each data check twice over: against the shipped tables, where it must find nothing, and
 * against small hand-built tables with planted faults, where it must report exactly those. The
 * shipped tables are loaded once and kept as a copy that the parameterised checks and the hub
 * lookup test share. The fault cases start from an empty GameData or from one holding every
 * General key, so the number of problem lines is known beforehand. A last test feeds valid tables,
 * including boundary values, to catch checks that are too strict.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/KeyNotFoundException.h"
#include "game/foundation/data/GameData.h"
#include "tests/game/data/DataChecks.h"
#include "tests/game/data/LiteralNames.h"
#include "tests/support/World.h"

// The data the game ships must hold every name the code looks up by its literal text,
// keep each table's own rules and resolve every name that points into another table.

namespace {

using data_checks::Problems;
using Check = Problems (*)(const GameData&);

// The name ends up in the test's own name, so it must be unique in kChecks and use only letters,
// digits and underscores.
struct NamedCheck {
    const char* name;
    Check check;
};

// GoogleTest finds this overload by the argument's type. Without it a failing parameter is printed
// as raw bytes.
void PrintTo(const NamedCheck& c, std::ostream* os) { *os << c.name; }

// The shipped tables, read once through the game's own loader.
class ShippedData {
public:
    // Returns null when loading failed and then puts the reason in error; on success error is set
    // to the empty string. The pointer stays valid until the statics are destroyed at program
    // exit.
    static const GameData* Get(std::string& error) {
        static std::unique_ptr<GameData> data;
        static std::string loadError;
        static bool tried = false;
        if (!tried) {
            // Set before the attempt, so a failed load is not repeated for each check; later
            // callers get the same null and the stored message.
            tried = true;
            engine::Application::ResetForTests();
            try {
                GameData::LoadAll(engine::Application::dataPath() / "tables");
                // A copy rather than a pointer to the game's shared instance, so a later LoadAll
                // by another test in the same process cannot change the tables under these checks.
                data = std::make_unique<GameData>(GameData::Get());
            } catch (const std::exception& e) {
                loadError = e.what();
            }
        }
        // Assigned on each call, not just the first, so each test of a failed load can print the
        // cause.
        error = loadError;
        return data.get();
    }
};

// One instance is built per row of kChecks, and all of them read the same cached tables through a
// const pointer.
class ShippedDataCheck : public ::testing::TestWithParam<NamedCheck> {
protected:
    void SetUp() override {
        std::string error;
        data_ = ShippedData::Get(error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why Passes can
        // dereference data_ without its own null check.
        ASSERT_NE(data_, nullptr) << "the shipped tables do not load: " << error;
    }
    const GameData* data_ = nullptr;
};

// Each row becomes a separate test on the shipped tables. A new check runs there only once it has
// a row here; its fault case and its place in the passing test are added separately below.
const NamedCheck kChecks[] = {
    {"GeneralKeys", data_checks::GeneralKeys},
    {"GeneralValues", data_checks::GeneralValues},
    {"HeroKeys", data_checks::HeroKeys},
    {"CardNames", data_checks::CardNames},
    {"ShopNames", data_checks::ShopNames},
    {"TutorialKeys", data_checks::TutorialKeys},
    {"CastleKeys", data_checks::CastleKeys},
    {"ItemKeys", data_checks::ItemKeys},
    {"UniqueKeys", data_checks::UniqueKeys},
    {"BossModeRows", data_checks::BossModeRows},
    {"PlayerCardTypeRows", data_checks::PlayerCardTypeRows},
    {"MissionRows", data_checks::MissionRows},
    {"StatsRows", data_checks::StatsRows},
    {"StageReferences", data_checks::StageReferences},
    {"HeroReferences", data_checks::HeroReferences},
    {"CardReferences", data_checks::CardReferences},
    {"ItemReferences", data_checks::ItemReferences},
    {"ItemDrops", data_checks::ItemDrops},
    {"ShopQuestTutorialReferences", data_checks::ShopQuestTutorialReferences},
};

// A General row with lists long enough for its readers.
GeneralData GeneralRow(const literal_names::GeneralKey& k) {
    // The lists get exactly the minimum length their key asks for, filled with ones. A key with a
    // minimum of 0 gets an empty list.
    GeneralData row;
    row.name = k.key;
    row.value_int = 10;
    row.value_float = 1.0f;
    row.value_int_list.assign(static_cast<size_t>(k.minIntList), 1);
    row.value_float_list.assign(static_cast<size_t>(k.minFloatList), 1.0f);
    return row;
}

// The baseline for cases whose check reads General: with all keys present, a case adds only its
// own faults and its expected count stays exact. Ten is the default integer, so MaxLevel is 10
// unless a case changes it.
GameData WithEveryGeneralKey() {
    GameData data;
    for (const auto& k : literal_names::kGeneralKeys) data.general.dataArray.push_back(GeneralRow(k));
    return data;
}

// Gives the first row with that name, or null. The cases dereference the result at once, so the
// key must be present, and the pointer must not be kept across a push_back, which can move the
// rows.
GeneralData* FindRow(GameData& data, const std::string& key) {
    for (GeneralData& row : data.general.dataArray) {
        if (row.name == key) return &row;
    }
    return nullptr;
}

}  // namespace

TEST_P(ShippedDataCheck, Passes) { EXPECT_NO_PROBLEMS(GetParam().check(*data_)); }

// The generator replaces the default numeric suffix with the check's name, so a failure reads
// DataCheck/ShippedDataCheck.Passes/GeneralKeys and a single check can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(DataCheck, ShippedDataCheck, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<NamedCheck>& info) { return std::string(info.param.name); });

TEST(DataCheck, EveryGeneralKeyReadsThroughTheHubFromTheShippedTable) {
    std::string error;
    const GameData* data = ShippedData::Get(error);
    ASSERT_NE(data, nullptr) << error;
    engine::testing::World world;
    auto* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
    // The hub borrows the table inside the cached copy, which outlives this test.
    hub->general = &data->general;
    Problems failures;
    for (const auto& k : literal_names::kGeneralKeys) {
        // The values are discarded: the test asks only that neither lookup throws. The try sits
        // inside the loop so that one missing key does not hide the next; a key that fails as int
        // is listed once, as its float read is then skipped.
        try {
            (void)hub->GetGeneralValue<int>(k.key);
            (void)hub->GetGeneralValue<float>(k.key);
        } catch (const KeyNotFoundException& e) {
            failures.push_back(e.what());
        }
    }
    EXPECT_NO_PROBLEMS(failures);
}

// Each check, fed tables with faults, names every faulty key or row.
TEST(DataCheck, EachCheckReportsEveryFaultyRowByName) {
    // The substrings in reports prove that each planted fault is named, and count proves that
    // nothing else is. Both are needed: a check that also flagged a good row would still satisfy
    // reports.
    struct Case {
        const char* what;
        std::function<void(GameData&)> build;
        Check check;
        std::vector<std::string> reports;  // each must appear in some problem line
        size_t count;                      // problem lines expected
    };
    // Adds rows with nothing but a key, enough for checks that just look heroes up. Cases that use
    // it capture by reference, so it must outlive the cases vector.
    auto withHeroes = [](GameData& d, std::vector<std::string> keys) {
        for (const std::string& k : keys) {
            CharactorHeroData h;
            h.key = k;
            d.charactorHero.dataArray.push_back(h);
        }
    };
    const std::vector<Case> cases = {
        {"General keys missing, too short and twice",
         [](GameData& d) {
             // Five faults for five lines: two keys removed, ChestCount one entry short with 4,
             // OfflineRewardLog emptied, and WaveCount added a second time.
             d = WithEveryGeneralKey();
             std::erase_if(d.general.dataArray,
                           [](const GeneralData& r) { return r.name == "MaxLevel" || r.name == "Holy"; });
             FindRow(d, "ChestCount")->value_int_list = {0, 1, 2, 3};
             FindRow(d, "OfflineRewardLog")->value_float_list.clear();
             // Appended last, after the FindRow edits, because growing the vector may invalidate
             // row pointers. Its lists are filled, so the repeat is its only fault.
             d.general.dataArray.push_back(GeneralRow({"WaveCount", 2, 1}));
         },
         data_checks::GeneralKeys,
         {"General has no key 'MaxLevel'", "General has no key 'Holy'", "'ChestCount': value_int_list has 4 entries",
          "'OfflineRewardLog': value_float_list has 0 entries", "'WaveCount' again"},
         5},
        {"General values that stall the game",
         [](GameData& d) {
             d = WithEveryGeneralKey();
             FindRow(d, "ActiveSkillCount")->value_int = 0;
             // Five entries, so the length is right and the fault lies in the values: 50 is
             // followed by 10.
             FindRow(d, "ChestCount")->value_int_list = {0, 50, 10, 60, 70};
             FindRow(d, "LevelUpgoldValue")->value_float_list = {5, 1, 1};
         },
         data_checks::GeneralValues,
         {"'ActiveSkillCount'", "'ChestCount'", "'LevelUpgoldValue'"},
         3},
        {"hero keys the code names",
         [&](GameData& d) {
             std::vector<std::string> keys = literal_names::HeroKeys();
             // Starting from the same list of names the code uses and taking out two keeps the
             // expected count at 2 however long that list grows.
             std::erase_if(keys, [](const std::string& k) { return k == "NormalHuman1" || k == "UnitMage0"; });
             withHeroes(d, keys);
         },
         data_checks::HeroKeys,
         {"CharactorHero has no row 'NormalHuman1'", "CharactorHero has no row 'UnitMage0'"},
         2},
        {"keys that two rows share",
         [](GameData& d) {
             auto card = [](std::string name) {
                 CardData c;
                 c.cardname = std::move(name);
                 return c;
             };
             // Rows count from 0 and the first holder of a key is not reported, so the repeats are
             // rows 2 and 4. Row 3, 'fire', differs in case and counts as another key.
             d.card.dataArray = {card("Fire"), card("Ice"), card("Fire"), card("fire"), card("Fire")};
             auto step = [](std::string name) {
                 tutorialData t;
                 t.name = std::move(name);
                 return t;
             };
             d.tutorial.dataArray = {step("tutorial1"), step("tutorial1")};
             ItemOptData sword;
             sword.weapontype = WeaponType::Sword;
             ItemOptData ring;
             ring.weapontype = WeaponType::Ring;
             d.itemOpt.dataArray = {sword, ring, ring};
         },
         data_checks::UniqueKeys,
         {"Card row 2: 'Fire' again", "Card row 4: 'Fire' again", "tutorial row 1: 'tutorial1' again",
          "ItemOpt row 2: 'Ring' again"},
         4},
        {"item keys past the item rows",
         [](GameData& d) { d.item.dataArray.resize(18); },
         data_checks::ItemKeys,
         {"Item has no row 'ITEM18'"},
         1},
        {"a boss mode without its raid row",
         [](GameData& d) {
             // The reward list has five names and no Gold, and the per-round list has 2 entries
             // against those five. With the raid row absent as well, that makes three lines.
             BossModeData boss;
             boss.clearrewardlist = {"Ruby", "HeroExp", "Gem", "Exp", "Chest"};
             boss.clearrewardlistcount = {1, 1, 1, 1, 1};
             boss.clearrewardlistpercount = {1, 1};
             boss.perroundlvupcount = 5;
             d.bossMode.dataArray = {boss};
         },
         data_checks::BossModeRows,
         {"BossMode has 1 row(s)", "BossMode row 0: clearrewardlist lacks 'Gold'",
          "BossMode row 0: clearrewardlistcount"},
         3},
        {"level rows out of step with MaxLevel",
         [](GameData& d) {
             d = WithEveryGeneralKey();
             // With MaxLevel 3 the table needs rows 0 to 3, each holding its own index as level.
             // The rows below hold 0, 1 and 3, so row 2 is out of step and level 3 also counts as
             // missing, since there is no fourth row.
             FindRow(d, "MaxLevel")->value_int = 3;
             auto level = [](int lv, std::string exp) {
                 PlayerCardTypeData r;
                 r.lv = lv;
                 r.exp = std::move(exp);
                 return r;
             };
             // Exp "0" is accepted for level 0 but reported for row 2, so the positive rule does
             // not apply to the first row.
             d.playerCardType.dataArray = {level(0, "0"), level(1, "abc"), level(3, "0")};
             // One entry gives two lines: Gold is not a reward key here, and valueintlist has no
             // count to go with it.
             d.playerCardType.dataArray[0].valuestringlist = {"Gold"};
         },
         data_checks::PlayerCardTypeRows,
         {"PlayerCardType row 2 holds level 3, not 2", "no row for level 3", "row 1: exp 'abc' is not a whole number",
          "row 2: exp '0' must be positive", "row 0: 'Gold' is no reward key", "row 0: valueintlist"},
         6},
        {"missions whose cap is below their start",
         [](GameData& d) {
             auto mission = [](std::string name, int start, int cap, std::string reward) {
                 MissionData m;
                 m.name = std::move(name);
                 m.value1 = start;
                 m.valuelevel = 5;
                 m.valuemax = cap;
                 m.rewardtype = std::move(reward);
                 return m;
             };
             // Equip is the good row among the faulty ones: its cap of 50 is above its start of 5
             // and Steel is a valid reward. Skill breaks two rules, a cap of 20 below 30 and the
             // reward Gold, and gets a line for each.
             d.mission.dataArray = {mission("KillEnemy", 10, 5, "Ruby"), mission("Equip", 5, 50, "Steel"),
                                    mission("Skill", 30, 20, "Gold")};
         },
         data_checks::MissionRows,
         {"Mission row 0 'KillEnemy': valuemax 5 is below value1 10",
          "Mission row 2 'Skill': valuemax 20 is below value1 30", "Mission row 2 'Skill': rewardtype 'Gold'"},
         3},
        {"stats out of order",
         [](GameData& d) {
             d.stats.dataArray.resize(kUnitStatsTypeCount);
             // Each row holds the type equal to its own index, which is the order the check wants.
             for (int i = 0; i < kUnitStatsTypeCount; ++i)
                 d.stats.dataArray[i].unitstatstype = static_cast<UnitStatsType>(i);
             // One swap puts two rows in the wrong place, so two lines are expected.
             std::swap(d.stats.dataArray[3], d.stats.dataArray[4]);
         },
         data_checks::StatsRows,
         {"Stats row 3", "Stats row 4"},
         2},
        {"stages naming unknown enemies, events and rewards",
         [&](GameData& d) {
             withHeroes(d, {"Goblin", "Ogre"});
             // Row 0 accounts for six of the nine lines: Nobody, Ghost, Wyrm, EventParty, Coins,
             // and two reward counts for three rewards. Goblin, Ogre, EventRandom, Gold and Ruby
             // are valid and must stay unreported.
             SingleStageRewardData a;
             a.normalunitlist = {"Goblin", "Nobody"};
             a.epicunitlist = {"Ogre"};
             a.bossunit = "Ghost";
             a.eventboss = {"Wyrm"};
             a.eventstage = {"EventRandom", "EventParty"};
             a.clearrewardlist = {"Gold", "Ruby", "Coins"};
             a.clearrewardcount = {1, 1};
             a.eventstage.push_back("");  // an empty entry is "no event", not a fault
             // Row 1 leaves epicunitlist and eventstage with no entries at all, which is a fault
             // for both, while the single blank entry in eventboss is accepted.
             SingleStageRewardData b;
             b.normalunitlist = {"Goblin"};
             b.eventboss = {""};
             // Only gradefactor2, with three entries, is at fault; the four entries of itemperlist
             // are a valid length.
             SingleModeData chapter;
             chapter.gradefactor2 = {1, 2, 3};
             chapter.itemperlist = {1, 1, 1, 1};
             d.singleStageReward.dataArray = {a, b};
             d.singleMode.dataArray = {chapter};
         },
         data_checks::StageReferences,
         {"SingleStageReward row 0: normalunitlist names 'Nobody'", "row 0: bossunit 'Ghost'",
          "row 0: eventboss 'Wyrm'", "row 0: eventstage 'EventParty'", "row 0: clearrewardlist 'Coins'",
          "row 0: clearrewardcount", "SingleStageReward row 1: epicunitlist is empty",
          "SingleStageReward row 1: eventstage needs at least one entry", "SingleMode row 0: gradefactor2"},
         9},
        {"heroes naming unknown cards and stats",
         [](GameData& d) {
             d = WithEveryGeneralKey();
             // Four entries cover indices 0 to 3; the report on this key goes with the Myth hero
             // below.
             FindRow(d, "RandomHeroPer")->value_float_list = {1, 1, 1, 1};
             CardData card;
             card.cardname = "Passive_Rogue";
             // The only card in the table, so Passive_Rogue resolves while Passive_Rogue9,
             // Rogue_Up and Active_Rogue do not.
             d.card.dataArray = {card};
             CharactorHeroData rogue;
             rogue.key = "Rogue";
             rogue.slottype = "HERO";
             rogue.unitgradetype = UnitGradeType::Myth;
             rogue.cardlist = {"Passive_Rogue", "Passive_Rogue9"};
             rogue.upgradelist = {"Rogue_Up"};
             rogue.skill = "Active_Rogue";
             rogue.have = "Charisma";
             // Has no names to resolve, so its single line comes from combining the UNIT slot with
             // the Rare grade.
             CharactorHeroData golem;
             golem.key = "Golem";
             golem.slottype = "UNIT";
             golem.unitgradetype = UnitGradeType::Rare;
             d.charactorHero.dataArray = {rogue, golem};
         },
         data_checks::HeroReferences,
         {"'Rogue': cardlist names 'Passive_Rogue9'", "upgradelist names 'Rogue_Up'", "skill 'Active_Rogue'",
          "have 'Charisma'", "'RandomHeroPer'", "'Golem': a UNIT row of a grade above Normal"},
         6},
        {"cards outside the skill grades and stats",
         [](GameData& d) {
             d = WithEveryGeneralKey();
             // Each of the three tables' rules gets one fault: a skill grade out of range, a
             // global stat that does not exist, and an artifact whose card is not among the two
             // card rows.
             CardData skill;
             skill.cardname = "Fireball";
             skill.cardgroup = "PlayerCard";
             skill.weight = 3;
             skill.cardgrade = 7;
             CardData global;
             global.cardname = "MoreGold";
             global.valueway = "GlobalStats";
             global.valuestring = "Wealth";
             d.card.dataArray = {skill, global};
             CollectionData artifact;
             artifact.cardname = "LostRelic";
             d.collection.dataArray = {artifact};
         },
         data_checks::CardReferences,
         {"'Fireball': cardgrade 7", "'MoreGold': a GlobalStats card", "Collection row 0: cardname 'LostRelic'"},
         3},
        {"items outside the rarities, card pools and stats",
         [](GameData& d) {
             d = WithEveryGeneralKey();
             FindRow(d, "ItemUpgradeCount")->value_int_list = {1, 1, 1, 1};
             ItemData sword;
             sword.name = "Sword";
             sword.itemgrade = ItemGrade::Myth;
             // No card rows exist in this case, so no pool of this name can be found.
             sword.cardtypelist = {"NoPool"};
             d.item.dataArray = {sword};
             ItemOptData opt;
             // Six valid options around one bad one, so that Luck alone is reported and not the
             // options beside it.
             opt.opt1 = opt.opt2 = opt.opt3 = opt.opt4 = opt.opt5 = opt.opt6 = "Damage";
             opt.opt7 = "Luck";
             d.itemOpt.dataArray = {opt};
         },
         data_checks::ItemReferences,
         {"'Sword': General 'ItemUpgradeCount'", "cardgroup2 'NoPool'", "ItemOpt row 0: option 'Luck'"},
         3},
        {"item drops and card draws with nothing to draw",
         [](GameData& d) {
             // Builds a complete drop table of 3 slots by 4 grades, so each later edit removes or
             // breaks just one thing. The row index is slot position * 4 + grade.
             for (ItemSlotType slot : {ItemSlotType::Weapon, ItemSlotType::Armor, ItemSlotType::Ring}) {
                 for (int g = 0; g <= 3; ++g) {
                     ItemData it;
                     // The count is read before the push, so names match indices: Item0 to Item11.
                     it.name = "Item" + std::to_string(d.item.Count());
                     it.itemslottype = slot;
                     it.itemgrade = static_cast<ItemGrade>(g);
                     it.weight = 1;
                     it.maxcardcount = 1;
                     it.cardtypelist = {"ItemCardType1"};
                     d.item.dataArray.push_back(it);
                 }
             }
             // Row 6 is 1 * 4 + 2, the second slot at grade 2. A weight of 0 keeps the row in the
             // table but out of the draw, leaving that slot and grade with nothing to drop.
             d.item.dataArray[6].weight = 0;  // the only Epic armour
             // The one ItemOpt row below keeps its default weapon type, which suits the other
             // weapons but not an Axe.
             d.item.dataArray[0].weapontype = WeaponType::Axe;
             // Three cards are to be drawn but cardtypelist names a pool for only one.
             d.item.dataArray[1].maxcardcount = 3;
             ItemOptData sword;
             d.itemOpt.dataArray = {sword};
             SingleModeData mode;
             mode.itemperlist = {1, 2, 3};
             d.singleMode.dataArray = {mode};
         },
         data_checks::ItemDrops,
         {"no droppable Armor of rarity Epic", "'Item0': no ItemOpt row of weapontype Axe",
          "'Item1': cardtypelist has 1 entries for maxcardcount 3", "SingleMode row 0: itemperlist has 3"},
         4},
        {"shop items, quest grants and tutorial steps that lead nowhere",
         [](GameData& d) {
             CharactorHeroData paladin;
             paladin.key = "Paladin";
             d.charactorHero.dataArray = {paladin};
             ShopData pack;
             pack.name = "ShopHero1";
             // Paladin is a known hero and None is an accepted filler, so neither is reported.
             // OrcKing has no hero row, and ITEM1 points into an empty item table.
             pack.itemlist = {"Paladin", "None", "OrcKing", "ITEM1"};
             d.shop.dataArray = {pack};
             // Yields two lines: its own grant of Gold, and one for the whole table because no
             // quest has repeat set to 1.
             QuestData quest;
             quest.questname = "Q1";
             quest.prerewardtype = "Gold";
             d.quest.dataArray = {quest};
             tutorialData step;
             step.name = "tutorial1";
             step.next = "tutorial99";
             d.tutorial.dataArray = {step};
         },
         data_checks::ShopQuestTutorialReferences,
         {"itemlist names 'OrcKing'", "itemlist names 'ITEM1'", "'Q1': prerewardtype 'Gold'", "no row with repeat 1",
          "'tutorial1': next 'tutorial99'"},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh tables for each case, so faults cannot carry over and raise the next count.
        GameData data;
        c.build(data);
        const Problems problems = c.check(data);
        // Non-fatal, so a wrong count still lets the loop below show which expected report is
        // absent.
        EXPECT_EQ(problems.size(), c.count) << data_checks::Lines(problems);
        for (const std::string& expected : c.reports) {
            const bool found = std::any_of(problems.begin(), problems.end(),
                                           [&](const std::string& p) { return p.find(expected) != std::string::npos; });
            // Prints all the problem lines, since a reworded message is otherwise hard to tell
            // from a fault that was missed.
            EXPECT_TRUE(found) << "no problem mentions \"" << expected << "\" in:" << data_checks::Lines(problems);
        }
    }
}

TEST(DataCheck, ChecksPassOnTablesThatKeepTheirRules) {
    GameData data = WithEveryGeneralKey();
    // Must agree with the loop below, which makes rows for levels 0 to 2; the default of 10 would
    // leave levels 3 to 10 without rows.
    FindRow(data, "MaxLevel")->value_int = 2;
    FindRow(data, "LevelUpgoldValue")->value_float_list = {100, 10, 1};
    for (int lv = 0; lv <= 2; ++lv) {
        PlayerCardTypeData r;
        r.lv = lv;
        // Thirty digits, far beyond a 64-bit integer: exp is text and must be accepted at any
        // length, so a check that parsed it into a built-in integer would fail here.
        r.exp = "123456789012345678901234567890";
        r.valuestringlist = {"Ruby", "LvCard10"};
        r.valueintlist = {5, 1};
        data.playerCardType.dataArray.push_back(r);
    }
    BossModeData boss;
    boss.clearrewardlist = literal_names::kBossModeRewardKeys;
    // Sized from the reward list, so both count lists keep matching it when a reward key is added.
    boss.clearrewardlistcount.assign(boss.clearrewardlist.size(), 1.0f);
    boss.clearrewardlistpercount.assign(boss.clearrewardlist.size(), 0.5f);
    boss.perroundlvupcount = 10;
    data.bossMode.dataArray = {boss, boss};
    MissionData mission;
    mission.value1 = 5;
    mission.valuelevel = 5;
    // Equal to value1, the lowest cap allowed: only a cap below the start is a fault.
    mission.valuemax = 5;
    mission.rewardtype = "Chest3";
    data.mission.dataArray = {mission};
    ShopData gems;
    gems.name = "ShopGem1";
    gems.itemlist = {"None"};
    data.shop.dataArray = {gems};
    // The quest table needs at least one row with repeat 1, and None is the valid way to grant
    // nothing.
    QuestData loop;
    loop.questname = "QuestLoop1";
    loop.repeat = 1;
    loop.prerewardtype = "None";
    data.quest.dataArray = {loop};
    tutorialData first;
    first.name = "tutorial1";
    first.next = "tutorial2";
    // Leaves next empty, which is how a chain ends; only a next that names an absent step is
    // reported.
    tutorialData second;
    second.name = "tutorial2";
    data.tutorial.dataArray = {first, second};
    // The stage, hero, card and item tables are empty here, so their reference checks must also
    // accept having no rows. Checks that demand particular names, such as HeroKeys or ItemKeys,
    // are left out because these tables do not hold them.
    for (Check check : {data_checks::GeneralKeys, data_checks::GeneralValues, data_checks::UniqueKeys,
                        data_checks::BossModeRows,
                        data_checks::PlayerCardTypeRows, data_checks::MissionRows, data_checks::StageReferences,
                        data_checks::HeroReferences, data_checks::CardReferences, data_checks::ItemReferences,
                        data_checks::ShopQuestTutorialReferences}) {
        EXPECT_NO_PROBLEMS(check(data));
    }
}
