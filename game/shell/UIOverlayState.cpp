/*
 * Reuses floating text objects instead of creating one per message. Show and ShowImg take a hidden
 * text through TakeText, which punches its scale if asked, and hand it the message. The text
 * activates itself when shown and deactivates itself when its time runs out. The object's active
 * flag is the only mark of use; there is no separate free list.
 */
#include "game/shell/UIOverlayState.h"

#include "engine/anim/Tween.h"
#include "engine/core/Instantiate.h"
#include "game/shell/UITextOverlayState.h"

void UIOverlayState::Awake() {
    instance = this;
    isInit = true;
    engine::GameObject* root = rootOverlayItem.get();
    if (!root) return;
    overlayItemList.reserve(kStartCount);
    AddItem(root);
    // Starts at 1 because the template itself is the first item: with 29 clones that makes 30.
    for (int i = 1; i < kStartCount; ++i) AddItem(Clone(root, std::string(), engine::Vector3()));
}

UITextOverlayState* UIOverlayState::AddItem(engine::GameObject* obj) {
    if (!obj) return nullptr;
    UITextOverlayState* item = obj->GetComponent<UITextOverlayState>();
    if (!item) item = obj->AddComponent<UITextOverlayState>();
    item->Init();
    overlayItemList.emplace_back(item);
    return item;
}

// A hidden text that is found isn't reserved: until it is shown, a second call returns the same
// index. With 30 texts shown, a new one is appended and 30 is returned. The result is -1 when
// there is no template or the copy fails.
int UIOverlayState::GetUnusedItemIndex() {
    for (size_t i = 0; i < overlayItemList.size(); ++i) {
        const UITextOverlayState* item = overlayItemList[i].get();
        if (item && !item->gameObject()->activeSelf()) return static_cast<int>(i);
    }
    engine::GameObject* root = rootOverlayItem.get();
    if (!root || !AddItem(Clone(root, std::string(), engine::Vector3()))) return -1;
    return static_cast<int>(overlayItemList.size()) - 1;
}

namespace {
// A free text of the pool, its scale punched in when `scale`.
UITextOverlayState* TakeText(UIOverlayState& pool, bool scale, float punch) {
    const int index = pool.GetUnusedItemIndex();
    if (index < 0) return nullptr;
    UITextOverlayState* item = pool.overlayItemList[static_cast<size_t>(index)].get();
    if (item && scale) {
        engine::Transform* t = &item->transform();
        // A punch swings around the scale it starts from, and a reused text may have been stopped
        // mid-punch, so the scale goes back to 1 first.
        t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        engine::Tween::Kill(t);
        engine::Tween::DOPunchScale(t, engine::Vector3(punch, punch, punch), 0.2f, 10, 1.0f)
            .SetEase(engine::Ease::OutElastic)
            .SetUpdate(true);
    }
    return item;
}
}  // namespace

void UIOverlayState::Show(std::string_view msg, const engine::Vector3& pos, const engine::Color& color, bool scale) {
    if (UITextOverlayState* item = TakeText(*this, scale, 1.4f)) item->Show(msg, pos, color, scale);
}

void UIOverlayState::ShowImg(std::string_view msg, const engine::Sprite* img, const engine::Vector3& pos,
                             const engine::Color& color, bool scale) {
    if (UITextOverlayState* item = TakeText(*this, scale, 1.2f)) item->ShowImg(msg, img, pos, color, scale);
}

engine::GameObject* UIOverlayState::Clone(engine::GameObject* srcObj, const std::string& name,
                                          const engine::Vector3& posOffset) {
    if (!srcObj) return nullptr;
    engine::Transform& src = srcObj->transform();
    engine::GameObject* copy = engine::Instantiate(srcObj, src.parent());
    if (!copy) return nullptr;
    copy->name = name.empty() ? srcObj->name : name;
    copy->transform().SetLocalPosition(src.localPosition() + posOffset);
    copy->transform().SetLocalScale(src.localScale());
    return copy;
}
