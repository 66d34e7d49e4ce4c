#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"

class PanelMeter;

// The damage meter: per player unit name, the damage dealt to enemies in the current battle.
class MeterManager : public engine::Behaviour {
public:
    static inline engine::Ref<MeterManager> instance;  // the last one to wake
    using DamageTable = engine::OrderedMap<std::string, engine::BigInteger, engine::TextKeyHash>;

    DamageTable dicDamagePlayer;
    engine::Ref<PanelMeter> playerMeter;  // the meter panel, set by the scene builder
    float startTime = 0.0f;  // engine time at the battle's start
    float endTime = 0.0f;    // and at its end

    void StartPlay();
    void EndPlay();
    void ClearMater();
    void AddDamage(const std::string& unitName, const engine::BigInteger& dmg);

protected:
    void Awake() override { instance = this; }
    // The panel must not keep showing a map that is gone.
    void OnDestroy() override;
};
