/*
 * Checks loaded game tables against names the code spells out, against each other and against the
 * list lengths and values their readers need. A check takes GameData by const reference, gathers
 * one text per fault in its own Problems list and carries on, so a single call can report many
 * faults; an empty list means it found none. Checks share no state and can run in any order. Small
 * helpers in the unnamed namespaces handle lookups, row labels and the repeated loops, and Lines
 * turns a result into printable text.
 */
#include "tests/game/data/DataChecks.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <type_traits>

#include "engine/core/EnumTable.h"
#include "engine/text/BigInteger.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "tests/game/data/LiteralNames.h"

namespace data_checks {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The index is the zero-based position in the table, so "Card row 0" is the first row.
std::string Row(const char* table, size_t index) { return std::string(table) + " row " + std::to_string(index); }

bool IsStatName(const std::string& name) { return engine::EnumFromName<UnitStatsType>(name).has_value(); }

bool IsDigits(const std::string& text) {
    // The text must be non-empty because all_of is true for an empty range. The parameter is
    // unsigned char because isdigit is undefined for negative char values, which non-ASCII bytes
    // can produce.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "ITEM" followed by the index of an Item row.
bool IsItemKey(const GameData& data, const std::string& key) {
    // The prefix test comes first so that substr(4) never starts past the end of a short key. A
    // size of at most 13 leaves at most 9 digits, so stoll below cannot overflow: "ITEM12" gives
    // 12 and is accepted when the Item table has at least 13 rows.
    if (key.rfind("ITEM", 0) != 0 || !IsDigits(key.substr(4)) || key.size() > 13) return false;
    return std::stoll(key.substr(4)) < data.item.Count();
}

// Gives null when the key is absent, so callers test the result before reading it.
const GeneralData* General(const GameData& data, const std::string& key) { return data.general.Find(key); }

// Null means the row itself is missing, while a row with no entries gives a pointer to an empty
// list; callers treat the two differently. The pointer leads into the table's own row, so nothing
// is copied and it must not outlive the table data.
const std::vector<int>* GeneralInts(const GameData& data, const std::string& key) {
    const GeneralData* row = General(data, key);
    return row ? &row->value_int_list : nullptr;
}

const std::vector<float>* GeneralFloats(const GameData& data, const std::string& key) {
    const GeneralData* row = General(data, key);
    return row ? &row->value_float_list : nullptr;
}

// Shared loop of the name checks: runs each name through the caller's test and reports those that
// fail. The table name only goes into the message, so the lookup itself is entirely up to the
// callback. Callbacks may return a Find pointer, since std::function<bool> converts it and null
// becomes false.
Problems Missing(const char* table, const std::vector<std::string>& names,
                 const std::function<bool(const std::string&)>& has) {
    Problems problems;
    for (const std::string& name : names) {
        if (!has(name)) problems.push_back(std::string(table) + " has no row " + Quoted(name));
    }
    return problems;
}

}  // namespace

// Each problem starts on a new indented line, so the result can directly follow a heading. No
// problems give an empty string.
std::string Lines(const Problems& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

// Compares the General table with the list of keys in literal_names, where each key carries the
// shortest int and float list its readers can work with. Longer lists pass, and a minimum of 0
// asks for nothing.
Problems GeneralKeys(const GameData& data) {
    Problems problems;
    for (const literal_names::GeneralKey& k : literal_names::kGeneralKeys) {
        const GeneralData* row = General(data, k.key);
        if (!row) {
            problems.push_back("General has no key " + Quoted(k.key));
            // Without a row there are no lists to measure, so the length tests below would
            // dereference null.
            continue;
        }
        if (static_cast<int>(row->value_int_list.size()) < k.minIntList) {
            problems.push_back("General " + Quoted(k.key) + ": value_int_list has " +
                               std::to_string(row->value_int_list.size()) + " entries, its readers take " +
                               std::to_string(k.minIntList));
        }
        if (static_cast<int>(row->value_float_list.size()) < k.minFloatList) {
            problems.push_back("General " + Quoted(k.key) + ": value_float_list has " +
                               std::to_string(row->value_float_list.size()) + " entries, its readers take " +
                               std::to_string(k.minFloatList));
        }
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < data.general.dataArray.size(); ++i) {
        const std::string& name = data.general.dataArray[i].name;
        // insert reports false in second when the name is already in the set, so the first row
        // passes and each later copy gets a line of its own. Three equal names give two problems.
        if (!seen.insert(name).second) {
            problems.push_back(Row("General", i) + ": " + Quoted(name) + " again; only its first row is read");
        }
    }
    return problems;
}

// Tests the values inside General rows rather than their presence. A rule whose row is missing is
// skipped, and so are most rules whose list is too short to index; GeneralKeys is the check that
// reports absent keys and short lists.
Problems GeneralValues(const GameData& data) {
    Problems problems;
    // Adds the message only when the condition fails. Both arguments are evaluated before the
    // call, so a condition that indexes a list needs its size guard outside, in the surrounding
    // if.
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    };
    const GeneralData* maxLevel = General(data, "MaxLevel");
    if (maxLevel) need(maxLevel->value_int >= 2, "General 'MaxLevel': the account must be able to level up");
    for (const char* key : {"ActiveSkillCount", "PassiveSkillCount"}) {
        if (const GeneralData* row = General(data, key)) {
            need(row->value_int >= 1, std::string("General '") + key + "': at least one skill must fit");
        }
    }
    for (const char* key : {"ActiveSkillCount", "PassiveSkillCount", "UltimateSkillCount"}) {
        const std::vector<int>* levels = GeneralInts(data, key);
        if (levels && maxLevel) {
            // The emptiness test must come first, because min_element of an empty list returns
            // end(), which cannot be dereferenced. Only the smallest entry counts, wherever it
            // stands: with {30, 5, 12} and a MaxLevel of 20, the 5 is enough.
            need(!levels->empty() && *std::min_element(levels->begin(), levels->end()) <= maxLevel->value_int,
                 std::string("General '") + key + "': a slot must open below 'MaxLevel'");
        }
    }
    if (const std::vector<int>* chest = GeneralInts(data, "ChestCount")) {
        need(std::is_sorted(chest->begin(), chest->end()),
             "General 'ChestCount': the thresholds must rise tier by tier");
    }
    const std::vector<float>* price = GeneralFloats(data, "LevelUpgoldValue");
    if (price && price->size() >= 3) {
        // This row cannot be null, because price points into the row of the same key.
        const GeneralData* row = General(data, "LevelUpgoldValue");
        // The first step costs c0 cut to a multiple of 10, times f; later steps only add to it.
        const float first = static_cast<float>(static_cast<int>((*price)[0]) / 10 * 10) * row->value_float;
        // For c0 = 57.9 and f = 1.5 the cast gives 57, the integer division and product give 50,
        // and the first step costs 75. A c0 of 9 is cut to 0 and fails however large f is. The
        // other two coefficients and value_int may be 0 but not negative, so that later steps
        // cannot lower the cost.
        need((*price)[1] >= 0 && (*price)[2] >= 0 && row->value_int >= 0 && first >= 1,
             "General 'LevelUpgoldValue': every unit upgrade step must cost gold");
    }
    const std::vector<int>* heroExp = GeneralInts(data, "HeroEnhance");
    if (heroExp && heroExp->size() >= 2) {
        // The first entry must be positive on its own, while the second may be 0 but must not take
        // experience away.
        need((*heroExp)[0] > 0 && (*heroExp)[1] >= 0, "General 'HeroEnhance': every run level must need experience");
        need(General(data, "HeroEnhance")->value_int >= 2,
             "General 'HeroEnhance': heroes must be able to gain run levels");
    }
    const std::vector<int>* stageExp = GeneralInts(data, "ExpFactor");
    if (stageExp && !stageExp->empty())
        need((*stageExp)[0] > 0, "General 'ExpFactor': a won stage must give account experience");
    const std::vector<int>* squads = GeneralInts(data, "WaveCount");
    if (squads && squads->size() >= 2) {
        need(General(data, "WaveCount")->value_int >= 1, "General 'WaveCount': a stage needs a wave");
        // Entry 0 is the base number of squads and entry 1 the cap: {3, 8} passes, {3, 2} fails
        // because the cap lies under the base.
        need((*squads)[0] >= 1 && (*squads)[1] >= (*squads)[0],
             "General 'WaveCount': a wave needs squads, and its cap at least its base");
    }
    const std::vector<float>* rarity = GeneralFloats(data, "ItemUpgradeCount");
    if (rarity && rarity->size() >= 4) {
        // Only the first four weights are looked at, and the size guard above keeps begin() + 4
        // inside the list. One positive weight is enough; the others may be 0.
        need(std::any_of(rarity->begin(), rarity->begin() + 4, [](float w) { return w > 0; }),
             "General 'ItemUpgradeCount': some rarity must drop");
    }
    const std::vector<int>* startLevels = GeneralInts(data, "ItemUpgradeCount");
    // The same General row holds both lists: the float list has the rarity weights, the int list
    // the start level weights. An empty int list is reported here, since any_of over nothing is
    // false.
    if (startLevels) {
        need(std::any_of(startLevels->begin(), startLevels->end(), [](int w) { return w > 0; }),
             "General 'ItemUpgradeCount': some start level of an item must have a weight");
    }
    const std::vector<float>* chance = GeneralFloats(data, "ItemLevelUpCost");
    if (chance && !chance->empty())
        need((*chance)[0] > 0, "General 'ItemLevelUpCost': a first item level-up must be able to succeed");
    return problems;
}

Problems HeroKeys(const GameData& data) {
    return Missing("CharactorHero", literal_names::HeroKeys(),
                   [&](const std::string& k) { return data.charactorHero.Find(k); });
}

Problems CardNames(const GameData& data) {
    return Missing("Card", literal_names::CardNames(), [&](const std::string& k) { return data.card.Find(k); });
}

Problems ShopNames(const GameData& data) {
    return Missing("Shop", literal_names::kShopNames, [&](const std::string& k) { return data.shop.Find(k); });
}

Problems TutorialKeys(const GameData& data) {
    return Missing("tutorial", literal_names::kTutorialKeys,
                   [&](const std::string& k) { return data.tutorial.Find(k); });
}

Problems CastleKeys(const GameData& data) {
    const auto& rows = data.castle.dataArray;
    // Castle rows are searched one by one on their key field, so the cost is names times rows,
    // which is fine for a check.
    return Missing("CASTLE", literal_names::kCastleKeys, [&](const std::string& k) {
        return std::any_of(rows.begin(), rows.end(), [&](const CASTLEData& c) { return c.key == k; });
    });
}

Problems ItemKeys(const GameData& data) {
    // An item key is a position and not a stored name, so this checks that the Item table is long
    // enough for the index in the key.
    return Missing("Item", literal_names::kItemKeys, [&](const std::string& k) { return IsItemKey(data, k); });
}

namespace {

// Reports each row whose key already appeared higher up in the same table. It works on any table
// with a dataArray; keyOf turns a row into the string to compare. Problems are appended to the
// caller's list so that several tables can share one result.
template <class Table, class KeyOf>
void RepeatedKeys(const char* name, const Table& table, KeyOf keyOf, Problems& problems) {
    std::set<std::string> seen;
    for (size_t i = 0; i < table.dataArray.size(); ++i) {
        const std::string key = keyOf(table.dataArray[i]);
        if (!seen.insert(key).second)
            problems.push_back(Row(name, i) + ": " + Quoted(key) + " again; lookups only reach its first row");
    }
}

}  // namespace

Problems UniqueKeys(const GameData& data) {
    Problems problems;
    // decltype(row) is a const reference, which has no members to name, so decay_t strips it down
    // to the row type before its static KeyOf is called. Being generic, the one lambda serves all
    // the tables passed with it.
    auto byKey = [](const auto& row) { return std::decay_t<decltype(row)>::KeyOf(row); };
    RepeatedKeys("CharactorHero", data.charactorHero, byKey, problems);
    RepeatedKeys("Card", data.card, byKey, problems);
    RepeatedKeys("AnimStruct", data.animStruct, byKey, problems);
    RepeatedKeys("Effect", data.effect, byKey, problems);
    RepeatedKeys("Quest", data.quest, byKey, problems);
    RepeatedKeys("Shop", data.shop, byKey, problems);
    RepeatedKeys("tutorial", data.tutorial, byKey, problems);
    // These rows are told apart by an enum, so its name stands in as the string key that
    // RepeatedKeys compares.
    RepeatedKeys("ItemOpt", data.itemOpt, [](const ItemOptData& r) { return engine::EnumToString(r.weapontype); },
                 problems);
    return problems;
}

Problems BossModeRows(const GameData& data) {
    Problems problems;
    const auto& rows = data.bossMode.dataArray;
    // A short table is reported once, and the loop below still checks whichever rows exist.
    if (rows.size() < 2) {
        problems.push_back("BossMode has " + std::to_string(rows.size()) +
                           " row(s); row 0 (boss mode) and row 1 (raid) are read");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const BossModeData& r = rows[i];
        for (const std::string& key : literal_names::kBossModeRewardKeys) {
            // Only presence matters: the required keys may stand in any order and among other
            // rewards.
            if (!Contains(r.clearrewardlist, key))
                problems.push_back(Row("BossMode", i) + ": clearrewardlist lacks " + Quoted(key));
        }
        // The three lists are parallel, with entry n of each describing the same reward, so a
        // length difference either way is a problem.
        if (r.clearrewardlistcount.size() != r.clearrewardlist.size() ||
            r.clearrewardlistpercount.size() != r.clearrewardlist.size()) {
            problems.push_back(Row("BossMode", i) +
                               ": clearrewardlistcount and clearrewardlistpercount must be as long as clearrewardlist");
        }
        if (r.perroundlvupcount <= 0) problems.push_back(Row("BossMode", i) + ": perroundlvupcount must be positive");
    }
    return problems;
}

// Checks that the row position equals the level for levels 0 to MaxLevel, then checks the contents
// of all rows, including those above MaxLevel.
Problems PlayerCardTypeRows(const GameData& data) {
    Problems problems;
    const auto& rows = data.playerCardType.dataArray;
    const GeneralData* maxLevel = General(data, "MaxLevel");
    if (!maxLevel) problems.push_back("General has no key 'MaxLevel', so the levels the table needs are unknown");
    // Without MaxLevel the top falls back to 0, so only row 0 is checked for its level and the
    // positive experience rule below applies to no row.
    const int top = maxLevel ? maxLevel->value_int : 0;
    // The bound is inclusive: a MaxLevel of 3 needs the four rows 0 to 3.
    for (int lv = 0; lv <= top; ++lv) {
        // The range test must precede the read of rows[lv] in the next branch. Each level past the
        // end gets its own line.
        if (lv >= static_cast<int>(rows.size())) {
            problems.push_back("PlayerCardType has no row for level " + std::to_string(lv) + " (row " +
                               std::to_string(lv) + ")");
        } else if (rows[lv].lv != lv) {
            problems.push_back(Row("PlayerCardType", lv) + " holds level " + std::to_string(rows[lv].lv) + ", not " +
                               std::to_string(lv));
        }
    }
    const std::vector<std::string> rewardKeys = literal_names::RewardKeys();
    for (size_t i = 0; i < rows.size(); ++i) {
        const PlayerCardTypeData& r = rows[i];
        // Every level the account can stand on needs some experience to leave; row 0 only
        // keeps the positions in step with the levels.
        engine::BigInteger exp;
        // IsDigits runs first so that signs, blanks and empty text are refused whatever TryParse
        // accepts. When both succeed, exp holds the value the next branch compares. With a
        // MaxLevel of 3, "0" is reported in rows 1 to 3 but allowed in row 0 and from row 4 on.
        if (!IsDigits(r.exp) || !engine::BigInteger::TryParse(r.exp, exp)) {
            problems.push_back(Row("PlayerCardType", i) + ": exp " + Quoted(r.exp) + " is not a whole number");
        } else if (i >= 1 && static_cast<int>(i) <= top && exp <= 0) {
            problems.push_back(Row("PlayerCardType", i) + ": exp " + Quoted(r.exp) + " must be positive");
        }
        for (const std::string& key : r.valuestringlist) {
            if (!Contains(rewardKeys, key))
                problems.push_back(Row("PlayerCardType", i) + ": " + Quoted(key) + " is no reward key");
        }
        if (r.valueintlist.size() != r.valuestringlist.size()) {
            problems.push_back(Row("PlayerCardType", i) + ": valueintlist must be as long as valuestringlist");
        }
    }
    return problems;
}

Problems MissionRows(const GameData& data) {
    Problems problems;
    const auto& rows = data.mission.dataArray;
    // Only an excess is a problem; a table with fewer missions than slots passes.
    if (static_cast<int>(rows.size()) > literal_names::kMissionSlots) {
        problems.push_back("Mission has " + std::to_string(rows.size()) + " rows; a save keeps " +
                           std::to_string(literal_names::kMissionSlots) + " mission slots");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const MissionData& m = rows[i];
        const std::string at = Row("Mission", i) + " " + Quoted(m.name);
        if (m.valuemax < m.value1) {
            problems.push_back(at + ": valuemax " + std::to_string(m.valuemax) + " is below value1 " +
                               std::to_string(m.value1));
        }
        // Taking the smaller of the two catches a low cap as well as a low start: value1 5 with
        // valuemax 0 fails here and also in the comparison above.
        if (std::min(m.value1, m.valuemax) < 1) problems.push_back(at + ": the first goal must be at least 1");
        // A valuelevel of 0 is allowed and leaves the goal unchanged.
        if (m.valuelevel < 0) problems.push_back(at + ": valuelevel must not shrink the goal");
        if (!Contains(literal_names::kMissionRewardTypes, m.rewardtype)) {
            problems.push_back(at + ": rewardtype " + Quoted(m.rewardtype) + " pays nothing");
        }
    }
    return problems;
}

// Stats is read by position, so both the number of rows and their order matter. If one row is left
// out of an otherwise ordered table, the count is short and each row after the gap is reported
// too, because it has moved up by one.
Problems StatsRows(const GameData& data) {
    Problems problems;
    const auto& stats = data.stats.dataArray;
    if (static_cast<int>(stats.size()) != kUnitStatsTypeCount) {
        problems.push_back("Stats has " + std::to_string(stats.size()) + " rows; it needs one per stat (" +
                           std::to_string(kUnitStatsTypeCount) + ")");
    }
    for (size_t i = 0; i < stats.size(); ++i) {
        if (static_cast<size_t>(stats[i].unitstatstype) != i) {
            problems.push_back(Row("Stats", i) + " holds " + engine::EnumToString(stats[i].unitstatstype) +
                               "; row i must be the stat of number i");
        }
    }
    return problems;
}

// Resolves the names in stage rows to units, events and reward keys, then checks the list lengths
// of the chapter rows in SingleMode.
Problems StageReferences(const GameData& data) {
    Problems problems;
    // This local list is extended with keys that only stages may pay. PlayerCardTypeRows tests
    // against RewardKeys alone, so those extra keys are accepted here and not there.
    std::vector<std::string> rewardKeys = literal_names::RewardKeys();
    rewardKeys.insert(rewardKeys.end(), literal_names::kStageOnlyRewardKeys.begin(),
                      literal_names::kStageOnlyRewardKeys.end());
    auto isUnit = [&](const std::string& key) { return data.charactorHero.Find(key) != nullptr; };
    const auto& stages = data.singleStageReward.dataArray;
    for (size_t i = 0; i < stages.size(); ++i) {
        const SingleStageRewardData& s = stages[i];
        const std::string at = Row("SingleStageReward", i);
        // Used for the two lists that must name at least one unit. An empty string inside them is
        // looked up like any other key, unlike in bossunit and eventboss, where empty is allowed.
        auto units = [&](const std::vector<std::string>& list, const char* column) {
            if (list.empty()) problems.push_back(at + ": " + column + " is empty");
            for (const std::string& key : list) {
                if (!isUnit(key))
                    problems.push_back(at + ": " + column + " names " + Quoted(key) + ", which CharactorHero lacks");
            }
        };
        units(s.normalunitlist, "normalunitlist");
        units(s.epicunitlist, "epicunitlist");
        if (!Utility::IsNullOrEmpty(s.bossunit) && !isUnit(s.bossunit)) {
            problems.push_back(at + ": bossunit " + Quoted(s.bossunit) + ", which CharactorHero lacks");
        }
        // An empty entry means "no event here": the stage strip needs at least one entry
        // per row, and an event boss is only offered when the first event entry is empty.
        for (const std::string& key : s.eventboss) {
            if (!Utility::IsNullOrEmpty(key) && !isUnit(key))
                problems.push_back(at + ": eventboss " + Quoted(key) + ", which CharactorHero lacks");
        }
        if (s.eventstage.empty()) problems.push_back(at + ": eventstage needs at least one entry (\"\" for none)");
        for (const std::string& key : s.eventstage) {
            if (!Utility::IsNullOrEmpty(key) && !Contains(literal_names::kEventStageKeys, key))
                problems.push_back(at + ": eventstage " + Quoted(key) + " is no event");
        }
        for (const std::string& key : s.clearrewardlist) {
            if (!Contains(rewardKeys, key))
                problems.push_back(at + ": clearrewardlist " + Quoted(key) + " is no reward key");
        }
        if (s.clearrewardcount.size() != s.clearrewardlist.size()) {
            problems.push_back(at + ": clearrewardcount must be as long as clearrewardlist");
        }
    }
    const auto& chapters = data.singleMode.dataArray;
    for (size_t i = 0; i < chapters.size(); ++i) {
        // The curve takes exactly 4 coefficients, so a longer list is refused as well, whereas
        // itemperlist below may be longer than 4.
        if (chapters[i].gradefactor2.size() != 4) {
            problems.push_back(Row("SingleMode", i) +
                               ": gradefactor2 needs the 4 coefficients of the enemy level curve");
        }
        if (chapters[i].itemperlist.size() < 4) {
            problems.push_back(Row("SingleMode", i) + ": itemperlist needs a count for each of the 4 drop rarities");
        }
    }
    return problems;
}

// Follows the names in hero rows to cards and stats, and checks that the grade of a hero fits the
// draw weights in General.
Problems HeroReferences(const GameData& data) {
    Problems problems;
    auto isCard = [&](const std::string& name) { return data.card.Find(name) != nullptr; };
    const std::vector<float>* weights = GeneralFloats(data, "RandomHeroPer");
    const auto& heroes = data.charactorHero.dataArray;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const CharactorHeroData& h = heroes[i];
        const std::string at = Row("CharactorHero", i) + " " + Quoted(h.key);
        for (const std::string& card : h.cardlist) {
            if (!isCard(card)) problems.push_back(at + ": cardlist names " + Quoted(card) + ", which Card lacks");
        }
        for (const std::string& card : h.upgradelist) {
            if (!isCard(card)) problems.push_back(at + ": upgradelist names " + Quoted(card) + ", which Card lacks");
        }
        if (!Utility::IsNullOrEmpty(h.skill) && !isCard(h.skill)) {
            problems.push_back(at + ": skill " + Quoted(h.skill) + ", which Card lacks");
        }
        if (!Utility::IsNullOrEmpty(h.have) && !IsStatName(h.have)) {
            problems.push_back(at + ": have " + Quoted(h.have) + " is no stat name");
        }
        // The grade's number is used as an index into the weights: 5 weights cover grades 0 to 4,
        // and a hero of grade 5 would be read past the end. If 'RandomHeroPer' is missing, the
        // test is skipped.
        if (h.slottype == "HERO" && weights && static_cast<int>(h.unitgradetype) >= static_cast<int>(weights->size())) {
            problems.push_back(at + ": General 'RandomHeroPer' has no draw weight for its grade");
        }
        // A merge draws among the templates of the next grade whatever their slot type.
        if (h.slottype != "HERO" && h.unitgradetype != UnitGradeType::Normal) {
            problems.push_back(at + ": a " + h.slottype + " row of a grade above Normal, which merges would draw");
        }
    }
    return problems;
}

Problems CardReferences(const GameData& data) {
    Problems problems;
    const std::vector<float>* copies = GeneralFloats(data, "RandomSkillPer");
    const std::vector<int>* upgrades = GeneralInts(data, "SkillUpgradeCount");
    const auto& cards = data.card.dataArray;
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardData& c = cards[i];
        const std::string at = Row("Card", i) + " " + Quoted(c.cardname);
        // Only player cards with a positive weight need the grade entries; cards that fail this
        // condition are not tested for them.
        if (c.cardgroup == "PlayerCard" && c.weight > 0) {
            // cardgrade is a plain number from the table, so negative values are ruled out before
            // it counts as an index. A missing General row makes the result false, so the card is
            // reported rather than skipped. With 5 entries in one list and 4 in the other, grade 4
            // is in the pool but cannot be upgraded and fails.
            const bool inPool = copies && c.cardgrade >= 0 && c.cardgrade < static_cast<int>(copies->size());
            const bool upgradable = upgrades && c.cardgrade >= 0 && c.cardgrade < static_cast<int>(upgrades->size());
            if (!inPool || !upgradable) {
                problems.push_back(at + ": cardgrade " + std::to_string(c.cardgrade) +
                                   " needs an entry in General 'RandomSkillPer' and 'SkillUpgradeCount'");
            }
        }
        // For this valueway the text in valuestring is a stat name; for others its content is not
        // examined.
        if (c.valueway == "GlobalStats" && !IsStatName(c.valuestring)) {
            problems.push_back(at + ": a GlobalStats card needs a stat name in valuestring, not " +
                               Quoted(c.valuestring));
        }
    }
    const auto& artifacts = data.collection.dataArray;
    for (size_t i = 0; i < artifacts.size(); ++i) {
        const std::string& card = artifacts[i].cardname;
        if (!Utility::IsNullOrEmpty(card) && !data.card.Find(card)) {
            problems.push_back(Row("Collection", i) + ": cardname " + Quoted(card) + ", which Card lacks");
        }
    }
    return problems;
}

Problems ItemReferences(const GameData& data) {
    Problems problems;
    std::set<std::string> pools;
    // Gathered once up front, so that each pool name of an item is a set lookup instead of a scan
    // over all cards.
    for (const CardData& c : data.card.dataArray) pools.insert(c.cardgroup2);
    const std::vector<int>* copies = GeneralInts(data, "ItemUpgradeCount");
    const auto& items = data.item.dataArray;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemData& it = items[i];
        const std::string at = Row("Item", i) + " " + Quoted(it.name);
        // The int list of 'ItemUpgradeCount' is indexed by rarity here, so it needs more entries
        // than the highest itemgrade number in use.
        if (copies && static_cast<int>(it.itemgrade) >= static_cast<int>(copies->size())) {
            problems.push_back(at + ": General 'ItemUpgradeCount' has no copies for its rarity");
        }
        for (const std::string& pool : it.cardtypelist) {
            if (!pools.count(pool))
                problems.push_back(at + ": no Card row has cardgroup2 " + Quoted(pool) + " to draw its item card from");
        }
    }
    const auto& options = data.itemOpt.dataArray;
    for (size_t i = 0; i < options.size(); ++i) {
        const ItemOptData& o = options[i];
        // Pointers to the seven fields let one loop cover them without copying strings. No option
        // is excused for being empty; each must pass as a stat name.
        for (const std::string* opt : {&o.opt1, &o.opt2, &o.opt3, &o.opt4, &o.opt5, &o.opt6, &o.opt7}) {
            if (!IsStatName(*opt))
                problems.push_back(Row("ItemOpt", i) + ": option " + Quoted(*opt) + " is no stat name");
        }
    }
    return problems;
}

// Makes sure a drop can be filled whatever slot and rarity is asked for, and that each item has
// matching option and card data.
Problems ItemDrops(const GameData& data) {
    Problems problems;
    const auto& items = data.item.dataArray;
    for (ItemSlotType slot : {ItemSlotType::Weapon, ItemSlotType::Armor, ItemSlotType::Ring}) {
        // Walks the rarities by number, which relies on ItemGrade counting up from 0 to Legendary
        // without gaps. Each pair of slot and rarity needs one item with a positive weight; an
        // item of weight 0 does not count.
        for (int g = 0; g <= static_cast<int>(ItemGrade::Legendary); ++g) {
            const bool droppable = std::any_of(items.begin(), items.end(), [&](const ItemData& it) {
                return it.itemslottype == slot && static_cast<int>(it.itemgrade) == g && it.weight > 0;
            });
            if (!droppable) {
                problems.push_back("Item has no droppable " + engine::EnumToString(slot) + " of rarity " +
                                   engine::EnumToString(static_cast<ItemGrade>(g)));
            }
        }
    }
    std::set<WeaponType> kinds;
    for (const ItemOptData& o : data.itemOpt.dataArray) kinds.insert(o.weapontype);
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemData& it = items[i];
        const std::string at = Row("Item", i) + " " + Quoted(it.name);
        // Option rows are matched by weapon type, so each item needs one for its own type, armor
        // and rings included.
        if (!kinds.count(it.weapontype)) {
            problems.push_back(at + ": no ItemOpt row of weapontype " + engine::EnumToString(it.weapontype));
        }
        // The list may be longer than maxcardcount but not shorter: 2 entries for a maxcardcount
        // of 3 fail, and a maxcardcount of 0 passes with an empty list.
        if (static_cast<int>(it.cardtypelist.size()) < it.maxcardcount) {
            problems.push_back(at + ": cardtypelist has " + std::to_string(it.cardtypelist.size()) +
                               " entries for maxcardcount " + std::to_string(it.maxcardcount));
        }
    }
    const auto& modes = data.singleMode.dataArray;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].itemperlist.size() < 4) {
            problems.push_back(Row("SingleMode", i) + ": itemperlist has " + std::to_string(modes[i].itemperlist.size()) +
                               " entries of 4");
        }
    }
    return problems;
}

Problems ShopQuestTutorialReferences(const GameData& data) {
    Problems problems;
    const auto& offers = data.shop.dataArray;
    for (size_t i = 0; i < offers.size(); ++i) {
        // A shop offer grants the heroes of its item list; "None" grants none.
        for (const std::string& key : offers[i].itemlist) {
            // The match on "None" is exact, so an empty string or another spelling is looked up as
            // a hero key and reported if absent.
            if (key != "None" && !data.charactorHero.Find(key)) {
                problems.push_back(Row("Shop", i) + " " + Quoted(offers[i].name) + ": itemlist names " + Quoted(key) +
                                   ", which CharactorHero lacks");
            }
        }
    }
    const auto& quests = data.quest.dataArray;
    for (size_t i = 0; i < quests.size(); ++i) {
        const std::string& kind = quests[i].prerewardtype;
        // An empty type is accepted; other text must be one of the known types.
        if (!kind.empty() && !Contains(literal_names::kQuestPreRewardTypes, kind)) {
            problems.push_back(Row("Quest", i) + " " + Quoted(quests[i].questname) + ": prerewardtype " + Quoted(kind) +
                               " grants nothing");
        }
    }
    // none_of is true for an empty range, so a Quest table without rows is reported too.
    if (std::none_of(quests.begin(), quests.end(), [](const QuestData& q) { return q.repeat == 1; })) {
        problems.push_back("Quest has no row with repeat 1: after the last quest the quest loop has nothing to draw");
    }
    const auto& steps = data.tutorial.dataArray;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string& next = steps[i].next;
        // An empty next is accepted as having no following step. Otherwise the name must lead to a
        // tutorial row, which may stand before or after this one.
        if (!Utility::IsNullOrEmpty(next) && !data.tutorial.Find(next)) {
            problems.push_back(Row("tutorial", i) + " " + Quoted(steps[i].name) + ": next " + Quoted(next) +
                               " is no step");
        }
    }
    return problems;
}

}  // namespace data_checks
