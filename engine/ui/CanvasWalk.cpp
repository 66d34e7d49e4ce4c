/*
 * Walks an object tree depth first and calls the visitor for active objects under an enabled
 * screen-space canvas, parents before children. Each object works on its own copy of the parent's
 * state, so layout, alpha, clip and sorting changes reach its descendants but not its siblings.
 * UIKindsOf caches component kinds to keep the walk cheap.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// The object's canvas groups, in their order.
template <class F>
void ForEachGroup(GameObject& go, F&& f) {
    for (const auto& c : go.components()) {
        if (UIKindsOf(*c) & kUICanvasGroup) f(*static_cast<CanvasGroup*>(c.get()));
    }
}

void ApplyGroups(GameObject& go, CanvasWalkState& s) {
    bool ignoreParents = false;
    // The reset is decided before any value is applied, so the order of groups on the object
    // doesn't matter. Under a parent alpha of 0.5, an ignoring group with alpha 0.8 gives 0.8, not
    // 0.4.
    ForEachGroup(go, [&](const CanvasGroup& g) { ignoreParents = ignoreParents || (g.enabled() && g.ignoreParentGroups); });
    if (ignoreParents) {
        s.raycasts = true;
        s.alpha = 1.0f;
    }
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.enabled()) return;
        if (!g.blocksRaycasts) s.raycasts = false;
        s.alpha *= Mathf::Clamp01(g.alpha);
    });
}

void Visit(GameObject& go, const CanvasWalkState* parent, const CanvasVisit& visit) {
    if (!go.activeInHierarchy()) return;
    CanvasWalkState s = parent ? *parent : CanvasWalkState{};
    const Transform& t = go.transform();
    // The first canvas and mask of the object, and whether it has canvas groups.
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    bool grouped = false;
    for (const auto& c : go.components()) {
        const std::uint8_t kinds = UIKindsOf(*c);
        if (!canvas && (kinds & kUICanvas)) canvas = static_cast<Canvas*>(c.get());
        if (!mask && (kinds & kUIRectMask)) mask = static_cast<RectMask2D*>(c.get());
        grouped = grouped || (kinds & kUICanvasGroup);
    }
    if (canvas) {
        if (!canvas->enabled()) return;  // a disabled canvas shows nothing under it
        if (!s.inCanvas) {
            // Skips the whole subtree, including any canvas nested in it.
            if (canvas->renderMode == RenderMode::WorldSpace) return;
            s.inCanvas = true;
            s.pixels = canvas->scaleFactor();
            s.sortingOrder = canvas->sortingOrder;
            s.layout = RectTransform::LayoutIn(nullptr, t, true);
        } else {
            if (canvas->overrideSorting) s.sortingOrder = canvas->sortingOrder;
            // Reads the parent's layout, so a fresh state must start with inCanvas false.
            s.layout = RectTransform::LayoutIn(&parent->layout, t, false);
        }
    } else if (s.inCanvas) {
        s.layout = RectTransform::LayoutIn(&parent->layout, t, false);
    }
    if (s.inCanvas) {
        if (grouped) ApplyGroups(go, s);
        const Rect area = s.layout.CanvasRect();
        visit(go, area, s);
        if (mask && mask->enabled()) {
            // Set after the visit: the mask's own object is clipped only by masks above it, while
            // its children get the narrower area.
            s.clip = s.clipped ? IntersectRects(s.clip, area) : area;
            s.clipped = true;
        }
    }
    for (Transform* child : t.children()) Visit(*child->gameObject(), &s, visit);
}

}  // namespace

std::uint8_t UIKindsOf(const Component& c) {
    std::uint8_t kinds = c.typeTags();
    // The kUIKnown bit tells "checked, no UI kind" from "not checked yet", so the casts below run
    // once per component while its tags are kept.
    if (kinds & kUIKnown) return kinds;
    kinds = kUIKnown;
    if (dynamic_cast<const Canvas*>(&c)) kinds |= kUICanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= kUICanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) kinds |= kUIRectMask;
    if (dynamic_cast<const Graphic*>(&c)) kinds |= kUIGraphic;
    c.SetTypeTags(kinds);
    return kinds;
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give an empty one, not an inverted one: x ranges 0 to 10 and 20
    // to 30 give 20 to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void WalkCanvases(GameObject& root, const CanvasVisit& visit) { Visit(root, nullptr, visit); }

}  // namespace engine
