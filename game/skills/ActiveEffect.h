#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/cards/CardInfo.h"
#include "game/foundation/data/CardData.h"

class HeroAbillity;

// A one-shot effect of a skill: spawned when a unit uses an active skill, when a skill shot
// or hit effect carries one, or when a picked card fires an effect. The spawner sets the
// skill and its source in the same step; when the effect starts it reads the values of the
// skill's three upgrade cards and hands over to ActiveEffectAtStart.
class ActiveEffect : public engine::Behaviour {
public:
    std::string skillName;               // set by the spawner
    engine::Ref<HeroAbillity> srcUnit;    // set by the spawner
    const CardData* cardData = nullptr;   // the skill's row; set by the spawner
    CardInfo cardInfo;                    // the skill card as held; set by the spawner
    const engine::Template* targetEffect = nullptr;  // set in the template
    CardInfo cardInfo1;
    CardInfo cardInfo2;
    CardInfo cardInfo3;
    float cardValue1 = 0.0f;
    float cardValue2 = 0.0f;
    float cardValue3 = 0.0f;
    float cardPerValue1 = 0.0f;
    float cardPerValue2 = 0.0f;
    float cardPerValue3 = 0.0f;

    // What a concrete effect does once its values are read; the base does nothing.
    virtual void ActiveEffectAtStart() {}

protected:
    // The start: a missing or dying source removes the effect; outside play or without a
    // skill name it stays idle; else the upgrade cards are read and ActiveEffectAtStart runs
    // once. A pooled copy starts so on every use (a concrete effect that has an Update of its
    // own calls this one first).
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Removes the effect's object (back to its pool when it came from one).
    void DestroySelf();

private:
    void RunStart();

    bool usedBefore_ = false;
    bool startPending_ = false;
};
