#pragma once

#include "engine/core/Behaviour.h"

// A marker on the board's cell groups; it does nothing of its own.
class GridArray : public engine::Behaviour {};
