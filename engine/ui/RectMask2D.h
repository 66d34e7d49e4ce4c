#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything under it to its own rectangle: children outside it are neither drawn
// nor hit by the pointer (the viewport of a scroll view).
class RectMask2D : public Behaviour {};

}  // namespace engine
