// The undead heroes' active skills and the two heals of the in-run pick, each on a small
// battle with card rows of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/foundation/Utility.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/combat/LifeFixture.h"

using engine::BigInteger;
using engine::GameObject;

namespace {

void RegisterTemplates() {
    static const bool done = [] {
        EffectClassRegistry::RegisterAll();
        EffectTemplates::RegisterText(R"({"templates": {
            "Effect/TestMark": {"shape": "Circle"},
            "Effect/TestSummon": {"shape": "Circle", "effect": {"class": "ActiveSummon", "targetEffect": "Effect/TestMark"}},
            "Effect/TestLich": {"effect": {"class": "ActiveUndeadLichKing", "targetEffect": "Effect/TestMark",
                                "targetEffect2": "Effect/TestMark"}},
            "Effect/TestMage": {"shape": "Circle", "zone": {"range": 2, "isLoop": true, "loopTime": 0.4, "loopCount": 2,
                                "moveSpeed": 8, "isFrost": true, "frostTime": 1}, "effect": {"class": "ActiveUndeadMage"}},
            "Effect/TestHaste": {"effect": {"class": "ActiveUndeadSilvanas", "targetEffect": "Effect/TestMark",
                                 "targetEffect2": "Effect/TestMark"}},
            "Effect/TestCastleHP": {"effect": {"class": "CastleHP"}},
            "Effect/TestUnitHP": {"effect": {"class": "UnitHP"}}
        }})",
                                      "test");
        return true;
    }();
    (void)done;
}

class ActiveUndeadTest : public LifeFixture {
protected:
    CharactorManager* registry = nullptr;
    HeroStateControl* hero = nullptr;
    Effect effectTable;

    void SetUp() override {
        LifeFixture::SetUp();
        RegisterTemplates();
        registry = GameObject::Create("registry")->AddComponent<CharactorManager>();
        hero = Placed("Hero", true, 0.0f, "HERO");
    }

    CardData& AddRow(const std::string& name, float value1 = 0, float perlevel1 = 0) {
        CardData row;
        row.key = "Card" + std::to_string(9500 + cards.Count());
        row.cardname = name;
        row.cardgroup = "PlayerCard";
        row.value1 = value1;
        row.perlevel1 = perlevel1;
        cards.dataArray.push_back(row);
        return cards.dataArray.back();
    }
    // The skill's three upgrade rows, each worth `perlevel` a level and nothing unheld.
    void UpgradeRows(const std::string& skill, float perlevel1, float perlevel2, float perlevel3) {
        AddRow(skill + "_1", 0, perlevel1);
        AddRow(skill + "_2", 0, perlevel2);
        AddRow(skill + "_3", 0, perlevel3);
    }
    void Hold(std::vector<CardInfo> held) {
        ownedCards = std::move(held);
        cardManager->SetCurCardDataItem(ownedCards);
    }

    // A unit that stands still, armed, started and registered on its side.
    HeroStateControl* Placed(const std::string& key, bool isPlayer, float x, const std::string& slot = "") {
        HeroStateControl* unit = Body(key, isPlayer, x, 1.0f, false);
        auto* stats = unit->GetComponent<HeroAbillity>();
        stats->stateBaseCharactor.moveSpeed = 0;
        if (!slot.empty()) stats->unitSlotType = slot;
        Armed(unit);
        registry->GetHeroList(isPlayer).emplace_back(unit->heroAbillity.get());
        return unit;
    }

    // A pooled copy of the template with the fields a skill spawner sets, at `at`.
    EffectPool::Handle Cast(const char* path, const std::string& skill, HeroAbillity* src,
                            engine::Vector3 at = engine::Vector3(0, 0, 0)) {
        EffectPool::Handle h = EffectPool::Get()->Spawn(engine::Resources::Load(path), at);
        auto* effect = h.get()->GetComponent<ActiveEffect>();
        effect->skillName = skill;
        effect->srcUnit = src;
        effect->cardData = CardManager::instance->GetCardData(skill);
        return h;
    }

    static const Buff* FindBuff(const HeroStateControl* unit, const std::string& name) {
        auto it = unit->buffManager->buffs.find(name);
        return it == unit->buffManager->buffs.end() ? nullptr : &it->second;
    }
    static float MoveBonus(const HeroStateControl* unit) { return unit->heroBuffAbillity->moveSpeed; }
};

}  // namespace

// The drain takes value2 + upgrade 1 other units (never the king, a farmer or a miner), each
// losing value1 straight (a unit at 30 stands at -20, alive); the king heals by what he drained
// × upgrade 3 and keeps value3 + upgrade 2 more damage, stacking with the next cast.
TEST_F(ActiveUndeadTest, LichKingDrainsAtMostItsCountAndHealsByTheDrained) {
    CardData& row = AddRow("Active_UndeadLichKing", 50);
    row.value2 = 1;
    row.value3 = 10;
    UpgradeRows("Active_UndeadLichKing", 1, 5, 10);
    Hold({CardInfo{"Active_UndeadLichKing_1", "PlayerCard", 1, 0, 1},
          CardInfo{"Active_UndeadLichKing_3", "PlayerCard", 1, 0, 1}});
    std::vector<HeroStateControl*> army;
    for (int i = 0; i < 3; ++i) army.push_back(Placed("Skeleton" + std::to_string(i), true, 2.0f + i));
    HeroStateControl* farmer = Placed("Farmer", true, 6.0f);
    HeroStateControl* miner = Placed("Miner", true, 7.0f);
    for (HeroStateControl* u : army) u->heroAbillity->curHP = 30;
    farmer->heroAbillity->curHP = miner->heroAbillity->curHP = 30;
    hero->heroAbillity->curHP = 100;

    Cast("Effect/TestLich", "Active_UndeadLichKing", hero->heroAbillity.get());
    world.RunFrames(2);

    int drained = 0;
    for (HeroStateControl* u : army) {
        if (u->heroAbillity->curHP == BigInteger(-20)) ++drained;
        else EXPECT_EQ(BigInteger(30), u->heroAbillity->curHP);
        EXPECT_FALSE(u->isDying);
    }
    EXPECT_EQ(2, drained) << "value2 1 + one held level of upgrade 1";
    EXPECT_EQ(BigInteger(30), farmer->heroAbillity->curHP);
    EXPECT_EQ(BigInteger(30), miner->heroAbillity->curHP);
    EXPECT_EQ(BigInteger(100 + 110), hero->heroAbillity->curHP) << "50 × 2 drained × 1.1";
    EXPECT_FLOAT_EQ(10.0f, Base(hero->heroAbillity.get(), UnitStatsType::DamageAdd)) << "upgrade 2 unheld adds 0";

    // Only two others left alive: the count caps at them; the damage stacks.
    army[0]->isDying = true;
    Cast("Effect/TestLich", "Active_UndeadLichKing", hero->heroAbillity.get());
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(20.0f, Base(hero->heroAbillity.get(), UnitStatsType::DamageAdd));

    // A dying king drains nobody.
    const BigInteger before = army[1]->heroAbillity->curHP;
    hero->isDying = true;
    Cast("Effect/TestLich", "Active_UndeadLichKing", hero->heroAbillity.get());
    world.RunFrames(2);
    EXPECT_EQ(before, army[1]->heroAbillity->curHP);
}

// The haste: every living unit gets the attack-speed buff, +1 move speed for d = perlevel1 +
// upgrade 3 seconds and pays value2 percent of its HP; upgrade 2 adds a critical buff named
// after its card; the shadow passive buffs the ranger. The move speed comes back after d.
TEST_F(ActiveUndeadTest, SilvanasHastesTheArmyForItsDurationAndTakesTheSpeedBack) {
    CardData& row = AddRow("Active_UndeadSilvanas", 40, 8);
    row.value2 = 10;
    UpgradeRows("Active_UndeadSilvanas", 10, 5, 1);
    AddRow("Passive_UndeadSilvanas_2", 0, 10);
    Hold({CardInfo{"Active_UndeadSilvanas_2", "PlayerCard", 1, 0, 1},
          CardInfo{"Active_UndeadSilvanas_3", "PlayerCard", 2, 0, 1},
          CardInfo{"Passive_UndeadSilvanas_2", "PlayerCard", 1, 0, 1}});
    HeroStateControl* ghoul = Placed("Ghoul", true, 3.0f);
    const BigInteger fullHP = ghoul->heroAbillity->curHP;

    Cast("Effect/TestHaste", "Active_UndeadSilvanas", hero->heroAbillity.get());
    world.RunFrames(2);

    for (HeroStateControl* u : {hero, ghoul}) {
        const Buff* haste = FindBuff(u, "Active_UndeadSilvanas");
        ASSERT_NE(nullptr, haste);
        EXPECT_FLOAT_EQ(40.0f, haste->value2) << "unheld upgrade 1 multiplies by 1";
        EXPECT_FLOAT_EQ(10.0f, haste->Duration) << "8 + two levels of upgrade 3";
        const Buff* critical = FindBuff(u, "Active_UndeadSilvanas_2");
        ASSERT_NE(nullptr, critical);
        EXPECT_FLOAT_EQ(5.0f, critical->value2);
        EXPECT_FLOAT_EQ(1.0f, MoveBonus(u));
    }
    EXPECT_EQ(fullHP - Utility::MultiWithFloat(ghoul->heroAbillity->GetHealth(), 0.1f), ghoul->heroAbillity->curHP);
    ASSERT_NE(nullptr, FindBuff(hero, "ShadowPerNormal"));
    EXPECT_FLOAT_EQ(10.0f, FindBuff(hero, "ShadowPerNormal")->value2);
    EXPECT_NE(nullptr, FindBuff(hero, "Passive_UndeadSilvanas_2_2"));
    EXPECT_EQ(nullptr, FindBuff(ghoul, "ShadowPerNormal")) << "the shadow strikes are the ranger's own";

    world.RunFor(9.0f);
    EXPECT_FLOAT_EQ(1.0f, MoveBonus(ghoul));
    world.RunFor(1.5f);
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(ghoul));
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(hero));
}

// An object removed before the haste ends (back to its pool, or destroyed) takes the +1 move
// speed back from the units still there at once; casting again does not stack on an old cast.
TEST_F(ActiveUndeadTest, SilvanasRemovedEarlyTakesItsHasteBack) {
    AddRow("Active_UndeadSilvanas", 40, 8);
    UpgradeRows("Active_UndeadSilvanas", 10, 5, 1);
    HeroStateControl* ghoul = Placed("Ghoul", true, 3.0f);
    HeroStateControl* gone = Placed("Bat", true, 4.0f);

    EffectPool::Handle first = Cast("Effect/TestHaste", "Active_UndeadSilvanas", hero->heroAbillity.get());
    world.RunFrames(2);
    ASSERT_FLOAT_EQ(1.0f, MoveBonus(ghoul));
    engine::Destroy(gone->gameObject());
    world.RunFor(5.0f);
    ASSERT_TRUE(EffectPool::Get()->Return(first));
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(ghoul));
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(hero));

    EffectPool::Handle second = Cast("Effect/TestHaste", "Active_UndeadSilvanas", hero->heroAbillity.get());
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(1.0f, MoveBonus(ghoul)) << "the second cast starts from its template, owing nothing";
    engine::Destroy(second.get());
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(ghoul));
    world.RunFor(9.0f);
    EXPECT_FLOAT_EQ(0.0f, MoveBonus(ghoul)) << "nothing is taken back twice";
}

// The cloud poisons every living enemy within 10 × upgrade 2 of it, five times a second apart:
// an enemy that walks in before the last pulse is caught, one that comes after is not. The dot
// carries the source's damage × adfactor × (upgrade 1 % + its poison bonus).
TEST_F(ActiveUndeadTest, SummonCloudPulsesFiveTimesOverItsReach) {
    CardData& row = AddRow("Active_SkeletonWarrior", 5);
    row.adfactor = 0.5f;
    row.value3 = 2;
    UpgradeRows("Active_SkeletonWarrior", 10, 10, 10);
    Hold({CardInfo{"Active_SkeletonWarrior_2", "PlayerCard", 5, 0, 1}});
    HeroStateControl* near = Placed("Zombie", false, 12.0f);    // inside 10 × 1.5
    HeroStateControl* far = Placed("Ghost", false, 40.0f);
    HeroStateControl* late = Placed("Wraith", false, 40.0f);

    EffectPool::Handle cloud = Cast("Effect/TestSummon", "Active_SkeletonWarrior", hero->heroAbillity.get());
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(1.5f, cloud.get()->transform().localScale().x);
    const Buff* poison = FindBuff(near, "Active_SkeletonWarrior");
    ASSERT_NE(nullptr, poison);
    const BigInteger dmg = hero->heroAbillity->GetDamage();
    EXPECT_EQ(Utility::MultiWithFloat(dmg, 0.5f * hero->heroAbillity->GetPercentValue(UnitStatsType::PSNDmg)),
              poison->value1);
    EXPECT_FLOAT_EQ(5.0f, poison->Duration) << "value1 × unheld upgrade 3";
    EXPECT_FLOAT_EQ(2.0f, poison->value3);
    EXPECT_EQ(nullptr, FindBuff(far, "Active_SkeletonWarrior"));

    world.RunFor(2.5f);
    far->transform().SetPosition(engine::Vector3(8, 0, 0));
    world.RunFor(2.0f);  // the pulse at 4 s
    EXPECT_NE(nullptr, FindBuff(far, "Active_SkeletonWarrior"));
    late->transform().SetPosition(engine::Vector3(8, 0, 0));
    world.RunFor(3.0f);
    EXPECT_EQ(nullptr, FindBuff(late, "Active_SkeletonWarrior")) << "five pulses only";
}

// The cloud grows by upgrade 2 from its template's size on every cast: a pooled copy that
// grew once comes back at the template's size and grows again by the same factor, and so
// does its reach.
TEST_F(ActiveUndeadTest, SummonCloudCastTwiceGrowsFromItsTemplateEachTime) {
    AddRow("Active_SkeletonWarrior", 5);
    UpgradeRows("Active_SkeletonWarrior", 10, 10, 10);
    Hold({CardInfo{"Active_SkeletonWarrior_2", "PlayerCard", 5, 0, 1}});  // × 1.5
    // One enemy per cast at 14, within 10 × 1.5 only; the one before steps far away.
    HeroStateControl* edges[] = {Placed("Zombie", false, 14.0f), Placed("Ghoul", false, 60.0f)};
    for (int cast = 0; cast < 2; ++cast) {
        edges[cast]->transform().SetPosition(engine::Vector3(14, 0, 0));
        if (cast > 0) edges[cast - 1]->transform().SetPosition(engine::Vector3(60, 0, 0));
        EffectPool::Handle cloud = Cast("Effect/TestSummon", "Active_SkeletonWarrior", hero->heroAbillity.get());
        world.RunFrames(2);
        EXPECT_FLOAT_EQ(1.5f, cloud.get()->transform().localScale().x) << "cast " << cast;
        EXPECT_FLOAT_EQ(1.5f, cloud.get()->transform().localScale().z) << "cast " << cast;
        EXPECT_NE(nullptr, FindBuff(edges[cast], "Active_SkeletonWarrior")) << "cast " << cast;
        ASSERT_TRUE(EffectPool::Get()->Return(cloud));
        world.RunFrames(1);
    }
}

// The blast arms the zone on its object with the skill hit (adfactor × upgrade 1), freezes
// upgrade 2 longer, grows by upgrade 3 and goes along +x. A second cast of the pooled copy
// scales from the template, not from the first cast.
TEST_F(ActiveUndeadTest, MageBlastArmsItsZoneAndASecondCastStartsFromTheTemplate) {
    CardData& row = AddRow("Active_UndeadMageHero");
    row.adfactor = 2.0f;
    UpgradeRows("Active_UndeadMageHero", 10, 0.5f, 10);
    Hold({CardInfo{"Active_UndeadMageHero_1", "PlayerCard", 1, 0, 1},
          CardInfo{"Active_UndeadMageHero_2", "PlayerCard", 2, 0, 1},
          CardInfo{"Active_UndeadMageHero_3", "PlayerCard", 2, 0, 1}});

    HeroStateControl* foe = Placed("Ghoul", false, 2.0f);

    for (int cast = 0; cast < 2; ++cast) {
        EffectPool::Handle h = Cast("Effect/TestMage", "Active_UndeadMageHero", hero->heroAbillity.get());
        world.RunFrames(1);
        auto* zone = h.get()->GetComponent<AOEDamage>();
        ASSERT_TRUE(zone->attackInfo) << "cast " << cast;
        EXPECT_EQ(Utility::MultiWithFloat(hero->heroAbillity->GetDamage(), 2.0f * 1.1f), zone->attackInfo->magicDamage)
            << "a skill hit carries it all as magic damage";
        EXPECT_TRUE(zone->attackInfo->isSkill);
        EXPECT_TRUE(zone->isPlayer);
        EXPECT_FLOAT_EQ(2.0f, zone->frostTime) << "1 + two levels of 0.5";
        EXPECT_FLOAT_EQ(2.4f, zone->range) << "cast " << cast;
        EXPECT_FLOAT_EQ(1.2f, h.get()->transform().localScale().x) << "cast " << cast;
        EXPECT_FLOAT_EQ(1.0f, zone->direction.x);
        world.RunFor(0.5f);
        EXPECT_GT(h.get()->transform().position().x, 2.0f) << "moving along +x";
        if (cast == 0) {
            EXPECT_TRUE(foe->isFrozen) << "the zone delivers the armed hit";
        }
        ASSERT_TRUE(EffectPool::Get()->Return(h));
    }
}

// The in-run picks act with no unit behind them: the castle gains value1 percent of its current
// HP (capped at its maximum; nothing at 0), and every living unit heals value1 percent of its
// base maximum HP.
TEST_F(ActiveUndeadTest, TheInRunHealsActWithoutASource) {
    for (const char* name : {"PlayHealCastle", "PlayHealUnit"}) {
        CardData& row = AddRow(name, 30);
        row.valueway = "ActiveEffect";
        row.valuestring = std::string(name) == "PlayHealCastle" ? "CastleHP" : "UnitHP";
    }
    auto* anims = GameObject::Create("anims")->AddComponent<AnimManager>();
    for (const char* key : {"CastleHP", "UnitHP"}) {
        EffectObject record;
        record.effect = engine::Resources::Load(std::string("Effect/Test") + key);
        anims->effectDic[key] = record;
    }

    const int castleActs = ActiveActs::Acts(ActiveActs::Class::CastleHP);
    struct Case {
        int cur, max, expected;
    };
    for (const Case& c : {Case{20, 30, 26}, Case{30, 30, 30}, Case{28, 30, 30}, Case{0, 30, 0}}) {
        hud->curPlayerCastleHP = c.cur;
        hud->maxPlayerCastleHP = c.max;
        cardManager->ActiveCardEffect(CardInfo{"PlayHealCastle", "PlayerCard", 1, 0, 1});
        world.RunFrames(2);
        EXPECT_EQ(BigInteger(c.expected), hud->curPlayerCastleHP) << c.cur << "/" << c.max;
    }
    EXPECT_EQ(castleActs + 4, ActiveActs::Acts(ActiveActs::Class::CastleHP)) << "each pick counts as one act";

    HeroStateControl* ghoul = Placed("Ghoul", true, 3.0f);
    HeroStateControl* dead = Placed("Bat", true, 4.0f);
    const BigInteger full = ghoul->heroAbillity->GetHealth();
    ghoul->heroAbillity->curHP = 1;
    hero->heroAbillity->curHP = full - 1;
    dead->heroAbillity->curHP = 0;
    dead->isDying = true;
    cardManager->ActiveCardEffect(CardInfo{"PlayHealUnit", "PlayerCard", 1, 0, 1});
    world.RunFrames(2);
    EXPECT_EQ(BigInteger(1) + Utility::MultiWithFloat(ghoul->heroAbillity->maxHP, 0.3f), ghoul->heroAbillity->curHP);
    EXPECT_EQ(full, hero->heroAbillity->curHP) << "capped at the maximum";
    EXPECT_EQ(BigInteger(0), dead->heroAbillity->curHP);
}

// The road of a skill without a clip: its effect spawn makes the effect entry named after the
// card at the hero, the entry's template carries the class, and the class acts with the hero as
// its source.
TEST_F(ActiveUndeadTest, ASkillWithoutAClipSpawnsTheEntryNamedAfterItsCard) {
    CardData& row = AddRow("Active_SkeletonWarrior", 5);
    row.adfactor = 0.5f;
    row.valuestring = "Active_SkeletonWarrior";
    UpgradeRows("Active_SkeletonWarrior", 10, 10, 10);
    Hold({CardInfo{"Active_SkeletonWarrior", "PlayerCard", 1, 0, 1}});
    auto* anims = GameObject::Create("anims")->AddComponent<AnimManager>();
    EffectData entry;
    entry.name = "Active_SkeletonWarrior";
    entry.effectstring = "Effect/TestSummon";
    entry.genshooteffecttype = GenShootEffectType::Origin;
    effectTable.dataArray.push_back(entry);
    anims->effectData = &effectTable;
    HeroStateControl* zombie = Placed("Zombie", false, 5.0f);
    const int acts = ActiveActs::Acts(ActiveActs::Class::ActiveSummon);

    hero->heroBuffAbillity->GenSkillEffect("Active_SkeletonWarrior");
    world.RunFrames(2);
    EXPECT_EQ(acts + 1, ActiveActs::Acts(ActiveActs::Class::ActiveSummon));
    EXPECT_NE(nullptr, FindBuff(zombie, "Active_SkeletonWarrior"));
}
