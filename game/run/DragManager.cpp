/*
 * Moves the battlefield camera and turns pointer input into pans, squad moves and summon
 * placement. Update eases the camera, ends a summon or drag that has lost its battle or squad,
 * then lets HandleInput route to Press, Held and Release. A squad drag lives in target, tempObj,
 * lastGrid and _mouseState, which FinishDrag and CancelDrag both clear. A summon runs from
 * StartUnitGen through SelectSequence to Release, with unitStruct holding the unit until a cell is
 * tapped. Both ways share CheckGrid for the cell test and GridIndexer for the free-cell markers.
 */
#include "game/run/DragManager.h"

#include <algorithm>
#include <cmath>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"

namespace {

bool InState(ZrGameManager::GAME_STATE state) {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == state;
}
bool InPlay() { return InState(ZrGameManager::GAME_STATE::GAME_STATE_PLAY); }
bool InMenuState() { return InState(ZrGameManager::GAME_STATE::GAME_STATE_MENU); }

// An object that is gone or on its way out this frame.
bool Gone(const engine::GameObject* go) { return !go || go->IsDestroyPending(); }

// The mask of one named layer; 0 (nothing is hit) when the layer is not there.
int MaskOf(const char* layer) {
    const int n = engine::LayerMask::NameToLayer(layer);
    return n >= 0 ? 1 << n : 0;
}

void ShowMarkers(bool flag) {
    if (GridIndexer* grid = GridIndexer::instance.get()) grid->ActiveGridSlotRender(flag);
}

}  // namespace

engine::Camera* DragManager::Cam() const {
    // The camera set in the scene wins; the engine's main camera only stands in. The result can
    // still be null, so callers test it.
    if (engine::Camera* cam = mainCamera.get()) return cam;
    return engine::Camera::main();
}

void DragManager::Start() {
    if (engine::Camera* cam = Cam()) {
        // The pan limits, SetFocus and SetFieldView all measure from this position, so it must be
        // taken before anything moves the camera.
        oriCameraPos = cam->transform().position();
    } else {
        engine::Debug::LogWarning("DragManager: no battlefield camera; the camera does not move.");
    }
    targetCamarePos = oriCameraPos;
    cameraMoveStart = false;
    isDragModeOn = true;
    isViewTrans = false;
}

void DragManager::OnDestroy() { ComponentSingleton::OnDestroy(); }

// ---- camera views -----------------------------------------------------------------------

void DragManager::StopPan() { cameraDragging = false; }

void DragManager::ViewTo(const engine::Vector3& pos) {
    StopPan();
    targetCamarePos = pos;
    cameraMoveStart = false;
    // HandleInput ignores the pointer while this is set and clears it once the camera's depth is
    // close to the target's.
    isViewTrans = true;
    isDragModeOn = true;
}

void DragManager::SetFocus(const engine::Vector3& pos) {
    // The limits are offsets from home: with home x 2, minX -5 and maxX 5, a focus at x 12 ends at
    // 7. std::clamp needs minX to be no greater than maxX.
    const float x = std::clamp(pos.x, oriCameraPos.x + minX, oriCameraPos.x + maxX);
    ViewTo(engine::Vector3(x, oriCameraPos.y, oriCameraPos.z));
}

void DragManager::SetTownView() { ViewTo(townCameraPos); }

void DragManager::SetFieldView() { ViewTo(oriCameraPos); }

// ---- summons --------------------------------------------------------------------------

void DragManager::StartUnitGen(const std::string& unitKey, int grade, int lv) {
    if (!InPlay()) {
        target = nullptr;
        return;
    }
    // A later summon before the tap replaces the stored one.
    unitStruct = UnitStruct{unitKey, grade, lv};
    // Restarting the wait makes quick summons open select mode once, with the last unit stored.
    // selectPending_ tells whether selectSequence_ is still waiting and may be stopped.
    if (selectPending_) StopCoroutine(selectSequence_);
    selectPending_ = true;
    selectSequence_ = StartCoroutine(SelectSequence());
}

engine::Co DragManager::SelectSequence() {
    // During this wait isSelectGridMode is not yet set by this summon, so a pointer release that
    // comes meanwhile does not place the first unit.
    co_await engine::WaitForSeconds(0.1f);
    // Cleared before EndSelectMode can be called below; otherwise that call would stop the very
    // coroutine it runs in.
    selectPending_ = false;
    // The battle can end during the wait, so the state is tested again before the interface is
    // hidden.
    if (!InPlay()) {
        EndSelectMode();
        co_return;
    }
    isSelectGridMode = true;
    for (const auto& ui : selectModeHideUIList) {
        if (ui) ui->SetActive(false);
    }
    ShowMarkers(true);
}

void DragManager::EndSelectMode() {
    if (selectPending_) {
        StopCoroutine(selectSequence_);
        selectPending_ = false;
    }
    if (!unitStruct.unitkey.empty()) {
        engine::Debug::Log("DragManager: the battle is over before a cell was tapped; the summon of '" +
                           unitStruct.unitkey + "' is dropped.");
    }
    unitStruct = UnitStruct{};
    // The interface is hidden and the markers lit only once select mode opens, so a summon dropped
    // during its delay has nothing to restore.
    if (!isSelectGridMode) return;
    isSelectGridMode = false;
    for (const auto& ui : selectModeHideUIList) {
        if (ui) ui->SetActive(true);
    }
    ShowMarkers(false);
}

// Release clears unitStruct after this call whatever happened here, so a summon that finds no
// roster is lost and not tried again.
void DragManager::GenerateCurUnit(GridSlot* gridSlot) {
    if (!gridSlot) return;
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) {
        engine::Debug::LogError("DragManager: no roster; the summon of '" + unitStruct.unitkey + "' is not placed.");
        return;
    }
    legion->GenerateUnit(unitStruct.unitkey, unitStruct.grade, unitStruct.lv, gridSlot->idx, false, false);
}

// ---- picking ----------------------------------------------------------------------------

engine::GameObject* DragManager::GetClickedObject() {
    engine::Camera* cam = Cam();
    if (!cam) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    // Hits that do not qualify are passed over, so a squad behind an enemy or a preview can still
    // be picked. A castle squad ends the search instead.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, MaskOf("UnitSet"))) {
        engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
        if (Gone(go) || go->tag != "UnitSet") continue;
        const UnitSet* set = go->GetComponent<UnitSet>();
        if (!set || !set->isPlayer || set->isPrev) continue;
        // Squads on the castle stay where they are.
        if (const GridSlot* centre = set->centerGrid.get(); centre && centre->isCastle) return nullptr;
        return go;
    }
    return nullptr;
}

// Only the first hit counts; a cell behind it is never tried. The cell must be a placeable one on
// the player's side, and then either free or the dragged squad's own.
engine::GameObject* DragManager::CheckGrid(SLOTTYPE slottype) {
    engine::Camera* cam = Cam();
    if (!cam) return nullptr;
    const int gridMask = MaskOf("Grid");
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, gridMask);
    if (hits.empty() || !hits.front().collider) return nullptr;
    engine::GameObject* go = hits.front().collider->gameObject();
    GridSlot* cell = go ? go->GetComponent<GridSlot>() : nullptr;
    if (!cell || (gridMask & (1 << go->layer)) == 0) return nullptr;
    if (!cell->canRocate || cell->gridType != GRIDTYPE::PLAYER) return nullptr;
    if (!cell->rocateUnit) {
        // Only squads that may stand anywhere go onto the castle.
        if (cell->isCastle && (slottype == SLOTTYPE::MELEE || slottype == SLOTTYPE::AIR)) return nullptr;
        return go;
    }
    // Taken: only the picked squad's own cell, where it is built again in place.
    if (isSelectGridMode) return nullptr;
    // Outside select mode target is the squad being dragged, and its centre cell still names it as
    // occupant, so that one cell has to be let through.
    const UnitSet* picked = target ? target->GetComponent<UnitSet>() : nullptr;
    return picked && picked->centerGrid.get() == cell ? go : nullptr;
}

// ---- the drag copy ----------------------------------------------------------------------

void DragManager::MakeDragCopy(UnitSet& picked) {
    engine::GameObject* squad = picked.gameObject();
    const engine::Vector3 at = squad->transform().position();
    HeroInfo* info = picked.curHeroInfo.get();
    // The set's own body template comes first; the roster's entry for the hero's key is the
    // fallback. With neither, the copy gets no bodies.
    engine::GameObject* body = picked.prefeb.get();
    if (!body && info && LegionManager::instance) {
        auto it = LegionManager::instance->unitDB.find(info->unitStringKey);
        if (it != LegionManager::instance->unitDB.end()) body = it->second.get();
    }
    engine::GameObject* copy = nullptr;
    {
        // Built whole before anything in it wakes: the bodies start as previews.
        engine::BuildScope scope;
        copy = info && info->unitGroup ? engine::Instantiate(info->unitGroup.get(), at, engine::Quaternion::identity())
                                       : nullptr;
        // Without a hero record or a group template a bare object takes the squad's name and tag,
        // so the drag still has something to move.
        if (!copy) {
            copy = engine::GameObject::Create(squad->name);
            copy->tag = squad->tag;
            copy->transform().SetPosition(at);
        }
        copy->SetActive(true);
        auto* set = copy->GetComponent<UnitSet>();
        if (!set) set = copy->AddComponent<UnitSet>();
        set->cur = picked.cur;
        set->prefeb = picked.prefeb;
        set->isPlayer = picked.isPlayer;
        set->curHeroInfo = picked.curHeroInfo;
        set->slotType = picked.slotType;
        // GetClickedObject skips sets with this mark, so the copy cannot be picked up as a squad.
        set->isPrev = true;
        // The count is 0 unless both body and info exist, which is why the loop uses them without
        // a test.
        const int count = body && info ? info->BodyCount(picked.cur.grade) : 0;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* unit = engine::Instantiate(body, &copy->transform());
            if (!unit) continue;
            unit->transform().SetPosition(at + info->BodyOffset(i));
            HeroInfo::SetSide(*unit, picked.isPlayer);
            if (auto* state = unit->GetComponent<HeroStateControl>()) state->isPrev = true;
            if (auto* ability = unit->GetComponent<HeroAbillity>()) ability->lv = picked.cur.lv;
            unit->SetActive(true);
        }
    }
    // The search includes inactive children, so parts that are switched off now carry the
    // see-through colour too if they show later.
    for (engine::ShapeRenderer* shape : copy->GetComponentsInChildren<engine::ShapeRenderer>(true)) {
        shape->color = prevMat;
    }
    // With its box off, the copy does not get in the way of the pointer's rays while it follows
    // the pointer.
    if (auto* box = copy->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    tempObj = copy;
    if (engine::Camera* cam = Cam()) screenSpace = cam->WorldToScreenPoint(at);
    const GridSlot* centre = picked.centerGrid.get();
    // Held adds this to each new cell's position. A squad at (3, 1, 2) on a cell at (3, 0, 2)
    // gives (0, 1, 0), so over a cell at (5, 0, 2) the copy stands at (5, 1, 2). Without a centre
    // cell the offset is zero.
    offset = at - (centre ? centre->pos : at);
}

void DragManager::FinishDrag() {
    _mouseState = false;
    if (tempObj) engine::Destroy(tempObj.get());
    tempObj = nullptr;
    engine::GameObject* squad = target.get();
    if (!Gone(squad)) {
        squad->SetActive(true);
        // lastGrid is empty when the drag crossed no valid cell; the squad is then shown again
        // without being moved.
        GridSlot* cell = lastGrid ? lastGrid->GetComponent<GridSlot>() : nullptr;
        if (auto* set = squad->GetComponent<UnitSet>(); set && cell) set->Repostion(cell, squad->transform().position());
    }
    lastGrid = nullptr;
    target = nullptr;
    ShowMarkers(false);
}

void DragManager::CancelDrag() {
    // Read before the fields are cleared, because the last line needs to know whether this drag
    // had lit the markers.
    const bool dragging = _mouseState || tempObj;
    _mouseState = false;
    if (tempObj) engine::Destroy(tempObj.get());
    tempObj = nullptr;
    if (engine::GameObject* squad = target.get(); !Gone(squad)) squad->SetActive(true);
    target = nullptr;
    lastGrid = nullptr;
    // In select mode the markers belong to the waiting summon and must stay lit.
    if (dragging && !isSelectGridMode) ShowMarkers(false);
}

// Gaining and losing focus both cancel, since a release that happens outside the window may never
// arrive here.
void DragManager::OnApplicationFocus(bool /*hasFocus*/) { CancelDrag(); }

// ---- every frame -------------------------------------------------------------------------

void DragManager::EaseCamera() {
    engine::Camera* cam = Cam();
    if (!cam) return;
    // The step is a share of the remaining distance: a frame of 0.02 s covers 14% of it. The clamp
    // keeps a long frame, above about 0.14 s, from overshooting the target.
    const float t = std::clamp(engine::Time::deltaTime * 7.0f, 0.0f, 1.0f);
    engine::Transform& view = cam->transform();
    const engine::Vector3 at = view.position();
    view.SetPosition(at + (targetCamarePos - at) * t);
}

void DragManager::Update() {
    // The two checks that follow must come before HandleInput, which would otherwise work with a
    // summon or squad that is already gone.
    EaseCamera();
    // Back in the menu, a summon still waiting for its cell has lost its battle.
    if (InMenuState() && (isSelectGridMode || selectPending_)) EndSelectMode();
    // The picked squad went away under the drag (the army was deployed again).
    if (_mouseState && Gone(target.get())) {
        engine::Debug::Log("DragManager: the dragged squad is gone; the drag ends without a drop.");
        CancelDrag();
    }
    HandleInput();
}

void DragManager::HandleInput() {
    if (isViewTrans) {
        const engine::Camera* cam = Cam();
        // Only depth is compared, so a focus change that moves x alone gives input back at the
        // first check while the camera still eases. Without a camera the flag is dropped at once,
        // or input would stay blocked.
        if (!cam || std::fabs(cam->transform().position().z - targetCamarePos.z) < 1.0f) isViewTrans = false;
        return;
    }
    if (!isDragModeOn) return;

    engine::EventSystem* events = engine::EventSystem::current();
    // The interface takes the pointer except during a pan, which must still see its release to
    // end.
    if (events && events->IsPointerOverGameObject(pointerID) && !cameraDragging) {
        // A squad released over the interface is dropped on its last valid cell; without this the
        // drag would go on with no button held.
        if (engine::Input::GetMouseButtonUp(0) && target) FinishDrag();
        return;
    }
    // No return after a successful press: a release in the same frame is still handled, and
    // otherwise Held runs at once.
    if (engine::Input::GetMouseButtonDown(0)) {
        Press();
        if (!_mouseState && !cameraDragging) return;  // a press on a squad while paused
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        Release();
        return;
    }
    if (engine::Input::GetMouseButton(0)) Held();
}

void DragManager::Press() {
    // During play squads are not looked for, so a press there begins a pan.
    engine::GameObject* picked = InPlay() ? nullptr : GetClickedObject();
    target = picked;
    // In states other than play and menu, such as a pause, a press on a squad starts neither a
    // drag nor a pan.
    if (picked && !InMenuState()) {
        target = nullptr;
        return;
    }
    if (picked) {
        // Forgets the previous drag's cell; otherwise a release before any valid cell would send
        // this squad there.
        lastGrid = nullptr;
        _mouseState = true;
        if (auto* set = picked->GetComponent<UnitSet>()) MakeDragCopy(*set);
        ShowMarkers(true);
        return;
    }
    cameraDragging = true;
    engine::Camera* cam = Cam();
    // Held measures the whole pan from this camera position and pointer point, so nothing adds up
    // from frame to frame.
    startMousePos = cam ? cam->transform().position() : targetCamarePos;
    panOrigin = cam ? cam->ScreenToViewportPoint(engine::Input::mousePosition()) : engine::Vector3::zero();
}

void DragManager::Release() {
    if (isSelectGridMode) {
        // The summon is tested as MELEE whatever its unit is, so castle cells are refused. Only
        // the release point counts: a pan that ends on a free cell places the unit too.
        engine::GameObject* cell = CheckGrid(SLOTTYPE::MELEE);
        // A tap on an unusable spot keeps select mode and the stored unit, so the player can tap
        // again.
        if (!cell) {
            cameraDragging = false;
            return;
        }
        GenerateCurUnit(cell->GetComponent<GridSlot>());
        isSelectGridMode = false;
        unitStruct = UnitStruct{};
        for (const auto& ui : selectModeHideUIList) {
            if (ui) ui->SetActive(true);
        }
        ShowMarkers(false);
    }
    // A placed summon also comes through here, as no squad is picked in play; this ends the pan
    // its press began.
    if (!target) {
        cameraDragging = false;
        ShowMarkers(false);
        return;
    }
    FinishDrag();
}

void DragManager::Held() {
    engine::Camera* cam = Cam();
    if (!cam) return;
    if (!target && cameraDragging) {
        const engine::Vector3 v = cam->ScreenToViewportPoint(engine::Input::mousePosition());
        // The view moves against the pointer. From x 0 with dragSpeed 20, a pointer going from
        // 0.50 to 0.75 of the width asks for x -5; with home x 0 and minX -3 it stops at -3. The
        // pointer's vertical move drives z in the same way.
        const float x = std::clamp(startMousePos.x - (v.x - panOrigin.x) * dragSpeed, oriCameraPos.x + minX,
                                   oriCameraPos.x + maxX);
        const float z = std::clamp(startMousePos.z - (v.y - panOrigin.y) * dragSpeed, oriCameraPos.z + minZ,
                                   oriCameraPos.z + maxZ);
        targetCamarePos = engine::Vector3(x, startMousePos.y, z);
        return;
    }
    if (!_mouseState || !target) return;
    const UnitSet* copy = tempObj ? tempObj->GetComponent<UnitSet>() : nullptr;
    if (!copy) copy = target->GetComponent<UnitSet>();
    engine::GameObject* cellObject = CheckGrid(copy ? copy->slotType : SLOTTYPE::ALL);
    if (!cellObject) return;  // over an invalid spot the copy stays and the last valid cell holds
    // CheckGrid returns only objects that carry a GridSlot, so the cell needs no null test.
    const GridSlot* cell = cellObject->GetComponent<GridSlot>();
    if (tempObj) tempObj->transform().SetPosition(cell->pos + offset);
    lastGrid = cellObject;
}
