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

    if (grid) {
        // Squads of slot type ALL may be dropped on the castle's cells.
        for (const auto* list : {&grid->castleRocateGridList, &grid->castleRocateGridListHero}) {
            for (const auto& cell : *list) {
                if (cell) cell->canRocate = true;
            }
        }
        // The placement markers show only while a squad is dragged or a summon waits.
        for (engine::GameObject* head : {grid->GridPlayerHead.get(), grid->GridEnemyHead.get()}) {
            if (!head) continue;
            for (GridSlot* cell : head->GetComponentsInChildren<GridSlot>(true)) {
                if (cell->transform().childCount() > 0) cell->transform().GetChild(0)->gameObject()->SetActive(false);
            }
        }
        for (const auto* list : {&grid->castleRocateGridList, &grid->castleRocateGridListHero}) {
            for (const auto& cell : *list) {
                if (cell && cell->transform().childCount() > 0) {
                    cell->transform().GetChild(0)->gameObject()->SetActive(false);
                }
            }
        }
    }

    if (!panels || panels->panelBase.size() <= PanelController::PanelPlay) return;
    // Taps go through the clear backs of the home screen (where squads are dragged between
    // battles) and of the battle layout to the board.
    for (int panel : {PanelController::PanelBasic, PanelController::PanelPlay}) {
        PanelBase* base = panels->panelBase[static_cast<size_t>(panel)].get();
        if (auto* back = base ? base->GetComponent<engine::Image>() : nullptr) back->raycastTarget = false;
    }
    PanelBase* field = panels->panelBase[PanelController::PanelPlay].get();
    if (!field) return;
    // A summon waiting for its cell hides the exit, so the tap cannot leave the battle.
    if (engine::Transform* exit = field->transform().Find("BtnExit")) drag->selectModeHideUIList.emplace_back(exit->gameObject());
}
