// The damage step of the buff tick.
#include "game/combat/AttackInfo.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroStateControl.h"

void BuffManager::TickDamage(const Buff& buff) {
    if (buff.buffType != Buff::BuffType::BuffDot) return;
    HeroStateControl* state = heroStateControl.get();
    if (!state) return;
    AttackInfoHandle hit = AttackInfo::Create(buff.value1, engine::BigInteger(0), 0.0f, 0.0f, 0.0f, 0.0f, std::string());
    hit->isDot = true;
    hit->srcUnit = state;
    // The tick carries its victim as source: it must not count as the victim's own on-hit
    // (its lifesteal, its kill).
    hit->isOnHit = false;
    if (hit->damage > 0 || hit->magicDamage > 0) state->GetDamage(*hit);
}
