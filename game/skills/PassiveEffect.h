#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/cards/CardInfo.h"
#include "game/foundation/data/CardData.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class HeroAbillity;
class AttackInfo;

// A long-lived effect placed under a player unit at battle start for an owned passive card
// or an item card. The base reads the card row and the values of its three upgrade cards;
// concrete passives start their work in OnGameStart.
class PassiveEffect : public engine::Behaviour {
public:
    std::string skillName;               // the card's name; set by the spawner
    engine::Ref<HeroAbillity> srcUnit;    // the unit it belongs to; set by the spawner
    const CardData* cardData = nullptr;   // the card's row; null without one
    CardInfo cardInfo;                    // the held card (the item card for item passives)
    const engine::Sprite* itemSprite = nullptr;  // the item card's icon; null for other passives
    engine::Template targetEffect;        // set in the template
    CardInfo cardInfo1;
    CardInfo cardInfo2;
    CardInfo cardInfo3;
    float cardValue1 = 0.0f;
    float cardValue2 = 0.0f;
    float cardValue3 = 0.0f;
    float cardPerValue1 = 0.0f;
    float cardPerValue2 = 0.0f;
    float cardPerValue3 = 0.0f;
    const engine::AudioClip* skillSound = nullptr;
    const engine::AudioClip* skillSound2 = nullptr;
    bool isInit = false;  // Init has run

    // Reads the card row, the held card and the upgrade-card values.
    virtual void Init();
    // Starts the effect for a battle; the base does nothing.
    virtual void OnGameStart() {}
    // Stops every timed sequence of the effect.
    virtual void OnEndGame();
    virtual void ActiveEffectAtStart() {}
    virtual void RespondToEventDamage(AttackInfo& /*totalDmg*/) {}
    virtual void RespondToEventDie(AttackInfo& /*totalDmg*/) {}

protected:
    void Start() override {
        if (!isInit) Init();
    }
};
