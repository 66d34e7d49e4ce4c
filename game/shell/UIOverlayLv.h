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

class OverlayLv;

// Makes the level badges of placed squads, one per squad record.
class UIOverlayLv : public engine::Behaviour {
public:
    static inline engine::Ref<UIOverlayLv> instance;  // the last one to wake
    engine::Ref<engine::Camera> curCamara;             // set by the scene builder
    // a squad's unitKeynum to its badge
    engine::OrderedMap<int, engine::Ref<OverlayLv>> overlayDic;
    engine::Template overlayhp;  // the badge; set by the scene builder
    engine::Color empty;         // not used
    engine::Color player;        // not used
    engine::Color enemy;         // not used

    // A badge for the squad root, recorded under its unit record's unitKeynum.
    OverlayLv* MakeOverLayHP(engine::GameObject* root);
    // Forgets and destroys every badge.
    void InitOverLay();
    // Refreshes the texts of the badge of key (nothing for -1 or an unknown key).
    void UpdateInfo(int key);
    // The badge of key, or null.
    OverlayLv* GetOverlayLv(int key);

protected:
    void Awake() override { instance = this; }
};
