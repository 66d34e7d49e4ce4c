#pragma once

#include "game/combat/UNIYTYPE.h"

// The generic and unit-type passive effect classes and the shipped card that places each:
// an item card ("Item…", through an item's unique option) or a unit-type level card of the
// body's type. One row per class, sorted by class name. A class that is not registered yet
// is skipped by the tests that walk this list (they say so).
struct PassiveClassRow {
    const char* className;
    const char* card;
    bool unitType = false;  // a "PassiveEffectType" card, else an item card
    UNIYTYPE type = UNIYTYPE::ARCHER;  // the carrier's type
};

inline constexpr PassiveClassRow kPassiveClasses[] = {
    {"PassiveEffectAllFire", "ItemInferno"},
    {"PassiveEffectAllFrozen", "ItemBlizzard"},
    {"PassiveEffectAllStun", "ItemQuake"},
    {"PassiveEffectBarriorStartAll", "ItemBulwark"},
    {"PassiveEffectBuffAll", "ItemBarrier"},
    {"PassiveEffectBuffAll2", "ItemMending"},
    {"PassiveEffectCritical", "ItemCritical"},
    {"PassiveEffectFireExp", "ItemFury"},
    {"PassiveEffectFrost", "ItemFrost"},
    {"PassiveEffectFullHeal", "ItemPhoenix"},
    {"PassiveEffectGetBlood", "ItemBloodlust"},
    {"PassiveEffectGetDamage", "ItemRampage"},
    {"PassiveEffectGetGold", "ItemMidas"},
    {"PassiveEffectHeal", "ItemMedic"},
    {"PassiveEffectHoly", "ItemHolyArrow"},
    {"PassiveEffectImmune", "ItemAegis"},
    {"PassiveEffectImol", "ItemImmolation"},
    {"PassiveEffectLoseHp", "ItemSiphon"},
    {"PassiveEffectRandom", "ItemChaos"},
    {"PassiveEffectShockWave", "ItemShockWave"},
    {"PassiveEffectShockWave2", "ItemPlague"},
    {"PassiveEffectSummon", "ItemSkeleton"},
    {"PassiveEffectSummonFrozen", "ItemSpring"},
    {"PassiveEffectSummonSword", "ItemGuard"},
    {"PassiveEffectThreeAttack", "ItemTripleShot"},
    {"PassiveEffectThreeAttack2", "ItemQuickShot"},
    {"PassiveEffectThunder", "ItemThunder"},
    {"PassiveEffectTornaldo", "ItemWhirlwind"},
    {"PassiveEffectVoid", "ItemVoid"},
    {"PassiveOrcMage0", "PassiveOrcMage0", true, UNIYTYPE::MAGE},
    {"PassiveUndeadShield0", "PassiveUndeadShield0", true, UNIYTYPE::SHIELD},
    {"PassvieOrcArcher0", "PassvieOrcArcher0", true, UNIYTYPE::ARCHER},
    {"PassvieOrcArcher1", "PassvieOrcArcher1", true, UNIYTYPE::ARCHER},
};
