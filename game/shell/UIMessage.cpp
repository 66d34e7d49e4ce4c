/*
 * Shows short-lived messages on four surfaces: stacked toasts, a main banner, a small banner and
 * an info panel. Toasts share a fixed pool of slots that Start builds, and one that finds no free
 * slot is lost. The other three each have one surface and one stored coroutine, so a new message
 * stops the running sequence and takes its place. The static calls go through the instance set in
 * Awake and do nothing while there is none.
 */
#include "game/shell/UIMessage.h"

#include <string>

#include "engine/co/NextFrame.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"

namespace {

// The component of child `index` of `obj`, or null.
template <class T>
T* ChildComponent(engine::GameObject* obj, int index) {
    // The bounds check lets callers chain lookups: a null object or a missing child gives null
    // instead of a bad access.
    if (!obj || index < 0 || index >= obj->transform().childCount()) return nullptr;
    return obj->transform().GetChild(index)->gameObject()->GetComponent<T>();
}

engine::GameObject* Child(engine::GameObject* obj, int index) {
    if (!obj || index < 0 || index >= obj->transform().childCount()) return nullptr;
    return obj->transform().GetChild(index)->gameObject();
}

}  // namespace

// ---- one toast slot ------------------------------------------------------------------

void UIMessage::UIMsgItem::Init() {
    engine::GameObject* root = rootObj.get();
    if (!root) return;
    engine::CanvasGroup* group = root->GetComponent<engine::CanvasGroup>();
    if (!group) group = root->AddComponent<engine::CanvasGroup>();
    canvasG = group;
    rectT = root->GetComponent<engine::RectTransform>();
    label = ChildComponent<engine::Text>(root, 0);
    image = ChildComponent<engine::Image>(root, 1);
    // A toast lies over other UI, so its group takes no input and lets taps through.
    group->interactable = false;
    group->blocksRaycasts = false;
}

// ---- wake and first start -------------------------------------------------------------

void UIMessage::Awake() {
    UIScreen::Awake();
    // The layer stays fully visible but ignores input. canvasGroup is used without a null check,
    // so it must be set by the time the base Awake returns.
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->alpha = 1.0f;
    instance = this;
    gameObject()->SetActive(true);
}

void UIMessage::Start() {
    msgList.clear();
    for (int i = 0; i < maxMessageCount; ++i) {
        // Slot 0 is messageObj and slot i is child i of this object. The first gap ends the pool:
        // if child 2 is missing, two slots are used. The objects are collected once because Toast
        // reorders siblings later, after which child indexes no longer match slots.
        engine::GameObject* slot = i == 0 ? messageObj.get() : Child(gameObject(), i);
        if (!slot) {
            engine::Debug::LogWarning("UIMessage: toast slot " + std::to_string(i) + " is missing; " +
                                      std::to_string(msgList.size()) + " slots are used");
            break;
        }
        msgList.emplace_back(slot);
        slot->SetActive(false);
    }
}

// ---- toasts ---------------------------------------------------------------------------

void UIMessage::DisplayMessage(const std::string& msg, const engine::Sprite* sprite, bool isImportant) {
    DisplayMessageStack(msg, sprite, isImportant);
}

void UIMessage::DisplayMessageStack(const std::string& msg, const engine::Sprite* sprite, bool isImportant) {
    if (UIMessage* ui = instance.get()) ui->_DisplayMessageStack(msg, sprite, isImportant);
}

void UIMessage::_DisplayMessageStack(const std::string& msg, const engine::Sprite* sprite, bool isImportant) {
    UIMsgItem* slot = nullptr;
    for (UIMsgItem& item : msgList) {
        // An inactive root marks a slot as free; there is no separate busy flag.
        if (item.rootObj && !item.rootObj->activeInHierarchy()) {
            slot = &item;
            break;
        }
    }
    if (!slot) return;  // every slot is busy: the toast is dropped
    if (auto* stack = GetComponent<engine::VerticalLayoutGroup>()) {
        // Set for every toast, since the same stack serves both the lobby and battle with
        // different top margins.
        stack->padding.top = ZrGameManager::InMenu() ? toastTopLobby : toastTopBattle;
    }

    if (engine::Text* label = slot->label.get()) {
        Utility::SetLocalizeAddLocalize(label);
        label->text = msg;
        // Slots are reused, so the colour is written each time; an important toast's colour would
        // otherwise stay on the next normal one.
        label->color = isImportant ? kImportantColor : kNormalColor;
    }
    if (engine::Image* image = slot->image.get()) {
        if (sprite) {
            image->gameObject()->SetActive(true);
            image->sprite = sprite;
        } else {
            // Hides the icon that an earlier toast in this slot may have left showing.
            image->gameObject()->SetActive(false);
        }
    }
    StartCoroutine(Toast(*slot));
}

// The slot is taken by value, so the coroutine keeps its own copy across the waits and does not
// depend on msgList.
engine::Co UIMessage::Toast(UIMsgItem slot) {
    if (!slot.rootObj) co_return;
    slot.rootObj->transform().SetAsLastSibling();
    const engine::Vector3 zoomed = scale * scaleZoomed;
    StartCoroutine(FadeIn(slot.canvasG, 0.1f, slot.rootObj));
    StartCoroutine(ScaleStep(slot.rootObj, scale, zoomed, 0.1f));
    co_await WaitForRealSeconds(0.1f);
    StartCoroutine(ScaleStep(slot.rootObj, zoomed, scale, 0.25f));
    // The 0.25 s shrink runs inside this wait. Fading out therefore starts about 3.35 s after the
    // toast begins and takes another 0.5 s.
    co_await WaitForRealSeconds(3.25f);
    co_await FadeOut(slot.canvasG, 0.5f, slot.rootObj);
}

engine::Co UIMessage::ScaleStep(engine::Ref<engine::GameObject> target, engine::Vector3 from, engine::Vector3 to,
                                float duration) {
    const float rate = RateOf(duration);
    float p = 0.0f;
    for (;;) {
        if (!target) co_return;
        // Tested before the step is drawn, so the last write is exactly the target scale and not a
        // value just short of it. At rate 10 with 0.05 s frames, p runs 0, 0.5, 1: start,
        // midpoint, target.
        if (p >= 1.0f) {
            target->transform().SetLocalScale(to);
            co_return;
        }
        target->transform().SetLocalScale(engine::Vector3::Lerp(from, to, engine::Mathf::Clamp01(p)));
        // An infinite rate is added directly, because multiplying it by a zero frame time gives
        // NaN; p would then never reach 1 and the loop would not end. Unscaled time keeps the
        // motion going while game time is slowed or stopped.
        p += std::isinf(rate) ? rate : engine::Time::unscaledDeltaTime * rate;
        co_await engine::NextFrame();
    }
}

// ---- main banner ------------------------------------------------------------------------

void UIMessage::StartMainText(const std::string& msg, float time, const engine::Sprite* icon, int count) {
    // For example, a 3 s banner replaced after 2 s would otherwise hide its successor one second
    // into its time.
    StopCoroutine(mainTextRoutine_);  // its pending hide no longer happens
    OffMainText();
    mainTextRoutine_ = StartCoroutine(MainTextSequence(msg, time, icon, count));
}

// The message is a by-value parameter because the coroutine can outlive the caller's string.
engine::Co UIMessage::MainTextSequence(std::string msg, float time, const engine::Sprite* icon, int count) {
    SetMainText(msg, icon, count);
    co_await WaitForRealSeconds(time);
    OffMainText();
}

void UIMessage::SetMainText(const std::string& msg, const engine::Sprite* icon, int count) {
    engine::GameObject* banner = MainText.get();
    if (!banner) return;
    // The text sits on child 0 of the banner's child 1, while the icon and count are children 1
    // and 2 of the separate reward slot. A missing part is skipped and the rest is still filled
    // in.
    if (auto* text = ChildComponent<engine::Text>(Child(banner, 1), 0)) text->text = msg;
    banner->SetActive(true);
    if (auto* image = ChildComponent<engine::Image>(MainTextRewardSlot.get(), 1)) image->sprite = icon;
    if (auto* text = ChildComponent<engine::Text>(MainTextRewardSlot.get(), 2)) text->text = std::to_string(count);
}

void UIMessage::OffMainText() {
    if (MainText) MainText->SetActive(false);
}

// ---- small banner -----------------------------------------------------------------------

void UIMessage::StartMainTextSmall(const std::string& msg, float time, const engine::Sprite* sprite) {
    // Uses its own coroutine handle, so the small and the main banner can run at the same time
    // without stopping each other.
    StopCoroutine(mainTextSmallRoutine_);
    OffMainTextSmall();
    mainTextSmallRoutine_ = StartCoroutine(MainTextSmallSequence(msg, time, sprite));
}

engine::Co UIMessage::MainTextSmallSequence(std::string msg, float time, const engine::Sprite* sprite) {
    SetMainTexSmall(msg, sprite);
    co_await WaitForRealSeconds(time);
    OffMainTextSmall();
}

void UIMessage::SetMainTexSmall(const std::string& msg, const engine::Sprite* sprite) {
    engine::GameObject* banner = MainTextSmall.get();
    if (!banner) return;
    engine::GameObject* content = Child(banner, 0);
    if (auto* text = ChildComponent<engine::Text>(content, 1)) text->text = msg;
    if (engine::GameObject* icon = Child(content, 2)) {
        // Unlike the main banner, a null sprite hides the icon object here, and a later message
        // with a sprite shows it again.
        if (sprite) {
            icon->SetActive(true);
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
        } else {
            icon->SetActive(false);
        }
    }
    banner->SetActive(true);
}

void UIMessage::OffMainTextSmall() {
    if (MainTextSmall) MainTextSmall->SetActive(false);
}

// ---- info panel -------------------------------------------------------------------------

void UIMessage::DisplayPanel(const std::string& msg, const std::string& msg2, const engine::Sprite* sprite, bool isImportant) {
    if (UIMessage* ui = instance.get()) ui->DisplayPanelSingle(msg, msg2, sprite, isImportant);
}

void UIMessage::DisplayPanelSingle(const std::string& msg, const std::string& msg2, const engine::Sprite* sprite,
                                   bool /*isImportant*/) {
    // Stops the earlier sequence, so its pending fade-out cannot start on the new message.
    StopCoroutine(panelRoutine_);
    panelRoutine_ = StartCoroutine(PanelSequence(msg, msg2, sprite));
}

engine::Co UIMessage::PanelSequence(std::string msg, std::string msg2, const engine::Sprite* sprite) {
    engine::GameObject* obj = panel.get();
    if (!obj) co_return;
    engine::CanvasGroup* group = obj->GetComponent<engine::CanvasGroup>();
    if (!group) group = obj->AddComponent<engine::CanvasGroup>();
    engine::Ref<engine::CanvasGroup> fade(group);
    // Started without being awaited, so the fade-in overlaps the hold below and the texts are
    // filled in without waiting for it.
    StartCoroutine(FadeIn(fade, 0.1f, panel));
    if (panelImg) panelImg->sprite = sprite;
    if (panelName) panelName->text = msg;
    if (panelDesc) panelDesc->text = msg2;
    co_await engine::WaitForSeconds(3.0f);  // the hold is game time
    // Awaited as part of this sequence, so a new panel message arriving during the fade can stop
    // it through panelRoutine_.
    co_await FadeOut(fade, 1.0f, panel);
}
