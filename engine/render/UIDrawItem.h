#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

// One UI graphic as the window draws it, in screen pixels from the lower left (the same
// rectangle the event system hits). Items come in drawing order: later ones on top.
struct UIDrawItem {
    enum class Kind { Image, RawImage, Text };
    // How much of an image shows: all of `rect`, the part `shown` (a linear fill, with
    // `uv` the matching part of the picture), or the fan `fan` (a radial fill: a polygon
    // whose every point is seen from its first point, the fill's pivot).
    enum class Fill { Whole, Part, Fan };

    Kind kind = Kind::Image;
    Ref<GameObject> gameObject;
    Rect rect;                 // the whole element
    std::optional<Rect> clip;  // masks above it, intersected
    Color color;               // the graphic's colour, times its control's tint and its groups' alpha
    int sortingOrder = 0;      // of its canvas
    bool hittable = false;     // a raycast target that its groups let the pointer hit
    bool visible = false;      // something to draw: not fully clear, not filled to nothing

    // Image and RawImage: the sprite or texture name (empty: a plain rectangle).
    std::string picture;
    Fill fill = Fill::Whole;
    Rect shown;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // 0-1, from the picture's lower left
    std::vector<Vector2> fan;

    // Text.
    std::string text;
    bool richText = false;
    float fontPixels = 0.0f;      // the label's font size on the screen
    float fontUnitPixels = 0.0f;  // screen pixels per font unit (for <size> tags)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float minFontPixels = 0.0f;  // best fit's smallest size; 0: drawn at fontPixels
    bool caret = false;          // the text of a focused input field: the caret stands at its end

    // True when the point is inside the element and not cut away by its masks.
    bool Covers(const Vector2& screenPoint) const {
        return rect.Contains(screenPoint) && (!clip || clip->Contains(screenPoint));
    }
};

}  // namespace engine
