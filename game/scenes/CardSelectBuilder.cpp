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
    engine::Image* window = Picture("CardSelect", canvas, {85, 370}, {1060, 160}, "UI/Window", true, UiPalette::kWindow);
    engine::Transform* root = &window->transform();
    cards->cardHolderIcon = Picture("Icon", root, {-470, 0}, {80, 80}, nullptr);
    cards->cardHolderText = Label("Title", root, {-300, 25}, {260, 50}, "", 34, UiPalette::kHeading);
    cards->desc = Label("Desc", root, {-300, -35}, {300, 44}, "", 28);
    engine::RectTransform* holder = Rect("CardHolder", root, {200, 0}, {620, 150});
    holder->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 30.0f;
    cards->cardHolder = holder;
    cards->selectPanel = root;
    window->gameObject()->SetActive(false);
}
