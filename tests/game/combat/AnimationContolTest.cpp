/*
 * Checks how AnimationContol turns a unit's flags and stats into animator states, attack timing,
 * spawned effects and slides of the body. Make builds a body with a model child and runs one step
 * so that Start wires them together; the tests then set flags on the unit and call the controller
 * directly. Attacks, dashes, trails and knockbacks unfold over time and are followed by running
 * the world forward. Such checks look a little before and after the expected moment, because time
 * moves in whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/EffectObject.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/TargetFinder.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// One unit as the templates make it: a body with its stats, runtime (a preview, so it
// needs no managers) and collider, and a model child with animator, controller, weapon
// class and bones. Frames are 0.02 s, one physics step each.
class AnimationContolTest : public ::testing::Test {
protected:
    engine::testing::World world{12345, 0.02f};
    const engine::AnimationClip* idle = engine::AnimationClip::Define("Test/Idle", 1.0f, true);
    const engine::AnimationClip* run = engine::AnimationClip::Define("Test/Run", 0.8f, true);
    const engine::AnimationClip* attack = engine::AnimationClip::Define("Test/Attack", 1.2f);
    const engine::AnimationClip* hit = engine::AnimationClip::Define("Test/Hit", 0.5f);
    const engine::AnimationClip* dieClip = engine::AnimationClip::Define("Test/Die", 1.5f);
    const engine::AnimationClip* stunClip = engine::AnimationClip::Define("Test/Stun", 0.6f, true);

    // Plain pointers into the world's objects, which the struct does not own. The ability and
    // state sit on the body, the controller and animator on its model child.
    struct Unit {
        GameObject* body;
        HeroAbillity* ability;
        HeroStateControl* state;
        AnimationContol* control;
        engine::Animator* anim;
    };

    void SetUp() override {
        engine::Resources::Register("Test/Effect", [](engine::Transform* parent) {
            return GameObject::Create("TestEffect", parent);
        });
    }

    Unit Make(const std::string& name, bool isPlayer, const Vector3& at, bool withClips = true) {
        GameObject* body = GameObject::Create(name);
        body->layer = isPlayer ? 12 : 13;
        body->transform().SetPosition(at);
        auto* ability = body->AddComponent<HeroAbillity>();
        auto* state = body->AddComponent<HeroStateControl>();
        state->isPrev = true;
        state->isPlayer = isPlayer;
        auto* sphere = body->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        // The centre's height of 0.8 comes back in the tests as centerPos.y and as the height of
        // effects placed on an enemy.
        sphere->SetCenter(Vector3(0, 0.8f, 0));
        GameObject* model = GameObject::Create("Model", &body->transform());
        model->SetActive(false);  // filled before it wakes, as a template copy would be
        GameObject::Create("RightHand", &model->transform())->transform().SetLocalPosition(Vector3(0.5f, 1, 0));
        // The left hand hangs one level deeper than the right one and is inactive, so finding it
        // takes a search through the whole model and not just its active direct children.
        GameObject* arm = GameObject::Create("Arm", &model->transform());
        GameObject* left = GameObject::Create("LeftHand", &arm->transform());
        left->transform().SetLocalPosition(Vector3(-0.5f, 1, 0));
        left->SetActive(false);  // found even while inactive
        GameObject::Create("+ Back", &model->transform());
        model->AddComponent<engine::Animator>();
        auto* control = model->AddComponent<AnimationContol>();
        // Without clips the pointers stay null, and Init then makes no states at all.
        if (withClips) {
            control->_ClipIdle = idle;
            control->_ClipMove = run;
            control->_ClipAttack = attack;
            control->_ClipHit = hit;
            control->_ClipDie = dieClip;
            control->die = dieClip;
            control->stun = stunClip;
        }
        // Waking the model has to come after the clips are set: Init makes states for the clips it
        // finds, and a clip added later needs another Init with bInit cleared.
        model->SetActive(true);
        world.Step();  // Start: the wiring and Init
        return {body, ability, state, control, model->GetComponent<engine::Animator>()};
    }

    // Attack interval in seconds from the attack speed stat (1.5 s at 0).
    static void SetAttackSpeed(HeroAbillity* ability, float v) {
        // The expected intervals follow 1.5 / (1 + v / 100) seconds: 87.5 gives 1.5 / 1.875 = 0.8,
        // and -25 gives 1.5 / 0.75 = 2. At -100 the divisor would be 0, and the 150 s expected
        // there matches a divisor held at 0.01.
        ability->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::AttackSpeed)] = v;
    }

    // With destroyTime left at 0 the time passed to GenAnimEffect decides how long the copy lives,
    // since the larger of the two counts.
    static EffectObject Effect(GenShootEffectType at, const Vector3& offset = Vector3::zero(), float destroyTime = 0) {
        EffectObject e;
        e.effect = engine::Resources::Load("Test/Effect");
        e.genPos = at;
        e.offset = offset;
        e.destroyTime = destroyTime;
        return e;
    }
};

}  // namespace

TEST_F(AnimationContolTest, InitMakesTheStatesOfSetClipsFindsBonesAndRunsOnce) {
    Unit u = Make("u", true, Vector3(5, 0, 2));
    AnimationContol* c = u.control;
    EXPECT_TRUE(c->bInit);
    EXPECT_EQ(u.anim, c->anim.get());
    EXPECT_EQ(u.anim, c->_StatePlayer.get());
    for (const char* name : {"Idle", "Run", "Attack", "Hit", "Die", "Stun"}) EXPECT_TRUE(u.anim->HasState(name)) << name;
    // Make sets no clip for these three, and a state without a clip is not created.
    for (const char* name : {"Back", "Frozen", "Win"}) EXPECT_FALSE(u.anim->HasState(name)) << name << ": no clip";
    EXPECT_EQ(u.body->GetComponent<HeroStateControl>(), c->stateControl.get());
    EXPECT_EQ(u.ability, c->heroAbillity.get());
    ASSERT_NE(nullptr, c->classAttack.get());
    EXPECT_EQ(c->gameObject(), c->classAttack->gameObject()) << "the weapon class is added beside the controller";
    EXPECT_EQ(u.body->GetComponent<HeroBuffAbillity>(), c->heroBuffAbillity.get());
    ASSERT_NE(nullptr, c->handPosr.get());
    EXPECT_EQ("RightHand", c->handPosr->gameObject()->name);
    ASSERT_NE(nullptr, c->handPosl.get());
    EXPECT_EQ("LeftHand", c->handPosl->gameObject()->name);
    ASSERT_NE(nullptr, c->backPos.get());
    EXPECT_EQ("+ Back", c->backPos->gameObject()->name);
    EXPECT_FLOAT_EQ(0.8f, c->centerPos.y);
    EXPECT_EQ("Idle", u.anim->currentStateName()) << "Init ends idle";

    // A second Init without clearing bInit changes nothing.
    c->_ClipBack = run;
    // bInit is still true from Start, so the call returns without looking at the new clip.
    c->Init();
    EXPECT_FALSE(u.anim->HasState("Back"));
    // After the model switcher clears bInit, the player is made afresh.
    c->bInit = false;
    // Clearing a clip as well as adding one tells a fresh set of states from an extended one: if
    // the old states were kept, Hit would still be there.
    c->_ClipHit = nullptr;
    c->Init();
    EXPECT_TRUE(u.anim->HasState("Back"));
    EXPECT_FALSE(u.anim->HasState("Hit"));
}

// Run and its guards, by case: which state plays, at which speed.
TEST_F(AnimationContolTest, RunPlaysIdleWhileAttackingOrStandingAndDiesForADyingUnit) {
    struct Case {
        const char* what;
        bool attacking, moving, dying, stunned, animAction;
        const char* state;
        float speed;
    };
    const Case cases[] = {
        {"walking", false, true, false, false, false, "Run", 2.0f},
        {"attacking", true, true, false, false, false, "Idle", 1.0f},
        {"standing", false, false, false, false, false, "Idle", 1.0f},
        {"dying", false, true, true, false, false, "Test/Die", 1.0f},
        {"stunned: nothing", false, true, false, true, false, "Hit", 1.0f},
        {"scripted pose: nothing", false, true, false, false, true, "Hit", 1.0f},
    };
    for (const Case& k : cases) {
        Unit u = Make(k.what, true, Vector3::zero());
        // Hit serves as a marker. A call to Run that does nothing leaves it playing at speed 1,
        // which cannot be confused with a switch to Idle or Run.
        u.anim->Play("Hit");
        u.control->isAttacking = k.attacking;
        u.control->isAnimAction = k.animAction;
        u.state->isMoving = k.moving;
        u.state->isDying = k.dying;
        u.state->isStun = k.stunned;
        u.control->Run(2.0f);
        // A dying unit plays the death clip itself, so the expected state is looked up from the
        // clip and not taken from the row.
        const std::string expected = k.dying ? u.anim->FindStateOfClip(dieClip) : k.state;
        EXPECT_EQ(expected, u.anim->currentStateName()) << k.what;
        // The speed of 2 passed to Run reaches the run state alone; the idle and death states play
        // at 1.
        EXPECT_FLOAT_EQ(k.speed, u.anim->GetCurrentAnimatorStateInfo().speed) << k.what;
    }
}

TEST_F(AnimationContolTest, PosesStunReplaysAndAttackStatesCountAsAttacking) {
    Unit u = Make("u", true, Vector3::zero());
    u.control->Stun(false);
    EXPECT_EQ(u.anim->FindStateOfClip(stunClip), u.anim->currentStateName()) << "the flag is not used";
    EXPECT_FLOAT_EQ(0.15f, u.anim->GetCurrentAnimatorStateInfo().fadeLength);

    u.control->Attacked();
    EXPECT_EQ("Hit", u.anim->currentStateName());
    // The flag blocks the hit pose, so Idle from the line below must still be playing after
    // Attacked.
    u.control->isAttacking = true;
    u.control->Idle();
    u.control->Attacked();
    EXPECT_EQ("Idle", u.anim->currentStateName()) << "no hit pose during an attack";
    u.control->isAttacking = false;

    // IsAttacking goes by the state being played and not by the isAttacking field, which is false
    // here. Numbered attack and finish states both count.
    u.anim->AddState("Attack0", attack);
    u.anim->AddState("Finish1", attack);
    u.anim->Play("Attack0");
    EXPECT_TRUE(u.control->IsAttacking());
    u.anim->Play("Finish1");
    EXPECT_TRUE(u.control->IsAttacking());
    u.anim->Play("Idle");
    EXPECT_FALSE(u.control->IsAttacking());

    // Playing a state the player does not hold does nothing.
    u.control->Back(3.0f);
    // Back has no clip and so no state, which leaves the current one running.
    EXPECT_EQ("Idle", u.anim->currentStateName());

    // A unit without clips makes no states and Idle does nothing.
    Unit bare = Make("bare", true, Vector3::zero(), false);
    EXPECT_FALSE(bare.anim->HasState("Idle"));
    EXPECT_EQ("", bare.anim->currentStateName());
}

TEST_F(AnimationContolTest, WinHoldsTheBodyForAMomentThenRuns) {
    Unit u = Make("u", true, Vector3::zero());
    // The clip is assigned after Init has run, so there was no state for it until WinPlayer played
    // the clip; the checks therefore find the state through the clip.
    u.control->Win = engine::AnimationClip::Define("Test/Win", 2.0f);
    // Decides what follows the pose: a moving unit goes on to Run, while a standing one would go
    // to Idle.
    u.state->isMoving = true;
    u.control->WinPlayer();
    EXPECT_TRUE(u.control->isAnimAction);
    EXPECT_EQ(u.anim->FindStateOfClip(u.control->Win), u.anim->currentStateName());
    u.control->Run(1.0f);
    EXPECT_EQ(u.anim->FindStateOfClip(u.control->Win), u.anim->currentStateName()) << "held by the pose";
    // The pose lets go well before its 2 s clip is over, so the hold does not depend on the clip's
    // length.
    world.RunFor(0.72f);
    EXPECT_FALSE(u.control->isAnimAction);
    EXPECT_EQ("Run", u.anim->currentStateName());
}

TEST_F(AnimationContolTest, EffectsSpawnAtTheirAnchors) {
    Unit u = Make("u", true, Vector3(5, 0, 2));
    u.control->centerPos = Vector3(0, 0.8f, 0);
    struct Case {
        const char* what;
        GenShootEffectType at;
        Vector3 offset;
        Vector3 expected;
    };
    // Offsets are added to the anchor. For the centre, body (5, 0, 2) plus centerPos (0, 0.8, 0)
    // plus offset (0, 1, 0) gives (5, 1.8, 2); the right hand's own (0.5, 1, 0) gives (5.5, 1, 2).
    // The world origin ignores the body altogether.
    const Case cases[] = {
        {"centre", GenShootEffectType::Center, Vector3(0, 1, 0), Vector3(5, 1.8f, 2)},
        {"world origin", GenShootEffectType::WorldOrigin, Vector3(1, 2, 3), Vector3(1, 2, 3)},
        {"hit pos", GenShootEffectType::HitPos, Vector3::zero(), Vector3::zero()},
        {"origin", GenShootEffectType::Origin, Vector3(0, 0, 1), Vector3(5, 0, 3)},
        {"right hand", GenShootEffectType::HandRight, Vector3::zero(), Vector3(5.5f, 1, 2)},
    };
    for (const Case& k : cases) {
        GameObject* go = u.control->GenAnimEffect(Effect(k.at, k.offset), false, false, 3.0f);
        ASSERT_NE(nullptr, go) << k.what;
        // Compared within a small distance, because the positions are sums of floats.
        EXPECT_TRUE((k.expected - go->transform().position()).magnitude() < 1e-4f) << k.what;
    }

    // A missing bone anchors at the world origin.
    u.control->handPosl.Reset();
    GameObject* left = u.control->GenAnimEffect(Effect(GenShootEffectType::HandLeft), false, false, 3.0f);
    EXPECT_EQ(Vector3::zero(), left->transform().position());

    // Parented to an enemy: at the body's own origin, turned to face the other way.
    Unit enemy = Make("enemy", false, Vector3(9, 0, 1));
    // When parented, the offset of (0, 0, 1) is dropped and the copy sits at local zero. The half
    // turn comes from the unit being an enemy.
    GameObject* fx = enemy.control->GenAnimEffect(Effect(GenShootEffectType::Origin, Vector3(0, 0, 1)), false, true, 3);
    EXPECT_EQ(&enemy.body->transform(), fx->transform().parent());
    EXPECT_EQ(Vector3::zero(), fx->transform().localPosition());
    EXPECT_NEAR(180.0f, fx->transform().eulerAngles().y, 1e-3f);

    // No template: nothing, no answer.
    EXPECT_EQ(nullptr, u.control->GenAnimEffect(EffectObject{}, false, false, 3.0f));
}

TEST_F(AnimationContolTest, EnemyAnchoredEffectsNeedATargetInReach) {
    // Enemy anchors get their target through the finder, so one has to exist before the first
    // request.
    GameObject::Create("finder")->AddComponent<TargetFinder>();
    Unit u = Make("u", true, Vector3(0, 0, 0));
    EXPECT_EQ(nullptr, u.control->GenAnimEffect(Effect(GenShootEffectType::EnemyPos), false, false, 3.0f))
        << "no enemy within 100";

    // At (30, 0, 4) the enemy is about 30.3 away, well within the reach of 100.
    Unit enemy = Make("enemy", false, Vector3(30, 0, 4));
    world.Step();
    GameObject* go = u.control->GenAnimEffect(Effect(GenShootEffectType::EnemyPos), false, false, 3.0f);
    ASSERT_NE(nullptr, go);
    // The search has a lasting effect: the unit found is stored both in the runtime's target and
    // in the controller's hitTarget.
    EXPECT_EQ(enemy.body, u.state->target.get()) << "the first unit found becomes the target";
    EXPECT_EQ(enemy.body, u.control->hitTarget.get());
    EXPECT_TRUE((Vector3(30, 0.8f, 4) - go->transform().position()).magnitude() < 1e-4f) << "the collider's centre";
    // The same target gives two heights: EnemyPos adds the collider's centre of 0.8, EnemyOrigin
    // stays at the body's position.
    GameObject* feet = u.control->GenAnimEffect(Effect(GenShootEffectType::EnemyOrigin), false, false, 3.0f);
    EXPECT_EQ(Vector3(30, 0, 4), feet->transform().position());
}

// An effect goes back to its pool after the larger of the asked time and its destroyTime.
TEST_F(AnimationContolTest, EffectsLiveTheLongerOfTheirTimes) {
    Unit u = Make("u", true, Vector3::zero());
    struct Case {
        float time, destroyTime, life;
    };
    for (const Case& k : {Case{3, 5, 5}, Case{8, 5, 8}}) {
        GameObject* go = u.control->GenAnimEffect(Effect(GenShootEffectType::Origin, {}, k.destroyTime), false, false,
                                                  k.time);
        ASSERT_NE(nullptr, go);
        // For a life of 5 s the copy is looked at after 4.9 s and again after 5.1 s, which leaves
        // room for the frame length.
        world.RunFor(k.life - 0.1f);
        EXPECT_TRUE(go->activeSelf()) << k.life;
        world.RunFor(0.2f);
        EXPECT_FALSE(go->activeSelf()) << k.life;
    }
}

TEST_F(AnimationContolTest, ThePhysicsStepRefillsStaminaAndShowsTrailsDuringSlashes) {
    Unit u = Make("u", true, Vector3::zero());
    GameObject* trail = GameObject::Create("trail", &u.control->transform());
    // Objects in offList are shown while a state named in onSlashListName plays and hidden again
    // as soon as another one does. The physics step does the switching, so a step has to pass
    // after each Play.
    u.control->offList.emplace_back(trail);
    u.control->onSlashListName = {"Attack"};
    u.control->curBackDashStemina = 50;
    world.Step();
    EXPECT_NEAR(50.1f, u.control->curBackDashStemina, 1e-4f) << "5 x 0.02 a step";
    EXPECT_FALSE(trail->activeSelf()) << "hidden while idle";
    // The refill of 0.1 would reach 80.05, so this start value shows the cap at 80.
    u.control->curBackDashStemina = 79.95f;
    u.anim->Play("Attack");
    world.Step();
    EXPECT_FLOAT_EQ(80.0f, u.control->curBackDashStemina);
    EXPECT_TRUE(trail->activeSelf());
    u.anim->Play("Idle");
    world.Step();
    EXPECT_FALSE(trail->activeSelf());

    // A dash or back dash ends once its time has passed.
    u.control->curDashTime = 0.1f;
    // The flag and the start time are set together, because the step ends the dash by the time
    // gone since dashStartTime. After 0.06 s the limit of 0.1 s is not reached; after 0.16 s it
    // is.
    u.control->isDash = true;
    u.control->dashStartTime = engine::Time::time;
    world.RunFor(0.06f);
    EXPECT_TRUE(u.control->isDash);
    world.RunFor(0.1f);
    EXPECT_FALSE(u.control->isDash);
    // The back dash has its own flag and start time and is ended by the same step.
    u.control->isBackDash = true;
    u.control->backdashStartTime = engine::Time::time;
    world.RunFor(0.06f);
    EXPECT_TRUE(u.control->isBackDash);
    world.RunFor(0.1f);
    EXPECT_FALSE(u.control->isBackDash);
}

TEST_F(AnimationContolTest, AKnockbackSlidesTheBodyOnUnscaledTime) {
    Unit u = Make("u", true, Vector3(0, 0, 5));  // facing (0, 0, 1)
    // Stops scaled time, so a slide that ran on it would not move at all.
    engine::Time::timeScale = 0.0f;
    // Without a direction the body slides against its facing: from z = 5 by 2 along (0, 0, -1) to
    // z = 3. The run of 0.32 s goes just past the 0.3 s duration.
    u.control->Knockback(0.3f, 2.0f, engine::Ease::OutSine);
    world.RunFor(0.32f);
    EXPECT_TRUE((Vector3(0, 0, 3) - u.body->transform().position()).magnitude() < 1e-4f);
    // A given direction also pushes the body the opposite way, here from x = 0 to x = -2. The
    // vector's length of 10 must not scale the distance, or the slide would cover 20.
    u.control->Knockback(0.3f, 2.0f, Vector3(10, 0, 0), engine::Ease::OutSine);
    world.RunFor(0.32f);
    EXPECT_TRUE((Vector3(-2, 0, 3) - u.body->transform().position()).magnitude() < 1e-4f) << "direction normalised";
    u.control->Knockback(0.3f, 2.0f, Vector3(1e-6f, 0, 0), engine::Ease::OutSine);
    world.RunFor(0.32f);
    EXPECT_TRUE((Vector3(-2, 0, 3) - u.body->transform().position()).magnitude() < 1e-4f) << "too short: no slide";
    // The scale is a static value and not part of the fixture, so it is put back for whatever runs
    // next.
    engine::Time::timeScale = 1.0f;
}

// The cost of a back dash falls with the BackDashTime factor; a factor of 0 or below costs the base.
TEST_F(AnimationContolTest, BackDashCostByFactor) {
    Unit u = Make("u", true, Vector3::zero());
    // The cost is 30 / (1 + v / 100): 100 gives 30 / 2 = 15 and -50 gives 30 / 0.5 = 60. At -100
    // the factor is 0 and at -150 it is -0.5; dividing by these would give no cost or a negative
    // one, so the base of 30 applies.
    const std::pair<float, float> cases[] = {{0, 30}, {100, 15}, {-50, 60}, {-100, 30}, {-150, 30}};
    for (const auto& [v, cost] : cases) {
        u.ability->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::BackDashTime)] = v;
        EXPECT_FLOAT_EQ(cost, u.control->GetBackDashUseCost()) << v;
    }
    EXPECT_EQ(std::make_pair(80.0f, 80.0f), u.control->GetBackDashTime());
}

// ---- The basic-attack sequence ----

// Interval 0.8 s with a 1.2 s clip: sped up to 1.5, over after 0.8 s. Interval 2 s: speed 1,
// then idle until 2 s have passed.
TEST_F(AnimationContolTest, AnAttackFitsTheClipToTheInterval) {
    // A negative idleFrom marks a case without an idle phase, where the clip fills the whole
    // interval.
    struct Case {
        float attackSpeed, speed, idleFrom, end;
    };
    int n = 0;
    for (const Case& k : {Case{87.5f, 1.5f, -1.0f, 0.8f}, Case{-25.0f, 1.0f, 1.2f, 2.0f}}) {
        Unit u = Make("u" + std::to_string(n++), true, Vector3::zero());
        SetAttackSpeed(u.ability, k.attackSpeed);
        // A forced attack speed serves one attack: AttackStart must set it back to 0, or it would
        // carry over to the next.
        u.ability->forceAttackSpeed = 20;
        const float t0 = engine::Time::time;
        u.control->AttackStart();
        EXPECT_TRUE(u.control->isAttacking);
        EXPECT_EQ("Attack", u.anim->currentStateName());
        // A clip longer than the interval is sped up, 1.2 / 0.8 = 1.5. A shorter one is not slowed
        // down to 1.2 / 2 = 0.6 but keeps speed 1 and leaves the rest to Idle.
        EXPECT_FLOAT_EQ(k.speed, u.anim->GetCurrentAnimatorStateInfo().speed);
        EXPECT_FLOAT_EQ(0.0f, u.ability->forceAttackSpeed);
        EXPECT_FALSE(u.anim->applyRootMotion);
        // Despite its name the field holds the interval in seconds, not a rate.
        EXPECT_NEAR(k.end, u.control->ranAttackSpeed, 1e-4f);
        if (k.idleFrom > 0) {
            // The extra 0.03 s passes the frame in which the change to Idle happens.
            world.RunFor(k.idleFrom + 0.03f);
            EXPECT_EQ("Idle", u.anim->currentStateName()) << "idles out the rest of the interval";
            EXPECT_TRUE(u.control->isAttacking);
        }
        // Runs up to 0.05 s before the end, less the time already spent. In the second case about
        // 1.23 s are gone, so about 0.72 s remain of the 1.95.
        world.RunFor(t0 + k.end - 0.05f - engine::Time::time);
        EXPECT_TRUE(u.control->isAttacking) << k.end;
        world.RunFor(0.1f);
        EXPECT_FALSE(u.control->isAttacking) << k.end;
        EXPECT_EQ("Idle", u.anim->currentStateName()) << "StopAttack: Run(1) of a standing unit";
    }
}

TEST_F(AnimationContolTest, AttackStartIsRefusedDuringAnAttackOrABackDash) {
    Unit u = Make("u", true, Vector3::zero());
    SetAttackSpeed(u.ability, 0);  // 1.5 s
    u.control->AttackStart();
    world.RunFor(1.0f);
    u.control->AttackStart();  // refused: the first still runs
    // The total is 1.55 s, just past the end of the first attack. Had the second call started the
    // attack over at 1.0 s, it would last until 2.5 s and the flag would still be set.
    world.RunFor(0.55f);
    EXPECT_FALSE(u.control->isAttacking) << "one attack, over at 1.5 s";

    // A back dash refuses the attack before the flag is set, so isAttacking stays false.
    u.control->isBackDash = true;
    u.control->AttackStart();
    EXPECT_FALSE(u.control->isAttacking);
    u.control->isBackDash = false;

    // A stunned unit's sequence ends at once (and keeps the flag: the runtime never starts one).
    u.state->isStun = true;
    u.control->AttackStart();
    EXPECT_NE("Attack", u.anim->currentStateName());
}

// At AttackSpeed -100 the wait between attacks is long but finite: the unit still attacks.
TEST_F(AnimationContolTest, TheSlowestUnitStillAttacks) {
    Unit u = Make("u", true, Vector3::zero());
    SetAttackSpeed(u.ability, -100);
    u.control->AttackStart();
    EXPECT_EQ("Attack", u.anim->currentStateName());
    // The interval has to be a finite number, since an endless one would leave isAttacking set and
    // refuse all later attacks.
    EXPECT_FLOAT_EQ(150.0f, u.control->ranAttackSpeed);
    world.RunFor(150.1f);
    EXPECT_FALSE(u.control->isAttacking);
    // The flag was cleared at the end of the long interval, which is what lets this second attack
    // begin.
    u.control->AttackStart();
    EXPECT_TRUE(u.control->isAttacking);
}

TEST_F(AnimationContolTest, StopAttackDuringTheCoolDownOnlyClearsIt) {
    Unit u = Make("u", true, Vector3::zero());
    SetAttackSpeed(u.ability, 0);
    u.control->AttackStart();
    // Set by hand to take the other path through StopAttack: both flags are cleared, but neither
    // the pose nor the running sequence is touched.
    u.control->isGlobalCoolDown = true;
    u.control->StopAttack();
    EXPECT_FALSE(u.control->isAttacking);
    EXPECT_FALSE(u.control->isGlobalCoolDown);
    EXPECT_EQ("Attack", u.anim->currentStateName()) << "no Run, and the sequence goes on";
    u.control->AttackStart();  // a new one may start
    EXPECT_TRUE(u.control->isAttacking);

    // Otherwise every sequence of the controller stops: the pending one never ends the next attack.
    u.control->StopAttack();
    // With no cool-down set, StopAttack ends in Run, which gives Idle for a standing unit.
    EXPECT_EQ("Idle", u.anim->currentStateName());
    u.control->AttackStart();
    world.RunFor(1.0f);
    // Stopped 1.0 s into its 1.5 s, so this sequence would have ended 0.5 s later if it were still
    // pending.
    u.control->StopAttack();
    u.control->AttackStart();
    // That moment passes at 0.5 s, while the new attack is less than halfway through its own 1.5
    // s. A leftover sequence would have cleared the flag by now.
    world.RunFor(0.7f);  // past the end of the stopped one
    EXPECT_TRUE(u.control->isAttacking) << "the stopped sequence did not end this one";
}
