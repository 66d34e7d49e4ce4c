#pragma once

#include "engine/core/EnumTable.h"

// Attack kind: physical, magic, or both.
ENGINE_ENUM(ATKTYPE, P = 0, M = 1, C = 2)
