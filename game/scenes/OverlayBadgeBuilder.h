#pragma once

#include "engine/core/Transform.h"

namespace engine {
class Camera;
}
class UIOverlayLv;

// Makes the squads' level badges under `canvas`, over the bars: the UIOverlayLv component on
// a root pinned to the canvas's lower left, and its badge template (a level line "Lv" and the
// grade "Grade").
class OverlayBadgeBuilder {
public:
    static UIOverlayLv* Build(engine::Transform* canvas, engine::Camera* camera);
};
