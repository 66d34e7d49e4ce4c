#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    std::vector<RectTransform*>& line = line_;
    line.clear();
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* child = self->GetChild(i);
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && child->gameObject()->activeSelf()) line.push_back(rt);
    }
    if (line.empty()) return;

    // The area inside the padding, relative to this rectangle's pivot.
    const Rect box = self->rect();
    const float left = box.xMin() + padding.left;
    const float right = box.xMax() - padding.right;
    const float top = box.yMax() - padding.top;
    const float bottom = box.yMin() + padding.bottom;
    const int a = static_cast<int>(childAlignment);
    const float across = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float down = static_cast<float>(a / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower

    const Vector2 centre{0.5f, 0.5f};
    float length = spacing * static_cast<float>(line.size() - 1);
    for (RectTransform* rt : line) {
        rt->anchorMin = centre;
        rt->anchorMax = centre;
        length += axis == 0 ? rt->sizeDelta.x : rt->sizeDelta.y;
    }
    // Where the first child starts: its left edge (rows) or its top edge (columns).
    float at = axis == 0 ? left + (right - left - length) * across : top - (top - bottom - length) * down;
    for (RectTransform* rt : line) {
        const Vector2 size = rt->sizeDelta;
        Vector2 lowerLeft;
        if (axis == 0) {
            lowerLeft = {at, top - size.y - (top - bottom - size.y) * down};
            at += size.x + spacing;
        } else {
            lowerLeft = {left + (right - left - size.x) * across, at - size.y};
            at -= size.y + spacing;
        }
        // The anchors sit at this rectangle's centre; the position is the child's pivot from there.
        rt->anchoredPosition = lowerLeft + Vector2::Scale(size, rt->pivot) - box.center();
    }
}

}  // namespace engine
