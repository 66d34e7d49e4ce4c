/*
 * Makes the lobby's manager objects and its overlays, and hands their pointers to the components
 * that use them. Build takes the save manager as its hub: the hub and legion pointers go in first,
 * then the go-to-title popup and the loading popup as each is made, while the buttons call back
 * into it. The tutorial manager gets its data table and the panel of prompts built from that same
 * table. The overlays start inactive, so this code only prepares them and leaves showing them to
 * others.
 */
#include "game/scenes/LobbyStartup.h"

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/HeroBuildManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/TutorialManager.h"

using engine::GameObject;
using engine::Vector2;

using namespace scene_parts;

namespace {

// One hidden prompt per tutorial row, named by its step key. The prompts let the pointer
// through: they point at a control, they do not cover it.
GameObject* TutorialPanel(engine::Transform* canvas, const ::tutorial& table) {
    engine::RectTransform* panel = Rect("TutorialPanel", canvas, {0, 0}, {1920, 1080});
    for (const tutorialData& row : table.dataArray) {
        // With rows "a", "b", "a" the third is skipped, so a lookup by key has a single prompt to
        // find.
        if (panel->transform().Find(row.name)) continue;  // the first row of a key wins
        engine::Image* prompt =
            Picture(row.name, &panel->transform(), {0, -300}, {900, 120}, "UI/TutorialBox", false, UiPalette::kPrompt);
        Label("Text", &prompt->transform(), {0, 0}, {860, 100}, row.desc, 30, UiPalette::kDarkText);
        // Each prompt is hidden on its own while the parent panel stays active, so activating one
        // prompt is enough to show it.
        prompt->gameObject()->SetActive(false);
    }
    return panel->gameObject();
}

}  // namespace

// `save` and `canvas` must not be null, as both are used unchecked; `hub` and `legion` are only
// stored here.
void LobbyStartup::Build(SaveManager* save, GoogleDataManager* hub, LegionManager* legion, engine::Transform* canvas) {
    // The managers below keep addresses of tables inside this object, not copies, so the tables
    // must stay in place as long as the managers do.
    const GameData& data = GameData::Get();
    save->googleDataManager = hub;
    save->legionManager = legion;

    GameObject* managers = GameObject::Find("Managers");
    // Without a "Managers" object the components are still created, just with no parent.
    engine::Transform* parent = managers ? &managers->transform() : nullptr;
    auto* game = GameObject::Create("ZrGameManager", parent)->AddComponent<ZrGameManager>();
    GameObject::Create("StageManager", parent)->AddComponent<StageManager>()->singleMode = &data.singleMode;
    auto* tutorial = GameObject::Create("TutorialManager", parent)->AddComponent<TutorialManager>();
    GameObject::Create("HeroBuildManager", parent)->AddComponent<HeroBuildManager>();
    tutorial->tutorial = &data.tutorial;
    // The quest line counts reports from the start; its view is laid out with the quest screen.
    auto* quests = GameObject::Create("QuestManager", parent)->AddComponent<QuestManager>();
    quests->quest = &data.quest;

    // Under the player card in the top-left corner.
    engine::Text* stage = Label("StageUI", canvas, {0, 0}, {480, 56}, "", 34, UiPalette::kHeading);
    UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&stage->transform()), {0, 1}, {20, -200});
    stage->gameObject()->SetActive(false);
    game->stageUI = stage->gameObject();
    game->stageUIText = stage;

    tutorial->tutorialPanel = TutorialPanel(canvas, data.tutorial);

    // The button callbacks run long after this function returns, so they capture this Ref and test
    // it on each click instead of holding the raw pointer.
    engine::Ref<SaveManager> self(save);
    engine::RectTransform* into = Rect("PopupInto", canvas, {0, 0}, {0, 0});
    UiPalette::Stretch(into);
    // The popup has a canvas with its own sorting order, so its place in front does not hang on
    // when its siblings were created.
    auto* intoCanvas = into->gameObject()->AddComponent<engine::Canvas>();
    intoCanvas->overrideSorting = true;
    intoCanvas->sortingOrder = UiPalette::kPopupSortingOrder;
    engine::Image* shade = Picture("Background", into, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(dynamic_cast<engine::RectTransform*>(&shade->transform()));
    Picture("Window", into, {0, 0}, {700, 360}, "UI/Window", true, UiPalette::kWindow);
    Label("Text", into, {0, 60}, {640, 120}, "The game must return to the title screen.", 32);
    Button(
        "BtnOk", into, {0, -100}, {260, 80}, "OK",
        [self] {
            if (self) self->OnClickGoIntro();
        },
        UiPalette::kButton);
    into->gameObject()->SetActive(false);
    save->popupInto = into->gameObject();

    // Beside the settings panel's exit button, clear of the tutorial prompts below.
    if (engine::Transform* settings = canvas->Find("Panels/PanelSetting")) {
        // The settings panel has to be under the canvas before this runs; if the path is not
        // found, no logout button is made and the rest goes on.
        Button(
            "BtnLogout", settings, {260, -150}, {300, 80}, "Log out",
            [self] {
                if (self) self->SaveAndLogout();
            },
            UiPalette::kWarnButton);
    }

    // Over every lobby canvas while the state loads.
    if (GameObject* loading = engine::Instantiate(engine::Resources::Load("Panel_Loading"), canvas)) {
        loading->SetActive(false);
        save->popupLoading = loading;
    } else {
        // `popupLoading` is left untouched on this path, so the template must be registered before
        // Build for the popup to exist.
        engine::Debug::LogError("The \"Panel_Loading\" template is missing: the lobby loads without it.");
    }
}
