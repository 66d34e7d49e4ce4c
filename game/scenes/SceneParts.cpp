/*
 * Makes the UI objects that the scene builders put together. Rect is the base: Fill, Picture and
 * Label call it directly, Bar and Button reach it through Picture, and each adds its own component
 * or settings on top. OneLineFit differs in that it changes a label that already exists. The
 * pointers returned belong to objects already placed under the given parent, so callers may go on
 * adjusting them.
 */
#include "game/scenes/SceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/ButtonBase.h"

namespace scene_parts {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

engine::RectTransform* Fill(const std::string& name, engine::Transform* parent) {
    // With the anchors at the parent's corners, the size is counted as an addition to the
    // parent's, so zero means exactly as large as the parent, also after it is resized.
    engine::RectTransform* rt = Rect(name, parent, {0, 0}, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    return rt;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       const char* sprite, bool raycast, engine::Color color) {
    auto* image = Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite ? engine::Sprite::Get(sprite) : nullptr;
    image->raycastTarget = raycast;
    image->color = color;
    return image;
}

engine::Image* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                   const char* sprite, engine::Color color) {
    engine::Image* image = Picture(name, parent, pos, size, sprite, false, color);
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    // The fill amount runs from 0 to 1; whoever owns the bar raises it.
    image->fillAmount = 0.0f;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color color) {
    auto* label = Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Text* OneLineFit(engine::Text* label, int minSize) {
    // Overflow stops the text from wrapping, so best fit has to shrink the font instead of
    // breaking the line.
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    return label;
}

ButtonBase* Button(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                   const std::string& caption, std::function<void()> onClick, engine::Color color) {
    // The background must take the pointer, as the caption does not.
    engine::Image* back = Picture(name, parent, pos, size, "UI/Button", true, color);
    auto* button = back->gameObject()->AddComponent<ButtonBase>();
    // An empty function is not registered, since calling it on a click would throw.
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    if (!caption.empty()) Label("Text", &back->transform(), {0, 0}, size, caption, 28);
    return button;
}

}  // namespace scene_parts
