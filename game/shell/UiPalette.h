#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

// The colours of the title and lobby screens, in one place so that every builder paints
// the same way: dark panels with light text, blue buttons with white captions, light
// prompts with dark text.
namespace UiPalette {

inline constexpr engine::Color kTitleBack{0.13f, 0.22f, 0.38f, 1.0f};
inline constexpr engine::Color kTitleText{1.0f, 0.84f, 0.36f, 1.0f};
inline constexpr engine::Color kCurtain{0.56f, 0.07f, 0.11f, 1.0f};

inline constexpr engine::Color kPanel{0.14f, 0.16f, 0.22f, 1.0f};
inline constexpr engine::Color kHomePanel{0.12f, 0.2f, 0.19f, 1.0f};
inline constexpr engine::Color kWindow{0.21f, 0.24f, 0.33f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.7f};
inline constexpr engine::Color kLoadingBack{0.07f, 0.08f, 0.11f, 1.0f};

inline constexpr engine::Color kButton{0.22f, 0.47f, 0.82f, 1.0f};
inline constexpr engine::Color kTab{0.27f, 0.31f, 0.42f, 1.0f};
inline constexpr engine::Color kCloseButton{0.42f, 0.45f, 0.52f, 1.0f};
inline constexpr engine::Color kWarnButton{0.74f, 0.27f, 0.24f, 1.0f};
inline constexpr engine::Color kLock{0.0f, 0.0f, 0.0f, 0.62f};

inline constexpr engine::Color kText{0.96f, 0.96f, 0.98f, 1.0f};
inline constexpr engine::Color kDimText{0.68f, 0.71f, 0.78f, 1.0f};
inline constexpr engine::Color kHeading{1.0f, 0.84f, 0.36f, 1.0f};
inline constexpr engine::Color kDarkText{0.1f, 0.1f, 0.14f, 1.0f};

inline constexpr engine::Color kField{0.92f, 0.93f, 0.96f, 1.0f};
inline constexpr engine::Color kSliderBack{0.3f, 0.33f, 0.42f, 1.0f};
inline constexpr engine::Color kSliderFill{0.32f, 0.68f, 1.0f, 1.0f};
inline constexpr engine::Color kPrompt{0.99f, 0.93f, 0.62f, 1.0f};
inline constexpr engine::Color kSlot{0.22f, 0.26f, 0.36f, 1.0f};
inline constexpr engine::Color kPortraitFrame{0.32f, 0.37f, 0.5f, 1.0f};
inline constexpr engine::Color kGold{0.97f, 0.76f, 0.25f, 1.0f};

inline constexpr engine::Color kExp{0.36f, 0.8f, 0.38f, 1.0f};
inline constexpr engine::Color kHp{0.86f, 0.22f, 0.22f, 1.0f};
inline constexpr engine::Color kBarBack{0.06f, 0.07f, 0.12f, 1.0f};
inline constexpr engine::Color kMana{0.3f, 0.45f, 0.95f, 1.0f};

// The drawing order of popups that must cover the whole lobby canvas, its tab row and
// bars included; the loading panel (100) stays over them.
inline constexpr int kPopupSortingOrder = 10;

// Pins a rectangle to a point of its parent (0-1 on each axis), its pivot there too,
// `offset` away from it: {0, 1} is the top-left corner, {1, 0} the bottom-right.
inline void PinTo(engine::RectTransform* rt, engine::Vector2 corner, engine::Vector2 offset) {
    rt->anchorMin = corner;
    rt->anchorMax = corner;
    rt->pivot = corner;
    rt->anchoredPosition = offset;
}

// Stretches a rectangle over its parent, `inset` reference pixels in from each side.
inline void Stretch(engine::RectTransform* rt, float inset = 0.0f) {
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0.0f, 0.0f};
    rt->sizeDelta = {-2.0f * inset, -2.0f * inset};
}

}  // namespace UiPalette
