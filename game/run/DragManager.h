#pragma once

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/co/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/combat/SLOTTYPE.h"
#include "game/foundation/framework/ComponentSingleton.h"

class GridSlot;
class UnitSet;
namespace engine {
class Camera;
}

// The battlefield's pointer and camera. Every frame the camera eases toward its target; a
// press and drag on empty ground pans that target within the limits; between battles a
// press on one of the player's squads picks it up, a see-through copy follows the pointer
// from cell to cell and the release moves the squad to the last valid cell; during a
// battle a summon waits for a tap on a free cell. Reached through Instance().
class DragManager : public Kov::ComponentSingleton<DragManager> {
public:
    // The unit a summon places on the tapped cell.
    struct UnitStruct {
        std::string unitkey;
        int grade = 0;
        int lv = 0;
    };

    int pointerID = 0;                              // the pointer of the over-the-interface test
    bool _mouseState = false;                       // a squad is being dragged
    engine::Ref<engine::GameObject> target;         // the picked squad's root
    bool isDragModeOn = false;                      // input is handled
    engine::Vector3 oriCameraPos;                   // the camera's home, taken at start
    engine::Vector3 townCameraPos;                  // the town view (scene)
    bool isViewTrans = false;                       // a view change is under way: no input
    engine::Ref<engine::GameObject> tempObj;        // the see-through copy of the dragged squad
    engine::Vector3 startMousePos;                  // the camera's position when a pan began
    engine::Vector3 panOrigin;                      // the pointer's viewport point when it began
    bool cameraDragging = false;                    // a pan is under way
    float dragSpeed = 0.0f;                         // world units per whole viewport (scene)
    float minX = 0.0f;                              // pan limits around oriCameraPos (scene)
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    engine::Vector3 targetCamarePos;                // where the camera is heading
    bool cameraMoveStart = false;                   // set by the view changes; nothing reads it
    bool isSelectGridMode = false;                  // a summon waits for a tapped cell
    std::vector<engine::Ref<engine::GameObject>> selectModeHideUIList;  // hidden meanwhile (scene)
    UnitStruct unitStruct;                          // the unit the tap places
    engine::Color prevMat{0.6f, 0.9f, 1.0f, 0.45f};  // the copy's see-through colour (scene)
    engine::Vector3 screenSpace;                    // the copy's screen point when picked; unread
    engine::Vector3 offset;                         // the picked squad's position minus its cell's
    float lerfFactor = 7.0f;                        // the ease uses the constant 7
    engine::Ref<engine::GameObject> lastGrid;       // the last valid cell under the drag
    engine::Ref<engine::Camera> mainCamera;         // the battlefield camera (scene)

    // Camera views: x of pos clamped to the pan limits, the home's height and depth.
    void SetFocus(const engine::Vector3& pos);
    void SetTownView();
    void SetFieldView();
    bool ChangeView() { return false; }

    // A summon card's unit: in play it waits for a tapped cell; otherwise nothing is placed.
    void StartUnitGen(const std::string& unitKey, int grade, int lv);
    // Places the stored unit on the cell.
    void GenerateCurUnit(GridSlot* gridSlot);

    // The movable player squad under the pointer (its root), or null.
    engine::GameObject* GetClickedObject();
    // The cell under the pointer when a squad of that slot type may go there, or null.
    engine::GameObject* CheckGrid(SLOTTYPE slottype);

protected:
    // Replaces the singleton's wake step: no duplicate check, no persistence.
    void Awake() override { pointerID = 0; }
    void OnAwake() override {}
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    engine::Co SelectSequence();
    engine::Coroutine selectSequence_;
    bool selectPending_ = false;  // the select sequence is waiting out its delay

    engine::Camera* Cam() const;
    void EaseCamera();
    void HandleInput();
    void Press();
    void Release();
    void Held();
    // Drops the dragged squad on lastGrid (when set) and ends the drag.
    void FinishDrag();
    // Ends a drag without dropping: the copy goes, the squad is shown, the pick forgotten.
    void CancelDrag();
    // Select mode and a waiting select sequence end; the hidden interface shows again.
    void EndSelectMode();
    void MakeDragCopy(UnitSet& picked);
    void StopPan();
    // A view change: no pan, input held until the camera arrives.
    void ViewTo(const engine::Vector3& pos);
};
