// The shipped card, level, item and artifact tables hold what the game code looks up in
// them: rows by literal name, one level row per account level, non-empty draw pools and
// stat names that parse.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/io/Application.h"
#include "engine/text/Localization.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"

namespace {

// All tests of the suite share one parsed copy of the five tables, so a test must only read them.
// A row changed in one test would still be changed in whichever test runs next.
class ShippedCardTablesTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite. The reset has to come before
    // dataPath(), so that the folder is taken from the state the reset leaves and not from
    // whatever an earlier suite set up.
    static void SetUpTestSuite() {
        engine::Application::ResetForTests();
        const auto folder = engine::Application::dataPath() / "tables";
        cards_ = new Card(Card::Load(folder / "Card.json"));
        levels_ = new PlayerCardType(PlayerCardType::Load(folder / "PlayerCardType.json"));
        items_ = new Item(Item::Load(folder / "Item.json"));
        options_ = new ItemOpt(ItemOpt::Load(folder / "ItemOpt.json"));
        artifacts_ = new Collection(Collection::Load(folder / "Collection.json"));
    }
    static void TearDownTestSuite() {
        delete cards_;
        delete levels_;
        delete items_;
        delete options_;
        delete artifacts_;
    }

    // A text that is no UnitStatsType name gives an empty optional, which becomes false here, so
    // callers can report the bad name and go on.
    static bool IsStat(const std::string& name) { return engine::EnumFromName<UnitStatsType>(name).has_value(); }

    // The matcher is a plain function pointer, which accepts only lambdas without captures. A
    // grade that the condition needs must therefore travel through arg, and a matcher that needs
    // none ignores it.
    static int Count(bool (*match)(const CardData&, int), int arg) {
        int n = 0;
        for (const CardData& r : cards_->dataArray) n += match(r, arg) ? 1 : 0;
        return n;
    }

    // These are static because SetUpTestSuite is static and runs before any fixture object exists,
    // while GoogleTest builds a new fixture object for each test. They point to tables only
    // between suite set-up and tear-down.
    static Card* cards_;
    static PlayerCardType* levels_;
    static Item* items_;
    static ItemOpt* options_;
    static Collection* artifacts_;
};

Card* ShippedCardTablesTest::cards_ = nullptr;
PlayerCardType* ShippedCardTablesTest::levels_ = nullptr;
Item* ShippedCardTablesTest::items_ = nullptr;
ItemOpt* ShippedCardTablesTest::options_ = nullptr;
Collection* ShippedCardTablesTest::artifacts_ = nullptr;

// Base names from which the tests build card names by prefix and suffix, so a hero added here must
// also bring its skill, upgrade, selection and stat cards. NormalHuman1 and NormalUndead1 are left
// out because only their selection and stat cards are looked up.
const std::vector<std::string> kHeroes = {
    "ElfArcherHero", "ElfDemonHunter", "ElfHealer",      "ElfThunderTanker", "HumanFireMage", "Hunter",
    "UndeadLichKing", "UndeadMageHero", "UndeadSilvanas", "Paladin",          "Priest",        "Rogue",
    "SkeletonWarrior", "OrcKing",       "OrcThrow",       "OrcWarlock"};

}  // namespace

TEST_F(ShippedCardTablesTest, EveryCardTheCodeNamesHasARow) {
    // The lookup is by literal text, so the spelling here is the key itself, as in
    // PassvieOrcArcher0. A renamed card has to change in the table, in the code that asks for it
    // and in this list together.
    std::vector<std::string> names = {
        // read by name by skills, hits and quests
        "Active_ElfArcher", "Active_ElfDemonHunter_1", "Active_ElfDemonHunter_2", "Active_ElfDemonHunter_3",
        "Passive_ElfDemonHunter4_1", "Passive_HumanFireMage1", "Passive_HumanFireMage4_3", "Passive_Hunter3",
        "Passive_UndeadLichKing3", "Passive_UndeadSilvanas1", "Passive_UndeadSilvanas_2",
        "Passive_UndeadMageHero4_1", "Passive_UndeadMageHero4_2", "Passive_UndeadMageHero4_3", "Passive_Rogue1",
        "Passive_Rogue2", "Passive_OrcKing2", "Passive_OrcThrow3", "PCE11", "PCE3", "RogueAssasin0",
        "ClassDagger0", "ClassBow1", "ClassSword0_7", "SFWM5", "MSWM4", "Warrior", "Rogue", "Mage", "OrcArcher",
        "ElfArcher0", "OrcGolem_Stats_6", "PassiveOrcMage0", "PassiveUndeadShield0", "PassvieOrcArcher0",
        "PassvieOrcArcher1"};
    // Four letters times the numbers 0 to 4 give twenty names, from RAE0 to RAU4.
    for (const char* code : {"E", "H", "O", "U"})
        for (int i = 0; i <= 4; ++i) names.push_back(std::string("RA") + code + std::to_string(i));
    for (const char* kind : {"SelectWeapon_", "SelectEquipment_", "SelectRing_", "SelectRuby_", "SelectDia_",
                             "SelectSkill_", "SelectChar_"})
        for (int i = 0; i <= 4; ++i) names.push_back(kind + std::to_string(i));
    for (const char* potion : {"PotionCastleHP", "PotionSkeleton", "PotionMeteo", "PotionImmune", "PotionWing",
                               "PotionDemon", "OrcKingTicket", "RogueTicket", "PriestTicket", "ElfHealerTicket",
                               "UndeadMageHeroTicket", "OrcThrowTicket", "ElfDemonHunterTicket",
                               "UndeadLichKingTicket", "ElfArcherTicket"})
        names.push_back(potion);
    for (const std::string& h : kHeroes) {
        // For Rogue this adds Active_Rogue, Passive_Rogue, Passive_Rogue4 and Rogue_Stats_6. The 4
        // is joined without an underscore, unlike the upgrade suffixes below, which give
        // Active_Rogue_1 or Passive_Rogue_3.
        for (const std::string& n : {"Active_" + h, "Passive_" + h, "Passive_" + h + "4", h + "_Stats_6"})
            names.push_back(n);
        // Upgrade slots of both skills: the hero rows list them as the hero's own cards.
        for (const char* suffix : {"_1", "_2", "_3"}) {
            names.push_back("Active_" + h + suffix);
            names.push_back("Passive_" + h + suffix);
        }
    }
    // The two Normal heroes join only for the selection card and the first three stat cards, so
    // they are not asked for skill cards.
    std::vector<std::string> everyHero = kHeroes;
    everyHero.insert(everyHero.end(), {"NormalHuman1", "NormalUndead1"});
    for (const std::string& h : everyHero) {
        for (const std::string& n : {"SelectHero_" + h, h + "_Stats_1", h + "_Stats_2", h + "_Stats_3"})
            names.push_back(n);
    }
    // A name may be in the list twice, as Active_ElfDemonHunter_1 is, once literally and once
    // built from the hero name; that only repeats the lookup. EXPECT keeps the loop going, so one
    // run reports every missing row.
    for (const std::string& n : names) EXPECT_NE(cards_->Find(n), nullptr) << n;

    // A hero's skills are marked as its own: the passive names the hero, the active its button's hero.
    for (const std::string& h : kHeroes) {
        SCOPED_TRACE(h);
        const CardData* active = cards_->Find("Active_" + h);
        const CardData* passive = cards_->Find("Passive_" + h);
        const CardData* second = cards_->Find("Passive_" + h + "4");
        // All three pointers are dereferenced below, so a missing card has to end the test here.
        // The trace above tells which hero it was.
        ASSERT_TRUE(active && passive && second);
        EXPECT_EQ(active->cardgroup, "PlayerCard");
        EXPECT_TRUE(active->isactive);
        EXPECT_EQ(active->valuestring2, h);
        EXPECT_GT(active->value4, 0.0f) << "cooldown";
        EXPECT_EQ(passive->valueway, "PassiveEffect");
        EXPECT_EQ(passive->valuestring2, h);
        EXPECT_FALSE(passive->valuestring.empty()) << "effect template";
        EXPECT_EQ(second->cardgroup, "SelectCardPerLv");
        EXPECT_EQ(second->cardgroup3, "SelectHeroCard");
        EXPECT_EQ(second->cardgroup2, h);
        EXPECT_EQ(second->valueway, "PassiveEffect");
    }
}

TEST_F(ShippedCardTablesTest, UpgradeCardsThatAreNotHeldChangeNothing) {
    // A skill reads its upgrade "_1".."_3" as value1 + perlevel1 x held level even when the
    // upgrade is not held, so value1 must be 0 (multiplier 1) unless the skill multiplies by it.
    for (const CardData& r : cards_->dataArray) {
        // Active_Hunter_1 is the one upgrade exempt from the zero rule, and skipping it here also
        // exempts it from the other two checks.
        if (r.cardgroup3 != "SelectHeroSkill" || r.cardname == "Active_Hunter_1") continue;
        // With value1 0 and perlevel1 0.1, level 0 reads 0 and level 2 reads 0.2. A value1 of 0.1
        // would already give 0.1 to a player who holds no level. The exact comparison works
        // because zero has an exact float form.
        EXPECT_EQ(r.value1, 0.0f) << r.cardname;
        EXPECT_GT(r.perlevel1, 0.0f) << r.cardname;
        EXPECT_GE(r.value3, 1.0f) << r.cardname << ": the level cap must let it be picked";
    }
}

TEST_F(ShippedCardTablesTest, StatCardsNameStats) {
    // Only for these ways is valuestring read as a stat name. Other rows use the field
    // differently: a PassiveEffect card keeps its effect template there, so parsing it as a stat
    // would fail for a correct row.
    const std::set<std::string> statWays = {"GlobalStats", "GeneralStats", "UnitTypeStats", "UnitKeyStats",
                                            "UnitTribeStats", "UnitSlotType", "UnitNameStats"};
    const std::set<std::string> unitTypes = {"SWORD", "ARCHER", "SHIELD", "MAGE"};
    for (const CardData& r : cards_->dataArray) {
        if (!statWays.count(r.valueway)) continue;
        EXPECT_TRUE(IsStat(r.valuestring)) << r.cardname << ": " << r.valuestring;
        if (r.valueway == "UnitTypeStats") {
            EXPECT_TRUE(unitTypes.count(r.valuestring2)) << r.cardname;
        }
    }
}

TEST_F(ShippedCardTablesTest, EveryDrawHasSomethingToDraw) {
    // The skill pool is not split by grade, so the matcher ignores its second parameter and the 0
    // passed for it has no effect.
    EXPECT_GT(Count([](const CardData& r, int) { return r.cardgroup == "PlayerCard" && r.weight > 0; }, 0), 0)
        << "skill pool";
    for (int grade = 0; grade <= 4; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        // Every grade from 0 to 4 needs three cards of its own, because a surplus in one grade
        // does not make up for a gap in another. This count takes rows of any weight, while the
        // level-card count below also asks for a positive one.
        EXPECT_GE(Count([](const CardData& r, int g) { return r.cardgroup == "SelectCard" && r.cardgrade == g; },
                        grade),
                  3)
            << "chest offer";
        // Level cards whose eligibility does not depend on the army, so an offer is never empty.
        EXPECT_GE(Count(
                      [](const CardData& r, int g) {
                          return r.cardgroup == "SelectCardPerLv" && r.cardgrade == g && r.weight > 0 &&
                                 r.cardgroup3 == "UpgradeUnit" && r.valuetype.empty();
                      },
                      grade),
                  3)
            << "level-card offer";
    }
    // Mastery tree: one job card per job group.
    for (const char* job : {"Warrior", "Rogue", "Mage"}) {
        const CardData* r = cards_->Find(job);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->cardgroup, "JobCard");
        EXPECT_EQ(r->cardgroup2, job);
    }
}

TEST_F(ShippedCardTablesTest, OneLevelRowPerAccountLevelWithDecimalExperience) {
    ASSERT_GE(levels_->Count(), 51) << "rows 0..50 for the account level cap 50";
    for (int lv = 0; lv < levels_->Count(); ++lv) {
        const PlayerCardTypeData& r = levels_->dataArray[lv];
        // The row's position must equal its level, so that dataArray[lv] is the row of level lv. A
        // missing or swapped row would shift the levels after it even if the number of rows were
        // right.
        EXPECT_EQ(r.lv, lv) << "row " << lv;
        ASSERT_FALSE(r.exp.empty());
        // Experience is stored as text. Finding no character outside the ten digits rules out a
        // sign, a decimal point, a space or an exponent.
        EXPECT_EQ(r.exp.find_first_not_of("0123456789"), std::string::npos) << r.exp;
        EXPECT_EQ(r.valuestringlist.size(), r.valueintlist.size()) << "row " << lv;
        // The comparison starts with row 2 against row 1, so row 0 is not held to the order. Equal
        // neighbours pass. The texts are compared as numbers, because as strings "100" would sort
        // before "99".
        if (lv >= 2) {
            EXPECT_GE(std::stoll(r.exp), std::stoll(levels_->dataArray[lv - 1].exp)) << "row " << lv;
        }
    }
}

TEST_F(ShippedCardTablesTest, ItemsCoverTheDropsAndTheirCardsAndOptions) {
    ASSERT_GT(items_->Count(), 18) << "quests grant ITEM17 and ITEM18";
    // Three slots times four rarities make twelve combinations, and each needs an item with a
    // positive weight. An item of weight 0 does not count, even if its slot and rarity fit.
    for (int slot = 0; slot <= 2; ++slot) {
        for (int grade = 0; grade <= 3; ++grade) {
            bool found = false;
            for (const ItemData& it : items_->dataArray)
                found |= static_cast<int>(it.itemslottype) == slot && static_cast<int>(it.itemgrade) == grade &&
                         it.weight > 0;
            EXPECT_TRUE(found) << "slot " << slot << " rarity " << grade;
        }
    }
    for (const ItemData& it : items_->dataArray) {
        SCOPED_TRACE(it.name);
        // An item must list at least as many card pools as the number of cards it can carry. The
        // cast keeps the comparison between signed numbers.
        EXPECT_GE(static_cast<int>(it.cardtypelist.size()), it.maxcardcount);
        for (const std::string& pool : it.cardtypelist) {
            bool any = false;
            for (const CardData& r : cards_->dataArray) any |= r.cardgroup2 == pool;
            EXPECT_TRUE(any) << "no item card in pool " << pool;
        }
        // uniqueopt has three forms: "None", the name of a stat, or the name of a card. What is
        // neither of the first two must be found as a card, so a misspelled stat name shows up
        // here as a missing card.
        if (it.uniqueopt != "None" && !IsStat(it.uniqueopt)) {
            const CardData* r = cards_->Find(it.uniqueopt);
            ASSERT_NE(r, nullptr) << it.uniqueopt;
            EXPECT_EQ(r->valueway, "PassiveEffect");
            EXPECT_GE(it.uniquevalue, 1.0f) << "an item power of level 0 stays off";
        }
        bool hasOptions = false;
        // Items and options are joined by weapon type, so a new weapon type needs an option row as
        // well.
        for (const ItemOptData& o : options_->dataArray) hasOptions |= o.weapontype == it.weapontype;
        EXPECT_TRUE(hasOptions);
    }
    for (const ItemOptData& o : options_->dataArray) {
        for (const std::string* opt : {&o.opt1, &o.opt2, &o.opt3, &o.opt4, &o.opt5, &o.opt6, &o.opt7})
            EXPECT_TRUE(IsStat(*opt)) << *opt;
    }
}

TEST_F(ShippedCardTablesTest, OneArtifactPerSavedArtifactEachWithItsCard) {
    // The number of rows is tied to the save constant, so adding or removing an artifact means
    // changing both sides.
    EXPECT_EQ(artifacts_->Count(), SaveManager::kArtifacts);
    for (const CollectionData& a : artifacts_->dataArray) {
        const CardData* r = cards_->Find(a.cardname);
        ASSERT_NE(r, nullptr) << a.cardname;
        EXPECT_EQ(r->cardgroup, "CollectionCard");
        EXPECT_GE(a.max, 1);
        EXPECT_GT(a.count, 0);
    }
}

// Every artifact shows an English title and an effect with a place for its value, and at
// least one can be drawn.
TEST_F(ShippedCardTablesTest, EveryArtifactHasItsEnglishTitleAndEffectFormat) {
    // The loaded terms are static state shared with other tests, so they are loaded here and
    // cleared at the end of the test.
    ASSERT_TRUE(engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string()));
    int drawable = 0;
    for (const CollectionData& a : artifacts_->dataArray) {
        EXPECT_TRUE(engine::Localization::Has(a.name)) << a.name;
        ASSERT_TRUE(engine::Localization::Has(a.keydesc)) << a.keydesc;
        EXPECT_NE(engine::Localization::Get(a.keydesc).find("{0}"), std::string::npos) << a.keydesc;
        // The conditional covers the whole && expression, so an artifact counts only if it has a
        // weight and may be owned at least once.
        drawable += a.weight > 0 && a.max >= 1 ? 1 : 0;
    }
    EXPECT_GT(drawable, 0);
    EXPECT_TRUE(engine::Localization::Has("GetArtifactBtn"));
    engine::Localization::Clear();
}

TEST_F(ShippedCardTablesTest, EveryOfferableCardHasItsEnglishTermsAndAtMostOnePrice) {
    ASSERT_TRUE(engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string()));
    int offerable = 0;
    for (const CardData& r : cards_->dataArray) {
        // This stands before the filter, so it holds for all cards and not only for those that can
        // be offered. A card with neither price passes.
        EXPECT_FALSE(r.gold > 0 && r.ruby > 0) << r.cardname << ": a face shows one price";
        if ((r.cardgroup != "SelectCardPerLv" && r.cardgroup != "SelectCard") || r.weight <= 0) continue;
        ++offerable;
        EXPECT_TRUE(engine::Localization::Has(r.cardname)) << r.cardname;
        // A card with isname set needs two terms: one under its card name and one under the same
        // name with "Name" in front.
        if (r.isname) {
            EXPECT_TRUE(engine::Localization::Has("Name" + r.cardname)) << r.cardname;
        }
    }
    // Without this count the test would pass with nothing checked if a renamed card group made the
    // filter skip every row.
    EXPECT_GT(offerable, 0);
    for (const char* term : {"RemainCount", "LvCard1", "LvCard2", "LvCard3", "LvCard6", "CardInfoDesc0",
                             "CardInfoDesc1", "CardInfoDesc2", "CardInfoDesc3", "CardStats", "CardPlayerCard",
                             "CardClassCard", "CardItem", "CardCharacter"})
        EXPECT_TRUE(engine::Localization::Has(term)) << term;
    engine::Localization::Clear();
}
