#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Resources.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectObject.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EnemyType.h"
#include "game/foundation/Utility.h"
#include "game/run/CasleBlock.h"
#include "game/scenes/GameLayers.h"
#include "tests/game/combat/LifeFixture.h"

// The basic-hit event of the attack clip: a melee blow on the target, its double, and the
// fixed losses of a castle block.
namespace {

using engine::BigInteger;

class HitDelivery : public LifeFixture {
protected:
    HeroStateControl* victim = nullptr;
    HeroStateControl* attacker = nullptr;
    AnimationContol* control = nullptr;

    struct Landed {
        BigInteger total;
        bool isDouble;
        bool isSkill;
        bool isOnHit;
    };
    std::vector<Landed> landed;

    AnimManager* effects = nullptr;

    // An effect row `key` spawning at the unit's origin, its object finished by `add`.
    void Effect(const std::string& key, void (*add)(engine::GameObject*)) {
        if (!effects) effects = engine::GameObject::Create("anims")->AddComponent<AnimManager>();
        effects->effectDic[key] = TestEffect(key, add);
    }

    void SetUp() override {
        LifeFixture::SetUp();
        GameLayers::Register();  // the blow checks its target's layer by name
        victim = Armed(Body("Victim", true, 0.0f, 1.0f, false));
        attacker = Armed(Body("Orc", false, 1.0f, 1.0f, false));
        world.Step();
        control = attacker->animationContol.get();
        for (HeroStateControl* unit : {victim, attacker}) {
            for (UnitStatsType s : {UnitStatsType::Armor, UnitStatsType::Regist, UnitStatsType::Dodge,
                                    UnitStatsType::Block, UnitStatsType::CriticalPer, UnitStatsType::LuckyPer,
                                    UnitStatsType::BasicDouble}) {
                SetBase(unit->heroAbillity.get(), s, 0.0f);
            }
        }
        victim->heroAbillity->maxHP = 1000000;
        victim->heroAbillity->curHP = 1000000;
        victim->OnEventHit.Add([this](AttackInfo& info) {
            landed.push_back({info.totalDmg, info.isDouble, info.isSkill, info.isOnHit});
        });
    }
};

TEST_F(HitDelivery, AMeleeHitLandsAtFactorOneAndItsDoubleAtTheEventsValue) {
    ASSERT_NE(nullptr, control);
    attacker->heroAbillity->stateCalulated.damage = BigInteger(100);
    const BigInteger d = attacker->heroAbillity->GetDamage();
    attacker->target = victim->gameObject();

    control->Hit(1.5f);
    world.RunFor(0.2f);
    ASSERT_EQ(1u, landed.size());
    EXPECT_EQ(d, landed[0].total);
    EXPECT_FALSE(landed[0].isDouble);

    // A sure double with 20 % more: 1.2 × 1.5 of the damage, 0.1 s later.
    SetBase(attacker->heroAbillity.get(), UnitStatsType::LuckyPer, 100.0f);
    SetBase(attacker->heroAbillity.get(), UnitStatsType::LuckyDmg, 20.0f);
    landed.clear();
    control->Hit(1.5f);
    ASSERT_EQ(1u, landed.size());
    world.RunFor(0.15f);
    ASSERT_EQ(2u, landed.size());
    EXPECT_EQ(d, landed[0].total);
    EXPECT_EQ(Utility::MultiWithFloat(d, 1.8f), landed[1].total);
    EXPECT_TRUE(landed[1].isDouble);

    // A target that is already dying gets nothing.
    landed.clear();
    victim->isDying = true;
    control->Hit(1.0f);
    world.RunFor(0.15f);
    EXPECT_TRUE(landed.empty());
    victim->isDying = false;
}

// A ranged unit's hit launches a shot with its full damage whatever the event's value; a
// double shot follows 0.1 s later. Each launch is announced as a basic shot.
TEST_F(HitDelivery, ARangedHitLaunchesShotsWithTheFullDamage) {
    ASSERT_NE(nullptr, control);
    Effect("Arrow", [](engine::GameObject* go) { go->AddComponent<HeroShootObj>()->speed = 20.0f; });
    control->hitEffectKey = "Arrow";
    attacker->heroAbillity->stateCalulated.damage = BigInteger(100);
    attacker->target = victim->gameObject();
    int launched = 0;
    control->OnEventBasicHitStart.Add([&](AttackInfo& info) {
        ++launched;
        EXPECT_TRUE(info.isRange);
    });
    SetBase(attacker->heroAbillity.get(), UnitStatsType::LuckyPer, 100.0f);
    control->Hit(1.5f);
    EXPECT_EQ(1, launched);
    EXPECT_TRUE(landed.empty());  // still in flight
    world.RunFor(0.6f);
    EXPECT_EQ(2, launched);
    ASSERT_EQ(2u, landed.size());
    EXPECT_EQ(BigInteger(100), landed[0].total);
    EXPECT_EQ(BigInteger(100), landed[1].total);
    EXPECT_FALSE(landed[0].isDouble);
    EXPECT_TRUE(landed[1].isDouble);
}

TEST_F(HitDelivery, AMeleeHitOnACastleBlockTakesOneThreeOrFiveByKind) {
    ASSERT_NE(nullptr, control);
    engine::GameObject* block = engine::GameObject::Create("block");
    block->layer = 10;
    block->transform().SetPosition(engine::Vector3(1.5f, 0, 0));
    block->AddComponent<CasleBlock>();
    game->castleUpdater = hud;
    attacker->target = block;
    struct Case {
        EnemyType kind;
        int loss;
    };
    for (const Case c : {Case{EnemyType::NORMAL, 1}, Case{EnemyType::EPIC, 3}, Case{EnemyType::STAGEBOSS, 5}}) {
        attacker->enemyType = c.kind;
        const BigInteger before = hud->curPlayerCastleHP;
        control->Hit(1.0f);
        EXPECT_EQ(BigInteger(c.loss), before - hud->curPlayerCastleHP) << static_cast<int>(c.kind);
    }
    EXPECT_TRUE(landed.empty());
}

// Each thunder proc is a counted hit of "ThunderCount"; the one after "Thunder" counts also
// strikes for "Thunder" + ThunderDmgAdd. Both are skill hits that trigger no procs.
TEST_F(HitDelivery, ThunderProcsCountUpToAStrike) {
    general.dataArray.push_back(Float("Thunder", 120.0f, 2));
    general.dataArray.push_back(Float("ThunderCount", 12.0f));
    SetBase(attacker->heroAbillity.get(), UnitStatsType::ThunderDmgAdd, 30.0f);
    Effect("ThunderCount", [](engine::GameObject*) {});
    Effect("Thunder", [](engine::GameObject*) {});
    int counted = 0;
    attacker->OnEventThunderCount.Add([&](AttackInfo&) { ++counted; });
    AttackInfoHandle hit = AttackInfo::Create(BigInteger(10), BigInteger(0), 0, 0, 0, 0, "");
    hit->srcUnit = attacker;

    std::vector<BigInteger> expected;
    for (int i = 0; i < 3; ++i) {
        victim->AddThunderCount(*hit);
        expected.push_back(BigInteger(12));
    }
    expected.push_back(BigInteger(150));  // the third proc passes the count of 2
    ASSERT_EQ(expected.size(), landed.size());
    for (size_t i = 0; i < landed.size(); ++i) {
        EXPECT_EQ(expected[i], landed[i].total) << i;
        EXPECT_TRUE(landed[i].isSkill);
        EXPECT_FALSE(landed[i].isOnHit);
    }
    EXPECT_EQ(3, counted);
    EXPECT_EQ(0, victim->heroBuffAbillity->thunderCount);
}

// The shadow proc arms the shot of its effect with a hit on the victim, which the shot
// delivers; the tornado's zone gets the proc hit, the attacker's side and its two draws.
TEST_F(HitDelivery, ShadowAndTornadoHandTheirProcHitToTheirShotAndZone) {
    general.dataArray.push_back(Float("Shadow", 40.0f));
    general.dataArray.push_back(Float("Tornaldo", 25.0f));
    Effect("Shadow", [](engine::GameObject* go) { go->AddComponent<HeroShootObj>(); });
    Effect("Tornaldo", [](engine::GameObject* go) { go->AddComponent<AOEDamage>()->isThunder = false; });

    victim->Shadow(attacker);
    world.RunFor(0.5f);
    ASSERT_EQ(1u, landed.size());
    EXPECT_EQ(BigInteger(40), landed[0].total);
    EXPECT_TRUE(landed[0].isSkill);
    EXPECT_FALSE(landed[0].isOnHit);

    SetBase(attacker->heroAbillity.get(), UnitStatsType::TornaldoNuckback, 100.0f);
    SetBase(attacker->heroAbillity.get(), UnitStatsType::TornaldoThunder, 0.0f);
    victim->Tornaldo(attacker);
    AOEDamage* zone = nullptr;
    for (auto* z : engine::FindObjectsOfType<AOEDamage>()) zone = z;
    ASSERT_NE(nullptr, zone);
    ASSERT_TRUE(zone->attackInfo);
    EXPECT_EQ(BigInteger(25), zone->attackInfo->magicDamage);
    EXPECT_EQ(BigInteger(0), zone->attackInfo->damage);
    EXPECT_EQ(attacker, zone->attackInfo->srcUnit.get());
    EXPECT_FALSE(zone->attackInfo->isOnHit);
    EXPECT_FALSE(zone->isPlayer);
    EXPECT_TRUE(zone->isNuckBack);
    EXPECT_FALSE(zone->isThunder);
}

}  // namespace
