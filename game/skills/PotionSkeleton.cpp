/*
 * Turns one number, the total of grades, into a series of summons: Raise computes it from the
 * saved upgrades and the units on the field, splits it into squads of grade 3 and asks the legion
 * for each. The total is taken once after the first wait, so the squads raised do not lower it.
 */
#include "game/skills/PotionSkeleton.h"

#include <algorithm>
#include <array>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/skills/PotionSteps.h"
#include "game/skills/SkillSteps.h"

namespace {
constexpr std::array<const char*, 2> kSquads = {"SummonArcher", "SummonSkeletonSword"};
}

int PotionSkeleton::Total(int upgrades, int own) {
    // Widened so the subtraction cannot overflow. Upgrades 12 and own 5 give 10; 40 and 2 give 41,
    // cut to 30; 0 and 8 give -5, raised to 0.
    const long long raw = static_cast<long long>(upgrades) - own + 3;
    return static_cast<int>(std::clamp<long long>(raw, 0, kMaxTotal));
}

int PotionSkeleton::UpgradeSum() {
    const SaveManager* save = SaveManager::instance.get();
    if (!save || !save->unitUpgrade.upgradeList) return 0;
    long long sum = 0;
    // Level 1 is the base and adds nothing; a level of 0 would take one off.
    for (int level : *save->unitUpgrade.upgradeList) sum += static_cast<long long>(level) - 1;
    // Far past what the cap lets through, and safe to add to.
    return static_cast<int>(std::clamp<long long>(sum, -1'000'000, 1'000'000));
}

int PotionSkeleton::OwnUnits() {
    SkillSteps::LivingUnits(true, living_);
    return static_cast<int>(std::count_if(living_.begin(), living_.end(), [](const HeroAbillity* unit) {
        return !unit->isItemSummon && unit->unitSlotType == "UNIT" &&
               std::find(unit->trube.begin(), unit->trube.end(), "Summon") == unit->trube.end();
    }));
}

void PotionSkeleton::ActiveEffectAtStart() { StartCoroutine(Raise()); }

bool PotionSkeleton::Summon(int grade) {
    const char* key = kSquads[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kSquads.size())))];
    LegionManager* legion = LegionManager::instance.get();
    // Checked before asking, so a key without a template makes Raise go on without a pause.
    if (!legion || !legion->unitDB.contains(key)) return false;
    legion->GenerateUnit(key, grade, 1, -1, false, false);
    return true;
}

engine::Co PotionSkeleton::Raise() {
    co_await engine::WaitForSeconds(PotionSteps::kFirstWait);
    const int total = Total(UpgradeSum(), OwnUnits());
    const int squads = total / kSquadGrade;
    // A total of 10 makes three squads of grade 3 and a last one of grade 1.
    const int rest = total - kSquadGrade * squads;
    for (int i = 0; i < squads; ++i) {
        // Squads raised after the battle ended would stand in the lobby.
        if (!PotionSteps::InPlay()) co_return;
        PotionSteps::PlaySound(*this);
        if (Summon(kSquadGrade)) co_await engine::WaitForSeconds(PotionSteps::kUnitGap);
    }
    // Play may have ended during the last pause, so it is checked again before the remainder.
    if (!PotionSteps::InPlay()) co_return;
    PotionSteps::PlaySound(*this);
    if (rest > 0 && Summon(rest)) co_await engine::WaitForSeconds(PotionSteps::kUnitGap);
}
