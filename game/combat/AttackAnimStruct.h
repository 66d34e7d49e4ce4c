#pragma once

#include <string>

#include "game/combat/EffectObject.h"

namespace engine {
class AnimationClip;
}

// One attack, finishing or skill animation: its clip and the effects that go with it.
// A value record: lookups hand out copies.
struct AttackAnimStruct {
    std::string name;                             // left empty (the row name is the key)
    const engine::AnimationClip* animClip = nullptr;
    EffectObject shootObj;                        // the projectile or shot effect
    EffectObject shootEffect;                     // never filled
    EffectObject hitEffect;
    EffectObject buffEffect;
    EffectObject slashEffect;
    EffectObject killEffect;
    EffectObject bodyEffect;
    EffectObject weaponEffect;
    EffectObject aoeEffect;                       // an area-damage zone
    float range = 0.0f;
};
