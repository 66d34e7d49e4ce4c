#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kov::detail {

// A copy of the template under `parent` that is inactive from the start: it wakes only when
// a pool switches it on.
engine::GameObject* MakeInactiveCopy(const engine::Template& original, engine::Transform* parent);

// The local position, rotation and scale that every copy taken from a pool gets.
struct LocalPose {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 scale = engine::Vector3::one();

    static LocalPose Of(const engine::Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }
    void ApplyTo(engine::Transform& t) const {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
    }
};

// "<object name>" for log lines about a pooled object.
inline std::string Describe(const engine::GameObject* go) { return go ? "[" + go->name + "]" : std::string("[none]"); }

}  // namespace Kov::detail
