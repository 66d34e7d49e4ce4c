/*
 * Builds the play panel's row of skill buttons and the passive row above it, and hands both to a
 * new ActiveManager. Build takes the button count from the general game values, makes each button
 * through MakeCoolDownButton, and stores button and slider as a pair in the manager's list, in
 * slot order. The buttons start hidden, and the passive slots are not made here: the manager only
 * gets their parent and a template.
 */
#include "game/scenes/SkillButtonsBuilder.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/UiPalette.h"
#include "game/skills/ActiveManager.h"

using namespace scene_parts;

namespace {

constexpr float kButtonSize = 132.0f;
constexpr float kButtonSpacing = 28.0f;
constexpr float kPassiveSize = 56.0f;
constexpr int kDefaultButtons = 3;
constexpr float kRowBottom = 136.0f;  // clear of the tab row along the bottom

// Gives nullptr if the object has a plain transform; the buttons made here get a RectTransform
// from Rect.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(&c->transform()); }

// The number of skill buttons: the most active skills a player can equip.
int ButtonCount() {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    // Without loaded general values the row still gets its default three buttons. A loaded count
    // of 0 is valid and gives an empty row.
    if (!hub || !hub->general) return kDefaultButtons;
    const int count = hub->GetGeneralValue<int>("ActiveSkillCount");
    if (count < 0) {
        engine::Debug::LogError("General \"ActiveSkillCount\" is " + std::to_string(count) + "; no skill buttons.");
        return 0;
    }
    return count;
}

ActiveManager::ActiveSkillInfo SkillButton(int i, engine::Transform* row) {
    const SkillButtonsBuilder::CoolDownButton made =
        SkillButtonsBuilder::MakeCoolDownButton("BtnSkill" + std::to_string(i), row, kButtonSize);
    ActiveManager::ActiveSkillInfo info;
    info.activeBtn = made.button;
    info.activeSlider = made.slider;
    return info;
}

engine::Template PassiveSlotTemplate() {
    return engine::Template("UI/PassiveSlot", [](engine::Transform* parent) -> engine::GameObject* {
        engine::Image* frame =
            Picture("PassiveSlot", parent, {0, 0}, {kPassiveSize, kPassiveSize}, "UI/SlotBack", false, UiPalette::kSlot);
        // The picture is 48 wide in a frame of 56, which leaves a border of 4 on each side. It has
        // to stay the first child, where the card is shown.
        Picture("Image", &frame->transform(), {0, 0}, {kPassiveSize - 8, kPassiveSize - 8}, nullptr);
        // TODO(UITooltipSlotCharacter): the slot's tooltip component.
        return frame->gameObject();
    });
}

}  // namespace

SkillButtonsBuilder::CoolDownButton SkillButtonsBuilder::MakeCoolDownButton(const std::string& name,
                                                                           engine::Transform* row, float size) {
    // The empty caption matters: Button then adds no "Text" child, so "Icons" below becomes the
    // first child.
    ButtonBase* button = Button(name, row, {0, 0}, {size, size}, "", nullptr, UiPalette::kSlot);
    engine::Transform* back = &button->transform();
    // The offsets and sizes below are drawn for a button of 132 and scaled from there: at size 66
    // the scale is 0.5 and the picture is 50 wide.
    const float scale = size / kButtonSize;
    engine::RectTransform* icons = Rect("Icons", back, {0, 8 * scale}, {size, size});
    Picture("Shade", icons, {0, 0}, {112 * scale, 112 * scale}, nullptr, false, engine::Color(0.35f, 0.35f, 0.4f, 1));
    // The picture takes the button's tint: dimmed while it cools down.
    button->targetGraphic = Picture("Picture", icons, {0, 0}, {100 * scale, 100 * scale}, nullptr);
    button->colors.disabledColor = engine::Color(0.45f, 0.45f, 0.5f, 1.0f);
    Picture("Badge", icons, {-44 * scale, -36 * scale}, {28 * scale, 28 * scale}, nullptr);
    for (engine::Image* image : icons->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        image->raycastTarget = false;
    }
    // The bar lies just inside the lower edge: at size 132 its centre is at -66 + 8 = -58 and its
    // width is 120.
    engine::Image* track =
        Picture("CoolDown", back, {0, -size / 2 + 8 * scale}, {size - 12 * scale, 14 * scale}, nullptr, false,
                UiPalette::kBarBack);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider only displays a value; a tap must reach the button behind it.
    slider->interactable = false;
    slider->fillRect = Fill("Fill", &track->transform());
    auto* fill = slider->fillRect->gameObject()->AddComponent<engine::Image>();
    fill->color = UiPalette::kMana;
    fill->raycastTarget = false;
    track->raycastTarget = false;
    slider->SetMaxValue(0.0f);
    button->gameObject()->SetActive(false);  // hidden until a binding shows it
    return {button, slider};
}

void SkillButtonsBuilder::Build(engine::Transform* managers, PanelController* panels) {
    // Checked before anything is created, so a failed call leaves no half-built manager or row
    // behind.
    if (!managers || !panels || !panels->panelBase[PanelController::PanelPlay]) {
        engine::Debug::LogError("The skill buttons are not built: the managers or the play panel are missing.");
        return;
    }
    auto* manager = engine::GameObject::Create("ActiveManager", managers)->AddComponent<ActiveManager>();
    engine::Transform* field = &panels->panelBase[PanelController::PanelPlay]->transform();

    const int count = ButtonCount();
    const float step = kButtonSize + kButtonSpacing;
    engine::RectTransform* row = Rect("SkillButtons", field, {0, 0}, {step * static_cast<float>(count), kButtonSize});
    UiPalette::PinTo(row, {0.5f, 0}, {0, kRowBottom});
    for (int i = 0; i < count; ++i) {
        // The offsets are symmetric about the middle. With a step of 160, three buttons stand at
        // -160, 0 and 160, and two at -80 and 80. The position is set before the move below
        // empties info.
        ActiveManager::ActiveSkillInfo info = SkillButton(i, row);
        // Centred in the row.
        RectOf(info.activeBtn.get())->anchoredPosition = {step * (static_cast<float>(i) - (count - 1) / 2.0f), 0};
        manager->activeBtnList.push_back(std::move(info));
    }

    engine::RectTransform* passives = Rect("PassiveRoot", field, {0, 0}, {600, kPassiveSize});
    // Sits 14 above the skill buttons: 136 + 132 + 14 = 282 from the bottom.
    UiPalette::PinTo(passives, {0.5f, 0}, {0, kRowBottom + kButtonSize + 14});
    auto* layout = passives->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 8.0f;
    manager->passiveRoot = passives;
    // Static because the manager keeps only a pointer to the template, which must outlive this
    // call.
    static const engine::Template slot = PassiveSlotTemplate();
    manager->passiveSlot = &slot;
}
