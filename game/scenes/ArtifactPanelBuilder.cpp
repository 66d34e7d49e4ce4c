/*
 * Builds the artifact screen out of plain UI objects and wires it up: a manager, a hidden panel
 * with a scrolling list, a result popup and a button on the home screen. The home button opens the
 * panel, the draw button calls the manager, and the manager is handed the popup and the panel.
 * List rows and the popup share one layout routine, so the same child indices reach the same parts
 * in both. Creation order is therefore part of the contract: adding a child earlier shifts the
 * indices after it.
 */
#include "game/scenes/ArtifactPanelBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cards/ArtifactManager.h"
#include "game/cards/PanelArtifact.h"
#include "game/foundation/SaveManager.h"
#include "game/scenes/PricedButton.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector2;

using namespace scene_parts;

namespace {

// The row width, the gap and the row count together fix the width of the list's content: 3 x 580 +
// 2 x 20 = 1780, the width given to Rows in Build. Change one and the other has to follow.
constexpr Vector2 kRowSize{580, 180};
constexpr Vector2 kRowSpacing{20, 16};
constexpr int kRowsPerLine = 3;

// The draw's price is a scene setting.
constexpr PricedControl kGetArtifact{"BtnGetArtifact", "GetArtifactBtn", "Diamond", 1};

// An artifact's title, level, picture and effect, in the child order the panel reads them:
// 0/0 the title, 1/0 the level, 1/1 the picture, 2 the effect. `scale` sizes the parts
// for a popup.
void ArtifactFace(engine::Transform* face, float scale) {
    // Scales positions and sizes alike, while font sizes are multiplied separately and cut to
    // whole numbers. At 1.5 the title's 420 x 44 box becomes 630 x 66 and its font goes from 30 to
    // 45.
    const auto at = [scale](float x, float y) { return Vector2{x * scale, y * scale}; };
    engine::Transform* head = &Rect("Head", face, at(60, 60), at(420, 44))->transform();
    engine::Text* title = Label("Title", head, {0, 0}, at(420, 44), "", static_cast<int>(30 * scale), UiPalette::kHeading);
    title->alignment = engine::TextAnchor::MiddleLeft;
    engine::Transform* card = &Rect("Card", face, at(-210, 0), at(140, 160))->transform();
    Label("Level", card, at(0, -65), at(140, 30), "", static_cast<int>(22 * scale), UiPalette::kDimText);
    Picture("Image", card, at(0, 10), at(110, 110), nullptr, false, UiPalette::kPortraitFrame);
    engine::Text* effect = Label("Effect", face, at(60, 5), at(420, 60), "", static_cast<int>(24 * scale));
    effect->alignment = engine::TextAnchor::MiddleLeft;
    // Effect texts vary in length, so the font may shrink to stay inside the box. The floor of 14
    // is not multiplied by the scale and is the same in a row and in the popup.
    effect->resizeTextForBestFit = true;
    effect->resizeTextMinSize = 14;
}

// One row of the list: the face, then the copies gathered toward the next level (3/1 the
// bar, 3/2 its text).
const engine::Template& RowTemplate() {
    // Static because the panel keeps the address of this template; a local one would leave it with
    // a dangling pointer once Build returned.
    static const engine::Template row("ArtifactRow", [](engine::Transform* parent) {
        engine::Image* back = Picture("ArtifactRow", parent, {0, 0}, kRowSize, "UI/SlotBack", false, UiPalette::kSlot);
        engine::Transform* root = &back->transform();
        // The face has to come first: it takes children 0 to 2, which makes Progress child 3.
        ArtifactFace(root, 1.0f);
        engine::Transform* progress = &Rect("Progress", root, {60, -55}, {420, 32})->transform();
        Picture("Back", progress, {0, 0}, {420, 32}, "UI/HPBar", false, UiPalette::kBarBack);
        Bar("Fill", progress, {0, 0}, {420, 32}, "UI/HPBar", UiPalette::kExp);
        Label("Text", progress, {0, 0}, {420, 32}, "", 22);
        return back->gameObject();
    });
    return row;
}

// The draw's result over the whole panel, the artifact laid out under its child 2.
GameObject* BuildPopup(engine::Transform* panel) {
    engine::Image* shade = Picture("PopupArtifact", panel, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    // The picture is created with zero size and gets its extent from being stretched over the
    // panel.
    UiPalette::Stretch(dynamic_cast<engine::RectTransform*>(&shade->transform()));
    engine::Transform* root = &shade->transform();
    // Window and Title take children 0 and 1, which puts the artifact's face at child 2.
    Picture("Window", root, {0, 0}, {900, 500}, "UI/Window", true, UiPalette::kWindow);
    Label("Title", root, {0, 190}, {800, 70}, "New artifact", 44, UiPalette::kHeading);
    ArtifactFace(&Rect("Artifact", root, {0, 10}, {870, 270})->transform(), 1.5f);
    // The handler keeps a Ref and tests it at each click, so a click does nothing once the Ref is
    // empty.
    engine::Ref<GameObject> self(shade->gameObject());
    Button("BtnClose", root, {0, -185}, {240, 80}, "Close", [self] {
        if (self) self->SetActive(false);
    }, UiPalette::kCloseButton);
    shade->gameObject()->SetActive(false);
    return shade->gameObject();
}

}  // namespace

PanelArtifact* ArtifactPanelBuilder::Build(engine::Transform* managers, engine::Transform* panels,
                                           engine::Transform* home) {
    auto* manager = GameObject::Create("ArtifactManager", managers)->AddComponent<ArtifactManager>();
    engine::Transform* saveObject = managers->Find("SaveManager");
    // Stays null when there is no SaveManager child or it lacks the component; the draw button is
    // then built with a null save.
    SaveManager* save = saveObject ? saveObject->gameObject()->GetComponent<SaveManager>() : nullptr;

    engine::RectTransform* rt = Rect("PanelArtifact", panels, {0, 0}, {0, 0});
    // With the anchors at opposite corners and a size of zero, the panel takes exactly its
    // parent's area.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* back = rt->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::Get("UI/PanelBack");
    back->color = UiPalette::kPanel;
    auto* panel = rt->gameObject()->AddComponent<PanelArtifact>();
    engine::Transform* root = &panel->transform();
    Label("Title", root, {0, 380}, {600, 80}, "Artifacts", 48, UiPalette::kHeading);

    // The rows scroll between the HUD's chapter line and the draw's button, three to a line.
    engine::RectTransform* view = Rect("List", root, {0, -30}, {1800, 560});
    // The mask cuts rows at the edge of the 560 high view. Three lines need 3 x 180 + 2 x 16 =
    // 572, so the third is already clipped by 12.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view;
    engine::RectTransform* rows = Rect("Rows", view, {0, 0}, {1780, 0});
    UiPalette::PinTo(rows, {0.5f, 1}, {0, 0});
    auto* grid = rows->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kRowSize;
    grid->spacing = kRowSpacing;
    grid->constraintCount = kRowsPerLine;
    scroll->content = rows;
    // Despite their names, these two fields carry the artifact list here: the parent for the rows
    // and the template they are made from.
    panel->characterRoot = rows;
    panel->characterSlot = &RowTemplate();

    engine::Ref<ArtifactManager> draws(manager);
    panel->getArtifactBtn = PricedButton(kGetArtifact, root, {0, -370}, save, [draws] {
        if (draws) draws->AddRandomArtifact();
    });

    engine::Ref<PanelArtifact> self(panel);
    Button("BtnClose", root, {760, 380}, {240, 90}, "Close", [self] {
        if (self) self->Close();
    }, UiPalette::kCloseButton);

    // Built after the list and the buttons so that, as the last child of the panel, it lies over
    // them.
    manager->popupArtifact = BuildPopup(root);
    manager->upgradeSound = engine::AudioClip::Get("UpgradeComplete");
    manager->panelArtifact = panel;
    // Hidden only after everything is wired; the manager sits under another parent and is not
    // switched off with the panel.
    panel->gameObject()->SetActive(false);

    // Under the quick upgrades, clear of the pending cards.
    Button("BtnArtifact", home, {640, -270}, {240, 100}, "Artifacts", [self] {
        if (self) self->Open();
    });
    return panel;
}
