#include "game/scenes/NewRunBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageSelectPanel.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

constexpr engine::Vector2 kSlotSize{150, 200};

// One item slot: the rarity frame with the picture inside, the name, the level and a hidden
// marker, on a button that the popup binds.
engine::Template ItemSlotTemplate() {
    return engine::Template("PopupItemSlot", [](engine::Transform* parent) {
        ButtonBase* slot = Button("ItemSlot", parent, {0, 0}, kSlotSize, "", nullptr, UiPalette::kSlot);
        engine::Transform* root = &slot->transform();
        engine::Image* frame = Picture("Frame", root, {0, 30}, {130, 130}, "UI/SlotFrame");
        Picture("Icon", &frame->transform(), {0, 0}, {100, 100}, nullptr);
        OneLineFit(Label("Name", root, {0, -55}, {140, 30}, "", 20));
        Label("Level", root, {0, -82}, {140, 26}, "", 20, UiPalette::kHeading);
        Picture("Marker", root, {55, 85}, {36, 36}, "UI/Check")->gameObject()->SetActive(false);
        return slot->gameObject();
    });
}

// A row that lays its slots out side by side.
engine::GameObject* SlotRow(const char* name, engine::Transform* parent, float y) {
    engine::RectTransform* row = Rect(name, parent, {0, y}, {1300, kSlotSize.y});
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 12.0f;
    return row->gameObject();
}

}  // namespace

void NewRunBuilder::BuildItemSelect(PopupReset* popup, engine::Transform* root) {
    popup->textMain = Label("Text", root, {0, 250}, {1200, 60}, "", 32);
    popup->popupItemRoot = SlotRow("Unchosen", root, 100);
    popup->selectText = Label("Count", root, {0, -30}, {600, 50}, "", 30, UiPalette::kDimText);
    popup->popupItemRootSelected = SlotRow("Chosen", root, -160);
    ButtonBase* confirm = Button("BtnConfirm", root, {0, -320}, {300, 90}, "Confirm", nullptr);
    confirm->interactable = false;
    popup->equipBtn = confirm->gameObject();
    popup->popupItemSlot = ItemSlotTemplate();
    popup->popupItemSelect = root->gameObject();
    root->gameObject()->SetActive(false);
}

void NewRunBuilder::BuildStageSelect(StageSelectPanel* panel, LegionManager* legion) {
    if (!panel) return;
    // Hidden until opened: each enable is a visit to the chapter select.
    panel->gameObject()->SetActive(false);
    engine::Ref<StageSelectPanel> self(panel);
    // As the chapter cards will bind it: the newest unlocked chapter.
    Button("BtnStart", &panel->transform(), {0, -250}, {360, 110}, "Start", [self] {
        if (self && SaveManager::instance) self->OnClickStage(SaveManager::instance->userDataPlayer.clearStageMode);
    });
    if (legion) legion->stageSelectPanel = panel->gameObject();
}
