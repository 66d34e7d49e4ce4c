/*
 * Puts one icon on the images under a battle button's first child, in the order the component
 * query returns them, and stops at three or when they run out.
 */
#include "game/skills/ButtonIcons.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

int ButtonIcons::Set(engine::Button& button, const engine::Sprite* icon, std::string_view what) {
    engine::Transform& owner = button.transform();
    std::vector<engine::Image*> images;
    // A button with no child leaves the list empty, so the call logs and answers 0.
    if (owner.childCount() > 0) images = owner.GetChild(0)->gameObject()->GetComponentsInChildren<engine::Image>(true);
    if (images.size() < kIconImages) {
        // Keyed by the button's address, so two buttons with the same name are each logged.
        static std::set<const engine::Button*> logged;
        if (logged.insert(&button).second) {
            engine::Debug::LogError("The " + std::string(what) + " button " + button.gameObject()->name + " has " +
                                    std::to_string(images.size()) + " of its three icon images.");
        }
    }
    int set = 0;
    for (; set < static_cast<int>(images.size()) && set < kIconImages; ++set) {
        images[static_cast<size_t>(set)]->sprite = icon;
    }
    return set;
}
