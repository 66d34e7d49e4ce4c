#pragma once

#include <functional>

#include "engine/math/Vector2.h"

class ButtonCost;
class SaveManager;
namespace engine {
class Transform;
}

namespace scene_parts {

// A lobby control with a price: its name, caption term, currency and cost are scene settings.
struct PricedControl {
    const char* name;
    const char* term;  // the caption's localisation term
    const char* costType;
    int cost;
};

// A button with a price: its caption (a term) above, the currency icon and the price below,
// registered with the save manager's cost buttons of its currency so balance changes redraw it.
ButtonCost* PricedButton(const PricedControl& control, engine::Transform* parent, engine::Vector2 pos, SaveManager* save,
                         std::function<void()> onClick);

}  // namespace scene_parts
