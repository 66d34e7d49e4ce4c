#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Lays its active children out in a row: left to right in hierarchy order, `spacing`
// units apart, the row centred in this rectangle and each child centred on its height.
// Children keep their sizes; their anchors are set to this rectangle's centre. It lays
// out every frame after Update, so children added or shown during a frame are in place
// when that frame is drawn, and at once through SetLayoutHorizontal.
class HorizontalLayoutGroup : public Behaviour {
public:
    float spacing = 0.0f;

    void SetLayoutHorizontal();

protected:
    void LateUpdate() override { SetLayoutHorizontal(); }
};

}  // namespace engine
