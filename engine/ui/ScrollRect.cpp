/*
 * Turns drags and normalized positions into changes of the content's anchoredPosition.
 * ComputeBounds puts viewport and content into the same canvas space; reading, setting and
 * clamping all start from its two rectangles. Moves are worked out in canvas units, and
 * MoveContent converts them to the parent's anchored units. A drag records its start in
 * OnBeginDrag, and OnDrag and OnEndDrag build on that. Listeners are told only after the content
 * has moved.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The parent's scale of `rt` in canvas units per anchored unit.
Vector2 ParentScale(const RectTransform& rt) {
    if (!rt.parent()) return Vector2::one();
    return RectTransform::LayoutOf(*rt.parent()).scale;
}

// A parent scaled to zero yields no movement instead of an infinite or NaN position.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

// Returns false, with `out` not to be used, when there is no content or no rectangle to view it
// through.
bool ScrollRect::ComputeBounds(Bounds& out) const {
    RectTransform* c = content.get();
    if (!c) return false;
    const RectTransform* view = viewport.get();
    if (!view) view = dynamic_cast<const RectTransform*>(&transform());
    if (!view) return false;
    out.view = view->GetCanvasRect();
    out.content = c->GetCanvasRect();
    // Content smaller than the view counts as view-sized around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 wide, content 40 wide and pivot 0.5, diff is 60 and each side grows by
        // 30. Afterwards content is at least view-sized, which ClampOffset relies on.
        float diff = out.view.size()[axis] - out.content.size()[axis];
        if (diff <= 0.0f) continue;
        float low = out.content.min()[axis] - diff * c->pivot[axis];
        float high = out.content.max()[axis] + diff * (1.0f - c->pivot[axis]);
        if (axis == 0) {
            out.content = Rect::MinMaxRect(low, out.content.yMin(), high, out.content.yMax());
        } else {
            out.content = Rect::MinMaxRect(out.content.xMin(), low, out.content.xMax(), high);
        }
    }
    return true;
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds b;
    if (!ComputeBounds(b)) return 0.0f;
    float hidden = b.content.size()[axis] - b.view.size()[axis];
    // Nothing to scroll, so dividing by `hidden` would be meaningless; the answer is just which
    // side the content lies on.
    if (hidden <= 0.001f) return b.view.min()[axis] > b.content.min()[axis] + 0.001f ? 1.0f : 0.0f;
    // View 0..100 over content -50..250: hidden is 200, and 50 / 200 gives 0.25.
    return (b.view.min()[axis] - b.content.min()[axis]) / hidden;
}

// The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's low edge 50 below the
// view's. The value is not clamped, so one outside 0..1 moves past the edge.
void ScrollRect::SetNormalizedOn(int axis, float value) {
    Bounds b;
    if (!ComputeBounds(b) || std::isnan(value)) return;
    float hidden = b.content.size()[axis] - b.view.size()[axis];
    float wantedMin = b.view.min()[axis] - value * hidden;
    Vector2 delta = Vector2::zero();
    delta[axis] = wantedMin - b.content.min()[axis];
    if (std::abs(delta[axis]) <= 0.001f) return;
    if (MoveContent(delta)) onValueChanged.Invoke(normalizedPosition());
}

// Each axis moves and notifies by itself, so listeners may run twice, first with the new x and the
// old y.
void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

bool ScrollRect::MoveContent(const Vector2& canvasDelta) {
    RectTransform* c = content.get();
    if (!c) return false;
    Vector2 scale = ParentScale(*c);
    Vector2 step{SafeDivide(canvasDelta.x, scale.x), SafeDivide(canvasDelta.y, scale.y)};
    if (step == Vector2::zero()) return false;
    c->anchoredPosition += step;
    return true;
}

Vector2 ScrollRect::ClampOffset() const {
    Vector2 offset = Vector2::zero();
    Bounds b;
    if (movementType == MovementType::Unrestricted || !ComputeBounds(b)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high
        // edge. View 0..100 with content 20..220 gives -20, which pulls the content back to 0.
        float minOffset = b.view.min()[axis] - b.content.min()[axis];
        float maxOffset = b.view.max()[axis] - b.content.max()[axis];
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SettleInside() {
    Vector2 offset = ClampOffset();
    if (offset != Vector2::zero() && MoveContent(offset)) onValueChanged.Invoke(normalizedPosition());
}

// Tells whether this event may drag; whether a drag is under way is dragging_.
bool ScrollRect::Dragging(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && content.get();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!Dragging(eventData)) return;
    StopMovement();
    pointerStart_ = eventData.position;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !Dragging(eventData)) return;
    Canvas* root = RectTransform::RootCanvasOf(*content);
    float pixels = root ? root->scaleFactor() : 1.0f;
    Vector2 scale = ParentScale(*content);
    // Measured from the drag's start, not the last event, so clamping loses nothing: a pointer 30
    // pixels past the edge must come back those 30 before the content follows.
    Vector2 moved = eventData.position - pointerStart_;
    Vector2 target = contentStart_;
    // Pixels become canvas units, then anchored units: 30 pixels at scaleFactor 2 and parent scale
    // 1 move 15.
    if (horizontal) target.x += SafeDivide(moved.x / pixels, scale.x);
    if (vertical) target.y += SafeDivide(moved.y / pixels, scale.y);
    Vector2 before = content->anchoredPosition;
    content->anchoredPosition = target;
    if (movementType == MovementType::Clamped) {
        Vector2 offset = ClampOffset();
        if (offset != Vector2::zero()) MoveContent(offset);
    }
    // Compared after clamping, so pushing against an edge does not notify.
    if (content->anchoredPosition != before) onValueChanged.Invoke(normalizedPosition());
}

// Does not ask Dragging, so the flag is cleared even if the component was disabled during the
// drag.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    if (content.get()) SettleInside();
}

}  // namespace engine
