/*
 * Makes a button that shows a caption and a price, and files its ButtonCost in the save manager's
 * list for that currency. The same ButtonCost is returned to the caller. Without a save manager
 * the button is still complete and clickable, but it joins no list.
 */
#include "game/scenes/PricedButton.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"

namespace scene_parts {

ButtonCost* PricedButton(const PricedControl& control, engine::Transform* parent, engine::Vector2 pos, SaveManager* save,
                         std::function<void()> onClick) {
    const engine::Vector2 size{320, 90};
    ButtonBase* button = Button(control.name, parent, pos, size, "", std::move(onClick));
    engine::Transform* root = &button->transform();
    auto* price = button->gameObject()->AddComponent<ButtonCost>();
    price->info.cost = control.cost;
    price->info.costType = control.costType;
    price->info.desc = control.term;
    price->info.descText = Label("Desc", root, {0, 20}, {300, 36}, "", 24);
    price->info.costImg = Picture("CostIcon", root, {-40, -22}, {32, 32}, nullptr);
    price->info.costText = Label("Cost", root, {45, -22}, {120, 32}, "", 22);
    price->info.costText->alignment = engine::TextAnchor::MiddleLeft;
    price->info.interactiveObj.emplace_back(price->info.costImg.get());  // the icon dims while it cannot be paid
    if (!save) {
        engine::Debug::LogError(std::string("A priced control is built without a save manager; '") + control.name +
                                "' is not redrawn when its currency changes.");
        return price;
    }
    // Held as a string so that the comparisons below compare the text and not the pointers.
    const std::string type = control.costType;
    // The list must be taken by reference, or the button would join a copy. Some currencies and
    // lists differ in name: Steel goes to stoneBtns and Contact to weaponBtns. A type that matches
    // none of the five names lands in heroExpBtns, so a new currency needs its own case here.
    auto& list = type == "Gold" ? save->goldBtns : type == "Ruby" ? save->rubyBtns : type == "Diamond" ? save->diaBtns
                 : type == "Steel" ? save->stoneBtns : type == "Contact" ? save->weaponBtns : save->heroExpBtns;
    list.emplace_back(price);
    return price;
}

}  // namespace scene_parts
