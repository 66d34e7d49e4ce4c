/*
 * Builds the popup for changing the player's name as one tree under the canvas and wires its
 * buttons to the component on the tree's root. The root is switched off last, once its fields,
 * buttons and refusal window are in place. Opening runs through a separate button laid over the
 * HUD's name, so the popup is still returned when there is no HUD to open it from.
 */
#include "game/scenes/NamePopupBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/NamePopup.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

NamePopup* NamePopupBuilder::Build(PlayerInfoUpdater* hud, engine::Transform* canvas) {
    engine::Image* shade = Picture("PopupName", canvas, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(dynamic_cast<engine::RectTransform*>(&shade->transform()));
    auto* overlay = shade->gameObject()->AddComponent<engine::Canvas>();
    overlay->overrideSorting = true;
    overlay->sortingOrder = UiPalette::kPopupSortingOrder;
    engine::Transform* root = &shade->transform();
    auto* popup = shade->gameObject()->AddComponent<NamePopup>();
    popup->isOpenSound = true;
    // The button handlers hold this reference and test it on each click, so a click does nothing
    // once it is empty.
    engine::Ref<NamePopup> self(popup);

    Picture("Window", root, {0, 0}, {900, 520}, "UI/Window", true, UiPalette::kWindow);
    Label("Title", root, {0, 180}, {800, 80}, "Your name", 48, UiPalette::kHeading);
    engine::Image* fieldBack = Picture("NameField", root, {0, 50}, {600, 70}, "UI/Field", true, UiPalette::kField);
    auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
    popup->userName =
        OneLineFit(Label("Text", &fieldBack->transform(), {0, 0}, {580, 60}, "", 32, UiPalette::kDarkText));
    // The input field and the popup share this one Text: what the field shows is what the popup
    // holds as userName.
    field->textComponent = popup->userName;
    popup->confirmBtn = Button("BtnConfirm", root, {-160, -120}, {260, 80}, "Confirm", [self] {
        if (self) self->ChangeDisplayName("");
    });
    Button(
        "BtnClose", root, {160, -120}, {260, 80}, "Cancel",
        [self] {
            if (self) self->Close();
        },
        UiPalette::kCloseButton);

    // The backend's refusal, over the popup's window.
    engine::Image* fail = Picture("FailPopup", root, {0, 0}, {700, 360}, "UI/Window", true, UiPalette::kWindow);
    Label("Text", &fail->transform(), {0, 60}, {640, 120}, "This name cannot be used. Try another one.", 32);
    Button("BtnClose", &fail->transform(), {0, -100}, {240, 80}, "OK", [self] {
        if (self) self->CloseFailPopup();
    });
    // Hidden on its own as well, so that showing the popup's root does not bring up the refusal
    // with it.
    fail->gameObject()->SetActive(false);
    popup->failPopup = fail->gameObject();
    shade->gameObject()->SetActive(false);

    // The HUD's name opens it: a see-through control over the name.
    engine::Text* name = hud ? hud->userName.get() : nullptr;
    auto* nameRect = name ? dynamic_cast<engine::RectTransform*>(&name->transform()) : nullptr;
    if (nameRect) {
        // The button is a sibling of the label and copies its position and size once, here. Moving
        // or resizing the label later leaves the button behind.
        ButtonBase* open = Button(
            "BtnName", nameRect->parent(), nameRect->anchoredPosition, nameRect->sizeDelta, "",
            [self] {
                if (self) self->Open();
            },
            engine::Color(0, 0, 0, 0));
        open->pressScale = 1.0f;
    } else {
        engine::Debug::LogError("The HUD has no name label; nothing opens the name popup.");
    }
    return popup;
}
