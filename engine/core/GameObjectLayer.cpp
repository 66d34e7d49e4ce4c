/*
 * Stores a changed layer number and touches the owner's transform; assigning the same number does
 * nothing.
 */
#include "engine/core/GameObjectLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TransformChanges.h"

namespace engine {

GameObjectLayer& GameObjectLayer::operator=(int value) {
    if (value == value_) return *this;
    value_ = value;
    detail::TransformChanges::Touch(owner_.transform());
    return *this;
}

}  // namespace engine
