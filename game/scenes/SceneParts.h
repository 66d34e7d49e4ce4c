#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/shell/UiPalette.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class ButtonBase;

// The small pieces the scene builders lay their screens out with. Positions and sizes are
// in reference pixels of the 1920-wide canvas, from the centre of the parent.
namespace scene_parts {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size);

// A rectangle that fills its parent.
engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);

// A picture (no sprite: a flat rectangle of its colour); `raycast`: it takes the pointer.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       const char* sprite, bool raycast = false, engine::Color color = engine::Color::white());

// A bar: a filled picture that grows from the left, empty at first.
engine::Image* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                   const char* sprite, engine::Color color);

// Labels never catch the pointer: the control under them does.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text = "", int fontSize = 32, engine::Color color = UiPalette::kText);

// Keeps `label` to one line that shrinks its font, down to `minSize`, until the text fits
// its rectangle: for texts the player writes, such as the name.
engine::Text* OneLineFit(engine::Text* label, int minSize = 14);

// A lobby button with its caption (none for an empty one) and its click (none for null).
ButtonBase* Button(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                   const std::string& caption, std::function<void()> onClick,
                   engine::Color color = UiPalette::kButton);

}  // namespace scene_parts
