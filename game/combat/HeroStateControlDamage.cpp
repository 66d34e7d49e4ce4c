#include "game/combat/HeroStateControl.h"

void HeroStateControl::GetDamage(AttackInfo&) {}
void HeroStateControl::GetDamage(const AttackInfoHandle& info) {
    if (info) GetDamage(*info);
}
void HeroStateControl::ReduceDamage(AttackInfo&, engine::BigInteger&, engine::BigInteger&, bool) {}
bool HeroStateControl::Dodge() { return false; }
bool HeroStateControl::Block() { return false; }
void HeroStateControl::Blood(const engine::BigInteger&) {}
void HeroStateControl::OnHit(AttackInfo&) {}
void HeroStateControl::OnSkillHit(AttackInfo&) {}
void HeroStateControl::AddThunderCount(AttackInfo&) {}
void HeroStateControl::Holy(HeroStateControl*) {}
void HeroStateControl::Shadow(HeroStateControl*) {}
void HeroStateControl::Tornaldo(HeroStateControl*) {}
void HeroStateControl::Stun(float, bool) {}
void HeroStateControl::Frozen(float, bool) {}
void HeroStateControl::Knockback(float, float) {}
void HeroStateControl::Knockback(float, float, const engine::Vector3&) {}
void HeroStateControl::Shield(const engine::BigInteger&) {}
void HeroStateControl::ShieldTime(const engine::BigInteger&, float) {}
engine::Co HeroStateControl::SubShield(engine::BigInteger, float) { co_return; }
void HeroStateControl::BreakShield() {}
void HeroStateControl::Under50() {}
void HeroStateControl::NearDamage(AttackInfo*, float, const engine::Template*) {}
void HeroStateControl::DamageOverlay(const AttackInfo&, const engine::BigInteger&, const engine::BigInteger&, bool) {}
void HeroStateControl::Shake(const AttackInfo&) {}
float HeroStateControl::BonusFactor(const AttackInfo&, HeroStateControl&) const { return 1.0f; }
AttackInfoHandle HeroStateControl::ProcHit(HeroStateControl&, engine::GameObject*, float) { return {}; }
engine::Vector3 HeroStateControl::ColliderCenter() const { return transform().position(); }
bool HeroStateControl::HasCollider() const { return false; }
