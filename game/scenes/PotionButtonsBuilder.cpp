/*
 * Creates the potion manager and a grid of cooldown buttons on the play panel, one for each potion
 * kind that has a button. Each pass of the loop makes a button, places it, adds its count label
 * and hands the parts to the manager as one entry. Nothing is created when the managers or the
 * play panel are missing.
 */
#include "game/scenes/PotionButtonsBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/SkillButtonsBuilder.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/UiPalette.h"
#include "game/skills/PotionManager.h"

using namespace scene_parts;

namespace {

constexpr float kButtonSize = 100.0f;
constexpr float kButtonSpacing = 12.0f;
constexpr int kColumns = 3;            // two rows of three at the bottom left
constexpr float kRowBottom = 136.0f;   // level with the skill buttons, clear of the tab row
constexpr float kRowLeft = 24.0f;      // clear of the skill buttons in the middle
// Counts on the enum starting at 0 without gaps. A kind added after PotionDemon gets no button
// until this bound moves.
constexpr int kKinds = static_cast<int>(PotionType::PotionDemon) + 1;  // the kinds with a button

}  // namespace

void PotionButtonsBuilder::Build(engine::Transform* managers, PanelController* panels) {
    if (!managers || !panels || !panels->panelBase[PanelController::PanelPlay]) {
        engine::Debug::LogError("The potion buttons are not built: the managers or the play panel are missing.");
        return;
    }
    auto* manager = engine::GameObject::Create("PotionManager", managers)->AddComponent<PotionManager>();
    engine::Transform* field = &panels->panelBase[PanelController::PanelPlay]->transform();

    const float step = kButtonSize + kButtonSpacing;
    // Rounds up, so a part-filled last row still counts: 6 kinds give (6 + 2) / 3 = 2 rows.
    const int rows = (kKinds + kColumns - 1) / kColumns;
    engine::RectTransform* row = Rect("Potions", field, {0, 0},
                                      {step * kColumns - kButtonSpacing, step * static_cast<float>(rows) - kButtonSpacing});
    UiPalette::PinTo(row, {0, 0}, {kRowLeft, kRowBottom});
    for (int i = 0; i < kKinds; ++i) {
        const auto kind = static_cast<PotionType>(i);
        // This name serves both the button object and the resource path below, so renaming a kind
        // means renaming its template under Potion/ too.
        const std::string name = engine::EnumToString(kind);
        const SkillButtonsBuilder::CoolDownButton made = SkillButtonsBuilder::MakeCoolDownButton(name, row, kButtonSize);
        auto* rect = dynamic_cast<engine::RectTransform*>(&made.button->transform());
        // Row by row from the top left, each button in its place whether the others show or not.
        const float column = static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f;
        // The division i / kColumns must stay in integers to give the row. For i = 4 with two
        // rows, column is 0 and line is -0.5, which puts the button at (0, -56).
        const float line = (rows - 1) / 2.0f - static_cast<float>(i / kColumns);
        rect->anchoredPosition = {step * column, step * line};
        engine::Text* count = Label("Count", &made.button->transform(), {kButtonSize / 2 - 16, kButtonSize / 2 - 14},
                                    {36, 28}, "0", 24, UiPalette::kHeading);
        // Lets a tap on the number reach the button under it.
        count->raycastTarget = false;
        // TODO(UITooltipSlotCharacter): the button's tooltip component.
        PotionManager::PotionInfo info;
        info.potionType = kind;
        info.activeBtn = made.button;
        info.activeSlider = made.slider;
        info.count = count;
        info.activeObject = engine::Resources::Load("Potion/" + name);
        // A missing template is only logged; the entry is still added, so the list keeps one entry
        // per kind in enum order.
        if (!info.activeObject) engine::Debug::LogError("The potion button " + name + " finds no template Potion/" + name + ".");
        manager->activeBtnList.push_back(std::move(info));
    }
}
