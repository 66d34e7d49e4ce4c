/*
 * Registers one input-phase step and one reset hook with the frame loop; the step takes in queued
 * input even when no enabled event system is there to receive it.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Loop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace engine::detail {

void UISystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Loop::AddSystem(Loop::Phase::Input, [] {
        const auto& events = Input::BeginFrame();
        EventSystem* es = EventSystem::current();
        if (es && es->isActiveAndEnabled()) es->Process(events);
    });
    Loop::AddResetHook([] {
        Input::Reset();
        EventSystem::ResetAll();
    });
}

}  // namespace engine::detail
