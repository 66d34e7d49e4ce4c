#pragma once

#include "engine/core/Behaviour.h"

// A marker of the board's set-up; it does nothing of its own.
class Inventory : public engine::Behaviour {};
