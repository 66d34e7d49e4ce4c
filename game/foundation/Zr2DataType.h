#pragma once

#include "engine/core/Behaviour.h"

// A scene component with no behaviour.
class Zr2DataType : public engine::Behaviour {};
