#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/cards/CardInfo.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/CardData.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class AttackInfo;
class EffectFields;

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
    const engine::AudioClip* skillSound = nullptr;
    const engine::AudioClip* skillSound2 = nullptr;
    bool isInit = false;  // Init has run

    // Diagnostics for the battle dump and the benchmarks; they decide nothing in the game.
    // `acts`: passes that reached their action, a one-shot that acted, handler calls past
    // their condition and chance (the class calls Acted() there). `hooked`: OnGameStart made
    // the effect's hook (StartSequence, or a Listen that subscribed).
    int acts = 0;
    bool hooked = false;

    // Reads the card row, the held card and the upgrade-card values ("_1".."_3").
    virtual void Init();
    // Starts the effect for a battle; the base does nothing.
    virtual void OnGameStart() {}
    // Stops every timed sequence of the effect.
    virtual void OnEndGame();
    virtual void ActiveEffectAtStart() {}
    virtual void RespondToEventDamage(AttackInfo& /*totalDmg*/) {}
    virtual void RespondToEventDie(AttackInfo& /*totalDmg*/) {}
    // Reads the template's fields ("targetEffect", "skillSound", "skillSound2"); a class
    // extends it for its own.
    virtual void ReadTemplate(const EffectFields& fields);

    // Whether the battle start may call OnGameStart: Init kept the effect (it had a source)
    // and found the card's row. Without a row it logs once per card name.
    bool ReadyForGameStart() const;

protected:
    void Start() override {
        if (!isInit) Init();
    }

    // Counts one action in `acts`.
    void Acted() { ++acts; }
    // Starts the effect's timed sequence as its hook for the battle.
    void StartSequence(engine::Co co) {
        StartCoroutine(std::move(co));
        hooked = true;
    }

    // Init of the unit-type passives: no source, the effect goes; the card row and the held
    // card (always from the owned cards); with a card name, the values of its unit-type stat
    // cards ("_Stats_1".."_Stats_3").
    void InitUnitType();

    // cardInfo1..3 and the values of the upgrade cards skillName + each suffix, at the levels
    // held now. The names are made once per card name and suffix set.
    void ReadUpgradeCards(const std::array<std::string_view, 3>& suffixes);

    // Subscribes a member handler to an event of the unit's HeroStateControl
    // (`Listen(&HeroStateControl::OnEventKill, &PassiveX::OnKill)`) or AnimationContol. The
    // handler does nothing once the effect is gone. False (nothing subscribed) when the unit
    // has no such part; true sets `hooked`.
    template <class Self>
    bool Listen(engine::Event<AttackInfo&> HeroStateControl::* event, void (Self::*handler)(AttackInfo&)) {
        HeroAbillity* unit = srcUnit.get();
        HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
        return state && Subscribe(state->*event, handler);
    }
    template <class Self>
    bool Listen(engine::Event<AttackInfo&> AnimationContol::* event, void (Self::*handler)(AttackInfo&)) {
        HeroAbillity* unit = srcUnit.get();
        HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
        AnimationContol* anim = state ? state->animationContol.get() : nullptr;
        return anim && Subscribe(anim->*event, handler);
    }

private:
    template <class Self>
    bool Subscribe(engine::Event<AttackInfo&>& event, void (Self::*handler)(AttackInfo&)) {
        static_assert(std::is_base_of_v<PassiveEffect, Self>, "Listen takes a handler of the effect's own class");
        engine::Ref<Self> self(static_cast<Self*>(this));
        event.Add([self, handler](AttackInfo& info) {
            if (Self* effect = self.get()) (effect->*handler)(info);
        });
        hooked = true;
        return true;
    }
};
