#include "game/scenes/CardPopupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/scenes/CardFaceBuilder.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

void CardPopupBuilder::Build(CardManager* cards, engine::Transform* canvas) {
    engine::Image* shade = Picture("CardPopup", canvas, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(dynamic_cast<engine::RectTransform*>(&shade->transform()));
    // Over the offer and the card lists it is opened from.
    auto* sorting = shade->gameObject()->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = UiPalette::kPopupSortingOrder;
    engine::Transform* root = &shade->transform();

    engine::Image* window = Picture("Window", root, {0, 0}, {560, 640}, "UI/Window", true, UiPalette::kWindow);
    engine::Transform* frame = &window->transform();
    // The mastery form's backdrop, behind the face; the mastery opening shows it.
    engine::Image* masteryBg = Picture("MasteryBg", frame, {0, 0}, {560, 640}, "UI/Window", false, UiPalette::kSlot);
    masteryBg->gameObject()->SetActive(false);
    cards->masteryBg = masteryBg->gameObject();
    engine::GameObject* face = engine::Instantiate(CardFaceBuilder::Shared(), frame);
    face->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&face->transform())) rt->anchoredPosition = {0, 60};
    cards->cardInfo = face->GetComponent<CardSlot>();

    // The skill reset and equip: hidden, and no opening of the popup shows them.
    ButtonBase* reset = Button("BtnReset", frame, {-180, -255}, {160, 70}, "Reset", nullptr);
    reset->gameObject()->SetActive(false);
    cards->resetBtn = reset->gameObject();
    ButtonBase* equip = Button("BtnEquip", frame, {0, -255}, {160, 70}, "Equip", nullptr);
    equip->gameObject()->SetActive(false);
    cards->skillEquipBtn = equip->gameObject();
    // The skill upgrade: hidden; the mastery opening hides it too.
    ButtonBase* upgrade = Button("BtnUpgrade", frame, {0, -255}, {160, 70}, "Upgrade", nullptr);
    upgrade->gameObject()->SetActive(false);
    cards->skillUpgradeBtn = upgrade->gameObject();
    // The mastery form's level buttons, where the skill buttons stand; the mastery opening
    // shows them and binds them.
    engine::RectTransform* mastery = Rect("MasteryBtn", frame, {-90, -255}, {340, 70});
    Button("BtnMinus", mastery, {-90, 0}, {160, 70}, "-", nullptr, UiPalette::kWarnButton);
    Button("BtnPlus", mastery, {90, 0}, {160, 70}, "+", nullptr);
    mastery->gameObject()->SetActive(false);
    cards->masteryBtn = mastery->gameObject();
    engine::Ref<CardManager> manager(cards);
    Button(
        "BtnClose", frame, {180, -255}, {160, 70}, "Close",
        [manager] {
            if (manager) manager->CloseCardIcon();
        },
        UiPalette::kCloseButton);

    cards->cardPanel = shade->gameObject();
    shade->gameObject()->SetActive(false);
}
