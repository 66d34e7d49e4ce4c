#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

void ApplyGroups(GameObject& go, CanvasWalkState& s) {
    auto groups = go.GetComponents<CanvasGroup>();
    bool ignoreParents = false;
    for (auto* g : groups) ignoreParents = ignoreParents || (g->enabled() && g->ignoreParentGroups);
    if (ignoreParents) {
        s.raycasts = true;
        s.alpha = 1.0f;
    }
    for (auto* g : groups) {
        if (!g->enabled()) continue;
        if (!g->blocksRaycasts) s.raycasts = false;
        s.alpha *= Mathf::Clamp01(g->alpha);
    }
}

void Visit(GameObject& go, const CanvasWalkState* parent, const CanvasVisit& visit) {
    if (!go.activeInHierarchy()) return;
    CanvasWalkState s = parent ? *parent : CanvasWalkState{};
    const Transform& t = go.transform();
    if (Canvas* canvas = go.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a disabled canvas shows nothing under it
        if (!s.inCanvas) {
            if (canvas->renderMode == RenderMode::WorldSpace) return;
            s.inCanvas = true;
            s.pixels = canvas->scaleFactor();
            s.sortingOrder = canvas->sortingOrder;
            s.layout = RectTransform::LayoutIn(nullptr, t, true);
        } else {
            if (canvas->overrideSorting) s.sortingOrder = canvas->sortingOrder;
            s.layout = RectTransform::LayoutIn(&parent->layout, t, false);
        }
    } else if (s.inCanvas) {
        s.layout = RectTransform::LayoutIn(&parent->layout, t, false);
    }
    if (s.inCanvas) {
        ApplyGroups(go, s);
        const Rect area = s.layout.CanvasRect();
        visit(go, area, s);
        if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
            s.clip = s.clipped ? IntersectRects(s.clip, area) : area;
            s.clipped = true;
        }
    }
    for (Transform* child : t.children()) Visit(*child->gameObject(), &s, visit);
}

}  // namespace

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void WalkCanvases(GameObject& root, const CanvasVisit& visit) { Visit(root, nullptr, visit); }

}  // namespace engine
