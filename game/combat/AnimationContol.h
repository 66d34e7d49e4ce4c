#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/co/Coroutine.h"
#include "engine/core/Copyable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/BigInteger.h"
#include "game/combat/AnimationAction.h"
#include "game/combat/ClassAttackType.h"
#include "game/combat/EffectObject.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
struct Avatar;
}  // namespace engine

struct AttackAnimStruct;
class AttackInfo;
class AttackInfoHandle;
class CasleBlock;
struct CardData;
struct CardInfo;
class ClassAttack;
struct EffectObject;
class HeroAbillity;
class HeroBuffAbillity;
class HeroStateControl;

// A unit's animation: its states, hand bones and back anchor, body centre, the idle, run,
// hit, stun, frozen, die and win poses the runtime asks for, dash timers and back-dash
// stamina, knock-back slides, effects spawned at anchors of the body, and the basic-attack
// sequence. It sits on the unit's model object beside the animator; the unit's stats,
// runtime and buffs are on the body above it.
class AnimationContol : public engine::Copyable<AnimationContol> {
public:
    // Raised with the record of a basic shot.
    using EventHandler = std::function<void(AttackInfo&)>;

    static constexpr std::string_view HitEventName = "Hit";  // the basic-hit animation event
    // The skill clip's event: its string argument is the skill's card name.
    static constexpr std::string_view SkillFinishEventName = "SkillFinish";

    engine::Ref<engine::Animator> _StatePlayer;  // the state player; made afresh by Init
    const engine::AnimationClip* _Animation = nullptr;  // kept, not read
    const engine::AnimationClip* _ClipIdle = nullptr;
    const engine::AnimationClip* _ClipMove = nullptr;
    const engine::AnimationClip* _ClipBack = nullptr;
    const engine::AnimationClip* _ClipDash = nullptr;     // no state is made from it
    const engine::AnimationClip* _ClipDashEnd = nullptr;  // no state is made from it
    const engine::AnimationClip* _ClipDie = nullptr;
    const engine::AnimationClip* _ClipHit = nullptr;
    const engine::AnimationClip* _ClipBackMove = nullptr;  // no state is made from it
    const engine::AnimationClip* _ClipAttack = nullptr;    // the basic attack
    engine::Ref<engine::Transform> handPosr;  // right hand; found by Init when not set
    engine::Ref<engine::Transform> handPosl;  // left hand; found by Init when not set
    engine::Ref<engine::Transform> weaponPos;  // kept, not read
    engine::Vector3 centerPos;                // world centre of the body's sphere collider, taken by Init
    engine::Ref<engine::Transform> backPos;   // back anchor: skill effects attach to it
    engine::Ref<engine::Animator> anim;       // the animator; avatar set by Init
    engine::Ref<HeroAbillity> heroAbillity;
    engine::Ref<HeroStateControl> stateControl;
    engine::Ref<HeroBuffAbillity> heroBuffAbillity;
    const engine::Template* genEffect = nullptr;  // spawned under the unit by Init
    const engine::Template* dieEffect = nullptr;  // spawned at death
    float lastAttackTime = 0.0f;                  // time of StartGame
    const engine::Template* stoneEffect = nullptr;  // loaded by StartGame, not spawned
    engine::Ref<engine::GameObject> curWeaponModel;  // kept, not read
    bool bInit = false;
    float animSpeed = 0.0f;        // kept, not read
    float animRemainSpeed = 0.0f;  // kept, not read
    float ranAttackSpeed = 0.0f;   // the attack interval taken when an attack starts
    engine::Ref<engine::GameObject> hitTarget;  // what the current hit aims at
    engine::Ref<ClassAttack> classAttack;
    std::string hitEffectKey;  // effect of the basic hit; one with a template makes it a shot
    const engine::AudioClip* hitSound = nullptr;  // played on each basic hit
    const engine::AnimationClip* stun = nullptr;    // loaded by StartGame when not set
    const engine::AnimationClip* frozen = nullptr;  // loaded by StartGame when not set
    const engine::AnimationClip* die = nullptr;     // from the template; delays the removal of the dead
    const engine::AnimationClip* Win = nullptr;     // loaded by StartGame
    bool isRun = false;  // kept, not read
    std::vector<std::string> onSlashListName;  // states during which offList is shown
    engine::Vector3 targetPos;                 // kept, not read
    float dashStartTime = 0.0f;
    float backdashStartTime = 0.0f;
    bool isDash = false;
    bool isBackDash = false;
    std::vector<engine::Ref<engine::GameObject>> offList;  // weapon trails and the like
    const engine::Template* basicShashEffect = nullptr;    // slash of each basic hit
    float dashDelay = 1.0f;           // kept, not read
    float backDashDelay = 1.0f;       // kept, not read
    float dashDistance = 100.0f;      // kept, not read
    float backdashDistance = 20.0f;   // kept, not read
    float curDashTime = 0.0f;         // length of a dash or back dash
    float backDashStemina = 80.0f;    // maximum back-dash stamina
    float curBackDashStemina = 80.0f;
    float useStemina = 30.0f;  // base stamina cost of a back dash
    float addStemina = 5.0f;   // stamina regeneration
    bool isAttacking = false;  // an attack or skill animation is under way
    int attackCount = 0;       // index into the class's attack list
    bool isFirstAttack = true;      // kept, not read
    float firstAttackDelay = 2.0f;  // kept, not read
    float attackDelay = 0.0f;       // kept, not read
    bool isGlobalCoolDown = false;  // the skill cool-down is running
    bool isAnimAction = false;      // a scripted pose (the win) holds the body
    std::string mat;                // material name; kept, not read
    const engine::Template* footEffect = nullptr;  // spawned by the step events Left and Right
    const engine::Template* dashEffect = nullptr;  // loaded by StartGame, not spawned
    engine::Event<AttackInfo&> OnEventBasicHitStart;  // a basic shot left the unit

    // One-time set-up; runs when the component starts, and again after bInit is cleared.
    void Init(const engine::Avatar* avatar = nullptr);
    // Battle start and revival.
    void StartGame();
    // The first transform named `name` among parent and its descendants, inactive ones
    // included, in hierarchy order; null when absent.
    static engine::Transform* FindInChildren(engine::Transform* parent, std::string_view name);

    virtual engine::Co ReviveStartCo();
    virtual float HitStart(const std::string& key);
    virtual void Idle(bool flag);
    virtual void WalkToTarget(float speed);
    virtual void StopAttack();
    virtual void AttackStart();
    virtual engine::Co Attack();
    virtual void Die();
    virtual void DiePlayer();
    virtual void WinPlayer();

    void Idle();
    void Run(float speed);
    void Back(float speed);
    void WalkToBack(float speed);
    void Attacked();
    bool IsAttacking() const;
    void Stun(bool flag);
    void Frozen(bool flag);
    engine::Co SetAnimAction(float t);
    void SetRevive();
    void ReviveStart() {}

    // Slides the unit back along its facing (or along `direction`), on unscaled time.
    void Knockback(float time, float distance, engine::Ease ease);
    void Knockback(float time, float distance, engine::Vector3 direction, engine::Ease ease);

    void Dash() {}
    void BackDash() {}
    void BackDashSkill(float /*range*/) {}
    engine::Co DashEnd(float t);
    // (maximum, current) back-dash stamina.
    std::pair<float, float> GetBackDashTime() const;
    float GetBackDashUseCost() const;
    engine::Co AddStemina();

    void EnableOffList(bool flag);
    bool ChangeWeaponModel(engine::GameObject* model, ClassAttackType type);
    // Spawns the effect at its anchor on this unit; null when nothing was spawned.
    engine::GameObject* GenAnimEffect(const EffectObject& effect, bool bglobalOffset, bool setparent, float time);

    // Step events of the walk clips.
    void Left();
    void Right();
    void FootL(AnimationAction /*action*/) {}
    void FootR(AnimationAction /*action*/) {}
    void TakeDamage() {}
    void SkillAnim(const std::string& /*skillName*/, float /*skillTime*/) {}

    // The body this model belongs to (the object with the unit's runtime), or this object.
    engine::GameObject* Unit() const;

    // Hit delivery: the records of basic hits, melee blows, shots and finishing blows.
    // A hit record from this unit's stats: physical damage × adFactor, magic × apFactor
    // (a skill hit carries both as magic damage), with a critical and a lucky roll.
    AttackInfoHandle CreateAttackInfo(float adFactor, float apFactor, engine::GameObject* target,
                                      HeroStateControl* src, bool isSkill, bool isSkillFinish);
    // A melee blow on the current target, while it is the target the hit was aimed at.
    void HitBegin(float adFactor, float apFactor, bool isFinish, bool isSkill, bool isSkillFinish, bool isDouble);
    // A second melee blow 0.1 s later.
    engine::Co DoubleAttack(float adFactor, float apFactor, bool isFinish, bool isSkill, bool isSkillFinish);
    // A basic shot at a unit; empty when it cannot shoot. The amounts and isSkillShot do not
    // enter the record: a shot carries the shooter's own damage.
    AttackInfoHandle ShootArrow(const EffectObject& effectData, const engine::BigInteger& dmg,
                                const engine::BigInteger& fixMagicDmg, HeroStateControl* target, bool isSkillShot,
                                bool isFinish, bool _isSkill, bool isDouble, bool isSkillFinish, bool isOnHit);
    // A basic shot at a castle block.
    void ShootArrowCastle(const EffectObject& effectData, const engine::BigInteger& dmg,
                          const engine::BigInteger& fixMagicDmg, CasleBlock* target, bool isSkillShot, bool isFinish,
                          bool _isSkill, bool isDouble, bool isSkillFinish);
    // A second basic shot `time` seconds later.
    engine::Co DoubleAttackShoot(float time, EffectObject effect, engine::BigInteger dmg, engine::BigInteger fixMagicDmg,
                                 engine::Ref<HeroStateControl> target, bool isSkillShot, bool isFinish, bool isSkill,
                                 bool isSkillFinish);
    // The finishing-blow notice (a quest step for a player unit).
    void OnHitFinish();
    // Raises OnEventBasicHitStart with the record.
    void OnBasicAttack(AttackInfo& totalDmg);

    // Animation events of the attack clips (registered under these names).
    void Hit(float value);
    void FinishHit(float value);
    void Slash();
    void Shoot(const std::string& /*action*/) {}  // no weapon class shoots on this event
    void ResetFinish();
    void OnHit() {}
    void OnSkillHit() {}

    // Skill hits: the animated skill's timing, the global cool-down and the skill's hit.
    // Names carried by the hit sequences are views of the card row's own name; the record
    // is the registry's entry.
    // The animated skill: the clip plays at speed 1.5 and the unit is held (and the global
    // cool-down runs) for its length / 1.5, then StopAttack.
    engine::Co Skill(const AttackAnimStruct* animStruct);
    // isGlobalCoolDown is true for `time` seconds.
    engine::Co GlobalCoolDown(float time);
    // The skill trigger of a tapped skill: refused (false) while the unit dies, is stunned
    // or frozen; an animated one also while the global cool-down runs (isGlobal), when no
    // living target is within 50 (unless its way is "TargetNone") or the clip cannot play.
    // Else the skill starts, and the answer is whether the use counts: false when the
    // unit's NonUseSkillPer beats a draw of 0..99.
    bool ActiveSkill(const CardInfo& curSkill, bool isAnim, bool isGlobal);
    // A skill without animation: spawns the card's skill effect; answers false.
    bool Skill(const CardData& card, const CardInfo& cardInfo);
    // The skill's hit, `key` a card name: the heal, the target, then a skill shot (with its
    // double and the mana burst of "ClassBow1"), a zone or a melee skill hit.
    void SkillFinish(std::string_view key);
    // The buff component's normal-attack hook of the skill hit.
    void SkillBuffPre();
    void SkillBuffCount(float& /*a*/, float& /*b*/) {}
    // A skill shot carrying the amounts given (physical `dmg`, magic `fixMagicDmg`).
    void ShootArrow(std::string_view skillName, const AttackAnimStruct& animStruct, const engine::BigInteger& dmg,
                    const engine::BigInteger& fixMagicDmg, HeroStateControl* target, bool isSkillShot, bool isFinish,
                    bool _isSkill, bool isDouble, bool isSkillFinish);
    // A second skill shot `time` seconds later, at the same target while it lives.
    engine::Co DoubleAttackShoot(std::string_view skillName, float time, const AttackAnimStruct* animStruct,
                                 engine::BigInteger dmg, engine::BigInteger fixMagicDmg,
                                 engine::Ref<HeroStateControl> target, bool isSkillShot, bool isFinish, bool isSkill,
                                 bool isSkillFinish);
    // `count` skill shots, the first after `time` seconds, then one every `time2`, each at
    // the unit's current target (`target` is not read).
    engine::Co DoubleAttackShootDelay(std::string_view key, float time, float time2, int count,
                                      const AttackAnimStruct* animStruct, engine::BigInteger dmg,
                                      engine::BigInteger fixMagicDmg, engine::Ref<HeroStateControl> target,
                                      bool isSkillShot, bool isFinish, bool isSkill);

protected:
    void Start() override { Init(); }
    void FixedUpdate() override;
    // A copy (a body made from a template) takes its own siblings and starts with no subscribers.
    std::unique_ptr<engine::Component> Clone() const override;

private:
    // Hands the clips' step events to this controller by name.
    void RegisterEventHandlers();
    // Cross-fades the player to a state over `fraction` of its clip's length and gives the
    // state then current the speed; nothing without a player.
    void CrossFadeState(std::string_view state, float fraction, float speed);
    // Seconds between attacks (the unit's attack speed; 1.5 without stats).
    float AttackInterval() const;
    bool IsStunnedOrFrozen() const;
    bool IsDying() const;
    // A copy of a template under the unit at its local origin, back to its pool after `seconds`.
    void SpawnChildEffect(const engine::Template* tpl, float seconds);

    std::vector<std::pair<std::string, int>> eventTokens_;  // handlers registered with the animator

    // Registers Hit, FinishHit, Slash, Shoot, ResetFinish, OnHit and OnSkillHit on the animator.
    void RegisterHitEventHandlers();
    // Spawns the shot effect and arms its shot with a record of this unit's own damage.
    AttackInfoHandle LaunchShot(const EffectObject& effectData, engine::GameObject* target, bool isFinish, bool _isSkill,
                                bool isDouble, bool isSkillFinish, bool isOnHit);
};
