/*
 * Shrinks the button while it is pressed and puts the saved scale back on release or disable, with
 * pressed_ pairing each dip with one restore.
 */
#include "game/shell/ButtonBase.h"

#include "engine/core/Transform.h"

void ButtonBase::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    // A second press while held would save the dipped scale as the rest scale, leaving the button
    // at 0.95 for good.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale();
    transform().SetLocalScale(restScale_ * pressScale);
}

void ButtonBase::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    Restore();
}

void ButtonBase::OnDisable() {
    engine::Button::OnDisable();
    Restore();
}

void ButtonBase::Restore() {
    if (!pressed_) return;
    pressed_ = false;
    transform().SetLocalScale(restScale_);
}
