#include "game/combat/BuffManager.h"

std::pair<float, float> BuffManager::IsSlow() const {
    static const std::string kSlow = "Slow";
    auto it = buffs.find(kSlow);
    if (it == buffs.end()) return {0.0f, 0.0f};
    return {it->second.Duration - it->second.StartTime, it->second.value2};
}
