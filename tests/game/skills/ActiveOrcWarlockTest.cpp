/*
 * Casts the warlock's summoning effect in a started lobby battle and checks its outcome through
 * unit counts and golem buffs. Each test starts the battle, generates a warlock through the legion
 * manager, records the living units, then casts and compares. The singletons for legion,
 * characters and cards hold the shared state, so a cast made before the battle has started would
 * have no field to act on. The two tests cover a cast with units to offer, repeated at the cap,
 * and a cast with none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/BuffManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageManager.h"
#include "game/skills/ActiveOrcWarlock.h"
#include "tests/game/scenes/LobbyFixture.h"

// The warlock's pact on the shipped data, in a battle of the lobby: squad units are
// sacrificed, never heroes, and a golem is raised that grows with each one sacrificed, while
// fewer golems stand than the skill allows.
namespace {

class ActiveOrcWarlockTest : public LobbyTest {
protected:
    // Looks only at direct children and skips those without the component. A null squad gives an
    // empty list, so the caller's size check fails before anything is dereferenced.
    static std::vector<HeroAbillity*> Bodies(engine::GameObject* squad) {
        std::vector<HeroAbillity*> out;
        if (!squad) return out;
        for (engine::Transform* child : squad->transform().children()) {
            if (auto* body = child->gameObject()->GetComponent<HeroAbillity>()) out.push_back(body);
        }
        return out;
    }

    // The living player units of that slot type.
    static int Living(const std::string& slot) {
        // Dying units can still be in the list, so they are filtered out here; a sacrifice
        // therefore lowers the count without waiting for removal.
        int n = 0;
        for (const auto& unit : CharactorManager::instance->playerHeroList) {
            if (unit && unit->unitSlotType == slot && unit->heroStateControl && !unit->heroStateControl->isDying) ++n;
        }
        return n;
    }

    // The effect is configured after spawning and runs in the step at the end, so results can be
    // read as soon as this returns. A failed ASSERT in here leaves only this helper, and the
    // calling test carries on.
    void Cast(HeroAbillity* src) {
        EffectPool::Handle copy = EffectPool::Get()->Spawn(engine::Resources::Load("Effect/Active_OrcWarlock"), {});
        ASSERT_TRUE(copy);
        auto* effect = copy.get()->GetComponent<ActiveOrcWarlock>();
        ASSERT_NE(effect, nullptr) << "the skill's effect template carries the pact";
        effect->skillName = "Active_OrcWarlock";
        effect->srcUnit = src;
        effect->cardData = CardManager::instance->GetCardData("Active_OrcWarlock");
        world.Step();
    }
};

}  // namespace

TEST_F(ActiveOrcWarlockTest, SacrificesOneSquadUnitForAGolemUntilTheGolemCapIsReached) {
    StartBattle();
    LegionManager* legion = LegionManager::instance.get();
    std::vector<HeroAbillity*> warlock = Bodies(legion->GenerateUnit("OrcWarlock", 1, 1, -1, false, false));
    ASSERT_EQ(warlock.size(), 1u);
    legion->GenerateUnit("UnitSword0", 1, 1, -1, false, false);
    legion->GenerateUnit("UnitSword0", 1, 1, -1, false, false);
    world.Step();
    const int heroes = Living("HERO");
    const int squadUnits = Living("UNIT");
    ASSERT_GE(squadUnits, 2);
    // With no golem standing beforehand, those found after the cast must come from it.
    ASSERT_TRUE(legion->FindUnitByName("SummonDemon", false).empty());

    Cast(warlock[0]);
    std::vector<HeroAbillity*> golems = legion->FindUnitByName("SummonDemon", false);
    ASSERT_FALSE(golems.empty()) << "a golem is raised";
    EXPECT_EQ(Living("HERO"), heroes) << "heroes are never sacrificed";
    // Golems count as "UNIT" themselves: with 3 squad units and one golem raised, 3 - 1 + 1 = 3,
    // so the total alone would not reveal the sacrifice.
    EXPECT_EQ(Living("UNIT"), squadUnits - 1 + static_cast<int>(golems.size())) << "one sacrifice (value1 1)";
    for (HeroAbillity* golem : golems) {
        const auto& buffs = golem->heroStateControl->buffManager->buffs;
        ASSERT_TRUE(buffs.contains("Active_OrcWarlockGolemHp"));
        // This is the growth for one sacrifice; the cast without any expects 0 under the same buff
        // name.
        EXPECT_FLOAT_EQ(buffs.at("Active_OrcWarlockGolemHp").value2, 200.0f);
        EXPECT_EQ(buffs.at("Active_OrcWarlockGolemHp").statsType, UnitStatsType::HpPer);
        EXPECT_FLOAT_EQ(buffs.at("Active_OrcWarlockGolemDmg").value2, 20.0f);
        EXPECT_FALSE(buffs.at("Active_OrcWarlockGolemDmg").buffIcon);
    }

    // The cap of one golem is reached: no sacrifice, no golem.
    const int before = Living("UNIT");
    Cast(warlock[0]);
    EXPECT_EQ(Living("UNIT"), before);
    EXPECT_EQ(legion->FindUnitByName("SummonDemon", false).size(), golems.size());
}

// With no squad unit to offer (workers, totems and golems never count), the golem still
// comes, without growth.
TEST_F(ActiveOrcWarlockTest, WithoutASquadUnitToOfferTheGolemComesWithoutGrowth) {
    StartBattle();
    LegionManager* legion = LegionManager::instance.get();
    std::vector<HeroAbillity*> warlock = Bodies(legion->GenerateUnit("OrcWarlock", 1, 1, -1, false, false));
    ASSERT_EQ(warlock.size(), 1u);
    // Marking the units as dying leaves them in the list but takes them out of the offer. No step
    // runs before the cast's own.
    for (const auto& unit : CharactorManager::instance->playerHeroList) {
        if (unit && unit->unitSlotType == "UNIT" && unit->heroStateControl) unit->heroStateControl->isDying = true;
    }
    const int heroes = Living("HERO");

    Cast(warlock[0]);
    std::vector<HeroAbillity*> golems = legion->FindUnitByName("SummonDemon", false);
    ASSERT_FALSE(golems.empty());
    // An unchanged count shows that no hero was taken in place of the missing squad units.
    EXPECT_EQ(Living("HERO"), heroes);
    for (HeroAbillity* golem : golems) {
        const auto& buffs = golem->heroStateControl->buffManager->buffs;
        // The buff is still attached when nothing was sacrificed, with an amount of zero.
        ASSERT_TRUE(buffs.contains("Active_OrcWarlockGolemHp"));
        EXPECT_FLOAT_EQ(buffs.at("Active_OrcWarlockGolemHp").value2, 0.0f);
        EXPECT_FLOAT_EQ(buffs.at("Active_OrcWarlockGolemDmg").value2, 0.0f);
    }
}
