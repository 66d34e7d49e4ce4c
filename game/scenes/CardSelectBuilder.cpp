#include "game/scenes/CardSelectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/scenes/CardFaceBuilder.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

constexpr float kFaceSpacing = 40.0f;

}  // namespace

void CardSelectBuilder::Build(CardManager* cards, engine::Transform* home, engine::Transform* field) {
    // Between the HUD's card (top left), the currency bar (top right) and the row of the
    // home's play, unit, item and upgrade buttons, which stay free while an offer waits.
    const float holderWidth = 3 * CardFaceBuilder::kWidth + 2 * kFaceSpacing;
    engine::Image* window = Picture("CardSelect", home, {110, 175},
                                    {holderWidth + 120, CardFaceBuilder::kHeight + 86}, "UI/Window", true,
                                    UiPalette::kWindow);
    engine::Transform* root = &window->transform();
    // The header shows nothing until an offer's draw gives it its picture and title.
    cards->cardHolderIcon = Picture("Icon", root, {-505, 240}, {56, 56}, nullptr, false, engine::Color(1, 1, 1, 0));
    engine::Text* title = Label("Title", root, {-180, 240}, {560, 50}, "", 34, UiPalette::kHeading);
    title->alignment = engine::TextAnchor::MiddleLeft;
    cards->cardHolderText = title;
    engine::Text* points = Label("Desc", root, {320, 240}, {400, 40}, "", 26);
    points->alignment = engine::TextAnchor::MiddleRight;
    cards->desc = points;
    engine::RectTransform* holder = Rect("CardHolder", root, {0, -33}, {holderWidth, CardFaceBuilder::kHeight});
    holder->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = kFaceSpacing;
    cards->cardHolder = holder;
    cards->cardSlot = &CardFaceBuilder::Shared();
    cards->selectPanel = root;
    cards->playSelectRoot = field;
    window->gameObject()->SetActive(false);
}
