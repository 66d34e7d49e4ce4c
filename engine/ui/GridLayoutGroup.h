#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectOffset.h"

namespace engine {

// Lays its active children out in rows of `constraintCount` cells, in hierarchy order,
// from the upper left of this rectangle less its `padding`: each child takes the cell's
// size, `spacing` apart across and down. A child that is inactive takes no cell. It lays
// out every frame after Update, like the row and column layouts.
class GridLayoutGroup : public Behaviour {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    RectOffset padding;
    int constraintCount = 1;  // cells per row; below 1 counts as 1

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

}  // namespace engine
