#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Spawning and removing the short-lived copies of shots, zones and their effects: copies come
// from the scene's EffectPool and go back to it; an object that is not a pooled copy in use
// is destroyed instead.
class EffectSpawn {
public:
    // A copy of the template at the world position and rotation, under `parent` (null: the
    // scene root), removed after `seconds` (0 or less: kept until removed). Null for a null
    // template.
    static engine::GameObject* Spawn(const engine::Template* tpl, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, engine::Transform* parent, float seconds);
    // Removes the object after `delay` seconds of game time (0: now for a pooled copy, at the
    // end of the frame otherwise).
    static void Remove(engine::GameObject* go, float delay = 0.0f);
};
