#pragma once

#include "engine/core/Behaviour.h"

// The castle's manager in the scene; it has nothing to do yet.
class CastleManager : public engine::Behaviour {};
