#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackAnimStruct.h"
#include "game/combat/EffectObject.h"
#include "game/foundation/data/AnimStructData.h"
#include "game/foundation/data/EffectData.h"

namespace engine {
class GameObject;
}

// The battle scene's registry of attack animations and spawnable effects, built once
// when the manager wakes from the animation and effect tables.
class AnimManager : public engine::Behaviour {
public:
    template <class V>
    using Dictionary = engine::OrderedMap<std::string, V, engine::TextKeyHash>;

    const AnimStruct* animStructData = nullptr;  // set by the scene builder from the table hub
    const Effect* effectData = nullptr;          // set by the scene builder from the table hub
    static inline engine::Ref<AnimManager> instance;  // the first manager to wake keeps it
    std::vector<AttackAnimStruct> animList;           // nothing fills or reads it
    Dictionary<AttackAnimStruct> animDic;             // animation row name -> record
    Dictionary<EffectObject> effectDic;               // effect row name -> record
    Dictionary<std::vector<std::string>> _ClipAttackList;   // weapon class -> its "Normal" rows
    Dictionary<std::vector<std::string>> _ClipFinishAttack;  // weapon class -> its "Finish" rows

    // A copy of the record stored under `key`; an empty record when there is none.
    EffectObject FindEffectObject(const std::string& key) const;
    // The first effect row named `key`, or null.
    const EffectData* FindEffect(const std::string& key) const;
    // A fresh record built from the effect row named `key`; empty when there is none.
    EffectObject CreateAttackAnimStructData(const std::string& key) const;
    // Spawns the effect at the world origin (the flags have no effect), returns it to its
    // pool after the larger of `time` and its destroyTime, and plays its sound on the high
    // sound pool. Null when the record has no template.
    engine::GameObject* GenAnimEffect(const EffectObject& effect, bool bglobalOffset, bool setparent, float time);

protected:
    void Awake() override;
};
