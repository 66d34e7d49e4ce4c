#include "game/scenes/CardSelectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

void CardSelectBuilder::Build(CardManager* cards, engine::Transform* canvas) {
    engine::Image* window = Picture("CardSelect", canvas, {85, 400}, {1060, 110}, "UI/Window", true, UiPalette::kWindow);
    engine::Transform* root = &window->transform();
    // The header shows nothing until an offer's draw gives it its picture and title.
    cards->cardHolderIcon = Picture("Icon", root, {-470, 0}, {70, 70}, nullptr, false, engine::Color(1, 1, 1, 0));
    cards->cardHolderText = Label("Title", root, {-300, 22}, {260, 44}, "", 30, UiPalette::kHeading);
    cards->desc = Label("Desc", root, {-300, -24}, {300, 40}, "", 26);
    engine::RectTransform* holder = Rect("CardHolder", root, {200, 0}, {620, 100});
    holder->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 30.0f;
    cards->cardHolder = holder;
    cards->selectPanel = root;
    window->gameObject()->SetActive(false);
}
