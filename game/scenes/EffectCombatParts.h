#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

// The shot and zone parts of the effect templates in data/effects.json: an entry may carry
//   "shot": { "type": "Projectile" | "Beam" | "Effect" | "Lightning", "speed", "elevation",
//             "falloffRange", "beamDuration", "startWidth", "effectDuration", "timeOfZap",
//             "effectHit": "Effect/…", "nonTarget" }
//   "zone": { "range", "maxTarget", "isLoop", "loopTime", "loopCount", "lifeTime",
//             "damageFactor", "isNuckBack", "isSlow", "isThunder", "isFrost", "frostTime",
//             "isStun", "stunTime", "isFire", "fireDamage", "moveSpeed", "hitEffect": "Effect/…",
//             "box": [x, y, z] (a box query in place of the sphere) }
// Beams and bolts get one line renderer each. A malformed part is logged with its file and
// key, and the template is made without it.
class EffectCombatParts {
public:
    // False (with a log line) when a part is malformed.
    static bool Check(const std::string& where, const nlohmann::ordered_json& entry);
    // Adds the parts of `entry` to a freshly built template object.
    static void Attach(engine::GameObject* go, const nlohmann::ordered_json& entry);
};
