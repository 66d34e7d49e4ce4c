/*
 * Converts a world point to overlay canvas units and moves a widget there, with the result telling
 * whether a camera was found. The caller keeps the warned flag, so a widget that passes its own
 * flag logs its first miss and then stays quiet.
 */
#include "game/shell/OverlayCanvas.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/shell/OverlayHPManager.h"

namespace OverlayCanvas {

namespace {
constexpr float kCanvasWidth = 1920.0f;
}

bool Place(engine::Transform& widget, const engine::Vector3& p, bool withDepth, bool& warned,
           const engine::GameObject* over) {
    const OverlayHPManager* manager = OverlayHPManager::instance.get();
    const engine::Camera* camera = manager ? manager->curCamara.get() : nullptr;
    if (!camera) {
        if (!warned) {
            warned = true;
            std::string who = widget.gameObject()->name;
            if (over) who += " over " + over->name;
            engine::Debug::LogWarning(who + ": no overlay camera, so it stays where it is");
        }
        return false;
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    const int width = engine::Screen::width;
    // On a screen 960 wide k is 2, so screen point (480, 100) lands at (960, 200). A width of 0 or
    // less counts as 1920, which gives k = 1 and avoids dividing by zero.
    const float k = kCanvasWidth / static_cast<float>(width > 0 ? width : 1920);
    widget.SetLocalPosition(engine::Vector3(s.x * k, s.y * k, withDepth ? s.z * k : 0.0f));
    return true;
}

}  // namespace OverlayCanvas
