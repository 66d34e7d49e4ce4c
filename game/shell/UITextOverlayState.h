#pragma once

#include <string_view>

#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One floating text over the battlefield: it rises from a world point, fades over its last
// quarter second and hides itself, which gives it back to the pool of UIOverlayState.
class UITextOverlayState : public engine::Copyable<UITextOverlayState> {
public:
    engine::Vector3 targetPos;  // world point; rises while shown
    float duration = 0.0f;      // seconds left
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> thisObj;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::CanvasGroup> canvasG;
    engine::Ref<engine::Image> image;
    bool isInit = false;

    // Binds its own object, the label (child 0) and the image (child 1).
    void Init();
    void Show(std::string_view msg, const engine::Vector3& pos, const engine::Color& color, bool isScale);
    void ShowImg(std::string_view msg, const engine::Sprite* img, const engine::Vector3& pos, const engine::Color& color,
                 bool isScale);
    // Places the text at the screen point of targetPos on the overlay canvas.
    void UpdateScreenPos();
    bool IsActive() const;

protected:
    void Update() override;

private:
    bool warnedNoCamera_ = false;

    void ShowText(std::string_view msg, const engine::Vector3& pos, const engine::Color& color, int fontSize);
};
