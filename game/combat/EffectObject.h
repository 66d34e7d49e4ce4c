#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "game/combat/GenShootEffectType.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

// A spawnable effect as the effect table describes it. A value record: lookups hand out
// copies. A record without a template means "no effect".
struct EffectObject {
    const engine::Template* effect = nullptr;   // what is spawned
    GenShootEffectType genPos = GenShootEffectType::HandRight;  // anchor of the spawn point
    std::string cameraShake;                    // carried with the record
    float delay = 0.0f;                         // carried with the record
    float destroyTime = 0.0f;                   // minimum lifetime of a spawned copy, seconds
    engine::Vector3 offset;                     // added to the anchor position
    engine::Vector3 rotate;                     // never filled or applied
    const engine::AudioClip* audio = nullptr;   // played when the effect spawns

    bool HasEffect() const { return effect != nullptr; }
};
