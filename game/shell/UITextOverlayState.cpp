/*
 * Runs one floating text from display to release. Show and ShowImg set the icon and font size,
 * then ShowText fills in the text, resets the time left and activates the object. From there
 * Update raises the world point, places the text again and fades it until it deactivates the
 * object. Movement and time left both follow Time::deltaTime, so they keep step with each other.
 */
#include "game/shell/UITextOverlayState.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/OverlayCanvas.h"

namespace {
// At 0.5 units per second for 1.5 seconds, a text climbs about 0.75 units.
constexpr float kShowTime = 1.5f;
constexpr float kRiseSpeed = 0.5f;
}  // namespace

void UITextOverlayState::Init() {
    isInit = true;
    engine::GameObject* self = gameObject();
    thisObj = self;
    rectT = self->GetComponent<engine::RectTransform>();
    canvasG = self->GetComponent<engine::CanvasGroup>();
    engine::Transform& t = self->transform();
    label = t.childCount() > 0 ? t.GetChild(0)->gameObject()->GetComponent<engine::Text>() : nullptr;
    image = t.childCount() > 1 ? t.GetChild(1)->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void UITextOverlayState::Show(std::string_view msg, const engine::Vector3& pos, const engine::Color& color,
                              bool isScale) {
    // A pooled text may have carried an icon for its previous message.
    if (engine::Image* img = image.get()) img->gameObject()->SetActive(false);
    ShowText(msg, pos, color, isScale ? 50 : 35);
}

void UITextOverlayState::ShowImg(std::string_view msg, const engine::Sprite* img, const engine::Vector3& pos,
                                 const engine::Color& color, bool isScale) {
    engine::Image* icon = image.get();
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    icon->sprite = img;
    ShowText(msg, pos, color, isScale ? 30 : 20);
}

void UITextOverlayState::ShowText(std::string_view msg, const engine::Vector3& pos, const engine::Color& color,
                                  int fontSize) {
    // Starts 0.6 above the given point plus half a frame of rise: a 0.02 second frame adds 0.005.
    targetPos = pos + engine::Vector3(0.0f, 0.6f, 0.0f) +
                engine::Vector3(0.0f, kRiseSpeed, 0.0f) * (engine::Time::deltaTime * 0.5f);
    if (!thisObj) Init();
    duration = kShowTime;
    if (engine::Text* text = label.get()) {
        text->fontSize = fontSize;
        text->color = color;
        text->text.assign(msg);
    }
    if (engine::CanvasGroup* group = canvasG.get()) group->alpha = 1.0f;
    // Placed before activation, so the text doesn't appear at the spot of its previous message.
    UpdateScreenPos();
    if (engine::GameObject* self = thisObj.get()) self->SetActive(true);
}

void UITextOverlayState::UpdateScreenPos() {
    OverlayCanvas::Place(transform(), targetPos, false, warnedNoCamera_);
}

bool UITextOverlayState::IsActive() const {
    const engine::GameObject* self = thisObj.get();
    return self && self->activeSelf();
}

void UITextOverlayState::Update() {
    if (!isInit) return;
    const float dt = engine::Time::deltaTime;
    targetPos.y += kRiseSpeed * dt;
    UpdateScreenPos();
    duration -= dt;
    // With 0.25 seconds left, 4 times 0.25 is 1, so the fade begins without a jump; 0.1 seconds
    // left gives 0.4, and zero or less ends the text.
    const float alpha = duration > 0.25f ? 1.0f : 4.0f * duration;
    if (engine::CanvasGroup* group = canvasG.get()) group->alpha = alpha;
    if (alpha <= 0.0f) gameObject()->SetActive(false);  // back to the pool
}
