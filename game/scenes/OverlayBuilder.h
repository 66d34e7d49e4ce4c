#pragma once

#include "engine/core/Transform.h"

namespace engine {
class Camera;
}
class UIOverlayLv;
class UIOverlayState;

// The widgets over the battlefield that the overlay camera places, each on a root pinned to
// the lower left of `canvas` (or without a parent when there is no canvas).
class OverlayBuilder {
public:
    // The floating combat texts: the pool and its hidden text template (label "Label", icon
    // "Icon", a fade group), over the bars.
    static UIOverlayState* Texts(engine::Transform* canvas);
    // The squads' level badges: the maker and its badge template (a level line "Lv" and the
    // grade "Grade"), between the bars and the texts.
    static UIOverlayLv* Badges(engine::Transform* canvas, engine::Camera* camera);
};
