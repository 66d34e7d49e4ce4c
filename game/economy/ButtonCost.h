#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The price of a priced lobby button: shows it with the currency's icon, greys the
// button out when the player cannot pay and spends it when the owning panel says so.
class ButtonCost : public engine::Behaviour {
public:
    struct ButtonInfo {
        int cost = 0;  // negative: maxed out, shown as "MAX"
        int count = 0;
        std::string costType;  // "Ruby", "Diamond", "Steel", "Contact", "Gold" or "HeroExp"
        std::string desc;      // term of the description
        std::vector<engine::Ref<engine::Image>> interactiveObj;  // dimmed when unaffordable
        engine::Ref<engine::Image> costImg;
        engine::Ref<engine::Text> costText;
        engine::Ref<engine::Text> descText;
    };

    ButtonInfo info;

    // Spends the price in its currency; a price of 0 or less, or an unknown currency,
    // spends nothing. The balance is not checked: an unaffordable button is not clickable.
    void UseCost();
    // Redraws the price, icon and affordability; unless forced, only while shown.
    void UpdateBtnInfo(bool forceUpdate);
};
