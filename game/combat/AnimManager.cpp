#include "game/combat/AnimManager.h"

EffectObject AnimManager::FindEffectObject(const std::string&) const { return {}; }
const EffectData* AnimManager::FindEffect(const std::string&) const { return nullptr; }
EffectObject AnimManager::CreateAttackAnimStructData(const std::string&) const { return {}; }
engine::GameObject* AnimManager::GenAnimEffect(const EffectObject&, bool, bool, float) { return nullptr; }
void AnimManager::Awake() {
    if (!instance) instance = this;
}
