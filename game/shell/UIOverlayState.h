#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

class UITextOverlayState;

// The pool of floating combat texts on the overlay canvas: 30 made when it wakes, one more
// whenever all are shown.
class UIOverlayState : public engine::Behaviour {
public:
    static inline engine::Ref<UIOverlayState> instance;  // the last one to wake
    static inline bool isInit = false;                   // set on waking; not read
    engine::Ref<engine::GameObject> rootOverlayItem;     // the text template; set by the scene builder
    std::vector<engine::Ref<UITextOverlayState>> overlayItemList;
    engine::Color criticalColor;
    engine::Color slowColor;   // not used
    engine::Color stunColor;   // not used
    engine::Color magicColor;
    engine::Color dodgeColor;  // not used
    engine::Color normalColor;
    engine::Color lucky2Color;

    static constexpr int kStartCount = 30;

    // Shows msg in color over the world point pos; with scale the text punches in.
    void Show(std::string_view msg, const engine::Vector3& pos, const engine::Color& color, bool scale);
    void ShowImg(std::string_view msg, const engine::Sprite* img, const engine::Vector3& pos, const engine::Color& color,
                 bool scale);
    // The first hidden text; grows the pool by one when every text is shown.
    int GetUnusedItemIndex();
    // A copy of srcObj under the same parent, named name (srcObj's own when empty), at its local
    // position plus posOffset and with its local scale.
    static engine::GameObject* Clone(engine::GameObject* srcObj, const std::string& name,
                                     const engine::Vector3& posOffset);
    static float GetDuration() { return 2.0f; }

protected:
    void Awake() override;

private:
    UITextOverlayState* AddItem(engine::GameObject* obj);
};
