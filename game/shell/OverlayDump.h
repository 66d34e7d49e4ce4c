#pragma once

#include "engine/io/Json.h"

// The overlays as dump-battle shows them: {"texts": floating texts on screen, "bars": unit
// bars alive (shown, or hidden over a dead unit until the clearing)}.
class OverlayDump {
public:
    static nlohmann::json Current();
};
