#include "game/scenes/CardSelectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/shell/ButtonBase.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

// One offered card: a button holding its picture, name, level, description and price.
engine::GameObject* BuildCardFace(engine::Transform* parent) {
    ButtonBase* button = Button("CardFace", parent, {0, 0}, {190, 100}, "", nullptr, UiPalette::kWindow);
    engine::Transform* root = &button->transform();
    CardSlot* face = button->gameObject()->AddComponent<CardSlot>();
    face->button = button;
    face->bg = button->gameObject()->GetComponent<engine::Image>();
    face->cardImage = Picture("Image", root, {-70, 20}, {40, 40}, nullptr);
    face->cardName = Label("Name", root, {20, 32}, {140, 30}, "", 18, UiPalette::kHeading);
    face->cardLv = Label("Lv", root, {-70, -18}, {44, 24}, "", 16);
    face->cardDesc = Label("Desc", root, {20, -6}, {140, 50}, "", 13);
    engine::RectTransform* cost = Rect("Cost", root, {20, -38}, {140, 22});
    face->costTrans = cost;
    face->costImage = Picture("Icon", cost, {-55, 0}, {20, 20}, nullptr);
    face->costText = Label("Text", cost, {10, 0}, {110, 22}, "", 16);
    cost->gameObject()->SetActive(false);
    return button->gameObject();
}

const engine::Template& CardFaceTemplate() {
    static const engine::Template face("Lobby/CardFace", BuildCardFace);
    return face;
}

}  // namespace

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
    cards->cardSlot = &CardFaceTemplate();
    cards->selectPanel = root;
    window->gameObject()->SetActive(false);
}
