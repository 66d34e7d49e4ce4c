#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
}

class OverlayHP;

// Makes the bar of every unit in battle and owns the overlay camera the bars are placed through.
class OverlayHPManager : public engine::Behaviour {
public:
    static inline engine::Ref<OverlayHPManager> instance;  // the last one to wake
    engine::Ref<engine::Camera> curCamara;                  // set by the scene builder
    // unit object (by its instance id) to its bar
    engine::OrderedMap<int, engine::Ref<OverlayHP>> overlayDic;
    engine::Template overlayhp;  // the bar; set by the scene builder
    engine::Color empty;         // not used
    engine::Color player;
    engine::Color enemy;

    // A bar for root, bound to the first HeroAbillity on root or its children.
    OverlayHP* MakeOverLayHP(engine::GameObject* root);
    // Forgets and destroys every bar.
    void InitOverLay();

protected:
    void Awake() override { instance = this; }
};
