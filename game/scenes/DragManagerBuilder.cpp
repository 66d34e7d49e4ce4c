#include "game/scenes/DragManagerBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/run/DragManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"

void DragManagerBuilder::Build(GridIndexer* grid, PanelController* panels, engine::Transform* managers) {
    auto* drag = engine::GameObject::Create("DragManager", managers)->AddComponent<DragManager>();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (auto* camera = go->GetComponent<engine::Camera>()) {
            drag->mainCamera = camera;
            break;
        }
    }
    if (!drag->mainCamera) engine::Debug::LogError("DragManager: the lobby has no main camera to move.");
    drag->dragSpeed = kDragSpeed;
    drag->minX = kMinX;
    drag->maxX = kMaxX;
    drag->minZ = kMinZ;
    drag->maxZ = kMaxZ;
    // The town view looks at the castle from closer in.
    drag->townCameraPos = engine::Vector3(6, 34, -18);
    drag->prevMat = engine::Color(0.55f, 0.85f, 1.0f, 0.45f);

    // Squads of slot type ALL may be dropped on the castle's cells.
    if (grid) {
        for (const auto* list : {&grid->castleRocateGridList, &grid->castleRocateGridListHero}) {
            for (const auto& cell : *list) {
                if (cell) cell->canRocate = true;
            }
        }
    }

    if (!panels || panels->panelBase.size() <= PanelController::PanelPlay) return;
    PanelBase* field = panels->panelBase[PanelController::PanelPlay].get();
    if (!field) return;
    // Taps pass through the battle layout's clear back to the battlefield.
    if (auto* back = field->GetComponent<engine::Image>()) back->raycastTarget = false;
    // A summon waiting for its cell hides the exit, so the tap cannot leave the battle.
    if (engine::Transform* exit = field->transform().Find("BtnExit")) drag->selectModeHideUIList.emplace_back(exit->gameObject());
}
