// The generic and unit-type passives reach their units through the shipped data: each card
// names its effect template and class, an item that chests and the shop can give carries
// each item card, the unit-type cards are level cards of their type with their stat cards,
// the zone and shot visuals carry their parts, and the rows' waits and keys are usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/EnumTable.h"
#include "game/foundation/data/GameData.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/data/DataChecks.h"
#include "tests/game/data/EffectTemplateData.h"
#include "tests/game/skills/PassiveClasses.h"

namespace {

using data_checks::Problems;

class PassiveEffectData : public EffectTemplateData {};

}  // namespace

// Each class's card names the class as its template, which carries the class; every template
// and sound it names exists.
TEST_F(PassiveEffectData, EachCardNamesATemplateCarryingItsClass) {
    Problems problems;
    for (const PassiveClassRow& c : kPassiveClasses) {
        if (!EffectClassRegistry::Has(c.className)) continue;  // not built yet
        const std::string card = c.card;
        const char* way = c.unitType ? "PassiveEffectType" : "PassiveEffect";
        CheckPassiveCard(card, c.className, way, {"targetEffect", "targetEffect2"}, problems);
    }
    EXPECT_NO_PROBLEMS(problems);
}

// An item card reaches a hero only as an item's unique option at level 1 or more; the item has
// a weight so that chests and the shop give it.
TEST_F(PassiveEffectData, EachItemCardIsTheUniqueOptionOfADroppableItem) {
    Problems problems;
    const auto& items = GameData::Get().item.dataArray;
    for (const PassiveClassRow& c : kPassiveClasses) {
        if (c.unitType || !EffectClassRegistry::Has(c.className)) continue;
        const std::string card = c.card;
        auto it = std::find_if(items.begin(), items.end(), [&](const ItemData& i) { return i.uniqueopt == card; });
        if (it == items.end()) {
            problems.push_back(card + ": no item carries it");
            continue;
        }
        if (static_cast<int>(it->uniquevalue) < 1) problems.push_back(card + ": " + it->key + " gives level 0");
        if (it->weight <= 0) problems.push_back(card + ": " + it->key + " has no weight");
    }
    EXPECT_NO_PROBLEMS(problems);
}

// The unit-type cards are level cards of their unit type, raised by their stat cards.
TEST_F(PassiveEffectData, UnitTypeCardsAreLevelCardsOfTheirTypeWithStatCards) {
    Problems problems;
    for (const PassiveClassRow& c : kPassiveClasses) {
        if (!c.unitType) continue;
        const std::string card = c.card;
        const CardData* row = CardRow(card);
        if (!row) {
            problems.push_back(card + ": no card row");
            continue;
        }
        if (row->cardgroup3 != "UpgradeUnit") problems.push_back(card + ": group3 '" + row->cardgroup3 + "'");
        if (row->weight != 8) problems.push_back(card + ": weight " + std::to_string(row->weight));
        if (row->valuestring2 != engine::EnumToString(c.type)) problems.push_back(card + ": for '" + row->valuestring2 + "'");
        for (const char* n : {"_Stats_1", "_Stats_2"}) {
            if (card == "PassvieOrcArcher0" && std::string(n) == "_Stats_1") continue;  // unread by the class
            if (!CardRow(card + n)) problems.push_back(card + ": no stat card " + card + n);
        }
    }
    // The zones of three of them deal through an area zone; the bounce is a shot.
    for (const char* cls : {"PassiveOrcMage0", "PassiveUndeadShield0", "PassvieOrcArcher0", "PassvieOrcArcher1"}) {
        const std::string path = std::string("Effect/") + cls;
        const std::string visual = EffectField(path, "targetEffect");
        const char* part = std::string(cls) == "PassvieOrcArcher1" ? "shot" : "zone";
        const nlohmann::ordered_json* entry = Entry(visual);
        if (!entry || !entry->contains(part)) problems.push_back(path + ": its visual '" + visual + "' has no " + part);
    }
    EXPECT_NO_PROBLEMS(problems);
}

// The repeating passives wait `value4` before and between their passes: above 0 in every row
// (a wait of 0 would be floored to 0.1 s and logged). The skeleton summon names a unit of the
// roster.
TEST_F(PassiveEffectData, RepeatingPassivesWaitAboveZeroAndTheSummonNamesAUnit) {
    static const std::set<std::string, std::less<>> kRepeating = {
        "PassiveEffectAllFire",    "PassiveEffectBuffAll",    "PassiveEffectBuffAll2",     "PassiveEffectCritical",
        "PassiveEffectFireExp",    "PassiveEffectFrost",      "PassiveEffectGetBlood",     "PassiveEffectHeal",
        "PassiveEffectImol",       "PassiveEffectLoseHp",     "PassiveEffectRandom",       "PassiveEffectShockWave",
        "PassiveEffectShockWave2", "PassiveEffectSummonSword", "PassiveEffectThunder",     "PassiveEffectTornaldo",
        "PassiveEffectVoid"};
    Problems problems;
    int checked = 0;
    for (const PassiveClassRow& c : kPassiveClasses) {
        if (!kRepeating.contains(c.className)) continue;
        ++checked;
        const CardData* row = CardRow(c.card);
        if (row && row->value4 <= 0) problems.push_back(std::string(c.card) + ": value4 " + std::to_string(row->value4));
    }
    EXPECT_EQ(checked, static_cast<int>(kRepeating.size())) << "each repeating class is listed";
    const CardData* skeleton = CardRow("ItemSkeleton");
    ASSERT_NE(skeleton, nullptr);
    const auto& units = GameData::Get().unit.dataArray;
    if (std::none_of(units.begin(), units.end(), [&](const UNITData& u) { return u.key == skeleton->valuetype; })) {
        problems.push_back("ItemSkeleton: no unit '" + skeleton->valuetype + "'");
    }
    EXPECT_NO_PROBLEMS(problems);
}
