#include "game/scenes/PointMenuBuilder.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PointMenu.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

// What each level-card offer slot holds, as its button says: the general offers, then one
// per hero of the hero list.
constexpr std::array<const char*, PointMenu::kLvCardSlots> kCaptions{
    "Castle", "Units", "Level", "Stats", "Weapons", "Hero 1", "Hero 2", "Hero 3", "Hero 4", "Hero 5"};

// A round count on the corner of a button; the count is its child 0.
engine::GameObject* Badge(const std::string& name, engine::Transform* parent, engine::Vector2 pos) {
    engine::Image* badge = Picture(name, parent, pos, {44, 44}, nullptr, false, UiPalette::kHp);
    Label("Count", &badge->transform(), {0, 0}, {44, 44}, "", 22);
    return badge->gameObject();
}

}  // namespace

PointMenu* PointMenuBuilder::Build(engine::Transform* managers, engine::Transform* home) {
    auto* menu = engine::GameObject::Create("PointMenu", managers)->AddComponent<PointMenu>();
    // Between the home's title and its buttons, each slot at its own place.
    for (int i = 0; i < PointMenu::kLvCardSlots; ++i) {
        const std::string name = "LvCard" + std::to_string(i + 1);
        ButtonBase* button = Button(name, home, {-765.0f + 170.0f * static_cast<float>(i), 170}, {150, 110}, "", nullptr);
        engine::Transform* root = &button->transform();
        Picture("Icon", root, {0, 14}, {64, 64}, ("Sprite/" + name).c_str());
        Badge("Badge", root, {52, 32});
        Label("Caption", root, {0, -36}, {140, 30}, kCaptions[static_cast<size_t>(i)], 20);
        button->gameObject()->SetActive(false);  // shown by the menu while the slot holds picks
        menu->lvCardBtn.emplace_back(button->gameObject());
    }
    // The pending chests, in a column along the home's right edge: Icon, Count, Caption.
    engine::Ref<PointMenu> self(menu);
    using ChestAction = void (PointMenu::*)();
    constexpr std::array<ChestAction, PointMenu::kChestSlots> kOpen{&PointMenu::OnChest1, &PointMenu::OnChest2,
                                                                    &PointMenu::OnChest3, &PointMenu::OnChest4,
                                                                    &PointMenu::OnChest5};
    for (int i = 0; i < PointMenu::kChestSlots; ++i) {
        const std::string name = "Chest" + std::to_string(i + 1);
        const ChestAction open = kOpen[static_cast<size_t>(i)];
        ButtonBase* button = Button(name, home, {895, 330.0f - 100.0f * static_cast<float>(i)}, {100, 90}, "", [self, open] {
            if (self) (self.get()->*open)();
        });
        engine::Transform* root = &button->transform();
        Picture("Icon", root, {0, 10}, {56, 56}, ("Sprite/" + name).c_str());
        Label("Count", root, {30, 26}, {40, 30}, "", 22, UiPalette::kHeading);
        Label("Caption", root, {0, -32}, {96, 26}, "Chest " + std::to_string(i + 1), 18);
        button->gameObject()->SetActive(false);  // shown by the menu while the slot holds chests
        menu->chestBtn.emplace_back(button->gameObject());
    }
    engine::Transform* hero = home->Find("BtnHero");
    if (hero) {
        menu->heroRedDot = Badge("RedDot", hero, {96, 26});
        menu->heroRedDot->SetActive(false);
    } else {
        engine::Debug::LogError("The home panel has no hero button; the heroes' pending cards are not counted on it.");
    }
    return menu;
}
