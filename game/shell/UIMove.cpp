/*
 * Plays an entrance whenever the element is enabled: OnEnable calls Action, which runs either a
 * slide or an image fade, and starts a separate switch-off timer when disableTime is positive.
 * Slides end at the position Awake recorded, so that must be read before the first one moves the
 * rectangle.
 */
#include "game/shell/UIMove.h"

#include "engine/anim/Tween.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/AudioManager.h"

void UIMove::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) ori = rect->anchoredPosition;
}

void UIMove::OnEnable() {
    Action();
    if (disableTime > 0.0f) StartCoroutine(DisableAfter(disableTime));
}

engine::Co UIMove::DisableAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}

void UIMove::SlideIn() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Stops a slide left over from an earlier enable, so two tweens don't drive one position. With
    // ori (0, 100) and movePos (0, -300) the element jumps to (0, -200) and eases back to (0,
    // 100).
    engine::Tween::Kill(rect);
    rect->anchoredPosition = ori + movePos;
    engine::Tween::DOAnchorPos(rect, ori, time).SetEase(engine::Ease::OutCubic);
}

void UIMove::Action() {
    if (uiSound) AudioManager::PlaySound(uiSound, engine::Vector3(0.0f, 0.0f, 0.0f), 2);
    if (time > 0.0f) {
        if (isHide) HideAfterMove();
        else SlideIn();
        return;
    }
    if (fadeIntime > 0.0f || fadeOuttime > 0.0f) {
        auto* image = GetComponent<engine::Image>();
        if (!image) {
            engine::Debug::LogWarning("UIMove on '" + gameObject()->name + "': no image to fade");
            return;
        }
        engine::Ref<engine::GameObject> self(gameObject());
        engine::Sequence seq = engine::Sequence::Create();
        // Kept after completion so that it can be rewound, which turns the object back on. The
        // callbacks test a Ref because the object may be gone when they run.
        seq.SetAutoKill(false)
            .SetTarget(image)
            .OnRewind([self] {
                if (self) self->SetActive(true);
            })
            .Append(engine::Tween::DOFade(image, 1.0f, fadeIntime))
            .Append(engine::Tween::DOFade(image, 0.0f, fadeOuttime))
            .OnComplete([self] {
                if (self) self->SetActive(false);
            });
        sequenceFadeInOut = seq;
    }
}

void UIMove::HideAfterMove() {
    gameObject()->SetActive(true);
    // Under an inactive parent the object stays inactive in the hierarchy and can't run a
    // coroutine.
    if (gameObject()->activeInHierarchy()) StartCoroutine(MoveAndHide());
}

engine::Co UIMove::MoveAndHide() {
    SlideIn();
    co_await engine::WaitForSeconds(3.0f);
    co_await engine::WaitForSeconds(1.0f);
    gameObject()->SetActive(false);
}
