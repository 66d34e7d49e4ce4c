/*
 * Adds the battle extras to a scene whose panels and battlefield already exist: boss and raid
 * buttons on the home screen, the castle's decoration, and the damage meter on the play panel.
 * Build runs the three parts in turn and then hands the finished meter to the meter manager and to
 * the reset popup. Button handlers look up the managers, or test a Ref to the meter, at the moment
 * of the click, so those objects need not be ready during the build.
 */
#include "game/scenes/BattleExtrasBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/PopupReset.h"
#include "game/run/BossModeManager.h"
#include "game/run/Castle.h"
#include "game/run/CastleManager.h"
#include "game/run/MeterManager.h"
#include "game/run/PanelMeter.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector3;
using scene_parts::Button;
using scene_parts::Label;
using scene_parts::Picture;
using scene_parts::Rect;

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;

// Meant for components on UI objects only: on a plain transform the cast gives null, and the
// callers use the result without a test.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(&c->transform()); }

// The boss-mode control calls the boss manager; the raid control starts a raid battle
// with the same manager's boss and level.
void BuildModeControls(engine::Transform* home) {
    ButtonBase* boss = Button("BtnBossMode", home, {-640, -150}, {240, 100}, "Boss", [] {
        // The instance is read at each click rather than captured, so a manager that appears after
        // the build is still found, and a click without one does nothing.
        if (BossModeManager::instance) BossModeManager::instance->StartStage();
    });
    // Below the boss control, off the board that shows behind the home screen.
    ButtonBase* raid = Button("BtnRaid", home, {-640, -270}, {240, 100}, "Raid", [] {
        if (ZrGameManager::instance) ZrGameManager::instance->StartStage(GAME_MODE::GAME_STATE_RAID);
    });
    // Under the quick-upgrade window, which covers the home's buttons while it is open.
    if (engine::Transform* quick = home->Find("SimplePanel")) {
        // Both buttons were appended after the window and would cover it. With the window at 4,
        // the first move puts the boss button at 4 and pushes the window to 5; the second puts the
        // raid button at 5 and the window ends at 6, after both. Without a window they stay at the
        // end.
        const int at = quick->GetSiblingIndex();
        boss->transform().SetSiblingIndex(at);
        raid->transform().SetSiblingIndex(at + 1);
    }
}

GameObject* Decoration(const std::string& name, engine::Transform* parent, const Vector3& at, const Vector3& size,
                       const engine::Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    auto* shape = go->AddComponent<engine::ShapeRenderer>();
    shape->shape = engine::ShapeType::Box;
    shape->size = size;
    shape->color = color;
    // Raising the centre by half the height makes the given position the bottom of the box. The
    // plain roof, placed at 1.0 and 0.6 high, spans 1.0 to 1.6, so a height can change without
    // moving the base.
    shape->center = Vector3(0, size.y * 0.5f, 0);
    shape->sortingOrder = -7;
    return go;
}

// The keep's decoration by castle level: a plain roof from the start, banners from level 1,
// towers and a gilded roof (in place of the plain one) from level 2.
void BuildCastle() {
    GameObject* castleObject = GameObject::Find("Battlefield/PlayerCastle");
    if (!castleObject) {
        engine::Debug::LogError("The battlefield has no castle: its decoration is not built.");
        return;
    }
    engine::Transform* castle = &castleObject->transform();
    castleObject->AddComponent<CastleManager>();
    GameObject* decor = GameObject::Create("Decoration", castle);
    engine::Transform* root = &decor->transform();
    const engine::Color stone(0.5f, 0.47f, 0.44f, 1);
    GameObject* roofPlain = Decoration("RoofPlain", root, Vector3(-7.5f, 1.0f, 5), Vector3(7, 0.6f, 11), stone);
    std::vector<engine::Ref<GameObject>> banners;
    // The banners stand at depths 2, 5 and 8, evenly around the roof's centre at 5.
    for (int i = 0; i < 3; ++i) {
        banners.emplace_back(Decoration("Banner" + std::to_string(i), root, Vector3(-4.2f, 1.0f, 2.0f + 3.0f * i),
                                        Vector3(0.2f, 2.4f, 0.8f), engine::Color(0.75f, 0.2f, 0.2f, 1)));
    }
    std::vector<engine::Ref<GameObject>> towers;
    // The towers stand at depths 0.5 and 9.5 and are 2 deep, covering -0.5 to 1.5 and 8.5 to 10.5.
    // Their outer faces line up with the ends of the roof, which is 11 deep around 5.
    for (int i = 0; i < 2; ++i) {
        towers.emplace_back(Decoration("Tower" + std::to_string(i), root, Vector3(-7.5f, 0, 0.5f + 9.0f * i),
                                       Vector3(2, 4, 2), stone));
    }
    // Same base and footprint as the plain roof but 0.8 high instead of 0.6, so it would enclose
    // the plain one if both were shown.
    GameObject* roofGold =
        Decoration("RoofGold", root, Vector3(-7.5f, 1.0f, 5), Vector3(7, 0.8f, 11), engine::Color(0.85f, 0.7f, 0.25f, 1));
    // The gilded roof joins the towers' list because both belong to the same castle level.
    towers.emplace_back(roofGold);

    auto* decoration = castleObject->AddComponent<Castle>();
    decoration->castleLv = 1;
    // Each entry holds a level, the objects that come with it and the objects it replaces. Only
    // level 2 replaces anything: the plain roof gives way to the gilded one. None of the pieces is
    // deactivated here.
    decoration->ListCastleObj.push_back({0, {roofPlain}, {}});
    decoration->ListCastleObj.push_back({1, banners, {}});
    decoration->ListCastleObj.push_back({2, towers, {roofPlain}});
}

// A meter row: highlight (the first child, hidden), unit picture, name, damage, bar and
// percent.
engine::Template MeterRowTemplate() {
    return engine::Template("DamageSlot", [](engine::Transform* parent) {
        engine::Image* back = Picture("DamageSlot", parent, {0, 0}, {240, 44}, "UI/SlotBack", false, UiPalette::kSlot);
        engine::Transform* row = &back->transform();
        // Being the first child, the highlight lies behind the picture and the texts when it is
        // switched on.
        Picture("Select", row, {0, 0}, {240, 44}, "UI/SlotGlow", false, UiPalette::kGold)->gameObject()->SetActive(false);
        Picture("Image", row, {-100, 2}, {36, 36}, nullptr, false);
        Label("Name", row, {-20, 8}, {110, 24}, "", 18)->alignment = engine::TextAnchor::MiddleLeft;
        Label("Damage", row, {70, 8}, {90, 24}, "0", 18)->alignment = engine::TextAnchor::MiddleRight;
        // Created before the bar with the same position and size, so the bar fills on top of it.
        Picture("BarBack", row, {10, -12}, {200, 8}, nullptr, false, UiPalette::kBarBack);
        scene_parts::Bar("Bar", row, {10, -12}, {200, 8}, "UI/HPBar", UiPalette::kHp);
        Label("Percent", row, {-80, -12}, {60, 20}, "0%", 16, UiPalette::kDimText);
        return back->gameObject();
    });
}

PanelMeter* BuildMeter(engine::Transform* field) {
    engine::Image* frame = Picture("PanelMeter", field, {0, 0}, {260, 250}, "UI/Window", false, UiPalette::kWindow);
    engine::RectTransform* frameRect = RectOf(frame);
    // On the right, clear of the castle; it grows downwards when enlarged.
    frameRect->anchorMin = {1, 0.5f};
    frameRect->anchorMax = {1, 0.5f};
    // With the pivot in the top right corner, a change of size leaves that corner in place, 20
    // from the right edge and 120 above the middle. At a height of 250 the frame reaches from 120
    // down to -130.
    frameRect->pivot = {1, 1};
    frameRect->anchoredPosition = {-20, 120};
    auto* meter = frame->gameObject()->AddComponent<PanelMeter>();
    engine::Ref<PanelMeter> self(meter);
    engine::Transform* root = &frame->transform();

    // The header along the top: title and the four controls.
    engine::RectTransform* header = Rect("Header", root, {0, 0}, {260, 40});
    UiPalette::PinTo(header, {0.5f, 1}, {0, 0});
    Label("Title", header, {-80, 0}, {90, 36}, "Damage", 20, UiPalette::kHeading);
    // The plus and minus buttons share one spot, so only one of them should be active at a time.
    // Plus is the one shown at the start, and the meter receives both objects below.
    ButtonBase* up = Button("BtnUp", header, {-5, 0}, {50, 36}, "+", [self] {
        if (self) self->SizeUp();
    });
    ButtonBase* small = Button("BtnSmall", header, {-5, 0}, {50, 36}, "-", [self] {
        if (self) self->SizeSmall();
    });
    small->gameObject()->SetActive(false);
    Button("BtnReset", header, {48, 0}, {50, 36}, "0", [self] {
        if (self) self->InitMeter();
    });
    // The header is 260 wide, 130 to each side of its centre. This button covers 78 to 128, the
    // reset button 23 to 73 and the size button -30 to 20, which leaves gaps of 5 and room for the
    // title on the left.
    Button(
        "BtnHide", header, {103, 0}, {50, 36}, "x",
        [self] {
            if (self) self->HidePanel();
        },
        UiPalette::kCloseButton);

    // The list under it, scrolled vertically inside the frame.
    engine::RectTransform* view = Rect("Scroll", root, {0, 0}, {0, 0});
    view->anchorMin = {0, 0};
    view->anchorMax = {1, 1};
    view->pivot = {0.5f, 1};
    view->anchoredPosition = {0, -44};
    // With stretched anchors this is a difference from the frame's size: 260 x 250 gives a view of
    // 250 x 200. Its top lies 44 below the frame's top, under the 40 high header, and 6 remain at
    // the bottom. The view therefore grows along when the frame is enlarged.
    view->sizeDelta = {-10, -50};
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view;
    // The content is taller than the view, which gives the list something to scroll. Rows of 44
    // with gaps of 4 fit nine times into 450 (9 x 44 + 8 x 4 = 428), while the view of 200 shows
    // four in full.
    engine::RectTransform* content = Rect("Content", view, {0, 0}, {250, 450});
    UiPalette::PinTo(content, {0.5f, 1}, {0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 4.0f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = content;

    meter->damageSlot = MeterRowTemplate();
    meter->slotPanel = content;
    meter->scroll = scroll;
    meter->sizePanel = frameRect;
    meter->upBtn = up->gameObject();
    meter->smallBtn = small->gameObject();

    // The control that opens the meter again once it is hidden, above it.
    ButtonBase* open = Button("BtnMeter", field, {0, 0}, {120, 44}, "Meter", [self] {
        if (self) self->Open();
    });
    engine::RectTransform* openRect = RectOf(open);
    openRect->anchorMin = {1, 0.5f};
    openRect->anchorMax = {1, 0.5f};
    openRect->pivot = {1, 0};
    // The pivot is the bottom right corner, so the button starts at 126, 6 above the frame's top
    // at 120, and shares its right edge.
    openRect->anchoredPosition = {-20, 126};
    return meter;
}

}  // namespace

void BattleExtrasBuilder::Build(ZrGameManager* game, PanelController* panels) {
    // Without panels the whole build stops here, the castle's decoration included, since that
    // comes after this check.
    if (!panels) {
        engine::Debug::LogError("No lobby panels: the boss controls and the damage meter are not built.");
        return;
    }
    // The entries for the basic and the play panel are used without a test and must be filled
    // before this call.
    BuildModeControls(&panels->panelBase[PanelController::PanelBasic]->transform());
    BuildCastle();
    PanelMeter* meter = BuildMeter(&panels->panelBase[PanelController::PanelPlay]->transform());
    // The scene is still being built: the manager may not have woken yet.
    if (auto* manager = engine::FindObjectOfType<MeterManager>(true)) manager->playerMeter = meter;
    else engine::Debug::LogError("No damage meter manager: the meter panel stays empty.");
    // Done whether or not a meter manager was found. Both the game and its reset popup are
    // optional, and without either the meter is simply not linked to a popup.
    if (game && game->resetPanel) game->resetPanel->panelMeter = meter;
}
