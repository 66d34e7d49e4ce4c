#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine {

// Makes a component kind copyable by Instantiate(GameObject): derive from it instead of its
// base, `class HeroInfo : public engine::Copyable<HeroInfo> { ... };` (the base defaults to
// Behaviour; give another one as the second argument). The copy is made by T's copy
// constructor, so every field keeps its present value:
//  - plain values, strings, containers and records are copied;
//  - a Ref keeps pointing where it points, also into the original's tree (the copy's
//    wiring takes its siblings again when it wakes);
//  - members that must not be shared with the original (handlers subscribed to an Event
//    member, registrations made in Awake) need a copy constructor of T's own that leaves
//    them out. A kind that cannot be copied at all (a unique_ptr member) does not compile.
// A kind derived from a copyable one must be Copyable itself; Instantiate refuses a copy
// that would come out as its base.
template <class T, class Base = Behaviour>
class Copyable : public Base {
    static_assert(std::is_base_of_v<Component, Base>, "Copyable needs a component base");

protected:
    Copyable() = default;
    Copyable(const Copyable&) = default;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
