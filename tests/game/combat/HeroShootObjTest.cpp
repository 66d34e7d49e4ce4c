#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroShootObj.h"
#include "game/run/CasleBlock.h"
#include "game/skills/ActiveEffect.h"
#include "tests/game/combat/LifeFixture.h"

using engine::GameObject;
using engine::Vector3;
using Type = HeroShootObj::_Type;

namespace {

class HeroShootObjTest : public LifeFixture {
protected:
    HeroStateControl* shooter = nullptr;
    HeroStateControl* victim = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        shooter = Body("Archer", true, 0.0f, 20.0f);
        victim = Body("Orc", false, 15.0f);
    }

    // A shot from the pool: once it has hit it waits there, so a test can still read it.
    static HeroShootObj* Shot(Type type, Vector3 at = Vector3::zero()) {
        if (!engine::Resources::Has("Test/Shot")) {
            engine::Resources::Register("Test/Shot", [](engine::Transform* parent) {
                GameObject* go = GameObject::Create("Shot", parent);
                go->AddComponent<HeroShootObj>();
                return go;
            });
        }
        EffectPool::Handle h = EffectPool::Get()->Spawn(engine::Resources::Load("Test/Shot"), at);
        auto* shot = h.get()->GetComponent<HeroShootObj>();
        shot->type = type;
        return shot;
    }

    AttackInfoHandle Record(GameObject* target, int damage = 100) {
        AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(damage), 0.0f, 0.0f, 0.0f);
        info->srcUnit = shooter;
        info->tgtUnit = target;
        return info;
    }
};

}  // namespace

// The flight time and arc height come from the distance at launch: no arc below half the
// fall-off range, the full elevation from one and a half on; half-way the aim point lies half
// the arc above the target, and from eta on it is the target point itself.
TEST_F(HeroShootObjTest, AProjectileTakesItsArcAndTimeFromTheDistance) {
    struct Case {
        float distance;
        float eta;
        float elevation;
    };
    for (const Case c : {Case{15.0f, 1.5f, 2.0f}, Case{5.0f, 0.5f, 0.0f}, Case{10.0f, 1.0f, 1.0f}}) {
        victim->transform().SetPosition(Vector3(c.distance, 0, 0));
        HeroShootObj* shot = Shot(Type::Projectile);
        shot->InitShoot(Record(victim->gameObject()));
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(shot->eta, c.eta, 0.15f);  // the aim point's height adds a little
        EXPECT_NEAR(shot->effElevation, c.elevation, 0.25f);
        shot->Hit(Vector3::zero());
    }
    victim->transform().SetPosition(Vector3(15, 0, 0));
    HeroShootObj* shot = Shot(Type::Projectile);
    shot->speed = 0.001f;  // stays where it is while the arc sinks
    shot->InitShoot(Record(victim->gameObject()));
    const float eta = shot->eta;
    shot->eta = 2.0f;
    shot->shootTime = engine::Time::time - 1.0f;
    world.Step();
    EXPECT_NEAR(shot->offsetPos.y, shot->effElevation * 0.5f, 0.05f);
    shot->shootTime = engine::Time::time - 3.0f;
    world.Step();
    EXPECT_FLOAT_EQ(shot->offsetPos.y, 0.0f);
    EXPECT_GT(eta, 0.0f);
}

// Launched at its aim point, or with no fall-off range, a projectile stays finite: no arc and
// an impact at once, or the full arc; the elevation angle at distance 0 is 0.
TEST_F(HeroShootObjTest, ADegenerateProjectileNeverTurnsItsArcIntoNaN) {
    victim->transform().SetPosition(Vector3(0, 0, 0));
    HeroShootObj* atAim = Shot(Type::Projectile, Vector3(0, 0, 0));
    atAim->InitShoot(Record(victim->gameObject()));
    atAim->targetPos = atAim->GetPos();  // exactly on its aim point
    atAim->eta = 0.0f;
    world.Step();
    EXPECT_TRUE(atAim->hit);
    EXPECT_TRUE(std::isfinite(atAim->offsetPos.y));

    victim->transform().SetPosition(Vector3(15, 0, 0));
    HeroShootObj* flat = Shot(Type::Projectile);
    flat->falloffRange = 0.0f;
    flat->InitShoot(Record(victim->gameObject()));
    EXPECT_FLOAT_EQ(flat->effElevation, flat->elevation);
    EXPECT_FLOAT_EQ(flat->GetElevationAngle(Vector3(1, 0, 0), Vector3(1, 0, 0)), 0.0f);
    EXPECT_LT(flat->GetElevationAngle(Vector3(0, 0, 0), Vector3(15, 0, 0)), 0.0f);
}

// A projectile flies to its target and hits it once; a second Hit does nothing; a shot close
// enough to land within one frame lands at once, at its own position.
TEST_F(HeroShootObjTest, AProjectileLandsOnceOnItsTarget) {
    victim->transform().SetPosition(Vector3(5, 0, 0));
    HeroShootObj* shot = Shot(Type::Projectile);
    shot->InitShoot(Record(victim->gameObject()));
    world.RunFor(1.0f);
    EXPECT_TRUE(shot->hit);
    EXPECT_FALSE(shot->gameObject()->activeInHierarchy());

    victim->transform().SetPosition(Vector3(15, 0, 0));
    HeroShootObj* near = Shot(Type::Projectile, Vector3(14.95f, 0, 0));
    near->InitShoot(Record(victim->gameObject()));
    near->tgtRadius = 0.0f;
    world.Step();
    EXPECT_TRUE(near->hit);
    EXPECT_LT(near->GetPos().x, 14.96f);  // landed where it was
    near->hit = true;
    near->Hit(Vector3::zero());  // nothing more
}

// A beam thins as it nears its hit: half way through 0.5 s it is half as wide; it hits at 0.5 s.
TEST_F(HeroShootObjTest, ABeamThinsToItsHit) {
    HeroShootObj* shot = Shot(Type::Beam);
    auto* line = GameObject::Create("line", &shot->transform())->AddComponent<engine::LineRenderer>();
    shot->lines.emplace_back(line);
    shot->InitShoot(Record(victim->gameObject()));
    shot->shootTime = engine::Time::time - 0.25f + world.frameTime();
    world.Step();
    EXPECT_NEAR(line->widthMultiplier, 0.125f, 0.01f);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FALSE(shot->hit);
    shot->shootTime = engine::Time::time - 0.5f;
    world.Step();
    EXPECT_TRUE(shot->hit);
}

// A bolt zig-zags to its aim point and ends on it, with at most 64 points even when its
// segments have no length; it hits once its zap time has run out.
TEST_F(HeroShootObjTest, ALightningBoltEndsOnItsAimPointAndStaysBounded) {
    struct Case {
        float arcLength;
        float inaccuracy;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.0f, 0.5f}, Case{-1.0f, 50.0f}}) {
        GameObject* go = GameObject::Create("bolt");
        auto* line = GameObject::Create("line", &go->transform())->AddComponent<engine::LineRenderer>();
        go->SetActive(false);
        auto* shot = go->AddComponent<HeroShootObj>();
        shot->type = Type::Lightning;
        shot->lightningRenderers.emplace_back(line);
        shot->arcLength = c.arcLength;
        shot->lightningInaccuracy = c.inaccuracy;
        shot->timeOfZap = 1.0f;
        go->SetActive(true);
        EXPECT_EQ(line->positionCount(), 1);
        shot->InitShoot(Record(victim->gameObject()));
        world.Step();
        SCOPED_TRACE(c.arcLength);
        ASSERT_GE(line->positionCount(), 2);
        EXPECT_LE(line->positionCount(), 64);
        EXPECT_LT(Vector3::Distance(line->GetPosition(line->positionCount() - 1),
                                    shot->ModifyTargetPosWithTgtRadius()),
                  1e-3f);
        EXPECT_FALSE(shot->hit);
        engine::Ref<GameObject> ref(go);
        world.RunFor(1.1f);
        EXPECT_FALSE(ref);  // it hit and went
    }
}

// A castle block loses 1, 3 or 5 by the shooter's kind; a nonTarget shot still hits a block.
TEST_F(HeroShootObjTest, AShotAtACastleBlockTakesAFixedLossByTheShootersKind) {
    GameObject* block = GameObject::Create("block");
    block->layer = 10;
    block->transform().SetPosition(Vector3(3, 0, 0));
    block->AddComponent<CasleBlock>();
    game->castleUpdater = hud;
    struct Case {
        EnemyType kind;
        bool nonTarget;
        int loss;
    };
    for (const Case c : {Case{EnemyType::NORMAL, false, 1}, Case{EnemyType::EPIC, false, 3},
                         Case{EnemyType::STAGEBOSS, true, 5}}) {
        shooter->enemyType = c.kind;
        const engine::BigInteger before = hud->curPlayerCastleHP;
        HeroShootObj* shot = Shot(Type::Effect);
        shot->nonTarget = c.nonTarget;
        shot->InitShoot(Record(block));
        shot->Hit(Vector3(3, 0, 0));
        EXPECT_EQ(before - hud->curPlayerCastleHP, engine::BigInteger(c.loss)) << static_cast<int>(c.kind);
    }
}

// The impact effect gets the shot's record and side when it carries a zone, and the skill's
// name and source when it carries a skill effect; a shot without a record damages nothing but
// still plays its impact. A pooled shot starts its next use with the template's values.
TEST_F(HeroShootObjTest, TheImpactHandsItsZoneAndSkillEffectTheHit) {
    engine::Resources::Register("Test/ImpactZone", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("ImpactZone", parent);
        go->AddComponent<AOEDamage>();
        go->AddComponent<ActiveEffect>();
        return go;
    });
    HeroShootObj* shot = Shot(Type::Effect);
    shot->effectHit = engine::Resources::Load("Test/ImpactZone");
    AttackInfoHandle info = Record(victim->gameObject());
    info->skillName = "Active_Test";
    shot->InitShoot(info);
    shot->Hit(Vector3(15, 0, 0));
    ASSERT_EQ(EffectPool::Get()->ActiveCount(), 1);
    AOEDamage* zone = nullptr;
    ActiveEffect* effect = nullptr;
    for (auto* z : engine::FindObjectsOfType<AOEDamage>()) zone = z;
    for (auto* e : engine::FindObjectsOfType<ActiveEffect>()) effect = e;
    ASSERT_TRUE(zone && effect);
    EXPECT_EQ(zone->attackInfo.get(), info.get());
    EXPECT_TRUE(zone->isPlayer);
    EXPECT_EQ(effect->skillName, "Active_Test");
    EXPECT_EQ(effect->srcUnit.get(), shooter->heroAbillity.get());

    engine::Resources::Register("Test/PooledShot", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("PooledShot", parent);
        go->AddComponent<HeroShootObj>()->speed = 7.0f;
        return go;
    });
    const engine::Template* pooled = engine::Resources::Load("Test/PooledShot");
    EffectPool::Handle first = EffectPool::Get()->Spawn(pooled, Vector3::zero());
    auto* used = first.get()->GetComponent<HeroShootObj>();
    used->speed = 99.0f;
    used->nonTarget = true;
    used->InitShoot(Record(victim->gameObject()));
    used->Hit(Vector3::zero());
    EXPECT_FALSE(used->attackInfo);  // back in its pool, the shot holds no hit
    EffectPool::Handle again = EffectPool::Get()->Spawn(pooled, Vector3::zero());
    ASSERT_EQ(again.get(), first.get());
    EXPECT_FLOAT_EQ(used->speed, 7.0f);
    EXPECT_FALSE(used->nonTarget);
    EXPECT_FALSE(used->shot);
    EXPECT_FALSE(used->hit);
}
