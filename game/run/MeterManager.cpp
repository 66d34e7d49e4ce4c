#include "game/run/MeterManager.h"

#include "engine/core/Time.h"

void MeterManager::StartPlay() {
    ClearMater();
    startTime = engine::Time::time;
}

void MeterManager::EndPlay() { endTime = engine::Time::time; }

void MeterManager::ClearMater() {
    dicDamagePlayer.clear();
    // TODO(PanelMeter): playerMeter->ClearMeter(), then point playerMeter->dic at dicDamagePlayer.
}

void MeterManager::AddDamage(const std::string& unitName, const engine::BigInteger& dmg) {
    auto it = dicDamagePlayer.find(unitName);
    if (it != dicDamagePlayer.end()) {
        it->second += dmg;
    } else {
        dicDamagePlayer.set(unitName, dmg);
    }
    // TODO(PanelMeter): playerMeter->UpdateItems().
}
