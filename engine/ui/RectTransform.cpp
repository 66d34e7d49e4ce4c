/*
 * Works out where UI rectangles end up, from anchors, pivots and scales. LayoutOf recurses up to
 * the root canvas or topmost ancestor, and LayoutIn places one transform inside its parent's
 * layout on the way back down. The rectangle queries start from that result, and the screen
 * queries then multiply by the root canvas's scale factor. Nothing is cached here, so each query
 * walks the ancestors again and sees current values.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

// Only the topmost canvas counts: one nested under another is laid out like any other element.
bool FillsCanvas(const Transform& t) {
    auto* canvas = t.gameObject()->GetComponent<Canvas>();
    return canvas && canvas->renderMode != RenderMode::WorldSpace && RectTransform::RootCanvasOf(t) == canvas;
}

// A zero scale gives the value back undivided, which keeps infinities out of the layout.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : value; }

}  // namespace

void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    // Shifting by the part beyond the pivot keeps the upper-right corner still. With size 100,
    // pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10,
    // so the maximum stays at 50.
    anchoredPosition += Vector2::Scale(offset, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = 0.0f;
    if (parent()) parentSize = LayoutOf(*parent()).local.size()[i];
    // The anchored span already supplies part of the size. In a parent 400 wide with anchors 0 and
    // 0.5, a size of 150 needs a sizeDelta of -50. The position is untouched, so the element grows
    // about its pivot.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

Rect RectTransform::rect() const { return LayoutOf(*this).local; }

Rect RectTransform::GetCanvasRect() const { return LayoutOf(*this).CanvasRect(); }

std::optional<Rect> RectTransform::GetScreenRect() const {
    Canvas* root = RootCanvasOf(*this);
    if (!root || root->renderMode == RenderMode::WorldSpace) return std::nullopt;
    Rect r = GetCanvasRect();
    float s = root->scaleFactor();
    return Rect(r.x * s, r.y * s, r.width * s, r.height * s);
}

std::optional<Vector2> RectTransform::GetScreenCenter() const {
    auto r = GetScreenRect();
    if (!r) return std::nullopt;
    return r->center();
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    auto r = GetScreenRect();
    return r && r->Contains(screenPoint);
}

std::optional<Rect> RectTransform::ScreenRectOf(const GameObject* go) {
    if (!go) return std::nullopt;
    auto* rt = dynamic_cast<const RectTransform*>(&go->transform());
    if (!rt) return std::nullopt;
    return rt->GetScreenRect();
}

std::optional<Vector2> RectTransform::ScreenCenterOf(const GameObject* go) {
    auto r = ScreenRectOf(go);
    if (!r) return std::nullopt;
    return r->center();
}

Rect RectTransform::Layout::CanvasRect() const {
    Vector2 a = pivot + Vector2::Scale(local.min(), scale);
    Vector2 b = pivot + Vector2::Scale(local.max(), scale);
    // A negative scale swaps the corners, so they are sorted again. With pivot 100, scale -1 and a
    // local range of -20 to 80, the corners 120 and 20 become 20 to 120.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

RectTransform::Layout RectTransform::LayoutIn(const Layout* parent, const Transform& t, bool fillsCanvas) {
    Layout out;
    Vector2 localScale = XY(t.localScale());
    if (fillsCanvas) {
        auto* canvas = t.gameObject()->GetComponent<Canvas>();
        Vector2 size = canvas ? canvas->canvasSize() : Vector2::zero();
        // The canvas's own anchors, position and scale are ignored. An 800 by 600 canvas gets its
        // pivot at (400, 300) and a local range of -400 to 400 across, so canvas coordinates start
        // at 0.
        out.pivot = size * 0.5f;
        out.local = Rect(-size * 0.5f, size);
        return out;
    }
    auto* rt = dynamic_cast<const RectTransform*>(&t);
    if (!rt) {
        // A plain transform passes its parent's rectangle on, moved and scaled as it is.
        Vector2 offset = XY(t.localPosition());
        if (!parent) {
            out.pivot = offset;
            out.scale = localScale;
            return out;
        }
        out.pivot = parent->pivot + Vector2::Scale(offset, parent->scale);
        out.scale = Vector2::Scale(parent->scale, localScale);
        // Dividing by the local scale cancels the multiplication in CanvasRect, so the area keeps
        // its size in canvas units: -50 to 50 under scale 2 becomes -25 to 25.
        out.local = Rect::MinMaxRect(SafeDivide(parent->local.xMin(), localScale.x),
                                     SafeDivide(parent->local.yMin(), localScale.y),
                                     SafeDivide(parent->local.xMax(), localScale.x),
                                     SafeDivide(parent->local.yMax(), localScale.y));
        return out;
    }
    Vector2 offset = rt->anchoredPosition + XY(t.localPosition());
    Vector2 anchorLow{};
    Vector2 anchorHigh{};
    Vector2 parentScale = Vector2::one();
    Vector2 parentPivot = Vector2::zero();
    // Without a parent both anchors stay at the origin, so the span is zero and the size is
    // sizeDelta alone.
    if (parent) {
        Vector2 pmin = parent->local.min();
        Vector2 psize = parent->local.size();
        anchorLow = pmin + Vector2::Scale(psize, rt->anchorMin);
        anchorHigh = pmin + Vector2::Scale(psize, rt->anchorMax);
        parentScale = parent->scale;
        parentPivot = parent->pivot;
    }
    Vector2 span = anchorHigh - anchorLow;
    Vector2 size = span + rt->sizeDelta;
    // In a parent spanning -200 to 200, anchors 0 and 1, pivot 0.5, sizeDelta -20 and no offset
    // give a pivot at 0 and a size of 380, leaving 10 free at each side.
    Vector2 pivotInParent = anchorLow + Vector2::Scale(span, rt->pivot) + offset;
    out.pivot = parentPivot + Vector2::Scale(pivotInParent, parentScale);
    out.scale = Vector2::Scale(parentScale, localScale);
    out.local = Rect(-Vector2::Scale(size, rt->pivot), size);
    return out;
}

RectTransform::Layout RectTransform::LayoutOf(const Transform& t) {
    // From the canvas (or the root) down to t, without a list of the chain: laying out
    // every frame allocates nothing.
    const bool fills = FillsCanvas(t);
    // Stopping at a screen-space root canvas keeps transforms above it out of the result.
    if (fills || !t.parent()) return LayoutIn(nullptr, t, fills);
    const Layout parent = LayoutOf(*t.parent());
    return LayoutIn(&parent, t, false);
}

Canvas* RectTransform::RootCanvasOf(const Transform& t) {
    Canvas* root = nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        // Overwritten at each canvas on the way up, so the topmost one wins.
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

}  // namespace engine
