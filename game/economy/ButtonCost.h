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

    // Spends the price in its currency and answers whether it is settled: true when it was
    // paid or is 0 or less (nothing to pay); false, spending nothing (logged), when the
    // balance is short or the currency unknown. The button can be pressed between a balance
    // change and its next refresh, so callers act only on true.
    bool UseCost();
    // Redraws the price, icon and affordability; unless forced, only while shown.
    void UpdateBtnInfo(bool forceUpdate);
};
