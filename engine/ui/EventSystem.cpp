/*
 * Turns a frame's input events into calls on UI handlers. Process takes the events in order: a
 * pointer event is hit-tested by RaycastInto, then passes through hover changes, press or release,
 * and drag, which all share the one pointer_ record, while keys and text go to the focused field
 * of the selection. Handlers may destroy objects or the event system itself, so what is needed
 * after a call is held in a Ref and read again. Enabled systems stand in one static list, whose
 * front entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The entries stand in the order the systems were enabled, so one that is disabled and enabled
// again goes to the back.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}

// Drops the entries whose Ref has become null, so that the front entry can be taken as a live
// system.
void Prune() {
    std::erase_if(Enabled(), [](const Ref<EventSystem>& r) { return r.get() == nullptr; });
}

// The lists the hit test borrows from frame to frame.
struct CanvasTreesTag {};
// Two tags give two distinct list types: RaycastInto holds its list of trees and its list of roots
// at the same time.
struct CanvasRootsTag {};

// Collects the hits of one test. The depth counter runs on from root to root, so a single
// Raycaster has to serve the whole test. It writes into the caller's vector by reference and must
// not outlive it.
class Raycaster {
public:
    Raycaster(const Vector2& point, std::vector<RaycastResult>& hits) : point_(point), hits_(hits) { hits_.clear(); }

    void Visit(GameObject& go, const Rect& area, const CanvasWalkState& s) {
        for (const auto& c : go.components()) {
            // The kind bit is what permits the static_cast below; without this check it could be
            // applied to a component that is no Graphic.
            if (!(UIKindsOf(*c) & kUIGraphic)) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (!g->enabled() || !g->raycastTarget || !s.raycasts) continue;
            // The number is taken before the rectangle is tested, so a graphic the point misses
            // uses one up too. Only the rising order matters, not that the depths of the hits are
            // consecutive.
            int depth = depth_++;
            if (!Inside(area, s)) continue;
            hits_.push_back({Ref<GameObject>(&go), point_, s.sortingOrder, depth});
            break;  // one hit per object
        }
    }

    // Topmost first. No two hits have the same order and depth, so a plain sort (which
    // needs no buffer) orders them as a stable one would.
    void Sort() {
        // Sorting order decides before depth: hits of (order 0, depth 3), (order 5, depth 2) and
        // (order 0, depth 7) come out as (5, 2), (0, 7), (0, 3).
        std::sort(hits_.begin(), hits_.end(), [](const RaycastResult& a, const RaycastResult& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            return a.depth > b.depth;
        });
    }

private:
    bool Inside(const Rect& area, const CanvasWalkState& s) const {
        // The rectangles and the clip are in canvas units but the point is in screen pixels: at 2
        // pixels per unit, the point (300, 100) is tested as (150, 50).
        Vector2 p = point_ / s.pixels;
        if (!area.Contains(p)) return false;
        return !s.clipped || s.clip.Contains(p);
    }

    Vector2 point_;
    int depth_ = 0;
    std::vector<RaycastResult>& hits_;
};

// The nearest common ancestor of two objects (either may be null).
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Both chains start at the object itself, so when one object is an ancestor of the other, that
    // ancestor is the result. Objects in separate trees give null.
    if (!a || !b) return nullptr;
    for (Transform* x = &a->transform(); x; x = x->parent()) {
        for (Transform* y = &b->transform(); y; y = y->parent()) {
            if (x == y) return x->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

// ---- the current event system --------------------------------------------------------

EventSystem* EventSystem::current() {
    Prune();
    return Enabled().empty() ? nullptr : Enabled().front().get();
}

EventSystem* EventSystem::FindOrCreate() {
    if (EventSystem* es = current()) return es;
    // A disabled system is missing from the enabled list, so all objects are searched before a
    // second one is made. Objects about to be destroyed do not count.
    for (const auto& go : detail::Runtime::Get().objects()) {
        if (!go || go->IsDestroyPending()) continue;
        if (auto* es = go->GetComponent<EventSystem>()) return es;
    }
    GameObject* go = GameObject::Create("EventSystem");
    return go->AddComponent<EventSystem>();
}

// Only the list is emptied. A system that stays enabled is not current again until its OnEnable
// runs.
void EventSystem::ResetAll() { Enabled().clear(); }

void EventSystem::OnEnable() {
    detail::UISystem::Install();
    Prune();
    auto& list = Enabled();
    // A system already listed keeps its place and is not added twice; otherwise one OnEnable too
    // many would change which system comes next.
    if (std::none_of(list.begin(), list.end(), [this](const Ref<EventSystem>& r) { return r.get() == this; })) {
        list.emplace_back(this);
    }
}

// When the front entry goes, the system enabled next after it becomes current.
void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return r.get() == nullptr || r.get() == this; });
}

// ---- selection ------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Guards against a select or deselect handler that changes the selection itself: the nested
    // call is logged and dropped, and the outer one completes.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (go ? go->name : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    data.eventSystem = this;
    GameObject* old = selected_.get();
    // The old object is told while it is still the selection, and the new one after the change, so
    // currentSelectedGameObject matches the event in both handlers. A null on either side simply
    // gets no call.
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// ---- hit testing ----------------------------------------------------------------------

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<RaycastResult> hits;
    RaycastInto(screenPosition, hits);
    return hits;
}

// Works in three steps: find the distinct top objects above all canvases, put them in the
// runtime's object order, then walk each with one shared Raycaster. The order of the roots matters
// because depth settles ties between canvases of equal sorting order.
void EventSystem::RaycastInto(const Vector2& screenPosition, std::vector<RaycastResult>& hits) const {
    Raycaster raycaster(screenPosition, hits);
    // Only a tree that holds a canvas has anything to hit: the others (the battlefield's
    // bodies with their models) are not walked. The roots keep the objects' order.
    ScratchList<const GameObject*, CanvasTreesTag> trees;
    for (const Canvas* canvas : Canvas::All()) {
        const GameObject* go = canvas->gameObject();
        if (!go) continue;
        const Transform* top = &go->transform();
        while (top->parent()) top = top->parent();
        if (std::find(trees->begin(), trees->end(), top->gameObject()) == trees->end()) {
            trees->push_back(top->gameObject());
        }
    }
    ScratchList<Ref<GameObject>, CanvasRootsTag> roots;
    for (const auto& go : detail::Runtime::Get().objects()) {
        if (!go || go->transform().parent()) continue;
        if (std::find(trees->begin(), trees->end(), go.get()) != trees->end()) roots->emplace_back(go.get());
    }
    // The roots are held as Refs, and one that has become null is passed over.
    for (auto& root : *roots) {
        GameObject* go = root.get();
        if (!go) continue;
        WalkCanvases(*go, [&raycaster](GameObject& o, const Rect& area, const CanvasWalkState& state) {
            raycaster.Visit(o, area, state);
        });
    }
    raycaster.Sort();
}

// Answers from the last pointer event processed, without a new hit test, so it is false until the
// first one has arrived.
bool EventSystem::IsPointerOverGameObject() const {
    return hasPointer_ && Input::mousePresent() && pointer_.pointerEnter.get() != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int) const { return IsPointerOverGameObject(); }

// ---- one frame ------------------------------------------------------------------------

void EventSystem::Process(const std::vector<Input::Event>& events) {
    // A handler can destroy this component in the middle of the loop. The Ref then reads null and
    // is tested before any member is used.
    Ref<EventSystem> self(this);
    pointer_.eventSystem = this;
    bool sawPointer = false;
    for (const Input::Event& e : events) {
        if (!self || !isActiveAndEnabled()) return;  // a handler switched UI input off
        switch (e.kind) {
            case Input::Event::Kind::Pointer:
                sawPointer = true;
                ProcessPointer(e.position, e.down);
                break;
            case Input::Event::Kind::Key:
                // Only the key going down acts; its release is ignored.
                if (e.down) ProcessKey(e.key);
                break;
            case Input::Event::Kind::Text:
                ProcessText(e.text);
                break;
            case Input::Event::Kind::Button:
                break;
        }
    }
    // A still pointer still enters and leaves what moves or appears under it.
    if (self && isActiveAndEnabled() && !sawPointer && Input::mousePresent()) {
        // The position and the state of button 0 are fed in as if an event had come, so the hit
        // test runs again against this frame's layout.
        Vector3 p = Input::mousePosition();
        ProcessPointer({p.x, p.y}, Input::GetMouseButton(0));
    }
}

void EventSystem::ProcessPointer(const Vector2& position, bool down) {
    Ref<EventSystem> self(this);
    // The first pointer event has no earlier position to measure from, so its delta is zero rather
    // than a jump from the origin.
    pointer_.delta = hasPointer_ ? position - pointer_.position : Vector2::zero();
    pointer_.position = position;
    hasPointer_ = true;
    pointer_.Reset();
    RaycastInto(position, pointerHits_);
    pointer_.pointerCurrentRaycast = pointerHits_.empty() ? RaycastResult{} : pointerHits_.front();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.get();

    // Hover changes come first, so an object is entered before it is pressed, and the pointer has
    // left the old one before a release is handled.
    HandleEnterExit(over);
    if (!self) return;
    // `down` is a state, not a change. Comparing it with `pressed` finds the change, so several
    // events with the button held make one press.
    if (down && !pointer_.pressed) {
        ProcessPress(over);
    } else if (!down && pointer_.pressed) {
        ProcessRelease(over);
    }
    if (!self) return;
    // Also runs right after a press. The distance from the press is then 0, so a drag with a
    // positive threshold in force does not begin yet.
    if (pointer_.pressed) ProcessDrag();
}

void EventSystem::ProcessPress(GameObject* over) {
    PointerEventData& d = pointer_;
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing something that does not take the selection clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

    // A down handler may destroy the object under the pointer, so it is read again through the Ref
    // before the click and drag handlers are looked up.
    Ref<GameObject> overRef(over);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    over = overRef.get();
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // With no down handler up the parents, the click handler stands in as the pressed object and
    // so gets the pointer-up as well.
    if (!pressed) pressed = click;

    float now = Time::unscaledTime;
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < 0.3f) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerClick = click;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent before any movement. The handler gets the event data itself, so it can clear
    // useDragThreshold and let the drag begin without the distance.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Sends pointer-up, then the click, then the end of the drag, and only afterwards clears the press
// record, since all three calls read their targets from it.
void EventSystem::ProcessRelease(GameObject* over) {
    PointerEventData& d = pointer_;
    d.pressed = false;
    Ref<GameObject> overRef(over);
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    over = overRef.get();
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressedClick = d.pointerClick.get();
    // Compares handlers, not the objects hit: a press on a button's label and a release on its
    // icon both lead up to the button and click it. Releasing over nothing gives a null handler
    // and no click.
    if (pressedClick && pressedClick == click && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressedClick, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag() {
    PointerEventData& d = pointer_;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
        // and waits, while (6, 8) gives 100 and begins the drag.
        if (d.useDragThreshold && (d.pressPosition - d.position).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.IsPointerMoving()) return;
    // A drag taken by another object than the press ends the press: no click follows.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // The pressed object gets its pointer-up here. Clearing pointerPress keeps the release
        // from sending it a second time.
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // The target is read again, as the begin or up handler may have destroyed it.
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& d = pointer_;
    GameObject* oldEnter = d.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        // Leaving everything (or the last target is gone): exit all that was hovered.
        std::vector<Ref<GameObject>> hovered = std::move(d.hovered);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly. Exit
        // handlers thus see an empty hover list.
        d.hovered.clear();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
        // With no old target there is no common ancestor, so the enter walk below goes all the way
        // up to the root.
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;

    // Parents shared by both targets get neither event: moving from Panel/A/Icon to Panel/B exits
    // Icon and A, then enters B, and Panel stays hovered.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    Ref<GameObject> newRef(newEnter);
    Ref<GameObject> commonRef(common);
    if (oldEnter) {
        // The chain is gathered before the first call, because an exit handler may reparent or
        // destroy objects and so change the path being walked.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = &oldEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
            leaving.emplace_back(t->gameObject());
        }
        for (auto& ref : leaving) {
            GameObject* go = ref.get();
            if (!go) continue;
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
            std::erase_if(d.hovered, [go](const Ref<GameObject>& h) { return h.get() == go || h.get() == nullptr; });
        }
    }
    newEnter = newRef.get();
    // Set before the enter handlers run, so they already see the new target in the event data. It
    // is null if an exit handler destroyed that target.
    d.pointerEnter = newEnter;
    if (!newEnter) return;
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = &newEnter->transform(); t && t->gameObject() != commonRef.get(); t = t->parent()) {
        entering.emplace_back(t->gameObject());
    }
    for (auto& ref : entering) {
        GameObject* go = ref.get();
        if (!go) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        // Recorded whether or not the object has an enter handler; this list is what gets the
        // exits once the pointer leaves everything.
        d.hovered.push_back(ref);
    }
}

// ---- keys and text --------------------------------------------------------------------

namespace {

// Null unless the selected object has an input field that is focused, and the key or text is then
// dropped.
InputField* FocusedField(GameObject* selected) {
    if (!selected) return nullptr;
    auto* field = selected->GetComponent<InputField>();
    return (field && field->isFocused()) ? field : nullptr;
}

// Calls to the field do not go through ExecuteEvents, which catches what handlers throw. Catching
// here lets the rest of the frame's events still be processed.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

}  // namespace

// The field is looked up for each key anew, so an event that ends the focus affects the later ones
// of the same frame.
void EventSystem::ProcessKey(KeyCode key) {
    InputField* field = FocusedField(selected_.get());
    if (!field) return;
    Guarded("input field key", [&] {
        switch (key) {
            case KeyCode::Backspace: field->Backspace(); break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter: field->EndEdit(); break;
            case KeyCode::Escape: field->CancelEdit(); break;
            default: break;
        }
    });
}

void EventSystem::ProcessText(const std::string& text) {
    InputField* field = FocusedField(selected_.get());
    if (!field) return;
    Guarded("input field text", [&] { field->Type(text); });
}

}  // namespace engine
