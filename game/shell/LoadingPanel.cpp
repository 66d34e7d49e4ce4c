/*
 * Fades the overlay through its CanvasGroup; without a group the object is simply switched on or
 * off.
 */
#include "game/shell/LoadingPanel.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

void LoadingPanel::Show() {
    gameObject()->SetActive(true);
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // A fade-out still running would otherwise end by hiding the panel that has just been shown.
    engine::Tween::Kill(group);
    group->alpha = 0.0f;
    engine::Tween::DOFade(group, 1.0f, fadeTime).SetUpdate(true);
}

void LoadingPanel::Hide() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Tween::Kill(group);
    // The callback holds a Ref and tests it, not a raw pointer, because the panel may be destroyed
    // before the fade ends.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::DOFade(group, 0.0f, fadeTime).SetUpdate(true).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
