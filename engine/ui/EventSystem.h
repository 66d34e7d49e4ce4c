#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Turns the frame's pointer and key input into UI events. The first enabled event system
// is `current`; only it works, once a frame in the input phase (deactivating its object
// switches UI input off). For each pointer event of the frame it finds the top-most
// raycast target under the pointer (canvases by sorting order, then hierarchy order, later
// on top; inactive objects, disabled graphics and canvases, graphics with raycastTarget
// off, groups that do not block raycasts and parts clipped by a RectMask2D are skipped;
// world-space canvases are not hit), sends exit and enter to the objects the pointer
// leaves and enters, a press to the nearest down handler up the parents, and on release a
// click to the nearest click handler when it is the one the press found (a press dragged
// off and released elsewhere is no click). A drag handler gets begin/drag/end once the
// pointer moves pixelDragThreshold pixels; a drag taken by another object than the press
// cancels the click. Typed text and Backspace, Return and Escape go to a focused input
// field that is the selection. A handler that throws ends only its own call.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;

    static EventSystem* current();
    // The current event system, else any existing one (even inactive), else a new
    // object "EventSystem" with one.
    static EventSystem* FindOrCreate();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer is over a UI element, as this frame's input found it. There is
    // one pointer: every id asks about it.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // The UI elements under a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    const PointerEventData& pointerEventData() const { return pointer_; }

    // One frame of UI input: the events the input phase applied, in order.
    void Process(const std::vector<Input::Event>& events);

    // Drops the list of enabled event systems (world resets do this).
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(const Vector2& position, bool down);
    void ProcessPress(GameObject* over);
    void ProcessRelease(GameObject* over);
    void ProcessDrag();
    void HandleEnterExit(GameObject* newEnter);
    void ProcessKey(KeyCode key);
    void ProcessText(const std::string& text);

    PointerEventData pointer_;
    bool hasPointer_ = false;
    // The hits of the pointer's test each frame, sorted; kept so a frame allocates nothing.
    std::vector<RaycastResult> pointerHits_;
    void RaycastInto(const Vector2& screenPosition, std::vector<RaycastResult>& hits) const;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
