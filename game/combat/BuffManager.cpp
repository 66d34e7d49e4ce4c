#include "game/combat/BuffManager.h"

void BuffManager::Init() {}
void BuffManager::ResetBuff() {}
int BuffManager::AddStatsBuff(const std::string&, float, UnitStatsType, float, float, bool, bool, bool,
                              const engine::Sprite*) {
    return 0;
}
int BuffManager::AddDotBuff(const std::string&, float, const engine::BigInteger&, float, float, bool, bool, bool,
                            const engine::Sprite*) {
    return 0;
}
void BuffManager::RemoveBuff(const std::string&) {}
std::pair<float, float> BuffManager::Query(const std::string& name) const {
    auto it = buffs.find(name);
    if (it == buffs.end()) return {0.0f, 0.0f};
    return {it->second.Duration - it->second.StartTime, it->second.value2};
}
std::pair<float, float> BuffManager::IsBurn() const { return Query("Burn"); }
std::pair<float, float> BuffManager::IsSlow() const { return Query("Slow"); }
std::pair<float, float> BuffManager::IsPoison() const { return {0.0f, 0.0f}; }
std::pair<float, float> BuffManager::IsBuffName(const std::string& key) const { return Query(key); }
bool BuffManager::IsOrcBlood() const { return false; }
void BuffManager::Start() {}
engine::Co BuffManager::Tick() { co_return; }
void BuffManager::TickPass() {}
engine::GameObject* BuffManager::MakeIcon(const std::string&, const engine::Sprite*) { return nullptr; }
