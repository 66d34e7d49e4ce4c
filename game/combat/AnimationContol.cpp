/*
 * Drives a unit model's animations: movement, hit, death and win clips, the timed basic attack,
 * and the effects and weapon models attached to the body. Init must run first, since it finds the
 * player, the unit's components and the hand bones that the other methods use and otherwise mostly
 * skip. Movement requests pass through Run or Back, which refuse or redirect them according to the
 * shared flags for attacking, dashing, dying and the win pause. An attack goes from AttackStart
 * through the Attack coroutine and HitStart to StopAttack, which releases the unit. FixedUpdate
 * ends dashes, refills stamina and shows the slash objects.
 */
#include "game/combat/AnimationContol.h"

#include <algorithm>
#include <array>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/co/Coroutines.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/EffectObject.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"
#include "game/shell/AudioManager.h"

namespace {

constexpr float kEffectLife = 3.0f;  // seconds a spawned effect lives at least

// Tried in this order, and the first name present in the model wins. The comparison is exact,
// including case and spaces.
constexpr std::array<std::string_view, 7> kRightHandBones = {
    "RightHand", "WeaponsR", "hand_r", "DwarfRPalm", "Base HumanRPalm", "HARPY_EYE_R", "+ R Hand"};
constexpr std::array<std::string_view, 7> kLeftHandBones = {
    "LeftHand", "WeaponsL", "hand_l", "DwarfLPalm", "Base HumanLPalm", "HARPY_EYE_l", "+ L Hand"};

}  // namespace

// The copy must not keep links into the original's object tree. Init fills the bones only where
// they are empty, so a bone left over here would attach the copy's weapons and effects to the
// original.
std::unique_ptr<engine::Component> AnimationContol::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* control = static_cast<AnimationContol*>(copy.get());
    // Without this the copy's Init would return at once and leave it with no player.
    control->bInit = false;
    control->_StatePlayer.Reset();
    control->anim.Reset();
    control->heroAbillity.Reset();
    control->stateControl.Reset();
    control->heroBuffAbillity.Reset();
    control->classAttack.Reset();
    control->hitTarget.Reset();
    // Bones and anchors of the original's model are not the copy's: Init finds its own.
    control->handPosr.Reset();
    control->handPosl.Reset();
    control->backPos.Reset();
    control->offList.clear();
    control->OnEventBasicHitStart.Clear();
    // The tokens were issued by the original's player; RegisterEventHandlers would otherwise try
    // to remove them from the copy's own player.
    control->eventTokens_.clear();
    return copy;
}

// The parent search covers calls made before stateControl is filled. A model with no
// HeroStateControl above it counts as its own unit.
engine::GameObject* AnimationContol::Unit() const {
    if (HeroStateControl* state = stateControl.get()) return state->gameObject();
    if (auto* state = GetComponentInParent<HeroStateControl>(true)) return state->gameObject();
    return gameObject();
}

// Runs once per object: a later call returns at once, even with another avatar. The state control
// is looked up first because Unit depends on it, and the player is prepared before states and
// event handlers are added to it.
void AnimationContol::Init(const engine::Avatar* avatar) {
    if (bInit) return;
    bInit = true;

    stateControl = GetComponentInParent<HeroStateControl>(true);
    engine::Animator* player = GetComponent<engine::Animator>();
    if (!player) player = gameObject()->AddComponent<engine::Animator>();
    anim = player;
    if (avatar) player->avatar = avatar;
    // A fresh player: no state of an earlier Init survives.
    player->ClearStates();
    _StatePlayer = player;

    engine::GameObject* unit = Unit();
    heroAbillity = GetComponentInParent<HeroAbillity>(true);
    classAttack = GetComponent<ClassAttack>();
    if (!classAttack) classAttack = gameObject()->AddComponent<ClassAttack>();
    heroBuffAbillity = GetComponentInParent<HeroBuffAbillity>(true);
    // Added to the unit's root and not to the model, so that a search through the parents finds it
    // next time.
    if (!heroBuffAbillity) heroBuffAbillity = unit->AddComponent<HeroBuffAbillity>();

    const std::pair<std::string_view, const engine::AnimationClip*> states[] = {
        {"Idle", _ClipIdle}, {"Run", _ClipMove}, {"Back", _ClipBack},  {"Attack", _ClipAttack}, {"Die", _ClipDie},
        {"Hit", _ClipHit},   {"Stun", stun},     {"Frozen", frozen}, {"Win", Win}};
    for (const auto& [name, clip] : states) {
        // A clip that is null at this moment gets no state, so a later cross-fade to that name has
        // no state made here to go to.
        if (clip) player->AddState(name, clip);
    }
    RegisterEventHandlers();

    // The negative time means no return is scheduled: this effect stays with the unit.
    if (genEffect) SpawnChildEffect(genEffect, -1.0f);

    if (!backPos) backPos = FindInChildren(&unit->transform(), "+ Back");
    for (std::string_view bone : kRightHandBones) {
        if (handPosr) break;
        handPosr = FindInChildren(&unit->transform(), bone);
    }
    for (std::string_view bone : kLeftHandBones) {
        if (handPosl) break;
        handPosl = FindInChildren(&unit->transform(), bone);
    }

    // Measured once, here. GenAnimEffect later uses only the y value, as the height of the Center
    // anchor.
    if (auto* sphere = unit->GetComponent<engine::SphereCollider>()) centerPos = sphere->bounds().center();
    Idle(true);
}

// Old handlers are removed before new ones are added, so calling this again does not make one step
// event fire twice.
void AnimationContol::RegisterEventHandlers() {
    engine::Animator* player = _StatePlayer.get();
    if (!player) return;
    for (const auto& [name, token] : eventTokens_) player->RemoveEventHandler(name, token);
    eventTokens_.clear();
    const engine::Ref<AnimationContol> self = this;
    auto add = [&](const std::string& name, std::function<void(AnimationContol&, const engine::AnimationEvent&)> fn) {
        // The handler keeps a Ref and tests it at each event, so an event that arrives after the
        // control is gone does nothing.
        const int token = player->AddEventHandler(name, [self, fn](const engine::AnimationEvent& e) {
            if (AnimationContol* control = self.get()) fn(*control, e);
        });
        eventTokens_.emplace_back(name, token);
    };
    add("Left", [](AnimationContol& c, const engine::AnimationEvent&) { c.Left(); });
    add("Right", [](AnimationContol& c, const engine::AnimationEvent&) { c.Right(); });
    add("FootL", [](AnimationContol& c, const engine::AnimationEvent& e) {
        c.FootL(static_cast<AnimationAction>(e.intParameter));
    });
    add("FootR", [](AnimationContol& c, const engine::AnimationEvent& e) {
        c.FootR(static_cast<AnimationAction>(e.intParameter));
    });
    RegisterHitEventHandlers();
}

// Clips already set for stun and frozen are kept, and the idle clip stands in when the named one
// cannot be found. Win and the three effects are loaded again on each call.
void AnimationContol::StartGame() {
    if (!stun) {
        stun = engine::AnimationClip::Get("Anim/StunAnim");
        if (!stun) stun = _ClipIdle;
    }
    if (!frozen) {
        frozen = engine::AnimationClip::Get("Anim/FrozenAnim");
        if (!frozen) frozen = _ClipIdle;
    }
    footEffect = engine::Resources::Load("footEffect");
    dashEffect = engine::Resources::Load("dashEffect");
    stateControl = GetComponentInParent<HeroStateControl>(true);
    Win = engine::AnimationClip::Get("Anim/Win");
    stoneEffect = engine::Resources::Load("StoneEffect");
    // Lifts a win pause still in force, which would make Run and Back ignore every request.
    isAnimAction = false;
    lastAttackTime = engine::Time::time;
}

// Depth first, starting with the parent itself: a match deep under the first child is returned
// before a match directly under the second.
engine::Transform* AnimationContol::FindInChildren(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (parent->gameObject()->name == name) return parent;
    for (engine::Transform* child : parent->children()) {
        if (engine::Transform* found = FindInChildren(child, name)) return found;
    }
    return nullptr;
}

bool AnimationContol::IsDying() const {
    const HeroStateControl* state = stateControl.get();
    return state && state->isDying;
}

bool AnimationContol::IsStunnedOrFrozen() const {
    const HeroStateControl* state = stateControl.get();
    return state && (state->isStun || state->isFrozen);
}

// The value is used as seconds per attack, so a smaller number means faster attacks. Without a
// HeroAbillity it is 1.5 s.
float AnimationContol::AttackInterval() const {
    const HeroAbillity* ability = heroAbillity.get();
    return ability ? ability->GetAttackSpeed() : 1.5f;
}

void AnimationContol::CrossFadeState(std::string_view state, float fraction, float speed) {
    engine::Animator* player = _StatePlayer.get();
    if (!player) return;
    player->CrossFade(state, fraction);
    // Must follow the cross-fade: the speed belongs to whichever state is current, and set earlier
    // it would change the one being left.
    player->SetCurrentStateSpeed(speed);
}

// The unused flag only selects this overload, which plays the idle clip directly; the version
// without arguments fades to the "Idle" state by name.
void AnimationContol::Idle(bool /*flag*/) {
    if (engine::Animator* player = _StatePlayer.get()) player->PlayClip(_ClipIdle, 0.3f);
}

void AnimationContol::Idle() { CrossFadeState("Idle", 0.1f, 1.0f); }

// The order of the checks matters: the win pause blocks everything, even death, then a dying unit
// goes to Die, then dashes, stun and freeze keep their own animation.
void AnimationContol::Run(float speed) {
    if (isAnimAction) return;
    if (IsDying()) {
        Die();
        return;
    }
    if (isDash || isBackDash || IsStunnedOrFrozen()) return;
    const HeroStateControl* state = stateControl.get();
    // An attacking unit stands in "Idle" even if it is moving. Attack relies on this to fill the
    // time between the end of the swing and the end of the interval.
    if (isAttacking || !state || !state->isMoving) {
        CrossFadeState("Idle", 0.1f, 1.0f);
    } else {
        CrossFadeState("Run", 0.1f, speed);
    }
}

void AnimationContol::WalkToTarget(float speed) {
    // Run would fade to "Idle" during an attack and cut the swing off, so the request is dropped
    // here.
    if (!isAttacking) Run(speed);
}

void AnimationContol::Back(float speed) {
    if (isAnimAction) return;
    if (IsDying()) {
        Die();
        return;
    }
    if (isDash || isBackDash || IsStunnedOrFrozen()) return;
    // No state "BackMove" is ever made: only the current state's speed changes.
    CrossFadeState("BackMove", 0.15f, speed);
}

void AnimationContol::WalkToBack(float speed) {
    if (!isAttacking) Back(speed);
}

void AnimationContol::Attacked() {
    // A hit taken during an attack does not interrupt the swing.
    if (isAttacking) return;
    if (engine::Animator* player = _StatePlayer.get()) player->CrossFade("Hit", 0.1f);
}

// The state name is checked too, because the flag can already be cleared while the attack clip is
// still the current one.
bool AnimationContol::IsAttacking() const {
    if (isAttacking) return true;
    const engine::Animator* player = _StatePlayer.get();
    if (!player) return false;
    const std::string& name = player->currentStateName();
    return name.starts_with("Attack") || name.starts_with("Finish");
}

void AnimationContol::Stun(bool /*flag*/) {
    if (engine::Animator* player = _StatePlayer.get()) player->PlayClip(stun, 0.15f);
}

void AnimationContol::Frozen(bool /*flag*/) {
    if (engine::Animator* player = _StatePlayer.get()) player->PlayClip(frozen, 0.3f);
}

// StopAttack comes first to clear the attack, then idle is started as a base that remains if there
// is no die clip. StopAttack does not call Run on a dying unit, so the path from Run to Die does
// not loop.
void AnimationContol::Die() {
    StopAttack();
    Idle(true);
    if (engine::Animator* player = anim.get(); player && die) player->PlayClip(die, 0.25f);
    if (dieEffect) {
        EffectPool* pool = EffectPool::Get();
        // Spawned without a parent, so the effect stays where the unit fell.
        const EffectPool::Handle copy = pool->Spawn(dieEffect, Unit()->transform().position());
        if (engine::GameObject* go = copy.get()) {
            go->transform().SetLocalScale(engine::Vector3::one());
            pool->ReturnAfter(copy, kEffectLife);
        }
    }
}

// Unlike Die, this fades to an existing state that holds the die clip and makes no effect. If no
// state holds it, the unit stays in idle.
void AnimationContol::DiePlayer() {
    StopAttack();
    Idle(true);
    engine::Animator* player = anim.get();
    if (!player) return;
    const std::string state = player->FindStateOfClip(die);
    if (!state.empty()) player->CrossFade(state, 0.15f);
}

void AnimationContol::WinPlayer() {
    StopAttack();
    Idle(true);
    engine::Animator* player = anim.get();
    if (!player) return;
    // The second argument grows with the clip: a 2 s clip gives 0.3.
    if (Win) player->PlayClip(Win, 0.15f * Win->length());
    // Must come after StopAttack, which stops the coroutines of this component and would end the
    // pause too.
    StartCoroutine(SetAnimAction(0.7f));
}

engine::Co AnimationContol::SetAnimAction(float t) {
    isAnimAction = true;
    co_await engine::WaitForSeconds(t);
    // Cleared before Run, which returns at once while the flag is set.
    isAnimAction = false;
    Run(1.0f);
}

void AnimationContol::SetRevive() {
    if (engine::Animator* player = anim.get()) player->SetTrigger("Revive");
}

engine::Co AnimationContol::ReviveStartCo() { co_await engine::WaitForSeconds(1.5f); }

// Uses the unit's facing as the direction, so the unit is pushed backwards.
void AnimationContol::Knockback(float time, float distance, engine::Ease ease) {
    Knockback(time, distance, Unit()->transform().forward(), ease);
}

// The unit moves against the direction, and its length does not matter. At (0, 0, 5) with
// direction (0, 0, 2) and distance 3 the end point is (0, 0, 2). A zero direction leaves the unit
// in place.
void AnimationContol::Knockback(float time, float distance, engine::Vector3 direction, engine::Ease ease) {
    engine::Transform& body = Unit()->transform();
    const engine::Vector3 d = direction.normalized();  // zero at a length of 1e-5 or less
    engine::Tween::DOMove(&body, body.position() - d * distance, time).SetEase(ease).SetUpdate(true);
}

engine::Co AnimationContol::DashEnd(float t) {
    co_await engine::WaitForSeconds(t);
    if (engine::Animator* player = _StatePlayer.get()) player->CrossFade("DashEnd", 0.25f);
}

// The maximum first, then the amount left.
std::pair<float, float> AnimationContol::GetBackDashTime() const { return {backDashStemina, curBackDashStemina}; }

float AnimationContol::GetBackDashUseCost() const {
    const HeroAbillity* ability = heroAbillity.get();
    // The factor divides the cost: with a base of 10, a BackDashTime of 25 gives 1.25 and a cost
    // of 8, while -50 gives 0.5 and a cost of 20.
    const float f = ability ? ability->GetPercentValue(UnitStatsType::BackDashTime) : 1.0f;
    // A factor of 0 or below (BackDashTime at -100 or less) costs the base amount.
    return f > 0.0f ? useStemina / f : useStemina;
}

// Has no end of its own and runs until its coroutine is stopped, which StopAttack does along with
// the others.
engine::Co AnimationContol::AddStemina() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        curBackDashStemina = std::min(curBackDashStemina + addStemina, backDashStemina);
    }
}

// The setting lasts only until the next FixedUpdate, which switches the same objects according to
// the current state.
void AnimationContol::EnableOffList(bool flag) {
    for (const engine::Ref<engine::GameObject>& item : offList) {
        if (engine::GameObject* go = item.get()) go->SetActive(flag);
    }
}

// A bow goes to the left hand, other types to the right. When the bone was not found the model is
// left untouched and the result is false. The model's own scale is kept.
bool AnimationContol::ChangeWeaponModel(engine::GameObject* model, ClassAttackType type) {
    if (!model) return false;
    engine::Transform* bone = type == ClassAttackType::Bow ? handPosl.get() : handPosr.get();
    if (!bone) return false;
    model->transform().SetParent(bone, false);
    model->transform().SetLocalPosition(engine::Vector3::zero());
    model->transform().SetLocalRotation(engine::Quaternion::identity());
    return true;
}

// First settles a target if the anchor needs one, then finds the anchor, spawns there plus the
// offset in world axes, and finally attaches the copy if asked.
engine::GameObject* AnimationContol::GenAnimEffect(const EffectObject& effect, bool /*bglobalOffset*/, bool setparent,
                                                   float time) {
    if (!effect.effect) return nullptr;
    engine::GameObject* unit = Unit();
    HeroStateControl* state = stateControl.get();
    const engine::Vector3 unitPos = unit->transform().position();

    if ((effect.genPos == GenShootEffectType::EnemyPos || effect.genPos == GenShootEffectType::EnemyOrigin) &&
        !hitTarget) {
        // No target fixed by a hit: the first opposing unit within 100 becomes the unit's target.
        if (TargetFinder* finder = TargetFinder::instance.get(); finder && state) {
            const DetectInfo info(100.0f, false, true, false, true, true, FINDFIRST::NONE);
            static std::vector<engine::GameObject*> found;  // reused by every search
            if (finder->DetectRange(info, unit, state->isPlayer, found) > 0) state->target = found.front();
        }
        // Taken even when the search found nothing, so a target the unit already had still serves.
        // It stays in hitTarget for later effects until HitStart sets it again.
        if (state) hitTarget = state->target;
        // The enemy cases below use hitTarget without testing it, so they must not be reached
        // without one.
        if (!hitTarget) return nullptr;
    }

    engine::Vector3 anchor = engine::Vector3::zero();
    switch (effect.genPos) {
        case GenShootEffectType::HandRight:
            if (engine::Transform* hand = handPosr.get()) anchor = hand->position();
            break;
        case GenShootEffectType::HandLeft:
            if (engine::Transform* hand = handPosl.get()) anchor = hand->position();
            break;
        case GenShootEffectType::Center:
            // Unit at (4, 0, 7) with centerPos.y 1.2 gives (4, 1.2, 7).
            anchor = unitPos + engine::Vector3(0, centerPos.y, 0);
            break;
        case GenShootEffectType::EnemyPos: {
            engine::GameObject* target = hitTarget.get();
            auto* collider = target->GetComponent<engine::Collider>();
            anchor = collider ? collider->bounds().center() : target->transform().position();
            break;
        }
        case GenShootEffectType::EnemyOrigin:
            anchor = hitTarget->transform().position();
            break;
        case GenShootEffectType::Origin:
            anchor = unitPos;
            break;
        default:  // Pos, HitPos, Weapon, WeaponPoint, Body, WorldOrigin: the world origin
            break;
    }

    EffectPool* pool = EffectPool::Get();
    const EffectPool::Handle copy = pool->Spawn(effect.effect, anchor + effect.offset);
    engine::GameObject* go = copy.get();
    if (!go) return nullptr;
    if (setparent) {
        // Attaching keeps the world position. For Origin the next line then moves the copy exactly
        // onto the unit, which drops the record's offset.
        go->transform().SetParent(&unit->transform(), true);
        if (effect.genPos == GenShootEffectType::Origin) go->transform().SetLocalPosition(engine::Vector3::zero());
        if (state && !state->isPlayer) go->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    }
    pool->ReturnAfter(copy, std::max(time, effect.destroyTime));
    AudioManager::PlaySound(effect.audio, engine::Vector3::zero(), 2);
    return go;
}

// The copy follows the unit from its origin. Zero or negative seconds schedule no return to the
// pool.
void AnimationContol::SpawnChildEffect(const engine::Template* tpl, float seconds) {
    engine::GameObject* unit = Unit();
    EffectPool* pool = EffectPool::Get();
    const EffectPool::Handle copy =
        pool->Spawn(tpl, unit->transform().position(), engine::Quaternion::identity(), &unit->transform());
    engine::GameObject* go = copy.get();
    if (!go) return;
    go->transform().SetLocalPosition(engine::Vector3::zero());
    if (seconds > 0.0f) pool->ReturnAfter(copy, seconds);
}

void AnimationContol::Left() {
    if (footEffect) SpawnChildEffect(footEffect, kEffectLife);
}

void AnimationContol::Right() {
    if (footEffect) SpawnChildEffect(footEffect, kEffectLife);
}

void AnimationContol::FixedUpdate() {
    const float now = engine::Time::time;
    // Both kinds of dash share curDashTime, and the end of either clears both flags. With a start
    // at 10.0 and a time of 0.4, the first step after 10.4 ends it.
    if (isDash && now - dashStartTime > curDashTime) {
        isDash = false;
        isBackDash = false;
    } else if (isBackDash && now - backdashStartTime > curDashTime) {
        isDash = false;
        isBackDash = false;
    }

    if (!offList.empty()) {
        const engine::Animator* player = anim.get();
        const std::string* current = player ? &player->currentStateName() : nullptr;
        // Without a player this is false, so the listed objects are switched off.
        const bool slashing =
            current && std::find(onSlashListName.begin(), onSlashListName.end(), *current) != onSlashListName.end();
        for (const engine::Ref<engine::GameObject>& item : offList) {
            engine::GameObject* go = item.get();
            // Switches only on a change, so SetActive is not called on every physics step.
            if (go && go->activeSelf() != slashing) go->SetActive(slashing);
        }
    }

    // At a fixed step of 0.02 s, 50 steps add addStemina once per second. AddStemina adds the same
    // amount per second, so running both doubles the refill.
    curBackDashStemina = std::min(curBackDashStemina + addStemina * 0.02f, backDashStemina);
}

// ---- The basic-attack sequence ----

void AnimationContol::AttackStart() {
    if (isBackDash || isAttacking) return;
    // Set before the coroutine starts, so a second call in the same frame is refused.
    isAttacking = true;
    StartCoroutine(Attack());
}

// With an interval of 1.5 s and a 1 s clip, it waits 1 s for the swing, stands in idle for 0.5 s
// and then stops. With an interval of 0.5 s the clip is sped up to fit, t equals the interval, and
// the idle part is skipped.
engine::Co AnimationContol::Attack() {
    ranAttackSpeed = AttackInterval();
    if (const HeroStateControl* state = stateControl.get(); state && state->isStun) co_return;
    const float t = HitStart("Attack");
    // Read after HitStart has zeroed forceAttackSpeed, so it can differ from the interval that
    // HitStart used.
    const float j = AttackInterval();
    co_await engine::WaitForSeconds(t);
    if (j > t) {
        Run(1.0f);  // "Idle" while the attack holds the unit
        // The interval is read again here, so a change of attack speed during the swing alters the
        // remaining wait.
        co_await engine::WaitForSeconds(AttackInterval() - t);
    }
    StopAttack();
}

// Starts the swing and returns how long it lasts in seconds. Without a player it returns the full
// interval.
float AnimationContol::HitStart(const std::string& key) {
    HeroStateControl* state = stateControl.get();
    // Fixes the target for this attack, so effects spawned during it aim at the same enemy even if
    // the unit's target changes.
    hitTarget = state ? state->target : engine::Ref<engine::GameObject>();
    const float interval = AttackInterval();
    float answer = interval;
    if (engine::Animator* player = _StatePlayer.get()) {
        player->Stop();
        player->CrossFade(key, 0.1f);
        player->applyRootMotion = false;
        const float length = player->GetCurrentAnimatorStateInfo().length;
        if (interval < length) {
            // A 1.2 s clip in a 0.8 s interval plays at 1.5 times speed and the answer is 0.8. A
            // clip shorter than the interval is not slowed down.
            player->SetCurrentStateSpeed(length / interval);
        } else {
            player->SetCurrentStateSpeed(1.0f);
            answer = length;
        }
    }
    // Cleared only after the interval above was read, so a value set for this attack does not
    // carry over to the next.
    if (HeroAbillity* ability = heroAbillity.get()) ability->forceAttackSpeed = 0.0f;
    return answer;
}

void AnimationContol::StopAttack() {
    // Cleared before Run, which would otherwise choose "Idle" for a moving unit.
    isAttacking = false;
    // With the cooldown flag set, the call only clears the two flags: no new animation starts and
    // running coroutines go on.
    if (isGlobalCoolDown) {
        isGlobalCoolDown = false;
        return;
    }
    // Skipped for a dying unit, because Run would call Die, which calls this method again without
    // end.
    if (!IsDying()) Run(1.0f);
    // Stops every coroutine of this component, not just the attack, so one that should go on has
    // to be started after this call.
    StopAllCoroutines();
}
