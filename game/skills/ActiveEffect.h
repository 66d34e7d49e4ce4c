#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/cards/CardInfo.h"
#include "game/combat/EffectPool.h"
#include "game/foundation/data/CardData.h"

class EffectFields;
class HeroAbillity;

// A one-shot effect of a skill: spawned when a unit uses an active skill, when a skill shot
// or hit effect carries one, or when a picked card fires an effect. The spawner sets the
// skill and its source in the same step; the effect starts at the loop's next start point,
// reads the values of the skill's three upgrade cards and hands over to ActiveEffectAtStart.
//
// A pooled copy behaves like a fresh one on every use: it starts again, and it begins with
// every field at its template's value (the copy keeps a snapshot of itself as its template
// built it). Classes made through EffectClassRegistry have their own fields restored too;
// they write nothing for it.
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

    ActiveEffect();
    ~ActiveEffect() override;

    // What a concrete effect does once its values are read; the base does nothing.
    virtual void ActiveEffectAtStart() {}
    // Reads the template's fields ("targetEffect"); a class extends it for its own.
    virtual void ReadTemplate(const EffectFields& fields);

    // Removes the effect's object: a pooled copy goes back through the handle of this use (a
    // stale or second return does nothing), an unpooled object is destroyed.
    void DestroySelf();

    // Restores a copy of class T to its snapshot on each new use (the registry sets it).
    template <class T>
    void RestoresAs() {
        restore_ = &RestoreAs<T>;
    }

protected:
    ActiveEffect(const ActiveEffect& other);
    // Copies the effect's fields only: the object's life (awake, started, sequences) stays.
    ActiveEffect& operator=(const ActiveEffect& other);

    // A class that acts without a source unit answers true: its start skips the source
    // checks. The base answers false: without a source the effect removes itself.
    virtual bool ActsWithoutSource() const { return false; }

    // A new use of a pooled copy: its fields back to the template's, its start armed again.
    void OnEnable() final;
    // The start, once per use: a missing or dying source removes the effect; outside play or
    // without a skill name it stays idle; else the upgrade cards are read and
    // ActiveEffectAtStart runs once.
    void Start() final;

private:
    using Restore = void (*)(ActiveEffect& self, std::unique_ptr<ActiveEffect>& snapshot);
    template <class T>
    static void RestoreAs(ActiveEffect& self, std::unique_ptr<ActiveEffect>& snapshot) {
        if (!snapshot) snapshot.reset(new T(static_cast<const T&>(self)));
        else static_cast<T&>(self) = static_cast<const T&>(*snapshot);
    }

    Restore restore_ = &RestoreAs<ActiveEffect>;
    std::unique_ptr<ActiveEffect> snapshot_;  // the copy as its template built it
    EffectPool::Handle use_;                  // the pool use the copy is in, if any
    bool usedBefore_ = false;
};
