#pragma once

#include "engine/co/Co.h"
#include "engine/co/WaitForSecondsRealtime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Base of full-screen UI: fades its canvas group in and out on real time, so a fade
// goes on while the game is paused by a time scale of 0.
class UIScreen : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> thisObj;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isExit = true;

    virtual void _Show(float duration) { _Show(false, duration); }
    // Makes the screen take pointer input; appears at once or with a one-frame fade.
    void _Show(bool instant, float duration);
    virtual void _Hide(float duration) { _Hide(false, duration); }
    void _Hide(bool instant, float duration);
    void _HideExit() { _Hide(false, 0.0f); }

    // Fades from 0 to 1 over `duration`, activating `obj` at the start.
    engine::Co FadeIn(engine::Ref<engine::CanvasGroup> group, float duration, engine::Ref<engine::GameObject> obj);
    // Fades from 1 to 0 over `duration`, deactivating `obj` at the end.
    engine::Co FadeOut(engine::Ref<engine::CanvasGroup> group, float duration, engine::Ref<engine::GameObject> obj);
    engine::Co Fade(engine::Ref<engine::CanvasGroup> group, float duration, float startValue, float endValue);

    // Ends on the first frame at which the real time since start-up has reached the
    // time the wait began plus `time`.
    static engine::WaitForSecondsRealtime WaitForRealSeconds(float time) { return engine::WaitForSecondsRealtime(time); }

    // The fade itself, driven each frame by real frame time × `rate` (1 / duration;
    // infinite for a fade that ends on the next frame). The first frame shows the start
    // value exactly and the last the end value exactly. With `obj`, it is activated at
    // the start when the end value is above 0 and deactivated at the end when it is 0
    // or less.
    engine::Co _Fade(engine::Ref<engine::CanvasGroup> group, float rate, float startValue, float endValue,
                     engine::Ref<engine::GameObject> obj);

    // 1 / duration; a duration of 0 or less ends on the next frame.
    static float RateOf(float duration);

protected:
    void Awake() override;
};
