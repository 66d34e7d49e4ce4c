/*
 * Shows and hides a screen through its canvas group's alpha and its object's active flag. _Show
 * and _Hide either set both at once or start _Fade at an infinite rate, whatever duration they are
 * given. FadeIn, FadeOut and Fade turn their duration into a rate and return the same coroutine
 * for the caller to run. Awake stores the references that _Show and _Hide use.
 */
#include "game/shell/UIScreen.h"

#include <cmath>
#include <limits>

#include "engine/co/NextFrame.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/shell/AudioManager.h"

void UIScreen::Awake() {
    thisObj = gameObject();
    rectT = GetComponent<engine::RectTransform>();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    // The screen wakes invisible, but its object stays active.
    group->alpha = 0.0f;
    if (rectT) rectT->anchoredPosition = engine::Vector2(0.0f, 0.0f);
}

// Half a second gives a rate of 2, so progress grows by 2 per second. The negated test also turns
// NaN into infinity.
float UIScreen::RateOf(float duration) {
    // A negative duration would never end; it counts as no duration at all.
    if (!(duration > 0.0f)) return std::numeric_limits<float>::infinity();
    return 1.0f / duration;
}

void UIScreen::_Show(bool instant, float /*duration*/) {
    if (canvasGroup) {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (instant) {
        if (canvasGroup) canvasGroup->alpha = 1.0f;
        if (thisObj) thisObj->SetActive(true);
    } else {
        if (thisObj) thisObj->SetActive(true);  // a sequence only runs on an active object
        StartCoroutine(_Fade(canvasGroup, std::numeric_limits<float>::infinity(), 0.0f, 1.0f, thisObj));
    }
    AudioManager::OnPopupPanel();
}

void UIScreen::_Hide(bool instant, float /*duration*/) {
    if (instant) {
        if (canvasGroup) canvasGroup->alpha = 0.0f;
        if (thisObj) thisObj->SetActive(false);
    } else if (thisObj && thisObj->activeInHierarchy()) {
        // An object that is inactive in the hierarchy can't run a coroutine, so there a gradual
        // hide changes neither the alpha nor the active flag.
        StartCoroutine(_Fade(canvasGroup, std::numeric_limits<float>::infinity(), 1.0f, 0.0f, thisObj));
    }
    AudioManager::OnPopupPanel();
}

engine::Co UIScreen::FadeIn(engine::Ref<engine::CanvasGroup> group, float duration, engine::Ref<engine::GameObject> obj) {
    return _Fade(std::move(group), RateOf(duration), 0.0f, 1.0f, std::move(obj));
}

engine::Co UIScreen::FadeOut(engine::Ref<engine::CanvasGroup> group, float duration, engine::Ref<engine::GameObject> obj) {
    return _Fade(std::move(group), RateOf(duration), 1.0f, 0.0f, std::move(obj));
}

engine::Co UIScreen::Fade(engine::Ref<engine::CanvasGroup> group, float duration, float startValue, float endValue) {
    return _Fade(std::move(group), RateOf(duration), startValue, endValue, nullptr);
}

engine::Co UIScreen::_Fade(engine::Ref<engine::CanvasGroup> group, float rate, float startValue, float endValue,
                           engine::Ref<engine::GameObject> obj) {
    if (endValue > 0.0f && obj) obj->SetActive(true);
    float p = 0.0f;
    for (;;) {
        // Tested before alpha is interpolated, so overshoot never shows. A 0.5 second fade from 0
        // to 1 with 0.2 second frames takes p through 0, 0.4, 0.8 and 1.2, and alpha through 0,
        // 0.4, 0.8 and 1.
        if (p >= 1.0f) {
            if (group) group->alpha = endValue;
            if (obj && endValue <= 0.0f) obj->SetActive(false);
            co_return;
        }
        if (group) group->alpha = startValue + engine::Mathf::Clamp01(p) * (endValue - startValue);
        // An infinite rate ends on the next frame even after a frame of no time.
        p += std::isinf(rate) ? rate : engine::Time::unscaledDeltaTime * rate;
        co_await engine::NextFrame();
    }
}
