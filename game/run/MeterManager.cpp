/*
 * Adds up damage per unit name in one map and lends the panel a pointer to it, so a hit is stored
 * here and the panel reads it at its next refresh.
 */
#include "game/run/MeterManager.h"

#include "engine/core/Time.h"
#include "game/run/PanelMeter.h"

void MeterManager::StartPlay() {
    ClearMater();
    startTime = engine::Time::time;
}

void MeterManager::EndPlay() { endTime = engine::Time::time; }

void MeterManager::ClearMater() {
    dicDamagePlayer.clear();
    if (playerMeter) {
        playerMeter->ClearMeter();
        playerMeter->dic = &dicDamagePlayer;
    }
}

void MeterManager::AddDamage(const std::string& unitName, const engine::BigInteger& dmg) {
    auto it = dicDamagePlayer.find(unitName);
    if (it != dicDamagePlayer.end()) {
        it->second += dmg;
    } else {
        dicDamagePlayer.set(unitName, dmg);
    }
    if (playerMeter) playerMeter->UpdateItems();
}

void MeterManager::OnDestroy() {
    // A panel that shows some other map is left alone.
    if (playerMeter && playerMeter->dic == &dicDamagePlayer) playerMeter->dic = nullptr;
}
