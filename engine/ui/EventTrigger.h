#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventTriggerType.h"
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
#include "engine/ui/UIEvent.h"

namespace engine {

// Answers the pointer events on its object with callback lists, one entry per event kind
// (several entries of one kind all run, in order). Pointer handlers get the event as a
// BaseEventData that is a PointerEventData; AddPointerListener saves the cast.
// The trigger takes every pointer, drag and selection event of its object, so presses
// and clicks stop here rather than reaching a control further up.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IInitializePotentialDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry> triggers;

    // Adds a run-time listener to the first entry of that kind (made when missing).
    int AddListener(EventTriggerType type, TriggerEvent::Listener listener);
    int AddPointerListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
    // The first entry of that kind, made when missing.
    Entry& GetOrAddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnSelect(BaseEventData& eventData) override { Execute(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Execute(EventTriggerType::Deselect, eventData); }

private:
    void Execute(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace engine
