#pragma once

#include "engine/core/EnumTable.h"

// Which kind of target a search prefers. Only GROUND changes a search: it favours ground
// walkers; the others measure plain distance.
ENGINE_ENUM(FINDFIRST, NONE = 0, GROUND = 1, AIR = 2, WALL = 3, CASTLE = 4)
