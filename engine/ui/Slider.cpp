/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and handle. Every change of
 * value_ goes through Set, which clamps, redraws and then notifies, so listeners see the new
 * anchors. Pointer input takes the opposite path: UpdateDrag turns a screen position into a
 * fraction of the track and hands it to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Index into Vector2: 0 is x, 1 is y.
int Axis(Slider::Direction d) {
    return (d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft) ? 0 : 1;
}

bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

void Slider::SetMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 in 0..10 sits
    // at 0.5, and in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

// Ends in Set, so whole numbers still round: 0.34 of 0..10 is 3.4, stored as 3.
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

float Slider::ClampValue(float input) const {
    // A NaN would stick: keep the present value instead.
    if (std::isnan(input)) return value_;
    float v = Mathf::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    float next = ClampValue(input);
    // Stops repeated values, and NaN input that ClampValue replaced with value_, before any redraw
    // or event.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Axis(direction_);
    bool reversed = Reversed(direction_);
    if (RectTransform* fill = fillRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        if (reversed) {
            // At t = 0.25 the fill spans 0..0.25 along the axis, or 0.75..1 when reversed.
            low[axis] = 1.0f - t;
        } else {
            high[axis] = t;
        }
        fill->anchorMin = low;
        fill->anchorMax = high;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        // Both anchors meet at one point along the axis and stay stretched over the full rectangle
        // across it.
        low[axis] = high[axis] = reversed ? 1.0f - t : t;
        handle->anchorMin = low;
        handle->anchorMax = high;
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value maps onto: the container of the handle or the fill, or the slider.
    const Transform* area = &transform();
    if (handleRect && handleRect->parent()) {
        area = handleRect->parent();
    } else if (fillRect && fillRect->parent()) {
        area = fillRect->parent();
    }
    auto* rt = dynamic_cast<const RectTransform*>(area);
    if (!rt) return;
    auto screen = rt->GetScreenRect();
    if (!screen) return;
    int axis = Axis(direction_);
    float length = screen->size()[axis];
    // Written as a negation so that a NaN length is rejected along with zero and negative ones.
    if (!(length > 0.0f)) return;
    // A track starting at 100 and 200 long puts a pointer at 150 at 0.25, or 0.75 when reversed.
    // Positions beyond the ends clamp to them.
    float t = Mathf::Clamp01((eventData.position[axis] - screen->min()[axis]) / length);
    SetNormalizedValue(Reversed(direction_) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so the press and selection are recorded even when the value may
    // not change.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

}  // namespace engine
