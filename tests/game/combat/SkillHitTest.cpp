#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackAnimStruct.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/EffectObject.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroShootObj.h"
#include "game/foundation/Utility.h"
#include "game/run/DetectInfo.h"
#include "game/scenes/GameLayers.h"
#include "game/skills/ActiveEffect.h"
#include "tests/game/combat/LifeFixture.h"

// The skill side of the animation controller: the animated skill's timing and cool-down,
// and the hit of "SkillFinish" (shot, double, burst, zone, melee) with its heal and targets.
namespace {

using engine::BigInteger;

class SkillHit : public LifeFixture {
protected:
    HeroStateControl* hero = nullptr;
    HeroStateControl* victim = nullptr;
    AnimationContol* control = nullptr;
    AnimManager* registry = nullptr;

    struct Landed {
        BigInteger damage;
        BigInteger magic;
        bool isDouble;
        bool isSkill;
        bool isRange;
        std::string skillName;
    };
    std::vector<Landed> landed;

    static EffectObject ShotEffect() {
        return TestEffect("SkillShot", [](engine::GameObject* go) {
            go->AddComponent<HeroShootObj>()->speed = 40.0f;
            go->AddComponent<ActiveEffect>();
        });
    }

    // A skill card `name` whose record is `record` in the registry (added empty when new).
    AttackAnimStruct& Skill(const std::string& name, const std::string& way = "") {
        CardData row;
        row.key = "Card" + name;
        row.cardname = name;
        row.valueway = way;
        row.valuestring = name;
        row.isactive = true;
        cards.dataArray.push_back(row);
        return registry->animDic[name];
    }

    // A skill clip of that length whose "SkillFinish" event at `at` names the card.
    static const engine::AnimationClip* SkillClip(const std::string& card, float length, float at) {
        engine::AnimationEvent finish;
        finish.time = at;
        finish.functionName = std::string(AnimationContol::SkillFinishEventName);
        finish.stringParameter = card;
        return engine::AnimationClip::Define("Test/" + card, length, false, {finish});
    }

    void SetUp() override {
        LifeFixture::SetUp();
        GameLayers::Register();  // the shot checks its target's layer by name
        registry = engine::GameObject::Create("anims")->AddComponent<AnimManager>();
        hero = Armed(Body("Hero", true, 0.0f, 1.0f, false));
        victim = Armed(Body("Victim", false, 1.0f, 1.0f, false));  // in melee reach
        world.Step();
        control = hero->animationContol.get();
        for (HeroStateControl* unit : {hero, victim}) {
            for (UnitStatsType s : {UnitStatsType::Armor, UnitStatsType::Regist, UnitStatsType::Dodge,
                                    UnitStatsType::Block, UnitStatsType::CriticalPer, UnitStatsType::LuckyPer,
                                    UnitStatsType::BasicDouble, UnitStatsType::LuckySkillPer}) {
                SetBase(unit->heroAbillity.get(), s, 0.0f);
            }
        }
        hero->heroAbillity->stateCalulated.damage = BigInteger(100);
        hero->heroAbillity->stateCalulated.maginDmg = BigInteger(30);
        victim->heroAbillity->maxHP = 1000000;
        victim->heroAbillity->curHP = 1000000;
        victim->OnEventHit.Add([this](AttackInfo& info) {
            landed.push_back({info.damage, info.magicDamage, info.isDouble, info.isSkill, info.isRange,
                              std::string(info.skillName)});
        });
        hero->target = victim->gameObject();
    }

    BigInteger Amount() const { return hero->heroAbillity->GetDamage() + hero->heroAbillity->GetAbilPower(); }

    // What the skill trigger does for a skill with animation.
    void Fire(const std::string& name) {
        CardInfo info;
        info.cardName = name;
        ASSERT_TRUE(control->classAttack->PlayCardAnim(info));
        control->isAttacking = true;
        control->StopAllCoroutines();
        control->isGlobalCoolDown = false;
        control->StartCoroutine(control->Skill(&registry->animDic[name]));
    }

    // The HUD's castle text, emptied so that a refresh shows.
    engine::Text* HudText() {
        hud->playerText->text.clear();
        return hud->playerText.get();
    }
};

// A 1.2 s skill clip plays at speed 1.5: the unit is held and the cool-down runs for 0.8 s,
// the skill's record gives the class its hit and slash effects, and the clip's event
// delivers the skill's hit. A stunned unit's skill ends at once and leaves the flags alone.
TEST_F(SkillHit, AnAnimatedSkillHoldsTheUnitForItsClipAtOneAndAHalf) {
    AttackAnimStruct& a = Skill("Active_TestBlow");
    a.animClip = SkillClip("Active_TestBlow", 1.2f, 0.3f);
    a.hitEffect = TestEffect("SkillHitFx", [](engine::GameObject*) {});
    a.slashEffect = TestEffect("SkillSlash", [](engine::GameObject*) {});

    Fire("Active_TestBlow");
    EXPECT_FLOAT_EQ(control->_StatePlayer->GetCurrentAnimatorStateInfo().speed, 1.5f);
    EXPECT_EQ(control->classAttack->hitEffect.effect, a.hitEffect.effect);
    EXPECT_EQ(control->classAttack->slashEffect.effect, a.slashEffect.effect);
    int slashes = 0;
    for (engine::Transform* child : hero->transform().children()) slashes += child->gameObject()->name == "SkillSlash";
    EXPECT_EQ(slashes, 1);  // parented to the unit
    EXPECT_TRUE(control->isGlobalCoolDown);

    world.RunFor(0.3f);
    ASSERT_EQ(landed.size(), 1u);  // the event at 0.2 s of play
    EXPECT_TRUE(landed[0].isSkill);
    EXPECT_EQ(landed[0].damage, BigInteger(0));
    EXPECT_EQ(landed[0].magic, Amount());
    world.RunFor(0.45f);
    EXPECT_TRUE(control->isAttacking);
    EXPECT_TRUE(control->isGlobalCoolDown);
    world.RunFor(0.1f);
    EXPECT_FALSE(control->isAttacking);
    EXPECT_FALSE(control->isGlobalCoolDown);

    hero->isStun = true;
    Fire("Active_TestBlow");
    world.RunFor(1.0f);
    EXPECT_TRUE(control->isAttacking);  // no StopAttack
    EXPECT_FALSE(control->isGlobalCoolDown);
}

// "ClassBow1" with 3.7 mana fires its shot and then 4 burst shots 0.15 s apart, each with
// damage plus ability power as magic damage, and spends 3 mana. The skill's wait and its
// cool-down end in the same step; the skill resumes first, so its StopAttack only clears the
// cool-down and the burst outlives the skill. The end of the next basic attack cuts it off.
TEST_F(SkillHit, TheBurstOutlivesTheSkillUntilTheNextBasicAttackEnds) {
    AttackAnimStruct& a = Skill("ClassBow1");
    a.animClip = SkillClip("ClassBow1", 0.3f, 0.03f);  // held 0.2 s
    a.shootObj = ShotEffect();
    hero->heroAbillity->maxMP = 10.0f;
    hero->heroAbillity->curMP = 3.7f;

    Fire("ClassBow1");
    world.RunFor(0.25f);
    EXPECT_FALSE(control->isAttacking);
    EXPECT_FALSE(control->isGlobalCoolDown);
    EXPECT_NEAR(hero->heroAbillity->curMP, 0.7f, 1e-4f);
    world.RunFor(1.0f);
    ASSERT_EQ(landed.size(), 5u);
    EXPECT_EQ(landed[0].damage, Amount());
    EXPECT_EQ(landed[0].magic, BigInteger(0));
    for (size_t i = 1; i < landed.size(); ++i) {
        EXPECT_EQ(landed[i].damage, BigInteger(0)) << i;
        EXPECT_EQ(landed[i].magic, Amount()) << i;
        EXPECT_TRUE(landed[i].isSkill && landed[i].isRange) << i;
        EXPECT_EQ(landed[i].skillName, "ClassBow1") << i;
    }

    // Again with 3 mana; a basic attack ends (StopAttack without the cool-down) after the
    // first burst shot: the three still due never come.
    landed.clear();
    hero->heroAbillity->curMP = 3.0f;
    Fire("ClassBow1");
    world.RunFor(0.25f);
    control->StopAttack();
    world.RunFor(1.0f);
    EXPECT_EQ(landed.size(), 2u);
}

// A skill shot carries damage plus ability power as physical damage; its double comes 0.15 s
// later with the same amount. The shot's skill effect gets the skill's name, its saved
// record, its row and the source, before it starts.
TEST_F(SkillHit, ASkillShotCarriesItsAmountAndHandsItsEffectTheSkill) {
    Skill("Active_TestShot").shootObj = ShotEffect();
    save->equippedInfo.skillCardList.push_back(CardInfo{"Active_TestShot", "Skill", 3, 0, 2});
    SetBase(hero->heroAbillity.get(), UnitStatsType::LuckySkillPer, 100.0f);

    control->SkillFinish("Active_TestShot");
    std::vector<ActiveEffect*> effects;
    for (auto* e : engine::FindObjectsOfType<ActiveEffect>()) effects.push_back(e);
    ASSERT_EQ(effects.size(), 1u);
    ActiveEffect* effect = effects.front();
    EXPECT_EQ(effect->skillName, "Active_TestShot");
    EXPECT_EQ(effect->cardInfo.cardLv, 3);
    EXPECT_EQ(effect->cardInfo.count, 2);
    EXPECT_EQ(effect->cardData, cardManager->GetCardData("Active_TestShot"));
    EXPECT_EQ(effect->srcUnit.get(), hero->heroAbillity.get());

    world.RunFor(0.1f);
    ASSERT_EQ(landed.size(), 1u);
    world.RunFor(0.3f);
    ASSERT_EQ(landed.size(), 2u);
    for (const Landed& l : landed) {
        EXPECT_EQ(l.damage, Amount());  // a skill shot keeps physical damage
        EXPECT_EQ(l.magic, BigInteger(0));
        EXPECT_TRUE(l.isSkill);
        EXPECT_EQ(l.skillName, "Active_TestShot");
    }
    EXPECT_FALSE(landed[0].isDouble);
    EXPECT_TRUE(landed[1].isDouble);
}

// A zone record arms its zone with a skill hit (all of it as magic damage, the unit's side)
// and leaves the HUD alone; a melee skill whose double roll gives 1.3 hits at factor 1 and,
// 0.1 s later, at 1.3, both with the whole ability power.
TEST_F(SkillHit, AZoneGetsTheSkillHitAndAMeleeSkillHitsTwice) {
    Skill("Active_TestZone").aoeEffect = TestEffect("SkillZone", [](engine::GameObject* go) {
        go->AddComponent<AOEDamage>()->loopCount = 0;
    });
    engine::Text* text = HudText();
    control->SkillFinish("Active_TestZone");
    AOEDamage* zone = nullptr;
    for (auto* z : engine::FindObjectsOfType<AOEDamage>()) zone = z;
    ASSERT_TRUE(zone && zone->attackInfo);
    EXPECT_EQ(zone->attackInfo->damage, BigInteger(0));
    EXPECT_EQ(zone->attackInfo->magicDamage, Amount());
    EXPECT_TRUE(zone->attackInfo->isSkill);
    EXPECT_EQ(zone->attackInfo->srcUnit.get(), hero);
    EXPECT_TRUE(zone->isPlayer);
    EXPECT_TRUE(text->text.empty());

    Skill("Active_TestMelee");
    SetBase(hero->heroAbillity.get(), UnitStatsType::LuckySkillPer, 100.0f);
    SetBase(hero->heroAbillity.get(), UnitStatsType::LuckyDmg, 30.0f);
    landed.clear();
    control->SkillFinish("Active_TestMelee");
    EXPECT_FALSE(text->text.empty());
    world.RunFor(0.15f);
    ASSERT_EQ(landed.size(), 2u);
    const BigInteger power = hero->heroAbillity->GetAbilPower();
    EXPECT_EQ(landed[0].magic, Amount());
    EXPECT_EQ(landed[1].magic, Utility::MultiWithFloat(hero->heroAbillity->GetDamage(), 1.3f) + power);
    EXPECT_FALSE(landed[0].isDouble);
    EXPECT_TRUE(landed[1].isDouble);
    EXPECT_TRUE(landed[0].isSkill && landed[1].isSkill);
}

// The heal of HealPerSkill comes first on every SkillFinish; a key without a row, a row
// without a record, a "TargetNone" skill with no enemy within 50, and a shot at a target
// off the unit layers deliver nothing. Of these only the last refreshes the HUD (the heal
// refreshes it too, so that is seen without one).
TEST_F(SkillHit, TheHealComesFirstAndAMissingRowRecordOrTargetSkipsTheHit) {
    Skill("Active_TestShot").shootObj = ShotEffect();
    Skill("Active_TestNone", "TargetNone").shootObj = ShotEffect();
    CardData orphan;
    orphan.key = "CardOrphan";
    orphan.cardname = "Active_TestOrphan";
    orphan.valuestring = "NoSuchRecord";
    cards.dataArray.push_back(orphan);
    SetBase(hero->heroAbillity.get(), UnitStatsType::HealPerSkill, 10.0f);
    hero->heroAbillity->maxHP = 1000;

    struct Case {
        const char* key;
        void (*arrange)(HeroStateControl* hero, HeroStateControl* victim);
    };
    const Case cases[] = {
        {"Active_NoRow", [](HeroStateControl*, HeroStateControl*) {}},
        {"Active_TestOrphan", [](HeroStateControl*, HeroStateControl*) {}},
        {"Active_TestNone",
         [](HeroStateControl* h, HeroStateControl* v) {
             v->transform().SetPosition(engine::Vector3(60, 0, 0));
             h->target.Reset();
         }},
        {"Active_TestShot", [](HeroStateControl*, HeroStateControl* v) { v->gameObject()->layer = 0; }},
    };
    auto run = [&](const Case& c) {
        victim->transform().SetPosition(engine::Vector3(1, 0, 0));
        victim->gameObject()->layer = 13;
        hero->target = victim->gameObject();
        c.arrange(hero, victim);
        hero->heroAbillity->curHP = 500;
        control->SkillFinish(c.key);
        world.RunFor(0.5f);
        EXPECT_TRUE(landed.empty());
        EXPECT_TRUE(engine::FindObjectsOfType<ActiveEffect>().empty());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        run(c);
        EXPECT_EQ(hero->heroAbillity->curHP, BigInteger(600));
    }

    SetBase(hero->heroAbillity.get(), UnitStatsType::HealPerSkill, 0.0f);
    for (const bool offLayer : {false, true}) {
        engine::Text* text = HudText();
        run(cases[offLayer ? 3 : 0]);
        EXPECT_EQ(!text->text.empty(), offLayer);
    }
}

// A skill without a target finds one; "Active_ElfDemonHunter" searches for none; the shot of
// "Active_ElfArcher" goes to the first unit of a far-unit query within 100.
TEST_F(SkillHit, EachSkillFindsItsTargetByItsRule) {
    Skill("Active_TestMelee");
    Skill("Active_ElfDemonHunter");
    Skill("Active_ElfArcher").shootObj = ShotEffect();

    hero->target.Reset();
    control->SkillFinish("Active_TestMelee");
    EXPECT_EQ(hero->target.get(), victim->gameObject());
    EXPECT_EQ(landed.size(), 1u);

    landed.clear();
    hero->target.Reset();
    control->SkillFinish("Active_ElfDemonHunter");
    EXPECT_FALSE(hero->target);
    EXPECT_TRUE(landed.empty());

    HeroStateControl* far = Armed(Body("Far", false, 30.0f, 1.0f, false));
    world.Step();
    for (UnitStatsType s : {UnitStatsType::Dodge, UnitStatsType::Block}) SetBase(far->heroAbillity.get(), s, 0.0f);
    const std::vector<engine::GameObject*> found =
        finder->DetectRange(DetectInfo(100, true, true, false, true, true, FINDFIRST::NONE), hero->gameObject(), true);
    ASSERT_EQ(found.size(), 2u);
    HeroStateControl* first = found.front()->GetComponent<HeroStateControl>();
    HeroStateControl* other = first == victim ? far : victim;
    int firstHits = 0, otherHits = 0;
    first->OnEventHit.Add([&](AttackInfo&) { ++firstHits; });
    other->OnEventHit.Add([&](AttackInfo&) { ++otherHits; });
    hero->target = other->gameObject();
    control->SkillFinish("Active_ElfArcher");
    world.RunFor(1.5f);
    EXPECT_EQ(hero->target.get(), first->gameObject());
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(otherHits, 0);
}

// A skill without animation spawns its card's effect and answers false.
TEST_F(SkillHit, ASkillWithoutAnimationSpawnsItsEffect) {
    CardData row;
    row.key = "CardBuff";
    row.cardname = "Active_TestBuff";
    row.isactive = true;
    cards.dataArray.push_back(row);
    TestEffect("TestBuffFx", [](engine::GameObject* go) { go->AddComponent<ActiveEffect>(); });
    ::Effect effects;
    EffectData fx;
    fx.name = "Active_TestBuff";
    fx.effectstring = "Test/TestBuffFx";
    effects.dataArray.push_back(fx);
    registry->effectData = &effects;
    ownedCards.push_back(CardInfo{"Active_TestBuff", "Skill", 1, 0, 0});
    cardManager->SetCurCardDataItem(ownedCards);

    EXPECT_FALSE(control->Skill(row, CardInfo{"Active_TestBuff", "Skill", 1, 0, 0}));
    std::vector<ActiveEffect*> spawned;
    for (auto* e : engine::FindObjectsOfType<ActiveEffect>()) spawned.push_back(e);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned.front()->skillName, "Active_TestBuff");
    EXPECT_EQ(spawned.front()->srcUnit.get(), hero->heroAbillity.get());
}

// The skill trigger of a tapped skill refuses (false) and starts nothing while the unit
// dies, is stunned or frozen, an animated skill also while the global cool-down runs,
// without a living enemy within 50 or without a card name.
TEST_F(SkillHit, TheTriggerRefusesASkillTheUnitCannotUseNow) {
    Skill("Active_TestTrigger").animClip = SkillClip("Active_TestTrigger", 1.2f, 0.3f);
    struct Case {
        const char* what;
        bool isAnim;
        void (*set)(HeroStateControl* hero, AnimationContol* control, HeroStateControl* victim);
        const char* card = "Active_TestTrigger";
    };
    const Case cases[] = {
        {"stunned", true, [](HeroStateControl* h, AnimationContol*, HeroStateControl*) { h->isStun = true; }},
        {"stunned, no animation", false, [](HeroStateControl* h, AnimationContol*, HeroStateControl*) { h->isStun = true; }},
        {"frozen", true, [](HeroStateControl* h, AnimationContol*, HeroStateControl*) { h->isFrozen = true; }},
        {"dying", true, [](HeroStateControl* h, AnimationContol*, HeroStateControl*) { h->isDying = true; }},
        {"dying, no animation", false, [](HeroStateControl* h, AnimationContol*, HeroStateControl*) { h->isDying = true; }},
        {"global cool-down", true, [](HeroStateControl*, AnimationContol* a, HeroStateControl*) { a->isGlobalCoolDown = true; }},
        {"no enemy within 50", true,
         [](HeroStateControl*, AnimationContol*, HeroStateControl* v) { v->transform().SetPosition(engine::Vector3(60, 0, 0)); }},
        {"no card name", true, [](HeroStateControl*, AnimationContol*, HeroStateControl*) {}, ""},
        {"no card name, no animation", false, [](HeroStateControl*, AnimationContol*, HeroStateControl*) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->isStun = hero->isFrozen = hero->isDying = false;
        control->isGlobalCoolDown = false;
        control->isAttacking = false;
        victim->transform().SetPosition(engine::Vector3(1, 0, 0));
        world.Step();
        c.set(hero, control, victim);  // a step would run the stun out
        landed.clear();
        EXPECT_FALSE(control->ActiveSkill(CardInfo{c.card, "Skill", 1, 0, 0}, c.isAnim, true));
        EXPECT_FALSE(control->isAttacking);
        world.RunFor(0.5f);
        EXPECT_TRUE(landed.empty());
    }
}

// An animated skill plays its clip and starts its timed sequence (the cool-down runs and
// the clip's event delivers the hit), a "TargetNone" one without any enemy near; one
// without animation delivers its hit at once. Each answers true with NonUseSkillPer 0.
TEST_F(SkillHit, TheTriggerStartsTheSkillByItsPath) {
    Skill("Active_TestTrigger").animClip = SkillClip("Active_TestTrigger", 1.2f, 0.3f);
    Skill("Active_TestAlone", "TargetNone").animClip = SkillClip("Active_TestAlone", 1.2f, 0.3f);
    Skill("Active_TestMelee");

    EXPECT_TRUE(control->ActiveSkill(CardInfo{"Active_TestTrigger", "Skill", 1, 0, 0}, true, true));
    EXPECT_TRUE(control->isAttacking);
    EXPECT_TRUE(control->isGlobalCoolDown);
    EXPECT_EQ(hero->target.get(), victim->gameObject());
    world.RunFor(0.3f);
    EXPECT_FALSE(landed.empty()) << "the clip's event delivered the hit";
    world.RunFor(1.0f);
    EXPECT_FALSE(control->isGlobalCoolDown);

    victim->transform().SetPosition(engine::Vector3(60, 0, 0));
    world.Step();
    EXPECT_TRUE(control->ActiveSkill(CardInfo{"Active_TestAlone", "Skill", 1, 0, 0}, true, true));
    EXPECT_TRUE(control->isGlobalCoolDown);
    world.RunFor(1.0f);

    victim->transform().SetPosition(engine::Vector3(1, 0, 0));
    world.Step();
    hero->target = victim->gameObject();
    landed.clear();
    control->isAttacking = false;
    EXPECT_TRUE(control->ActiveSkill(CardInfo{"Active_TestMelee", "Skill", 1, 0, 0}, false, true));
    EXPECT_FALSE(control->isAttacking) << "no clip plays";
    EXPECT_EQ(landed.size(), 1u) << "the hit comes with the trigger";
}

// A started skill counts (spends the button's cooldown) unless NonUseSkillPer beats a draw
// of 0..99: never free at 0, always at 100 and above, about 30 % of the uses at 30.
TEST_F(SkillHit, NonUseSkillPerMakesThatShareOfUsesFree) {
    Skill("Active_TestMelee");
    engine::Random::InitState(7);
    const struct {
        float per;
        int lowest;
        int highest;
    } cases[] = {{0.0f, 0, 0}, {100.0f, 400, 400}, {150.0f, 400, 400}, {30.0f, 90, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.per);
        SetBase(hero->heroAbillity.get(), UnitStatsType::NonUseSkillPer, c.per);
        int free = 0;
        for (int i = 0; i < 400; ++i) {
            free += !control->ActiveSkill(CardInfo{"Active_TestMelee", "Skill", 1, 0, 0}, false, true);
        }
        EXPECT_GE(free, c.lowest);
        EXPECT_LE(free, c.highest);
    }
}

}  // namespace
