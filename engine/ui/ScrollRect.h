#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll view: `content` moves inside `viewport` (the scroll view's own rectangle when
// unset) along the enabled axes, by dragging or by setting the normalized position:
// (0, 0) shows the content's left and bottom edges, (1, 1) its right and top edges.
// Clamped keeps the content covering the viewport while dragging; Elastic lets a drag
// pull past the edges and settles back when it ends; Unrestricted never stops it.
// Content smaller than the viewport sits where its pivot puts it.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    Vector2 velocity{};
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }
    void StopMovement() { velocity = Vector2::zero(); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool ComputeBounds(Bounds& out) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    // Moves the content by `canvasDelta` (canvas units); true when it moved.
    bool MoveContent(const Vector2& canvasDelta);
    // How far the content must move so it covers the viewport.
    Vector2 ClampOffset() const;
    void SettleInside();
    bool Dragging(const PointerEventData& eventData) const;

    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    bool dragging_ = false;
};

}  // namespace engine
