/*
 * Drives the "Open" and "Close" animator triggers with timed resets, and deactivates the object
 * one second after a close begins.
 */
#include "game/shell/UIAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"

void UIAnimation::OnEnable() {
    if (auto* anim = GetComponent<engine::Animator>()) {
        anim->SetTrigger("Open");
        StartCoroutine(ResetOpen());
    }
}

engine::Co UIAnimation::ResetOpen() {
    co_await engine::WaitForSeconds(3.0f);
    // The animator is looked up again because it may be gone after the wait.
    if (auto* anim = GetComponent<engine::Animator>()) anim->ResetTrigger("Open");
}

void UIAnimation::CloseAnim() {
    // Clears an open trigger that is still pending, so it does not compete with the close.
    if (auto* anim = GetComponent<engine::Animator>()) anim->ResetTrigger("Open");
    StartCoroutine(CloseSequence());
}

engine::Co UIAnimation::CloseSequence() {
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetTrigger("Close");
    co_await engine::WaitForSeconds(1.0f);
    if (auto* anim = GetComponent<engine::Animator>()) anim->ResetTrigger("Close");
    // Runs with or without an animator, so CloseAnim hides the element either way.
    gameObject()->SetActive(false);
}
