/*
 * Builds two layers over the battlefield, the floating combat texts and the level badges, each on
 * its own zero-size root in the canvas's lower left corner. The texts copy a hidden item that
 * lives under their root, while the badges get a template that makes a badge under the parent it
 * is given. Both builders share the root helper, and the order they are called in decides which
 * layer is on top.
 */
#include "game/scenes/OverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/OverlayLv.h"
#include "game/shell/UIOverlayLv.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UiPalette.h"

namespace {

engine::RectTransform* Root(const char* name, engine::Transform* canvas) {
    engine::RectTransform* root = scene_parts::Rect(name, canvas, {0, 0}, {0, 0});
    UiPalette::PinTo(root, {0, 0}, {0, 0});
    // Each new root goes in at index 1 and pushes the earlier ones up. With Texts called first and
    // Badges second, the badges end at 1 and the texts at 2, above them; the reverse order would
    // swap the layers.
    if (canvas) root->SetSiblingIndex(1);
    return root;
}

engine::Template BadgeTemplate() {
    return engine::Template("OverlayLv", [](engine::Transform* parent) {
        engine::RectTransform* root = scene_parts::Rect("OverlayLv", parent, {0, 0}, {90, 40});
        root->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* badge = root->gameObject()->AddComponent<OverlayLv>();
        badge->textLv = scene_parts::Label("Lv", root, {-12, 0}, {66, 24}, "", 18, UiPalette::kHeading);
        badge->textGrade = scene_parts::Label("Grade", root, {33, 0}, {24, 24}, "", 18, UiPalette::kText);
        return root->gameObject();
    });
}

}  // namespace

UIOverlayState* OverlayBuilder::Texts(engine::Transform* canvas) {
    engine::RectTransform* textRoot = Root("UIOverlayState", canvas);
    engine::GameObject* poolObject = textRoot->gameObject();
    poolObject->SetActive(false);  // wakes once its template is set
    engine::RectTransform* item = scene_parts::Rect("OverlayText", textRoot, {0, 0}, {320, 64});
    item->gameObject()->AddComponent<engine::CanvasGroup>();
    scene_parts::Label("Label", item, {0, 0}, {320, 64}, "", 50, engine::Color::white());
    // The icon spans -214 to -166 and the label starts at -160, which leaves a gap of 6.
    scene_parts::Picture("Icon", item, {-190, 0}, {48, 48}, nullptr);
    // The item is a child of the pool, so it needs its own switch: waking the pool below must not
    // show the template.
    item->gameObject()->SetActive(false);
    auto* texts = poolObject->AddComponent<UIOverlayState>();
    texts->rootOverlayItem = item->gameObject();
    texts->normalColor = engine::Color::white();
    texts->criticalColor = engine::Color(1.0f, 0.3f, 0.2f, 1.0f);
    texts->lucky2Color = engine::Color(1.0f, 0.84f, 0.36f, 1.0f);
    texts->magicColor = engine::Color(0.45f, 0.65f, 1.0f, 1.0f);
    texts->slowColor = engine::Color(0.5f, 0.8f, 1.0f, 1.0f);
    texts->stunColor = engine::Color(1.0f, 1.0f, 0.4f, 1.0f);
    texts->dodgeColor = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
    poolObject->SetActive(true);
    return texts;
}

UIOverlayLv* OverlayBuilder::Badges(engine::Transform* canvas, engine::Camera* camera) {
    engine::RectTransform* root = Root("UIOverlayLv", canvas);
    auto* badges = root->gameObject()->AddComponent<UIOverlayLv>();
    badges->curCamara = camera;
    badges->overlayhp = BadgeTemplate();
    return badges;
}
