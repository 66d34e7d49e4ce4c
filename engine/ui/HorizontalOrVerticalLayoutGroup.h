#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

// Lays its active children out one after another along one axis, in hierarchy order,
// `spacing` units apart, inside this rectangle less its `padding`. `childAlignment`
// places the block of children in that area and each child across the axis. Children
// keep their sizes; their anchors are set to this rectangle's centre. A child that is
// inactive takes no place. It lays out every frame after Update, so children added,
// shown, hidden or reordered during a frame are in place when that frame is drawn.
class HorizontalOrVerticalLayoutGroup : public Behaviour {
public:
    float spacing = 0.0f;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

protected:
    // axis 0: left to right; axis 1: top to bottom.
    void SetChildrenAlongAxis(int axis);

private:
    std::vector<RectTransform*> line_;  // kept between frames: laying out allocates nothing
};

}  // namespace engine
