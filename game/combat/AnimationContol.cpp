#include "game/combat/AnimationContol.h"

#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"

std::unique_ptr<engine::Component> AnimationContol::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* control = static_cast<AnimationContol*>(copy.get());
    control->bInit = false;
    control->_StatePlayer.Reset();
    control->anim.Reset();
    control->heroAbillity.Reset();
    control->stateControl.Reset();
    control->heroBuffAbillity.Reset();
    control->classAttack.Reset();
    control->hitTarget.Reset();
    control->OnEventBasicHitStart.Clear();
    return copy;
}

void AnimationContol::Init(std::string_view /*avatar*/) {
    if (bInit) return;
    bInit = true;
}

void AnimationContol::StartGame() {}
engine::Transform* AnimationContol::FindInChildren(engine::Transform* /*parent*/, std::string_view /*name*/) {
    return nullptr;
}
engine::Co AnimationContol::ReviveStartCo() { co_return; }
float AnimationContol::HitStart(const std::string& /*key*/) { return 0.0f; }
void AnimationContol::Idle(bool /*flag*/) {}
void AnimationContol::WalkToTarget(float /*speed*/) {}
void AnimationContol::StopAttack() { isAttacking = false; }
void AnimationContol::AttackStart() {}
engine::Co AnimationContol::Attack() { co_return; }
void AnimationContol::Die() {}
void AnimationContol::DiePlayer() {}
void AnimationContol::WinPlayer() {}
void AnimationContol::Idle() {}
void AnimationContol::Run(float /*speed*/) {}
void AnimationContol::Back(float /*speed*/) {}
void AnimationContol::WalkToBack(float /*speed*/) {}
void AnimationContol::Attacked() {}
bool AnimationContol::IsAttacking() const { return isAttacking; }
void AnimationContol::Stun(bool /*flag*/) {}
void AnimationContol::Frozen(bool /*flag*/) {}
engine::Co AnimationContol::SetAnimAction(float /*t*/) { co_return; }
void AnimationContol::SetRevive() {}
void AnimationContol::Knockback(float /*time*/, float /*distance*/, engine::Ease /*ease*/) {}
void AnimationContol::Knockback(float /*time*/, float /*distance*/, engine::Vector3 /*direction*/, engine::Ease /*ease*/) {}
engine::Co AnimationContol::DashEnd(float /*t*/) { co_return; }
std::pair<float, float> AnimationContol::GetBackDashTime() const { return {backDashStemina, curBackDashStemina}; }
float AnimationContol::GetBackDashUseCost() const { return useStemina; }
engine::Co AnimationContol::AddStemina() { co_return; }
void AnimationContol::EnableOffList(bool /*flag*/) {}
bool AnimationContol::ChangeWeaponModel(engine::GameObject* /*model*/, ClassAttackType /*type*/) { return false; }
engine::GameObject* AnimationContol::GenAnimEffect(const EffectObject& /*effect*/, bool /*bglobalOffset*/,
                                                   bool /*setparent*/, float /*time*/) {
    return nullptr;
}
void AnimationContol::Left() {}
void AnimationContol::Right() {}
engine::GameObject* AnimationContol::Unit() const { return gameObject(); }
void AnimationContol::FixedUpdate() {}
void AnimationContol::RegisterEventHandlers() {}
void AnimationContol::CrossFadeState(std::string_view /*state*/, float /*fraction*/) {}
