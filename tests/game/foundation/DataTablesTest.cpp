/*
 * Checks how JSON table files become typed tables, from one file through a table's Load up to a
 * whole folder through GameData::LoadAll. Tests write small files into a folder of their own, with
 * rows padded by FullRows unless the exact columns matter, then load them and compare either the
 * typed values or the text of the DataError. Load functions travel as std::function values, so one
 * loop can put many tables through the same checks. The shipped tables serve as input too, and are
 * copied first where a test has to damage them. GameData::Get shows state that LoadAll fills, so
 * tests load before they read it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/io/DataError.h"
#include "engine/text/BigInteger.h"
#include "game/foundation/data/GameData.h"
#include "tests/support/TableRows.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test for hand-written table files.
class DataTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        // mkdtemp needs a name ending in six X characters and overwrites them in place with the
        // real ones, hence a mutable string passed through data() and not a path.
        std::string pattern = (fs::temp_directory_path() / "keepfront-tables-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // By now the pattern holds the name of the folder that was made. If mkdtemp fails, the
        // assertion above returns first and root_ stays empty.
        root_ = pattern;
    }

    void TearDown() override {
        // With an error_code, remove_all reports trouble instead of throwing, so a failed cleanup
        // cannot turn a passing test into a failing one.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The name may contain subfolders, which are created on the way. An existing file is
    // truncated, so a loop can reuse one name for each of its cases. The stream closes on return,
    // so the text is completely on disk before the caller loads it.
    fs::path Write(const fs::path& name, const std::string& text) const {
        fs::path path = root_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        return path;
    }

    // A table file with these rows (a JSON list), each made whole with blank columns.
    fs::path WriteRows(const std::string& worksheet, const std::string& rows) const {
        // The rows are parsed and written out again, so a typo in a test's JSON throws a parse
        // error here and is not mistaken for a DataError from the loader. Large values survive the
        // trip: 18446744073709551615 still fits the JSON library's unsigned 64-bit integer and is
        // written back digit for digit.
        return WriteRowsAsGiven(worksheet, engine::testing::FullRows(worksheet, nlohmann::json::parse(rows)).dump());
    }
    // A table file with these rows exactly.
    fs::path WriteRowsAsGiven(const std::string& worksheet, const std::string& rows) const {
        // The rows are pasted in without quotes, so they must already be JSON text. The worksheet
        // name is used twice, as the file's name and as its WorksheetName, which keeps the two in
        // agreement.
        return Write(worksheet + ".json",
                     R"({"SheetName": "Keepfront", "WorksheetName": ")" + worksheet + R"(", "dataArray": )" + rows + "}");
    }

    // A copy of the shipped tables that the test may change.
    fs::path CopyShipped(const std::string& folder) const {
        // A second copy within one test needs another folder name: without an overwrite option,
        // fs::copy fails on files that already exist.
        fs::path to = root_ / folder;
        fs::create_directories(to);
        fs::copy(engine::Application::dataPath() / "tables", to, fs::copy_options::recursive);
        return to;
    }

    // Set once in SetUp; the helpers above build their paths below it, and TearDown removes it
    // with its contents.
    fs::path root_;
};

// Gives each table type the same signature, so that LoadAs<Card> and LoadAs<Quest> fit one
// std::function field. The loaded table is dropped, because the callers only care about what is
// thrown.
template <class Table>
void LoadAs(const fs::path& file) {
    (void)Table::Load(file);
}

// The message of the DataError that `load` throws, or a failure.
std::string FailureOf(const std::function<void()>& load) {
    // Only DataError is caught. Another exception type passes through and fails the test by
    // itself. If nothing is thrown, the failure is recorded but the test goes on with an empty
    // message, so the caller's searches for a file name or column fail as well.
    try {
        load();
    } catch (const engine::DataError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no DataError";
    return {};
}

}  // namespace

// Checks the match between files and tables in both directions. A file whose content belongs to
// another worksheet is caught by comparing names, and a file that nobody reads is caught by
// walking the folder.
TEST_F(DataTablesTest, EveryShippedTableFileLoadsAndHoldsItsOwnWorksheet) {
    const fs::path folder = engine::Application::dataPath() / "tables";
    // A fatal assertion, so that the comparisons below do not run on tables that failed to load.
    ASSERT_NO_THROW(GameData::LoadAll(folder));
    const GameData& d = GameData::Get();
    // The left side is the file name without its extension, spelled with the same case as on disk,
    // such as CASTLE and tutorial. A new shipped table needs an entry here, or the folder walk at
    // the end reports its file.
    const std::vector<std::pair<std::string, const std::string*>> worksheets = {
        {"General", &d.general.WorksheetName},
        {"CharactorHero", &d.charactorHero.WorksheetName},
        {"UNIT", &d.unit.WorksheetName},
        {"Card", &d.card.WorksheetName},
        {"Item", &d.item.WorksheetName},
        {"ItemOpt", &d.itemOpt.WorksheetName},
        {"Stats", &d.stats.WorksheetName},
        {"Collection", &d.collection.WorksheetName},
        {"AnimStruct", &d.animStruct.WorksheetName},
        {"Effect", &d.effect.WorksheetName},
        {"WeaponAttack", &d.weaponAttack.WorksheetName},
        {"Enhance", &d.enhance.WorksheetName},
        {"EnhanceL", &d.enhanceL.WorksheetName},
        {"EnhanceS", &d.enhanceS.WorksheetName},
        {"Synergy", &d.synergy.WorksheetName},
        {"CASTLE", &d.castle.WorksheetName},
        {"SingleStageReward", &d.singleStageReward.WorksheetName},
        {"SingleMode", &d.singleMode.WorksheetName},
        {"BossMode", &d.bossMode.WorksheetName},
        {"PlayerCardType", &d.playerCardType.WorksheetName},
        {"Quest", &d.quest.WorksheetName},
        {"Mission", &d.mission.WorksheetName},
        {"Shop", &d.shop.WorksheetName},
        {"tutorial", &d.tutorial.WorksheetName},
        {"CastleLevel", &d.castleLevel.WorksheetName},
        {"BossStageReward", &d.bossStageReward.WorksheetName},
        {"ArenaStageReward", &d.arenaStageReward.WorksheetName},
        {"Daily", &d.daily.WorksheetName},
        {"Building", &d.building.WorksheetName},
        {"Test", &d.test.WorksheetName},
    };
    std::set<std::string> registered;
    for (const auto& [worksheet, loaded] : worksheets) {
        EXPECT_EQ(*loaded, worksheet) << "the file " << worksheet << ".json holds another worksheet";
        registered.insert(worksheet + ".json");
    }
    // The walk does not descend into subfolders, but a subfolder would itself be an entry and be
    // reported as unread.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(registered.count(entry.path().filename().string()))
            << entry.path() << " is shipped but no table reads it";
    }
}

// Each case holds a single fault in rows that are otherwise padded to full width, so the message
// can only be about that fault. Rows count from zero: in the first case the faulty "Ice" record is
// the second in the list and must be reported as row 1.
TEST_F(DataTablesTest, ABadTableFileFailsNamingTheFileRowAndColumn) {
    struct Case {
        const char* what;
        const char* worksheet;
        std::function<void(const fs::path&)> load;
        std::string rows;
        // Each of these texts must occur in the message, in no particular order.
        std::vector<std::string> mentions;  // besides the file
    };
    // The numeric cases sit just past a limit or well beyond it: 3000000000 exceeds the 32-bit
    // maximum of 2147483647, 18446744073709551615 exceeds the signed 64-bit maximum, and 1e39
    // exceeds the largest float, about 3.4e38. The enumeration cases use the first number that is
    // refused; for tribe, 15 passes in the same row where 16 fails. The last case has no column to
    // name, so only its row is expected.
    const std::vector<Case> cases = {
        {"text in an int column", "Card", LoadAs<Card>, R"([{"cardname": "Fire"}, {"cardname": "Ice", "weight": "3"}])",
         {"row 1", "column 'weight'"}},
        {"a number in a bool column", "Stats", LoadAs<Stats>, R"([{"ispercent": 1}])", {"row 0", "column 'ispercent'"}},
        {"a fraction in an int column", "Quest", LoadAs<Quest>, R"([{"questname": "Q", "count": 2.5}])",
         {"row 0", "column 'count'"}},
        {"an int beyond 32 bits", "Mission", LoadAs<Mission>, R"([{"value1": 3000000000}])", {"row 0", "column 'value1'"}},
        {"an int beyond 64 bits", "Mission", LoadAs<Mission>, R"([{"value1": 18446744073709551615}])",
         {"row 0", "column 'value1'"}},
        {"a float beyond its range", "Collection", LoadAs<Collection>, R"([{"weight": 1e39}])",
         {"row 0", "column 'weight'"}},
        {"a float list element beyond its range", "Effect", LoadAs<Effect>, R"([{"rotate": [0, -1e39]}])",
         {"row 0", "column 'rotate'"}},
        {"an enhancement kind beyond 64 bits", "Enhance", LoadAs<Enhance>, R"([{"enhtype": 18446744073709551615}])",
         {"row 0", "column 'enhtype'"}},
        {"a number in a text column", "PlayerCardType", LoadAs<PlayerCardType>, R"([{"lv": 1, "exp": 1000}])",
         {"row 0", "column 'exp'"}},
        {"a bad element in an int list", "SingleStageReward", LoadAs<SingleStageReward>,
         R"([{}, {}, {"clearrewardcount": [1, "2"]}])", {"row 2", "column 'clearrewardcount'"}},
        {"numbers in a text list", "ArenaStageReward", LoadAs<ArenaStageReward>, R"([{"valueintlist": [1, 2]}])",
         {"row 0", "column 'valueintlist'"}},
        {"one number for a float list", "Effect", LoadAs<Effect>, R"([{"name": "Hit", "offeset": 1.0}])",
         {"row 0", "column 'offeset'"}},
        {"an enumeration written by name", "UNIT", LoadAs<UNIT>, R"([{"slottype": "AIR"}])", {"row 0", "column 'slottype'"}},
        {"tribe past the last", "UNIT", LoadAs<UNIT>, R"([{"tribe": 15, "tribe3": 16}])", {"row 0", "column 'tribe3'"}},
        {"slot type past the last", "UNIT", LoadAs<UNIT>, R"([{"slottype": 3}])", {"row 0", "column 'slottype'"}},
        {"tribe of a synergy past the last", "Synergy", LoadAs<Synergy>, R"([{"tribe": 16}])", {"row 0", "column 'tribe'"}},
        {"effect anchor past the last", "Effect", LoadAs<Effect>, R"([{"genshooteffecttype": 12}])",
         {"row 0", "column 'genshooteffecttype'"}},
        {"daily reward past the last", "Daily", LoadAs<Daily>, R"([{"dailyrewardtype": 5}])",
         {"row 0", "column 'dailyrewardtype'"}},
        {"second daily reward past the last", "Daily", LoadAs<Daily>, R"([{"dailyrewardtype2": 3}])",
         {"row 0", "column 'dailyrewardtype2'"}},
        {"a negative stat", "Stats", LoadAs<Stats>, R"([{"unitstatstype": -1}])", {"row 0", "column 'unitstatstype'"}},
        {"weapon type past the last", "ItemOpt", LoadAs<ItemOpt>, R"([{"weapontype": 12}])", {"row 0", "column 'weapontype'"}},
        {"a worksheet header instead of the column", "Shop", LoadAs<Shop>, R"([{"Name": "Pack"}])", {"row 0", "column 'Name'"}},
        {"an other header instead of the column", "WeaponAttack", LoadAs<WeaponAttack>, R"([{"RS_Type": "x"}])",
         {"row 0", "column 'RS_Type'"}},
        {"a misspelt column", "tutorial", LoadAs<tutorial>, R"([{"name": "a"}, {"nxet": "b"}])", {"row 1", "column 'nxet'"}},
        {"a row that is not a record", "CastleLevel", LoadAs<CastleLevel>, R"([{}, 7])", {"row 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that share a worksheet, such as the three for UNIT, overwrite the same file, so it
        // has to be written and loaded within one turn of the loop.
        const fs::path file = WriteRows(c.worksheet, c.rows);
        const std::string message = FailureOf([&] { c.load(file); });
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        for (const std::string& part : c.mentions) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

// These files fail as a whole, before a row could be blamed, so the message is only required to
// name the file.
TEST_F(DataTablesTest, AMissingOrMalformedFileFailsNamingTheFile) {
    // The deep nesting could exhaust the stack of code that recurses once per level. It has to end
    // in an ordinary DataError like the other texts.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"cut short", R"({"SheetName": "Keepfront", "dataArray": [{"key": "a")"},
        {"not JSON", "key,name\na,b\n"},
        {"a list, not a table record", "[]"},
        {"rows that are not a list", R"({"dataArray": {"key": "a"}})"},
        {"a number for the worksheet", R"({"WorksheetName": 3})"},
        {"nested 100,000 lists deep",
         R"({"dataArray": [{"weight": )" + std::string(100000, '[') + std::string(100000, ']') + "}]}"},
    };
    for (const auto& [what, text] : texts) {
        SCOPED_TRACE(what);
        const fs::path file = Write("Collection.json", text);
        const std::string message = FailureOf([&] { (void)Collection::Load(file); });
        // The output is cut to 200 characters, so that a message quoting the huge nested input
        // does not flood the test log.
        EXPECT_NE(message.find(file.string()), std::string::npos) << message.substr(0, 200);
    }
    // Nothing has written this name into the test's folder, so the load meets a file that does not
    // exist.
    const fs::path missing = root_ / "Building.json";
    const std::string message = FailureOf([&] { (void)Building::Load(missing); });
    EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
}

// Loads a good set first, then two sets with one broken file each, and finally checks that the
// first set is still the one in place.
TEST_F(DataTablesTest, LoadingEveryTableTakesAllOrNothing) {
    const fs::path good = CopyShipped("good");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before LoadAll reads it. Cutting Card down to the single row "Fire" marks this set, so that
    // it can be told from the shipped one later.
    std::ofstream(good / "Card.json", std::ios::trunc)
        << nlohmann::json{{"SheetName", "Keepfront"},
                          {"WorksheetName", "Card"},
                          {"dataArray", engine::testing::FullRows("Card", nlohmann::json::parse(R"([{"cardname": "Fire"}])"))}};
    GameData::LoadAll(good);
    ASSERT_EQ(GameData::Get().card.Count(), 1);

    const fs::path missingOne = CopyShipped("missing");
    fs::remove(missingOne / "Quest.json");
    const std::string missing = FailureOf([&] { GameData::LoadAll(missingOne); });
    EXPECT_NE(missing.find((missingOne / "Quest.json").string()), std::string::npos) << missing;

    // The fault is text in the second row's daycount. Its first row is sound, so the message must
    // say row 1 and not row 0.
    const fs::path badOne = CopyShipped("bad");
    std::ofstream(badOne / "Daily.json", std::ios::trunc)
        << nlohmann::json{
               {"dataArray", engine::testing::FullRows("Daily", nlohmann::json::parse(R"([{"daycount": 1}, {"daycount": "2"}])"))}};
    const std::string bad = FailureOf([&] { GameData::LoadAll(badOne); });
    EXPECT_NE(bad.find((badOne / "Daily.json").string()), std::string::npos) << bad;
    EXPECT_NE(bad.find("row 1"), std::string::npos) << bad;
    EXPECT_NE(bad.find("column 'daycount'"), std::string::npos) << bad;

    // Both broken folders contain the shipped Card.json, which has at least two rows. If a failed
    // load had replaced Card before it met the bad file, the count would no longer be 1.
    ASSERT_EQ(GameData::Get().card.Count(), 1) << "a failed load keeps the tables loaded before";
    EXPECT_NE(GameData::Get().card.Find("Fire"), nullptr);
}

// A missing list, a null and an empty list all mean zero rows, and the sheet names are still read
// in each case.
TEST_F(DataTablesTest, AnAbsentRowListLoadsAsNoRows) {
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"absent", R"({"SheetName": "Keepfront", "WorksheetName": "BossMode"})"},
        {"null", R"({"SheetName": "Keepfront", "WorksheetName": "BossMode", "dataArray": null})"},
        {"empty", R"({"SheetName": "Keepfront", "WorksheetName": "BossMode", "dataArray": []})"},
    };
    for (const auto& [what, text] : texts) {
        SCOPED_TRACE(what);
        const BossMode table = BossMode::Load(Write("BossMode.json", text));
        EXPECT_EQ(table.Count(), 0);
        EXPECT_TRUE(table.dataArray.empty());
        EXPECT_EQ(table.SheetName, "Keepfront");
        EXPECT_EQ(table.WorksheetName, "BossMode");
    }
    // Even the names may be absent. The file is called bare.json, which shows that Load does not
    // need the file name to match the worksheet.
    const BossMode bare = BossMode::Load(Write("bare.json", "{}"));
    EXPECT_EQ(bare.Count(), 0);
    EXPECT_EQ(bare.SheetName, "") << "names are empty until set";
    EXPECT_EQ(bare.WorksheetName, "");
}

// The weight tells which row was found. "Fire" is in the first and third rows and must give 1, not
// 3, while "Fire " with its trailing space is a key of its own with weight 4.
TEST_F(DataTablesTest, KeyLookupIsExactCaseSensitiveAndTakesTheFirstMatch) {
    const Card cards = Card::Load(WriteRows("Card", R"([
        {"key": "k0", "cardname": "Fire", "weight": 1},
        {"key": "k1", "cardname": "fire", "weight": 2},
        {"key": "k2", "cardname": "Fire", "weight": 3},
        {"key": "k3", "cardname": "Fire ", "weight": 4}
    ])"));
    // Weight 0 stands for no match, which is unambiguous because no row above uses it. "k0" finds
    // nothing, since it is in the column named key while Card is looked up by cardname.
    const std::vector<std::pair<const char*, int>> lookups = {
        {"Fire", 1}, {"fire", 2}, {"Fire ", 4}, {"", 0}, {"FIRE", 0}, {"Fir", 0}, {" Fire", 0}, {"k0", 0},
    };
    for (const auto& [key, weight] : lookups) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        const CardData* row = cards.Find(key);
        if (weight == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->weight, weight);
        }
    }
}

// Rows are a public vector that callers may change at any time, so a lookup must not answer from
// what an earlier lookup saw. Each step changes the rows in a way that a remembered position or
// index would get wrong.
TEST_F(DataTablesTest, KeyLookupFollowsRowsSetAfterAnEarlierLookup) {
    auto card = [](std::string name, int weight) {
        CardData c;
        c.cardname = std::move(name);
        c.weight = weight;
        return c;
    };
    Card cards;
    cards.dataArray = {card("Fire", 1), card("Ice", 2), card("Fire", 3)};
    // Repeating the lookup shows that a second or third call still gives the first "Fire" with
    // weight 1, not the later one with weight 3.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(cards.Find("Fire"), nullptr);
        EXPECT_EQ(cards.Find("Fire")->weight, 1) << "lookup " << i << " still takes the first row";
    }

    // "Fire" moves from position 0 to position 1, so an answer by old position would be "Rock".
    cards.dataArray = {card("Rock", 4), card("Fire", 5), card("Mud", 6)};
    ASSERT_NE(cards.Find("Fire"), nullptr);
    EXPECT_EQ(cards.Find("Fire")->weight, 5);
    // Neither the row count nor the address of the storage gives this change away, so comparing
    // those two would not be enough to notice it. "Fire" is now at position 2, and "Rock" must be
    // gone.
    cards.dataArray = {card("Sand", 7), card("Mud", 8), card("Fire", 9)};  // same size, same storage
    ASSERT_NE(cards.Find("Fire"), nullptr);
    EXPECT_EQ(cards.Find("Fire")->weight, 9);
    EXPECT_EQ(cards.Find("Rock"), nullptr);
    // Appending can move the vector's storage, after which row pointers from earlier lookups must
    // not be used. Each check therefore calls Find again.
    cards.dataArray.push_back(card("Ice", 10));
    ASSERT_NE(cards.Find("Ice"), nullptr);
    EXPECT_EQ(cards.Find("Ice")->weight, 10);

    // The copy is taken after lookups have run on the source, and the source is then emptied.
    // Comparing addresses proves that the copy's answer points into its own rows: Sand, Mud, Fire,
    // Ice, with Ice at index 3.
    const Card copy = cards;
    cards.dataArray.clear();
    EXPECT_EQ(cards.Find("Fire"), nullptr) << "no rows, no match";
    ASSERT_NE(copy.Find("Ice"), nullptr);
    EXPECT_EQ(copy.Find("Ice"), &copy.dataArray[3]) << "a copy answers with its own rows";
}

TEST_F(DataTablesTest, EachKeyedTableIsKeyedByItsOwnColumn) {
    // Each row puts the key in its key column and another text in a second text column:
    // the key finds the row, the other text does not.
    struct Case {
        const char* worksheet;
        std::string row;
        std::function<bool(const fs::path&, const std::string&)> finds;
    };
    // A table type cannot be passed as a plain argument, so an empty type_identity value carries
    // it and the lambda reads the type back from it.
    auto finder = [](auto tag) {
        using Table = typename decltype(tag)::type;
        // The table is a temporary that dies at the end of the expression. The row pointer is
        // compared with null before that and must not be returned instead.
        return [](const fs::path& file, const std::string& key) { return Table::Load(file).Find(key) != nullptr; };
    };
    const std::vector<Case> cases = {
        {"CharactorHero", R"({"key": "KEY", "name": "OTHER"})", finder(std::type_identity<CharactorHero>{})},
        {"Card", R"({"cardname": "KEY", "key": "OTHER"})", finder(std::type_identity<Card>{})},
        {"AnimStruct", R"({"name": "KEY", "animclip": "OTHER"})", finder(std::type_identity<AnimStruct>{})},
        {"Effect", R"({"name": "KEY", "effectstring": "OTHER"})", finder(std::type_identity<Effect>{})},
        {"Quest", R"({"questname": "KEY", "questdesc": "OTHER"})", finder(std::type_identity<Quest>{})},
        {"Shop", R"({"name": "KEY", "desckey": "OTHER"})", finder(std::type_identity<Shop>{})},
        {"tutorial", R"({"name": "KEY", "next": "OTHER"})", finder(std::type_identity<tutorial>{})},
        {"General", R"({"name": "KEY", "value_string": "OTHER"})", finder(std::type_identity<General>{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worksheet);
        const fs::path file = WriteRows(c.worksheet, "[" + c.row + "]");
        EXPECT_TRUE(c.finds(file, "KEY"));
        EXPECT_FALSE(c.finds(file, "OTHER"));
    }
}

// Experience has more digits than a built-in integer can hold, and leading zeros count as part of
// the text. Read as a number, the second value would shrink to "1".
TEST_F(DataTablesTest, ExperienceDigitsStayText) {
    const std::vector<std::string> digits = {
        "123456789012345678901234567890",
        "000000000000000000000000000001",
        "999999999999999999999999999999",
    };
    // Builds rows such as {"lv": 1, "exp": "1234..."} with levels counting from 1. The closing
    // bracket is added only where the text is handed to WriteRows.
    std::string rows = "[";
    for (size_t i = 0; i < digits.size(); ++i) {
        rows += (i ? ", " : "") + std::string(R"({"lv": )") + std::to_string(i + 1) + R"(, "exp": ")" + digits[i] + "\"}";
    }
    const PlayerCardType levels = PlayerCardType::Load(WriteRows("PlayerCardType", rows + "]"));
    ASSERT_EQ(levels.Count(), static_cast<int>(digits.size()));
    for (size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(levels.dataArray[i].lv, static_cast<int>(i + 1));
        EXPECT_EQ(levels.dataArray[i].exp, digits[i]);
        EXPECT_EQ(levels.dataArray[i].Exp(), digits[i]);
    }
}

TEST_F(DataTablesTest, ThirtyDigitsOfExperienceParseToThatBigInteger) {
    const PlayerCardType levels =
        PlayerCardType::Load(WriteRows("PlayerCardType", R"([{"lv": 7, "exp": "123456789012345678901234567890"}])"));
    ASSERT_EQ(levels.Count(), 1);
    // The expected value is put together from two halves of 15 digits, because each half fits a
    // long long while the full 30 digits do not. This way the check does not rely on Parse for
    // both sides.
    const engine::BigInteger exp = engine::BigInteger::Parse(levels.dataArray[0].exp);
    // The same number built by arithmetic: 123456789012345 * 10^15 + 678901234567890.
    const engine::BigInteger expected =
        engine::BigInteger(123456789012345LL) * engine::BigInteger::Pow(10, 15) + engine::BigInteger(678901234567890LL);
    EXPECT_EQ(exp, expected);
    EXPECT_GT(exp, engine::BigInteger(std::numeric_limits<long long>::max())) << "beyond every built-in integer";
    // Subtracting one from ...890 must give ...889, which would fail if the low digits had been
    // rounded away.
    EXPECT_EQ(exp - engine::BigInteger(1), engine::BigInteger::Parse("123456789012345678901234567889"));
}

TEST_F(DataTablesTest, ANewRowIsBlank) {
    // Rows made in code start blank.
    const CardData card;
    EXPECT_TRUE(card.cardname.empty());
    EXPECT_TRUE(card.cardinfolist.empty());
    EXPECT_FALSE(card.isactive);
    EXPECT_EQ(card.weight, 0);
    for (float v : {card.value1, card.value2, card.value3, card.value4, card.perlevel1, card.perlevel2, card.perlevel3,
                    card.perlevel4, card.adfactor, card.apfactor}) {
        EXPECT_EQ(v, 0.0f);
    }
    // The blank rtype is the ordinary value R, so a row made in code with rtype left alone cannot
    // be told from one that was set to R.
    const UNITData unit;
    EXPECT_EQ(unit.tribe, TRIBE::None);
    EXPECT_EQ(unit.slottype, SLOTTYPE::ALL);
    EXPECT_EQ(unit.rtype, RTYPE::R);
}

// The damage is done to the second row while the first stays whole, so a message that always said
// row 0 would not pass.
TEST_F(DataTablesTest, ARowMissingAColumnOrAKeyedRowWithoutItsKeyFails) {
    // Each shipped table: its first row without one column, then (for a table with a key
    // column) with that key empty. Both once loaded silently as blanks.
    struct Case {
        const char* worksheet;
        std::function<void(const fs::path&)> load;
        // Null skips the empty-key half of the test for that table.
        const char* key;  // the key column, or null
    };
    const std::vector<Case> cases = {
        {"Card", LoadAs<Card>, "cardname"},          {"CharactorHero", LoadAs<CharactorHero>, "key"},
        {"Quest", LoadAs<Quest>, "questname"},       {"tutorial", LoadAs<tutorial>, "name"},
        {"AnimStruct", LoadAs<AnimStruct>, "name"},  {"Effect", LoadAs<Effect>, "name"},
        {"General", LoadAs<General>, "name"},        {"Shop", LoadAs<Shop>, "name"},
        {"UNIT", LoadAs<UNIT>, nullptr},             {"PlayerCardType", LoadAs<PlayerCardType>, nullptr},
        {"Daily", LoadAs<Daily>, nullptr},           {"SingleMode", LoadAs<SingleMode>, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worksheet);
        std::ifstream in(engine::Application::dataPath() / "tables" / (std::string(c.worksheet) + ".json"));
        const nlohmann::json shipped = nlohmann::json::parse(in).at("dataArray");
        // Has to stop the test here, because indexing a constant JSON array past its end is
        // undefined.
        ASSERT_GE(shipped.size(), 2u);
        const nlohmann::json whole = shipped[1];
        // The JSON library keeps an object's columns sorted by name, so this is the last one
        // alphabetically and not the last one written in the file.
        const std::string lastColumn = std::prev(whole.end()).key();
        nlohmann::json lacking = whole;
        lacking.erase(lastColumn);
        // Written as given, because WriteRows would fill the erased column in again with a blank.
        fs::path file = WriteRowsAsGiven(c.worksheet, nlohmann::json::array({shipped[0], lacking}).dump());
        std::string message = FailureOf([&] { c.load(file); });
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("row 1, column '" + lastColumn + "': missing"), std::string::npos) << message;

        if (!c.key) continue;
        // Starts again from the whole row, so the key column is present but empty. The expected
        // complaint is therefore about the key and not about a missing column.
        nlohmann::json keyless = whole;
        keyless[c.key] = "";
        file = WriteRowsAsGiven(c.worksheet, nlohmann::json::array({shipped[0], keyless}).dump());
        message = FailureOf([&] { c.load(file); });
        EXPECT_NE(message.find("row 1, column '" + std::string(c.key) + "': the key is empty"), std::string::npos)
            << message;
    }
}

TEST_F(DataTablesTest, ColumnsKeepTheirWrittenTypes) {
    // The highest number of each enumeration loads as its last value.
    const UNIT units = UNIT::Load(WriteRows("UNIT", R"([{"tribe": 15, "tribe2": 13, "tribe3": 5, "slottype": 2}])"));
    // 15 is the highest tribe that loads; the table of bad files shows 16 being refused. The three
    // tribe columns get different numbers, so a mix-up between them would show.
    EXPECT_EQ(units.dataArray[0].tribe, TRIBE::Enemy);
    EXPECT_EQ(units.dataArray[0].tribe2, TRIBE::RaidMode);
    EXPECT_EQ(units.dataArray[0].tribe3, TRIBE::UnderGround);
    EXPECT_EQ(units.dataArray[0].slottype, SLOTTYPE::AIR);
    const Effect effects = Effect::Load(WriteRows("Effect", R"([{"name": "Hit", "genshooteffecttype": 11, "offeset": [1, 2.5, -3]}])"));
    EXPECT_EQ(effects.dataArray[0].genshooteffecttype, GenShootEffectType::WorldOrigin);
    // Whole numbers are accepted in a float list: 1 and -3 arrive as 1.0f and -3.0f.
    EXPECT_EQ(effects.dataArray[0].offeset, (std::vector<float>{1.0f, 2.5f, -3.0f}));
    const Daily days = Daily::Load(WriteRows("Daily", R"([{"dailyrewardtype": 4, "dailyrewardtype2": 2}])"));
    // The two reward columns have separate enumerations with different ends, 4 for the first and 2
    // for the second, so they cannot share one range check.
    EXPECT_EQ(days.dataArray[0].dailyrewardtype, DailyRewardType::Legiondary);
    EXPECT_EQ(days.dataArray[0].dailyrewardtype2, DailyRewardType2::Chest);

    // Enhancement types have no named values: any number is taken.
    const EnhanceL enh = EnhanceL::Load(WriteRows("EnhanceL", R"([{"enhtypel": 987, "value_ex": 0.5}])"));
    EXPECT_EQ(static_cast<int>(enh.dataArray[0].enhtypel), 987);
    EXPECT_EQ(enh.dataArray[0].value_ex, 0.5f);
    // Negative numbers pass as well, and the empty record, padded with blanks by WriteRows, gives
    // 0.
    const Enhance enhance = Enhance::Load(WriteRows("Enhance", R"([{"enhtype": -4}, {}])"));
    EXPECT_EQ(static_cast<int>(enhance.dataArray[0].enhtype), -4);
    EXPECT_EQ(static_cast<int>(enhance.dataArray[1].enhtype), 0);
    // The largest 32-bit integer is still taken as it is.
    const EnhanceS enhS = EnhanceS::Load(WriteRows("EnhanceS", R"([{"enhtypes": 2147483647}])"));
    EXPECT_EQ(static_cast<int>(enhS.dataArray[0].enhtypes), 2147483647);

    // Double columns hold what a float cannot.
    const SingleStageReward stages = SingleStageReward::Load(WriteRows(
        "SingleStageReward",
        R"([{"unitlevelfactor": 1e300, "value1": 1e300, "value2": 1e300, "value3": 1e300, "cleargold": 1e300, "clearexp": 1e300}])"));
    const SingleStageRewardData& s = stages.dataArray[0];
    // 1e300 is far above the float range, so a single column stored as float could not give this
    // value back.
    for (double v : {s.unitlevelfactor, s.value1, s.value2, s.value3, s.cleargold, s.clearexp}) EXPECT_EQ(v, 1e300);
    // 0.1 has no exact binary form, and its float and double roundings differ. Exact equality with
    // the double 0.1 therefore fails for a column that passed through a float.
    const SingleMode modes = SingleMode::Load(WriteRows("SingleMode", R"([{
        "value1": 0.1, "value2": 0.1, "value3": 0.1, "ruby1": 0.1, "ruby2": 0.1, "ruby3": 0.1,
        "gem1": 0.1, "gem2": 0.1, "gem3": 0.1, "equip1": 0.1, "equip2": 0.1, "equip3": 0.1,
        "exp1": 0.1, "exp2": 0.1, "exp3": 0.1, "gradefactor1": 0.1}])"));
    const SingleModeData& m = modes.dataArray[0];
    for (double v : {m.value1, m.value2, m.value3, m.ruby1, m.ruby2, m.ruby3, m.gem1, m.gem2, m.gem3, m.equip1, m.equip2,
                     m.equip3, m.exp1, m.exp2, m.exp3}) {
        EXPECT_EQ(v, 0.1);
    }
    // This column is a float, unlike its neighbours, so it is compared with the float rounding of
    // 0.1.
    EXPECT_EQ(m.gradefactor1, 0.1f);

    // A list of text that the worksheet calls an int list stays text.
    const ArenaStageReward arena = ArenaStageReward::Load(WriteRows("ArenaStageReward", R"([{"valueintlist": ["1", "x"]}])"));
    // The "x" could not be held as a number, so it shows that the elements are not converted.
    EXPECT_EQ(arena.dataArray[0].valueintlist, (std::vector<std::string>{"1", "x"}));
}
