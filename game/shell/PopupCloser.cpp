/*
 * Hooks a click listener onto the background at start; a tap then sets the current panel
 * controller's status flags and hides the popup.
 */
#include "game/shell/PopupCloser.h"

#include "engine/ui/EventTrigger.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayController.h"

void PopupCloser::Start() {
    if (!background) return;
    auto* trigger = background->AddComponent<engine::EventTrigger>();
    engine::Ref<PopupCloser> self(this);
    trigger->AddListener(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
        if (self) self->OnBackgroundClick();
    });
}

void PopupCloser::OnBackgroundClick() {
    if (!popup) return;
    // With any other kind of current controller the cast gives null: the status step is skipped
    // and the popup still closes.
    if (auto* ctr = dynamic_cast<PanelController*>(PlayController::Instance()->CurrentCtr())) {
        ctr->SetStatus(true, true, true, true, false, false, false);
    }
    popup->SetActive(false);
}
