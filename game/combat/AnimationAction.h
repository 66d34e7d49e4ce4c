#pragma once

#include "engine/core/EnumTable.h"

// The argument of the step events FootL and FootR (an event's int parameter).
ENGINE_ENUM(AnimationAction, ANIMACT_ATTACK_FINISH = 0)
