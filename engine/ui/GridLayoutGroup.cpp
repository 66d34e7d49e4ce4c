/*
 * Places the active children in a grid by rewriting their anchors, size and position on each call.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    const int columns = std::max(constraintCount, 1);
    const Rect box = self->rect();
    const float left = box.xMin() + padding.left;
    const float top = box.yMax() - padding.top;
    const Vector2 centre{0.5f, 0.5f};
    // Counts placed children only, so skipped ones leave no gap.
    int cell = 0;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        const float column = static_cast<float>(cell % columns);
        const float row = static_cast<float>(cell / columns);
        ++cell;
        rt->anchorMin = centre;
        rt->anchorMax = centre;
        rt->sizeDelta = cellSize;
        // The y axis points up, hence the subtraction. With 3 columns, cells of 100 and spacing
        // 10, cell 4 is column 1, row 1: its lower left is (left + 110, top - 210).
        const Vector2 lowerLeft{left + column * (cellSize.x + spacing.x), top - row * (cellSize.y + spacing.y) - cellSize.y};
        // The anchors sit at this rectangle's centre; the position is the child's pivot from there.
        rt->anchoredPosition = lowerLeft + Vector2::Scale(cellSize, rt->pivot) - box.center();
    }
}

}  // namespace engine
