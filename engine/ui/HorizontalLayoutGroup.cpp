/*
 * Lines the active children up in a centred row, keeping their sizes.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    std::vector<RectTransform*> row;
    Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        Transform* child = self.GetChild(i);
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && child->gameObject()->activeSelf()) row.push_back(rt);
    }
    // Also protects the unsigned size() - 1 below, which would wrap around for an empty row.
    if (row.empty()) return;
    const Vector2 centre{0.5f, 0.5f};
    float width = spacing * static_cast<float>(row.size() - 1);
    for (RectTransform* rt : row) {
        rt->anchorMin = centre;
        rt->anchorMax = centre;
        width += rt->sizeDelta.x;
    }
    // Widths 100 and 50 with spacing 10 total 160, so the row starts at -80; centred pivots land
    // at -30 and 55.
    float left = -0.5f * width;
    for (RectTransform* rt : row) {
        const Vector2 size = rt->sizeDelta;
        rt->anchoredPosition = {left + size.x * rt->pivot.x, (rt->pivot.y - 0.5f) * size.y};
        left += size.x + spacing;
    }
}

}  // namespace engine
