#pragma once

#include <string_view>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

// The pictures of a battle button: the first three images under its first child show what
// the button fires. A button with fewer gets what it has, and its layout is logged once.
namespace ButtonIcons {

inline constexpr int kIconImages = 3;

// Sets the button's icon images to `icon`; `what` names the button's kind in the log line
// ("skill", "potion"). Answers how many images were set.
int Set(engine::Button& button, const engine::Sprite* icon, std::string_view what);

}  // namespace ButtonIcons
