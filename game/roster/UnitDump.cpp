/*
 * Builds a throwaway unit from a template key and its hero-table row, computes its stats and reads
 * them out as JSON or as a single damage value. MakeTemporary creates the object and hands it
 * over, and the two public methods run the calculations and must destroy it on both the normal and
 * the failing path. The template is only read, so the roster's own copy stays unchanged.
 */
#include "game/roster/UnitDump.h"

#include <stdexcept>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/roster/LegionManager.h"

namespace {

// A whole number as JSON: a number while it fits 64 bits, else its decimal text.
nlohmann::json Whole(const engine::BigInteger& value) {
    const std::string text = value.ToString();
    // The length counts a minus sign too. Up to 18 digits, at most 999999999999999999, is below
    // the 64-bit limit of 9223372036854775807, so stoll cannot overflow. A 19-digit value becomes
    // text even if it would fit.
    if (text.size() < 19) return std::stoll(text);
    return text;
}

// Scans the table in order and returns the first match as a pointer into the table's own array, so
// it must not be kept across a change of that array.
const CharactorHeroData* RowOf(const std::string& key) {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub || !hub->charactorHero) return nullptr;
    for (const CharactorHeroData& row : hub->charactorHero->dataArray) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

}  // namespace

namespace {

// A unit of template `key` that is never woken into a battle: it registers nowhere, takes no
// cell and makes no bar. The caller destroys it.
struct TemporaryUnit {
    engine::GameObject* go = nullptr;
    HeroAbillity* unit = nullptr;
    HeroItem* items = nullptr;
    bool isPlayer = false;
};

TemporaryUnit MakeTemporary(const std::string& key) {
    const LegionManager* legion = LegionManager::instance.get();
    const HeroAbillity* templ = legion ? legion->FindTemplate(key) : nullptr;
    // Both lookups throw before the object is created, so a bad key leaves nothing to destroy.
    if (!templ) throw std::invalid_argument("no unit template '" + key + "'");
    const CharactorHeroData* row = RowOf(key);
    if (!row) throw std::invalid_argument("the hero table has no row '" + key + "'");

    TemporaryUnit made;
    made.go = engine::GameObject::Create(key);
    // Its siblings first: the stats component takes them when it wakes.
    auto* info = made.go->AddComponent<HeroInfo>();
    // A template without a HeroInfo is accepted; the new component then keeps its default values.
    if (const HeroInfo* from = templ->GetComponent<HeroInfo>()) {
        info->unitStringKey = from->unitStringKey;
        info->unitLv = from->unitLv;
        info->heroEnhGrade = from->heroEnhGrade;
        info->forceCount = from->forceCount;
    }
    made.isPlayer = row->slottype == "HERO" || row->slottype == "UNIT";
    made.go->AddComponent<HeroStateControl>()->isPlayer = made.isPlayer;
    made.items = made.go->AddComponent<HeroItem>();
    made.unit = made.go->AddComponent<HeroAbillity>();
    LegionManager::ApplyUnitData(*made.unit, *row);
    return made;
}

}  // namespace

nlohmann::json UnitDump::Of(const std::string& key) {
    TemporaryUnit made = MakeTemporary(key);
    HeroAbillity* unit = made.unit;
    nlohmann::json dump;
    try {
        // Items come first, then stats, then health, so that each step can draw on the results of
        // the one before. An enemy skips the item step.
        if (made.isPlayer) made.items->CalculateWeaponStat();
        unit->UpdateStats();
        unit->InitHealth();
        nlohmann::json stats = nlohmann::json::object();
        for (const engine::EnumEntry& entry : engine::EnumTableFor<UnitStatsType>().entries()) {
            const float v = unit->stateCalulated.GetValue(static_cast<UnitStatsType>(entry.value));
            // An exact comparison: a tiny value such as 0.001 is still listed.
            if (v != 0.0f) stats[entry.name] = v;
        }
        dump = {{"key", unit->unitKeyString},
                {"slotType", unit->unitSlotType},
                {"lv", unit->lv},
                {"grade", unit->grade},
                {"health", Whole(unit->GetHealth())},
                {"damage", Whole(unit->GetDamage())},
                {"attackSpeed", unit->GetAttackSpeed()},
                {"range", unit->GetRange()},
                {"detectRange", unit->GetDetectRange()},
                {"moveSpeed", unit->GetMoveSpeed()},
                {"critical", unit->GetCritical(false, false)},
                {"stats", std::move(stats)}};
    } catch (...) {
        // Destroys the unit before passing the same exception on, so a failed calculation leaves
        // no stray object in the scene.
        engine::DestroyImmediate(made.go);
        throw;
    }
    engine::DestroyImmediate(made.go);
    return dump;
}

// Follows the same steps as Of but leaves out InitHealth, and returns the full BigInteger instead
// of a JSON number or text.
engine::BigInteger UnitDump::Damage(const std::string& key) {
    TemporaryUnit made = MakeTemporary(key);
    engine::BigInteger damage;
    try {
        if (made.isPlayer) made.items->CalculateWeaponStat();
        made.unit->UpdateStats();
        // Stored outside the try block so that the value outlives the unit it was read from.
        damage = made.unit->GetDamage();
    } catch (...) {
        engine::DestroyImmediate(made.go);
        throw;
    }
    engine::DestroyImmediate(made.go);
    return damage;
}
