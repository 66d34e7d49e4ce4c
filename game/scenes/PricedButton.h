#pragma once

#include <functional>

#include "engine/math/Vector2.h"

class ButtonCost;
class SaveManager;
namespace engine {
class Transform;
}  // namespace engine

namespace scene_parts {

// A priced lobby control: its name, caption term and price. Prices and currencies are
// scene settings.
struct PricedControl {
    const char* name;
    const char* term;      // the caption's localisation term
    const char* costType;  // "Gold", "Ruby", "Diamond", "Steel", "Contact" or "HeroExp"
    int cost;
};

// A button with a price: its caption (a term) above, the currency icon and the price below
// (Desc, CostIcon, Cost), registered with the save manager's cost buttons of its currency
// so balance changes redraw it.
ButtonCost* PricedButton(const PricedControl& control, engine::Transform* parent, engine::Vector2 pos, SaveManager* save,
                         std::function<void()> onClick);

}  // namespace scene_parts
