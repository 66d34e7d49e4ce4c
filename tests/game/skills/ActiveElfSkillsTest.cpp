#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/skills/ActiveElfArcher.h"
#include "game/skills/ActiveElfDemonHunter.h"
#include "game/skills/ActiveElfHealer.h"
#include "game/skills/ActiveElfThunderTanker.h"
#include "game/skills/ActiveHumanFireMage.h"
#include "game/skills/ActiveHunter.h"
#include "game/skills/SkillSteps.h"
#include "tests/game/skills/ActiveSkillFixture.h"

using engine::BigInteger;
using engine::GameObject;
using engine::Vector3;

namespace {

class ActiveElfSkillsTest : public ActiveSkillFixture {
protected:
    // The stat's timed-buff part.
    static float Timed(HeroStateControl* unit, UnitStatsType stat) {
        const UnitStatsCalulated& stats = unit->heroAbillity->stateCalulated;
        return stats.GetValue(stat) - stats.Base(stat);
    }
    const Buff* BuffOn(HeroStateControl* unit, const std::string& name) {
        const auto& buffs = unit->buffManager->buffs;
        return buffs.contains(name) ? &buffs.at(name) : nullptr;
    }
};

// A zone whose pass cannot reach anyone on the board (far above it), with a 2-wide box.
void QuietZone(GameObject* go) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(2, 2, 2));
    auto* zone = go->AddComponent<AOEDamage>();
    zone->collider = box;
    zone->range = 2.0f;
}

// Remembers the zone of the last copy made active.
class LastZone : public engine::Behaviour {
public:
    static inline engine::Ref<AOEDamage> last;

protected:
    void OnEnable() override { last = gameObject()->GetComponent<AOEDamage>(); }
};

void FireZone(GameObject* go) {
    go->AddComponent<AOEDamage>()->range = 4.0f;
    go->AddComponent<LastZone>();
}

}  // namespace

// The archer's impact strengthens the hit its zone got before the zone's first pass, grows
// the box from its template size on every cast (never from the last cast's), and stuns only
// with a third upgrade above 0.
TEST_F(ActiveElfSkillsTest, ElfArcherStrengthensAndWidensTheZoneFromItsTemplateEachCast) {
    HeroStateControl* hero = Listed("ElfArcherHero", true, 0);
    Row("Active_ElfArcher", 0, 0, 2.0f);
    Upgrade("Active_ElfArcher", 1, 50);   // ×1.5
    Upgrade("Active_ElfArcher", 2, 100);  // ×2
    Upgrade("Active_ElfArcher", 3, 2);    // stun 3 s

    for (int cast = 0; cast < 2; ++cast) {
        auto* effect = Cast<ActiveElfArcher>("Active_ElfArcher", hero, Vector3(0, 50, 0), QuietZone);
        AOEDamage* zone = effect->aoeDamage.get();
        ASSERT_NE(zone, nullptr);
        AttackInfoHandle hit = SkillSteps::SkillHit(hero->heroAbillity.get(), 1.0f, "Active_ElfArcher");
        hit->damage = BigInteger(1000);
        SkillSteps::ArmZone(*zone, hit, hero->heroAbillity.get());
        world.Step();
        EXPECT_EQ(hit->damage, BigInteger(3000)) << cast;
        EXPECT_EQ(zone->collider->size(), Vector3(4, 4, 4)) << cast;
        EXPECT_TRUE(zone->isStun && zone->isStunForce);
        EXPECT_FLOAT_EQ(zone->stunTime, 3.0f);
        Return(effect);
    }

    // Without the third upgrade's row its value is -1: no stun.
    cards.dataArray.pop_back();
    auto* plain = Cast<ActiveElfArcher>("Active_ElfArcher", hero, Vector3(0, 50, 0), QuietZone);
    plain->aoeDamage->attackInfo = SkillSteps::SkillHit(hero->heroAbillity.get(), 1.0f, "Active_ElfArcher");
    world.Step();
    EXPECT_FALSE(plain->aoeDamage->isStun);
}

// The demon hunter grows to 2.5 for value1 + the second upgrade's seconds, with its form on
// its back and its buffs, then shrinks to 2.2; removed before that, it shrinks at once.
TEST_F(ActiveElfSkillsTest, DemonHunterChangesForItsTimeAndChangesBackWhenCutOff) {
    HeroStateControl* hero = Listed("ElfDemonHunter", true, 0);
    AnimationContol* anim = hero->animationContol.get();
    anim->backPos = &GameObject::Create("+ Back", &anim->transform())->transform();
    Row("Active_ElfDemonHunter", 2.0f);
    Upgrade("Active_ElfDemonHunter", 1, 0);  // 0: no critical buff
    Upgrade("Active_ElfDemonHunter", 2, 1);  // t = 3
    Upgrade("Active_ElfDemonHunter", 3, 7);
    engine::Resources::Register("Test/DemonForm", [](engine::Transform* parent) {
        return GameObject::Create("DemonForm", parent);
    });
    const Vector3 changed = Vector3::one() * 2.5f;
    const Vector3 normal = Vector3::one() * 2.2f;

    auto* effect = Cast<ActiveElfDemonHunter>("Active_ElfDemonHunter", hero);
    effect->targetEffect2 = engine::Resources::Load("Test/DemonForm");
    world.Step();
    EXPECT_TRUE(effect->isChanging);
    EXPECT_EQ(hero->transform().localScale(), changed);
    ASSERT_EQ(anim->backPos->children().size(), 1u);
    EXPECT_EQ(anim->backPos->children().front()->localScale(), Vector3::one() * 1.2f);
    ASSERT_NE(BuffOn(hero, "Active_ElfDemonHunter"), nullptr);
    EXPECT_FLOAT_EQ(BuffOn(hero, "Active_ElfDemonHunter")->value2, 1.0f);  // the multiplier itself
    EXPECT_EQ(BuffOn(hero, "Active_ElfDemonHunter_1"), nullptr);
    ASSERT_NE(BuffOn(hero, "Active_ElfDemonHunter_3"), nullptr);
    EXPECT_EQ(BuffOn(hero, "Active_ElfDemonHunter_3")->statsType, UnitStatsType::ShadowPerNormal);

    world.RunFor(2.9f);
    EXPECT_TRUE(effect->isChanging);
    world.RunFor(0.2f);
    EXPECT_FALSE(effect->isChanging);
    EXPECT_EQ(hero->transform().localScale(), normal);
    Return(effect);

    // Cut off after 1 s: back to normal at once, and the next cast starts from the template.
    auto* again = Cast<ActiveElfDemonHunter>("Active_ElfDemonHunter", hero);
    ASSERT_EQ(again, effect);
    EXPECT_FALSE(again->isChanging);
    again->targetEffect2 = engine::Resources::Load("Test/DemonForm");
    world.RunFor(1.0f);
    EXPECT_EQ(hero->transform().localScale(), changed);
    Return(again);
    EXPECT_FALSE(again->isChanging);
    EXPECT_EQ(hero->transform().localScale(), normal);
}

// The healer's wave strikes every living enemy short of 15 ahead of it and knocks it back
// (away from the player side) by the second multiplier × value2; the effect settles at (its
// x, 0, 5).
TEST_F(ActiveElfSkillsTest, ElfHealerStrikesAndKnocksBackTheEnemiesInFront) {
    HeroStateControl* hero = Listed("ElfHealer", true, 0);
    HeroStateControl* near = Listed("Near", false, 8);
    HeroStateControl* far = Listed("Far", false, 16);
    Row("Active_ElfHealer", 0, 2.0f, 1.0f);
    Upgrade("Active_ElfHealer", 2, 50);  // distance 1.5 × 2 = 3
    const int& nearHits = CountHits(near);
    const int& farHits = CountHits(far);

    auto* effect = Cast<ActiveElfHealer>("Active_ElfHealer", hero, Vector3(1, 1, 0));
    world.Step();
    EXPECT_EQ(effect->transform().position(), Vector3(1, 0, 5));
    EXPECT_EQ(nearHits, 1);
    EXPECT_EQ(farHits, 0);
    world.RunFor(0.5f);
    EXPECT_GT(near->transform().position().x, 8.0f + 2.0f);
}

// The storm strikes value2 + the second upgrade times; with the first upgrade above every
// draw each strike strikes twice, with 0 never. A target that dies or goes between the two
// strikes takes no second one, and the strikes left on it are used up at once.
TEST_F(ActiveElfSkillsTest, ThunderTankerStrikesItsCountAndRechecksBeforeTheSecondStrike) {
    general.dataArray.push_back(Float("Thunder", 0.0f, 1000));  // no thunder proc on the way
    HeroStateControl* hero = Listed("ElfThunderTanker", true, 0);
    Row("Active_ElfThunderTanker", 0, 2.0f, 0.01f);
    Upgrade("Active_ElfThunderTanker", 2, 1);  // 3 strikes
    CardData& twice = Row("Active_ElfThunderTanker_1");
    struct Case {
        float chance;
        int hits;
    };
    for (const Case& c : {Case{0.0f, 3}, Case{101.0f, 6}}) {
        twice.value1 = c.chance;
        HeroStateControl* foe = Listed("Foe", false, 10);
        const int& hits = CountHits(foe);
        Cast<ActiveElfThunderTanker>("Active_ElfThunderTanker", hero);
        world.RunFor(2.0f);
        EXPECT_EQ(hits, c.hits) << c.chance;
        foe->isDying = true;  // out of the next case's way
    }

    for (bool destroyed : {false, true}) {
        HeroStateControl* foe = Listed("Doomed", false, 10);
        const int& hits = CountHits(foe);
        Cast<ActiveElfThunderTanker>("Active_ElfThunderTanker", hero);
        world.Step();
        ASSERT_EQ(hits, 1);
        if (destroyed) engine::Destroy(foe->gameObject());
        else foe->isDying = true;
        world.RunFor(2.0f);
        EXPECT_EQ(hits, 1) << destroyed;
    }
}

// The blaze lands at (15, 0.2, 6) times the second multiplier, its range scaled alike from
// the template's, burning with the third upgrade's whole value, armed for the source's side.
TEST_F(ActiveElfSkillsTest, FireMagePlacesItsBurningZoneByTheSecondMultiplier) {
    HeroStateControl* hero = Listed("HumanFireMage", true, 0);
    Row("Active_HumanFireMage", 0, 0, 2.0f);
    Upgrade("Active_HumanFireMage", 1, 0);
    Upgrade("Active_HumanFireMage", 3, 7.9f);
    CardData& reach = Row("Active_HumanFireMage_2");
    const engine::Template* fire = TestEffect("FireZone", FireZone).effect;
    struct Case {
        float value2;
        Vector3 at;
        float range;
    };
    // The second cast reuses the first's zone: its range starts from the template again.
    for (const Case& c : {Case{50.0f, Vector3(22.5f, 0.3f, 9), 6.0f}, Case{0.0f, Vector3(15, 0.2f, 6), 4.0f}}) {
        reach.value1 = c.value2;
        LastZone::last.Reset();
        auto* effect = Cast<ActiveHumanFireMage>("Active_HumanFireMage", hero);
        effect->targetEffect = fire;
        world.Step();
        AOEDamage* zone = LastZone::last.get();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->transform().position(), c.at);
        EXPECT_FLOAT_EQ(zone->range, c.range);
        EXPECT_TRUE(zone->isFire);
        EXPECT_EQ(zone->fireDamage, 7);
        ASSERT_TRUE(zone->attackInfo);
        EXPECT_TRUE(zone->isPlayer);
        EXPECT_EQ(zone->attackInfo->skillName, "Active_HumanFireMage");
        world.RunFor(6.0f);
    }
}

// Wolves get the damage buff of value1 × the first upgrade's value and the second upgrade's
// attack speed under that upgrade's own name; with the hunter's third passive the archers get
// them at its share, and a wolf that is an archer ends with the archer's (the second buff of a
// name replaces the first). Others get nothing.
TEST_F(ActiveElfSkillsTest, HunterRalliesWolvesAndWithItsPassiveTheArchers) {
    HeroStateControl* hunter = Listed("Hunter", true, 0, UNIYTYPE::ARCHER);
    HeroStateControl* wolf = Listed("SummonWolf", true, 1);
    HeroStateControl* archer = Listed("Archer", true, 2, UNIYTYPE::ARCHER);
    HeroStateControl* knight = Listed("Knight", true, 3);
    Row("Active_Hunter", 2.0f, 4.0f);
    Upgrade("Active_Hunter", 1, 10);  // damage 20
    Upgrade("Active_Hunter", 2, 30);  // not held: the buff still goes by its card's name
    Upgrade("Active_Hunter", 3, 1);   // 5 s
    Row("Passive_Hunter3", 50.0f);    // archers at half

    Cast<ActiveHunter>("Active_Hunter", hunter);
    world.Step();
    struct Case {
        HeroStateControl* unit;
        float damage;
        float speed;
    };
    for (const Case& c : {Case{wolf, 20.0f, 30.0f}, Case{archer, 10.0f, 15.0f}, Case{hunter, 10.0f, 15.0f}}) {
        const std::string& key = c.unit->heroAbillity->unitKeyString;
        ASSERT_NE(BuffOn(c.unit, "Active_Hunter"), nullptr) << key;
        ASSERT_NE(BuffOn(c.unit, "Active_Hunter_2"), nullptr) << key;
        EXPECT_FLOAT_EQ(Timed(c.unit, UnitStatsType::DamageAdd), c.damage) << key;
        EXPECT_FLOAT_EQ(Timed(c.unit, UnitStatsType::AttackSpeed), c.speed) << key;
        EXPECT_FLOAT_EQ(BuffOn(c.unit, "Active_Hunter")->Duration, 5.0f) << key;
    }
    EXPECT_EQ(BuffOn(knight, "Active_Hunter"), nullptr);
    EXPECT_EQ(BuffOn(knight, "Active_Hunter_2"), nullptr);
}
